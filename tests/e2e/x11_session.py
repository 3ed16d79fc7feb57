"""A private X11 desktop for driving the real Pulvano window.

Each session owns a fresh Xvfb on a free display, an openbox window manager (close requests,
activation and size hints need one) and private XDG folders, so a run never touches the user's
settings, sound card or session bus. Every wait is a poll with a deadline; everything started here
is stopped again when the session ends, also when the run is interrupted.
"""

import ctypes
import os
import re
import select
import shutil
import signal
import subprocess
import tempfile
import time

REQUIRED_TOOLS = ("Xvfb", "openbox", "xdotool", "wmctrl", "xwininfo", "xprop", "import",
                  "identify")

SKIP = 77  # CTest's SKIP_RETURN_CODE for machines without the X tools


class Failure(Exception):
    """A check of a scenario did not hold."""


def check(condition, message):
    if not condition:
        raise Failure(message)


def missing_tools():
    return [tool for tool in REQUIRED_TOOLS if shutil.which(tool) is None]


def _die_with_parent():
    # If the runner is killed outright (a CTest timeout), its X server and app must not linger.
    libc = ctypes.CDLL(None, use_errno=True)
    PR_SET_PDEATHSIG = 1
    libc.prctl(PR_SET_PDEATHSIG, signal.SIGTERM)
    # A runner started in the background or under nohup ignores some of these; the app must
    # meet them as a desktop session sends them.
    for signum in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        signal.signal(signum, signal.SIG_DFL)


def _stop_on_signals():
    def stop(signum, _frame):
        raise SystemExit(128 + signum)

    for signum in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        signal.signal(signum, stop)


def poll(predicate, timeout, interval=0.05, what="condition"):
    """Calls predicate until it returns a truthy value or timeout seconds have passed."""
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() >= deadline:
            raise Failure(f"timed out after {timeout:g} s waiting for {what}")
        time.sleep(interval)


def stop_process(proc, grace=5.0):
    if proc is None or proc.poll() is not None:
        return
    proc.terminate()
    try:
        proc.wait(grace)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.wait()


class App:
    """One running Pulvano process with its stderr collected in a file."""

    def __init__(self, proc, log_path):
        self.proc = proc
        self.log_path = log_path
        self.window = None

    @property
    def pid(self):
        return self.proc.pid

    def log(self):
        with open(self.log_path, encoding="utf-8", errors="replace") as f:
            return f.read()

    def wait_for_log(self, pattern, timeout=15.0):
        """Returns the first match of pattern in the app's stderr, waiting up to timeout s."""
        regex = re.compile(pattern)

        def found():
            match = regex.search(self.log())
            if match:
                return match
            if self.proc.poll() is not None:
                raise Failure(f"the app exited with status {self.proc.returncode} before "
                              f"logging /{pattern}/:\n{self.log()}")
            return None

        return poll(found, timeout, what=f"/{pattern}/ in the app's log")

    def count(self, pattern):
        """How often pattern occurs in the app's stderr so far."""
        return len(re.findall(pattern, self.log()))

    def wait_for_count(self, pattern, count, timeout=15.0, what=None):
        """Waits until pattern occurs at least count times in the app's stderr."""

        def reached():
            if self.count(pattern) >= count:
                return True
            if self.proc.poll() is not None:
                raise Failure(f"the app exited with status {self.proc.returncode} before "
                              f"logging /{pattern}/ {count} times:\n{self.log()}")
            return False

        return poll(reached, timeout, what=what or f"/{pattern}/ {count} times in the app's log")

    def wait_exit(self, timeout):
        try:
            return self.proc.wait(timeout)
        except subprocess.TimeoutExpired:
            raise Failure(f"the app did not exit within {timeout:g} s") from None


