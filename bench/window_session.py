#!/usr/bin/env python3
"""One player's session in a window, run inside an X display (bench/measure gives it one):
starts the game, leaves it alone on each screen in turn and prints one JSON line of what every
state cost, counted over all the game's threads from /proc.
   window_session.py GAME DATA_DIR SECONDS new|returning [WIDTHxHEIGHT]
A new player goes title, Play, tutorial, its close button, dealt table, a stock tap (the clock
runs); a returning player goes title, Play, dealt table, stock. The window is 405 x 720 unless
a size is given. Sound comes from what the environment offers (bench/measure's sound paths)."""
import json, os, subprocess, sys, time

# Window points of the 405 x 720 window: Play on the title, the tutorial's close button, the
# stock on the table; a larger window has them where its scale puts them.
PLAY, CLOSE, STOCK = (202, 534), (202, 590), (376, 101)
# Threads that play sound: SDL's device threads, the backend's own and the sound server's
# client thread.
AUDIO_THREADS = ("SDLAudio", "audio", "PulseHotplug")


def threads(pid):
    """{thread id: (name, cpu ns, times scheduled)} of the process now."""
    seen = {}
    for tid in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{tid}/comm") as f:
                name = f.read().strip()
            with open(f"/proc/{pid}/task/{tid}/schedstat") as f:
                ns, _, runs = map(int, f.read().split())
        except OSError:  # the thread ended while we looked
            continue
        seen[tid] = (name, ns, runs)
    return seen


def status_mb(pid, key):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith(key + ":"):
                return int(line.split()[1]) / 1024
    return None


def left_alone(pid, seconds):
    """CPU in % of one core and wake-ups a second: of all threads, of the main thread ("main",
    "main_wakeups") and of the audio threads ("audio", "audio_wakeups"); and the resident and
    peak resident MB at the end."""
    before = threads(pid)
    time.sleep(seconds)
    after = threads(pid)
    totals = {"": [0, 0], "main": [0, 0], "audio": [0, 0]}
    for tid, (name, ns, count) in after.items():
        _, ns0, count0 = before.get(tid, (name, 0, 0))
        kinds = [""]
        if tid == str(pid):
            kinds.append("main")
        elif name.startswith(AUDIO_THREADS):
            kinds.append("audio")
        for kind in kinds:
            totals[kind][0] += ns - ns0
            totals[kind][1] += count - count0
    out = {"rss_mb": status_mb(pid, "VmRSS"), "peak_mb": status_mb(pid, "VmHWM")}
    for kind, (ns, count) in totals.items():
        out[kind or "cpu"] = ns / 1e9 / seconds * 100
        out[f"{kind}_wakeups" if kind else "wakeups"] = count / seconds
    return out


def main():
    game, data, seconds, player = sys.argv[1], sys.argv[2], float(sys.argv[3]), sys.argv[4]
    size = sys.argv[5] if len(sys.argv) > 5 else "405x720"
    scale = int(size.split("x")[0]) / 405
    # One deal for every run, so that tables compare.
    proc = subprocess.Popen([game, "--data-dir", data, "--seed", "1", "--size", size],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    found = subprocess.run(["timeout", "20", "xdotool", "search", "--sync", "--name", "^Klondike$"],
                           capture_output=True, text=True).stdout.split()
    if not found:
        proc.kill()
        sys.exit("window_session: no game window")
    window = found[0]

    def click(point):
        x, y = (str(round(v * scale)) for v in point)
        subprocess.run(["xdotool", "mousemove", "--window", window, x, y, "click", "1"], check=True)

    out = {}
    # The intro is over and the sound device open: the title's pulse is what is left.
    time.sleep(2)
    out["title"] = left_alone(proc.pid, seconds)
    click(PLAY)
    if player == "new":
        # The tutorial opens 1.2 s after the table with a 0.5 s opening.
        time.sleep(2.5)
        out["tutorial"] = left_alone(proc.pid, seconds)
        click(CLOSE)
    # Left alone from when the tap's sound has ended and its device has closed.
    time.sleep(2.5)
    out["table"] = left_alone(proc.pid, seconds)
    out["table_mb"] = status_mb(proc.pid, "VmRSS")
    out["peak_mb"] = status_mb(proc.pid, "VmHWM")
    click(STOCK)
    time.sleep(2.5)
    out["clock"] = left_alone(proc.pid, seconds)
    proc.terminate()
    proc.wait()
    print(json.dumps(out))


if __name__ == "__main__":
    main()
