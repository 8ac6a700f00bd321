"""A player's desktop for a whole measuring run: one X display (Xvfb), one private session bus
and one private sound server (PulseAudio with a null sink), and the environment of each of the
three ways a game's sound goes there:
  pulse   the sound server, as desktops have it;
  dummy   SDL's dummy driver, which opens one device at a time and whose threads sleep a whole
          buffer (as ALSA straight to a card without a mixer does);
  silent  no driver at all: the game runs silent.
Every process it starts is ended by its own id when the run ends."""
import os, subprocess, tempfile, time

SOUND_PATHS = ("pulse", "dummy", "silent")


class Desktop:
    def __init__(self, screen="1280x2000x24"):
        self.dir = tempfile.TemporaryDirectory(prefix="klondike_desktop_")
        self.procs = []
        try:
            self.display = self._start_x(screen)
            self.bus = self._start_bus()
            self.pulse_dir = self._start_pulse()
        except Exception:
            self.close()
            raise
        # Where no sound server answers: the silent and dummy paths look here.
        self.no_server_dir = self._private_dir("none")
        # A client finding no server must not start one of its own.
        self.client_conf = os.path.join(self.dir.name, "client.conf")
        with open(self.client_conf, "w") as f:
            f.write("autospawn = no\n")

    def _private_dir(self, name):
        path = os.path.join(self.dir.name, name)
        os.makedirs(path, mode=0o700)
        return path

    def _start_x(self, screen):
        read, write = os.pipe()
        proc = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", screen,
                                 "-nolisten", "tcp"], pass_fds=[write],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.procs.append(proc)
        os.close(write)
        with os.fdopen(read) as f:
            number = f.readline().strip()
        if not number:
            raise RuntimeError("Xvfb did not start")
        return ":" + number

    def _start_bus(self):
        proc = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                                stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.procs.append(proc)
        address = proc.stdout.readline().strip()
        if not address:
            raise RuntimeError("dbus-daemon did not start")
        return address

    def _start_pulse(self):
        runtime = self._private_dir("pulse")
        env = dict(os.environ, XDG_RUNTIME_DIR=runtime, HOME=runtime)
        proc = subprocess.Popen(["pulseaudio", "--daemonize=no", "--exit-idle-time=-1", "-n",
                                 "--load=module-null-sink sink_name=null",
                                 "--load=module-native-protocol-unix"], env=env,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.procs.append(proc)
        for _ in range(100):
            if subprocess.run(["pactl", "info"], env=env, capture_output=True).returncode == 0:
                return runtime
            time.sleep(0.05)
        raise RuntimeError("pulseaudio did not start")

    def env(self, path):
        """The environment of a program started on this desktop with sound through `path`."""
        env = dict(os.environ, DISPLAY=self.display, DBUS_SESSION_BUS_ADDRESS=self.bus,
                   PULSE_CLIENTCONFIG=self.client_conf)
        env.pop("SDL_AUDIODRIVER", None)
        env["XDG_RUNTIME_DIR"] = self.pulse_dir if path == "pulse" else self.no_server_dir
        if path == "dummy":
            env["SDL_AUDIODRIVER"] = "dummy"
        return env

    def close(self):
        for proc in reversed(self.procs):
            if proc.poll() is None:
                proc.terminate()
                try:
                    proc.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    proc.kill()
                    proc.wait()
        self.procs = []
        self.dir.cleanup()
