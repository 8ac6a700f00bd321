"""The desktop game in a real window under Xvfb, driven by xdotool from a few shell lines."""
import os
import shutil
import subprocess

# The window opens at 405 x 720 (run_window asks for it): window pixels of design points
# (origin bottom left).
PLAY = (202, 534)   # design (360, 330)
STOCK = (371, 101)  # design (660, 1100)


# Shell helpers that wait, up to a minute, for what the game shows of itself instead of for a
# guess of how long it takes on this machine: `waitfor CMD...` until CMD succeeds, `traced LINE
# [N]` until the game's trace has printed LINE N times (default once; the game runs with
# KLONDIKE_VERBOSE, its stderr copied to $trace), `dealt` until the table's advertisement,
# which comes 1.5 s of the table's frames after it opened, when the deal has landed.
WAITS = r'''
trace=$(mktemp); trap 'rm -f "$trace"' EXIT
waitfor() { for i in $(seq 600); do "$@" && return 0; sleep 0.1; done; echo "never: $*" >&2; return 1; }
seen() { [ "$(grep -cxF "$1" "$trace")" -ge "${2:-1}" ]; }
traced() { waitfor seen "$@"; }
dealt() { traced "sdk: showFullAd custom"; }
'''


def available():
    return shutil.which("xvfb-run") and shutil.which("xdotool")


def click(point):
    return 'xdotool mousemove --window "$wid" %d %d click 1; ' % point


def run_window(klondike, data, actions, args=""):
    """Starts the game in a window, waits for it, runs the shell `actions` ($wid is the window,
    $pid the game, WAITS's helpers at hand), then gives the game five seconds to end: exit 3
    when no window came, 4 when the game did not end. Answers the finished run."""
    inner = (WAITS + f'KLONDIKE_VERBOSE=1 "{klondike}" --data-dir "{data}" --size 405x720 '
             f'{args} '
             '2> >(tee -a "$trace" >&2) & pid=$!; '
             'wid=$(timeout 20 xdotool search --sync --name "^Klondike$" | head -1); '
             '[ -n "$wid" ] || { kill $pid; exit 3; }; sleep 0.5; ' + actions +
             'for i in $(seq 50); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done; '
             'if kill -0 $pid 2>/dev/null; then kill $pid; exit 4; fi; wait $pid')
    return xvfb(inner, extra_env={"DATA": data})


def xvfb(script, screen="720x1280", extra_env=None):
    """Runs the shell `script` under a fresh X server of the given screen size."""
    env = dict(os.environ, SDL_AUDIODRIVER="dummy", **(extra_env or {}))
    # Under the address sanitizer the X11 and GL client libraries leak a little at exit (some
    # from modules already unloaded, so they cannot be suppressed by name); our own leaks are
    # caught by the offscreen and unit tests.
    env["ASAN_OPTIONS"] = (env.get("ASAN_OPTIONS", "") + ":detect_leaks=0").lstrip(":")
    env.pop("SDL_VIDEODRIVER", None)
    return subprocess.run(
        ["xvfb-run", "-a", "-s", f"-screen 0 {screen}x24 -nolisten tcp", "bash", "-c", script],
        capture_output=True, text=True, timeout=180, env=env)