class Session:
    """Xvfb + openbox + private folders. Use as a context manager."""

    def __init__(self, app_path, artifacts=None, screen="1280x1024x24"):
        self.app_path = os.path.abspath(app_path)
        self.artifacts = artifacts
        self.screen = screen
        self.root = None
        self.display = None
        self.xvfb = None
        self.wm = None
        self.apps = []

    # -- setup and teardown --------------------------------------------------------------------

    def __enter__(self):
        _stop_on_signals()
        self.root = tempfile.mkdtemp(prefix="pulvano-e2e-")
        for name in ("runtime", "config", "data", "cache", "home"):
            os.makedirs(os.path.join(self.root, name), mode=0o700)
        if self.artifacts:
            os.makedirs(self.artifacts, exist_ok=True)
        try:
            self._start_xvfb()
            self._start_openbox()
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def __exit__(self, *_exc):
        for app in self.apps:
            stop_process(app.proc)
        stop_process(self.wm)
        stop_process(self.xvfb)
        self._keep_logs()
        if self.root:
            shutil.rmtree(self.root, ignore_errors=True)
        return False

    def _keep_logs(self):
        if not (self.artifacts and self.root):
            return
        for name in os.listdir(self.root):
            if name.endswith(".log"):
                shutil.copy(os.path.join(self.root, name), self.artifacts)

    def _spawn(self, args, log_name, env, **kwargs):
        log = open(os.path.join(self.root, log_name), "wb")
        try:
            return subprocess.Popen(args, env=env, stdin=subprocess.DEVNULL, stdout=log,
                                    stderr=subprocess.STDOUT, preexec_fn=_die_with_parent,
                                    **kwargs)
        finally:
            log.close()

    def _start_xvfb(self):
        read_fd, write_fd = os.pipe()
        try:
            self.xvfb = self._spawn(
                ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", self.screen,
                 "-nolisten", "tcp", "-noreset"],
                "xvfb.log", self.base_env(display=False), pass_fds=(write_fd,))
            os.close(write_fd)
            write_fd = None
            number = b""
            deadline = time.monotonic() + 15
            while not number.endswith(b"\n"):
                left = deadline - time.monotonic()
                ready, _, _ = select.select([read_fd], [], [], max(left, 0))
                if not ready:
                    raise Failure("Xvfb did not report its display within 15 s")
                chunk = os.read(read_fd, 64)
                if not chunk:
                    raise Failure("Xvfb exited before reporting its display")
                number += chunk
            self.display = ":" + number.decode().strip()
        finally:
            os.close(read_fd)
            if write_fd is not None:
                os.close(write_fd)

    def _start_openbox(self):
        self.wm = self._spawn(["openbox", "--sm-disable"], "openbox.log", self.base_env())
        # The client list is the last thing openbox publishes once it manages the screen.
        poll(lambda: self.x(["wmctrl", "-l"], check_status=False).returncode == 0, 15,
             what="openbox to manage the screen")

    # -- environment ---------------------------------------------------------------------------

    def base_env(self, display=True):
        """The caller's environment without anything that would reach the user's desktop."""
        env = {key: value for key, value in os.environ.items()
               if not key.startswith(("QT_", "QML", "ALSOFT_", "XDG_", "LC_"))
               and key not in ("DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY", "LANG", "LANGUAGE",
                               "DBUS_SESSION_BUS_ADDRESS", "SESSION_MANAGER")}
        env.update({
            "HOME": os.path.join(self.root, "home"),
            "XDG_RUNTIME_DIR": os.path.join(self.root, "runtime"),
            "XDG_CONFIG_HOME": os.path.join(self.root, "config"),
            "XDG_DATA_HOME": os.path.join(self.root, "data"),
            "XDG_CACHE_HOME": os.path.join(self.root, "cache"),
            # A bus that does not exist: the wake lock fails quietly instead of reaching the
            # user's screensaver.
            "DBUS_SESSION_BUS_ADDRESS": "unix:path=" + os.path.join(self.root, "no-bus"),
            "LANG": "C.UTF-8",
        })
        if display and self.display:
            env["DISPLAY"] = self.display
        return env

    def audio_env(self):
        """Sends the app's sound to a WAV file: it really plays, and nothing reaches a speaker.

        Only the configuration file names the driver, as a user's own alsoft.conf would: the
        app must honour it even on a machine without a sound card."""
        conf = os.path.join(self.root, "alsoft.conf")
        if not os.path.exists(conf):
            with open(conf, "w", encoding="utf-8") as f:
                f.write(f"[general]\ndrivers = wave\n\n[wave]\nfile = {self.wave_path}\n")
        return {"ALSOFT_CONF": conf}

    @property
    def wave_path(self):
        return os.path.join(self.root, "out.wav")

    @property
    def settings_path(self):
        # QStandardPaths::AppConfigLocation for organisation and application "Pulvano".
        return os.path.join(self.root, "config", "Pulvano", "Pulvano", "settings.json")

    # -- X helpers -----------------------------------------------------------------------------

    def x(self, args, check_status=True, timeout=15):
        result = subprocess.run(args, env=self.base_env(), stdin=subprocess.DEVNULL,
                                capture_output=True, text=True, timeout=timeout)
        if check_status and result.returncode != 0:
            raise Failure(f"{' '.join(args)} failed ({result.returncode}): "
                          f"{result.stderr.strip()}")
        return result

    def managed_windows(self):
        """(id, pid, title) of every window the window manager shows."""
        rows = []
        for line in self.x(["wmctrl", "-l", "-p"]).stdout.splitlines():
            parts = line.split(None, 4)
            if len(parts) >= 4:
                rows.append((int(parts[0], 16), int(parts[2]),
                             parts[4] if len(parts) == 5 else ""))
        return rows

    def client_size(self, window):
        out = self.x(["xwininfo", "-id", str(window)]).stdout
        width = re.search(r"^\s*Width:\s*(\d+)", out, re.M)
        height = re.search(r"^\s*Height:\s*(\d+)", out, re.M)
        check(width and height, f"xwininfo gave no size:\n{out}")
        return int(width.group(1)), int(height.group(1))

    def activate(self, window):
        self.x(["xdotool", "windowactivate", "--sync", str(window)])
        poll(lambda: self.x(["xdotool", "getactivewindow"], check_status=False)
             .stdout.strip() == str(window), 5, what="the window to take the focus")

    def keys(self, *keys, delay_ms=60):
        self.x(["xdotool", "key", "--clearmodifiers", "--delay", str(delay_ms), *keys])

    def screenshot(self, window, path):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        self.x(["import", "-window", str(window), path], timeout=30)
        return path

    def unique_colours(self, path):
        out = self.x(["identify", "-format", "%k", path]).stdout.strip()
        return int(out)

    def screenshot_until_drawn(self, window, path, timeout=10.0, min_colours=16):
        """Screenshots until the picture is more than a flat fill; returns its colour count."""
        colours = 0

        def drawn():
            nonlocal colours
            self.screenshot(window, path)
            colours = self.unique_colours(path)
            return colours >= min_colours

        try:
            poll(drawn, timeout, interval=0.25, what="the window to be drawn")
        except Failure:
            raise Failure(f"{path} stays nearly uniform ({colours} colours)") from None
        return colours

    # -- the app -------------------------------------------------------------------------------

    def start_app(self, extra_env=None, log_name=None):
        env = self.base_env()
        env["QT_LOGGING_RULES"] = "pulvano.state.debug=true;pulvano.startup.debug=true"
        # English unless a scenario asks for another language; LC_CTYPE keeps the character
        # type UTF-8 whether or not the named locale is generated on the machine.
        env.update({"LANGUAGE": "en", "LANG": "en_US.UTF-8", "LC_CTYPE": "C.UTF-8"})
        env.update(self.audio_env())
        env.update(extra_env or {})
        log_name = log_name or f"app-{len(self.apps) + 1}.log"
        log_path = os.path.join(self.root, log_name)
        app = App(self._spawn([self.app_path], log_name, env), log_path)
        self.apps.append(app)
        return app

    def wait_for_window(self, app, title="Pulvano", timeout=20.0):
        """The app's one managed window once it is mapped; returns its X id."""

        def mapped():
            if app.proc.poll() is not None:
                raise Failure(f"the app exited with status {app.proc.returncode} before "
                              f"showing a window:\n{app.log()}")
            ours = [w for w in self.managed_windows() if w[1] == app.pid and w[2] == title]
            return ours[0][0] if ours else None

        app.window = poll(mapped, timeout, interval=0.1, what=f"a window titled {title!r}")
        return app.window

    def close_window(self, app, timeout=5.0):
        """Asks the window manager to close the window as a user would; returns the status."""
        self.x(["wmctrl", "-i", "-c", hex(app.window)])
        return app.wait_exit(timeout)


def wave_has_sound(path):
    """True when the data of the WAV file written by OpenAL Soft holds a sample other than 0."""
    with open(path, "rb") as f:
        data = f.read()
    # The writer opens its file with the device and writes the header once the first sound
    # makes the app start mixing.
    if not data:
        return False
    check(data[:4] == b"RIFF" and data[8:12] == b"WAVE", f"{path} is not a WAV file")
    start = data.find(b"data", 12)
    check(start >= 0, f"{path} has no data chunk")
    # Silence is all zero bytes for both integer and float samples.
    return bool(data[start + 8:].strip(b"\0"))
