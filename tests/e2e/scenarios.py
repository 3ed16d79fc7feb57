#!/usr/bin/env python3
"""Real-window scenarios for Pulvano under a private Xvfb.

usage: scenarios.py --app <pulvano binary> --artifacts <folder> <scenario>
Screenshots and the logs of every process go to the artifacts folder.
"""

import argparse
import json
import math
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from x11_session import (SKIP, Failure, Session, _die_with_parent, check,  # noqa: E402
                         missing_tools, poll, stop_process, wave_has_sound)
import pixels  # noqa: E402

WINDOW_SIZE = (640, 780)
TITLE = "Pulvano"
SETTINGS_LOADED = r"settings loaded: bpm (\d+)"


def say(message):
    print(message, flush=True)


# -- waiting on what the app shows, logs or plays ------------------------------------------------

POPUPS = "pulvano.popups.debug=true"
STREAM_STARTED = r"main stream started at"
STREAM_STOPPED = r"main stream stopped at"
BEAT_SHOWN = r"beat \d+ shown at"


def opened(name):
    return rf"pulvano\.popups: opened {name} "


def closed(name):
    return rf"pulvano\.popups: closed {name}\b"


def then_logged(app, pattern, action, timeout=5.0, what=None):
    """Runs action, then waits until pattern is in the app's log once more than before."""
    before = app.count(pattern)
    action()
    app.wait_for_count(pattern, before + 1, timeout, what)


def window_pixels(session, window):
    """What the window shows now, as raw RGB bytes (as pixels.Picture holds them)."""
    return subprocess.run(["import", "-window", str(window), "-depth", "8", "rgb:-"],
                          env=session.base_env(), stdin=subprocess.DEVNULL, capture_output=True,
                          check=True, timeout=30).stdout


def still_picture(session, window, path, differs_from=None, timeout=5.0):
    """Looks at the window until it shows the same twice in a row (and not what differs_from,
    a picture or the pixels of the window before an action, showed): the window has changed
    and settled. Returns the settled picture, kept at path."""
    previous = [None]
    before = getattr(differs_from, "data", differs_from)

    def still():
        shown = window_pixels(session, window)
        same = shown == previous[0]
        previous[0] = shown
        return same and shown != before

    poll(still, timeout, interval=0.05, what=f"{os.path.basename(path)} to settle")
    return pixels.Picture(session.screenshot(window, path))


def output_quiet(session, seconds=0.15):
    """True when the last `seconds` the app sent to its output are silence. The writer streams
    in real time, silence included, so the file's tail is what is heard now."""
    with open(session.wave_path, "rb") as f:
        header = f.read(44)
        if len(header) < 44:
            return False
        byte_rate = int.from_bytes(header[28:32], "little")
        f.seek(0, os.SEEK_END)
        tail = int(byte_rate * seconds)
        if f.tell() < 44 + tail:
            return False
        f.seek(-tail, os.SEEK_END)
        return not f.read().strip(b"\0")


def output_frames(session):
    """Frames the app has sent to its output so far."""
    return len(read_wave(session.wave_path, header_only=True))


def scenario_window(args):
    with Session(args.app, args.artifacts) as session:
        app = session.start_app()
        window = session.wait_for_window(app)
        app.wait_for_log(r"first frame after \d+ ms")

        titled = [w for w in session.managed_windows() if w[2] == TITLE]
        check(len(titled) == 1, f"expected one window titled {TITLE!r}, found {titled}")
        ours = [w for w in session.managed_windows() if w[1] == app.pid]
        check(len(ours) == 1, f"expected the app to show one window, found {ours}")
        say(f"ok: one top-level window titled {TITLE!r}")

        size = session.client_size(window)
        check(size == WINDOW_SIZE, f"client size is {size}, expected {WINDOW_SIZE}")
        say(f"ok: client size {size[0]} x {size[1]}")

        hints = session.x(["xprop", "-id", str(window), "WM_NORMAL_HINTS"]).stdout
        for bound in ("minimum", "maximum"):
            match = re.search(rf"program specified {bound} size: (\d+) by (\d+)", hints)
            check(match, f"WM_NORMAL_HINTS has no {bound} size:\n{hints}")
            found = (int(match.group(1)), int(match.group(2)))
            check(found == WINDOW_SIZE, f"{bound} size hint is {found}, expected {WINDOW_SIZE}")
        say("ok: WM_NORMAL_HINTS minimum = maximum = 640 x 780")

        allowed = session.x(["xprop", "-id", str(window), "_NET_WM_ALLOWED_ACTIONS"]).stdout
        for action in ("_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ",
                       "_NET_WM_ACTION_MAXIMIZE_VERT"):
            check(action not in allowed, f"the window manager still offers {action}")
        say("ok: the window manager offers neither resize nor maximise")

        # Both routes a user or a script has: a plain configure request and the window
        # manager's own move-resize message. Neither may change the size.
        session.x(["xdotool", "windowsize", str(window), "900", "600"])
        session.x(["wmctrl", "-i", "-r", hex(window), "-e", "0,-1,-1,1000,900"])
        session.x(["wmctrl", "-i", "-r", hex(window), "-b", "add,maximized_vert,maximized_horz"])
        # Watched for a second and a half: nothing is to happen, so there is nothing to wait for.
        observe_until = time.monotonic() + 1.5
        while time.monotonic() < observe_until:
            size = session.client_size(window)
            check(size == WINDOW_SIZE, f"the window was resized to {size}")
            time.sleep(0.1)
        say("ok: resize and maximise requests leave it at 640 x 780")

        status = session.close_window(app)
        check(status == 0, f"the app exited with status {status}")


def scenario_settings(args):
    screenshot = os.path.join(args.artifacts, "playing_dial.png")
    rules = "pulvano.state.debug=true;pulvano.startup.debug=true;pulvano.audio.debug=true"
    with Session(args.app, args.artifacts) as session:
        app = session.start_app({"QT_LOGGING_RULES": rules})
        window = session.wait_for_window(app)
        loaded = int(app.wait_for_log(SETTINGS_LOADED).group(1))
        check(loaded == 120, f"a fresh start loaded bpm {loaded}, expected the default 120")
        app.wait_for_log(r"first frame after \d+ ms")
        check(not os.path.exists(session.wave_path) or not wave_has_sound(session.wave_path),
              "the app made a sound before it was started")

        session.activate(window)
        session.keys(*["Up"] * 5, "space")
        poll(lambda: os.path.exists(session.wave_path) and wave_has_sound(session.wave_path),
             10, interval=0.1, what="the metronome's clicks in the audio output")
        sounding = time.monotonic()
        say("ok: the metronome plays after Up x 5 and Space")

        # Count-in is on by default: one 4/4 measure at 125 BPM before the loop starts. Photograph
        # it once the dial shows its second beat, then let the dial follow the loop for a second
        # and a half: that second and a half is what the photograph after it shows.
        app.wait_for_count(BEAT_SHOWN, 2, 5, what="the count-in's beats on the dial")
        session.screenshot_until_drawn(window, os.path.join(args.artifacts, "count_in_dial.png"))
        time.sleep(max(0.0, sounding + 4 * 60 / 125 + 1.5 - time.monotonic()))
        colours = session.screenshot_until_drawn(window, screenshot)
        say(f"ok: {screenshot} ({colours} colours)")

        status = session.close_window(app)
        check(status == 0, f"closing the window ended the app with status {status}")
        say("ok: closing the window ends the app with status 0")

        check(os.path.isfile(session.settings_path),
              f"no settings file at {session.settings_path}")
        with open(session.settings_path, encoding="utf-8") as f:
            try:
                stored = json.load(f)
            except ValueError as error:
                raise Failure(f"the settings file is not valid JSON: {error}") from None
        check(isinstance(stored, dict), f"the settings file holds {type(stored).__name__}")
        # Entries are stored with their kind ({"int": 125}); a hand-edited plain 125 reads too.
        check(stored.get("bpm") in (125, {"int": 125}),
              f"the settings file stores bpm {stored.get('bpm')!r}")
        say("ok: settings.json is valid JSON with bpm 125")

        again = session.start_app()
        session.wait_for_window(again)
        loaded = int(again.wait_for_log(SETTINGS_LOADED).group(1))
        check(loaded == 125, f"the second start loaded bpm {loaded}, expected 125")
        say("ok: the second start loads bpm 125")
        again.wait_for_log(r"first frame after \d+ ms")
        session.screenshot_until_drawn(again.window,
                                       os.path.join(args.artifacts, "restored_dial.png"))
        status = session.close_window(again)
        check(status == 0, f"the second run ended with status {status}")


# LANGUAGE is what Qt's system locale reads for the preferred languages; LANG names the region
# as a desktop would. The character type stays UTF-8 whether or not the locale is generated.
LANGUAGES = {
    "ja": {"LANGUAGE": "ja", "LANG": "ja_JP.UTF-8"},
    "ru": {"LANGUAGE": "ru", "LANG": "ru_RU.UTF-8"},
    "zh-Hant": {"LANGUAGE": "zh_TW", "LANG": "zh_TW.UTF-8"},
}


def scenario_languages(args):
    for name, env in LANGUAGES.items():
        screenshot = os.path.join(args.artifacts, f"window_{name}.png")
        with Session(args.app, args.artifacts) as session:
            app = session.start_app(dict(env, LC_CTYPE="C.UTF-8"), log_name=f"app-{name}.log")
            window = session.wait_for_window(app)
            app.wait_for_log(r"first frame after \d+ ms")
            colours = session.screenshot_until_drawn(window, screenshot)
            say(f"ok: {name}: {screenshot} ({colours} colours)")
            status = session.close_window(app)
            check(status == 0, f"{name}: the app exited with status {status}")


def scenario_no_display(args):
    with tempfile.TemporaryDirectory(prefix="pulvano-e2e-") as root:
        env = {key: value for key, value in os.environ.items()
               if key not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")
               and not key.startswith("XDG_")}
        env.update({"XDG_CONFIG_HOME": os.path.join(root, "config"),
                    "XDG_DATA_HOME": os.path.join(root, "data"),
                    "XDG_RUNTIME_DIR": root, "HOME": root})
        try:
            result = subprocess.run([args.app], env=env, stdin=subprocess.DEVNULL,
                                    capture_output=True, text=True, timeout=30)
        except subprocess.TimeoutExpired:
            raise Failure("without a display the app kept running for 30 s") from None
        say(f"stderr: {result.stderr!r}")
        check(result.returncode == 1, f"exit status {result.returncode}, expected 1")
        lines = result.stderr.splitlines()
        check(len(lines) == 1 and lines[0].strip() and result.stderr.endswith("\n"),
              f"expected exactly one line on stderr, got {len(lines)}")
        say("ok: one line on stderr, exit status 1")


# -- timing on the real output --------------------------------------------------------------------

RATE = 44100


def read_wave(path, first=0, header_only=False):
    """The first channel of the WAV file OpenAL Soft's writer produced, as floats in [-1, 1],
    from frame `first` on. With header_only, a range as long as that, read from the file's
    size alone."""
    import array
    import struct
    with open(path, "rb") as f:
        data = f.read(4096)  # the header, up to the start of the data
        length = f.seek(0, os.SEEK_END)
    check(data[:4] == b"RIFF" and data[8:12] == b"WAVE", f"{path} is not a WAV file")
    pos, fmt, samples = 12, None, None
    while pos + 8 <= len(data):
        tag, size = data[pos:pos + 4], struct.unpack("<I", data[pos + 4:pos + 8])[0]
        body = data[pos + 8:pos + 8 + size]
        if tag == b"fmt ":
            code, channels, rate, _, _, bits = struct.unpack("<HHIIHH", body[:16])
            if code == 0xFFFE and len(body) >= 26:
                code = struct.unpack("<H", body[24:26])[0]
            fmt = (code, channels, rate, bits)
        elif tag == b"data":
            # The writer fixes the data size only when it closes; take everything that is there.
            samples = data[pos + 8:]
            start = pos + 8
            break
        pos += 8 + size + (size & 1)
    check(fmt and samples is not None, f"{path} has no fmt or data chunk")
    code, channels, rate, bits = fmt
    check(rate == RATE, f"the output runs at {rate} Hz, expected {RATE}")
    if header_only:
        return range(max(0, length - start) // (channels * bits // 8) - first)
    with open(path, "rb") as f:
        f.seek(start + first * channels * bits // 8)
        samples = f.read()
    if code == 3 and bits == 32:
        values = array.array("f")
        scale = 1.0
    elif code == 1 and bits == 16:
        values = array.array("h")
        scale = 1 / 32768
    elif code == 1 and bits == 8:
        values = array.array("B")
        samples = bytes((b ^ 0x80) for b in samples)
        values = array.array("b")
        scale = 1 / 128
    else:
        raise Failure(f"unexpected sample format {fmt}")
    width = values.itemsize
    values.frombytes(samples[:len(samples) // (width * channels) * width * channels])
    return [v * scale for v in values[::channels]]


def click_onsets(samples, threshold=0.004, quiet=1000):
    """(first sample, frequency estimate) of every click: the output is silent between clicks.

    Every click is a sine that starts at phase 0, so its first sample is 0 and the threshold is
    crossed on the next one; the onset is the sample before the first crossing."""
    onsets = []
    last_loud = -quiet - 1
    for i, v in enumerate(samples):
        if v > threshold or v < -threshold:
            if i - last_loud > quiet:
                onsets.append(i - 1)
            last_loud = i
    found = []
    for start in onsets:
        window = samples[start + 1:start + 1 + 1000]
        crossings = sum(1 for a, b in zip(window, window[1:]) if (a < 0) != (b < 0))
        found.append((start, crossings * RATE / (2 * len(window))))
    return found


def is_count_in(frequency):
    return abs(frequency - 660) < 120


def is_downbeat(frequency):
    return abs(frequency - 1760) < 200


def samples_per_beat(bpm):
    return int(60 / bpm * RATE + 0.5)


def stats(values):
    ordered = sorted(values)
    middle = len(ordered) // 2
    median = (ordered[middle] if len(ordered) % 2
              else (ordered[middle - 1] + ordered[middle]) / 2)
    return f"min {ordered[0]} median {median} max {ordered[-1]}"


def close_keeping_output(session, app, args, name):
    """Closes the window, checks the app ended well, and keeps what it sent to its output
    (the session's folder goes with it) as `name` among the artifacts."""
    status = session.close_window(app)
    check(status == 0, f"the app exited with status {status}")
    kept = os.path.join(args.artifacts, name)
    shutil.copy(session.wave_path, kept)
    return kept


def scenario_timing(args):
    """Space at the defaults (120 BPM, 4/4, count-in on), over and over, then one tempo change
    while playing, measured sample by sample on what the app sent to its output."""
    starts = 11
    rules = "pulvano.state.debug=true;pulvano.startup.debug=true;pulvano.audio.debug=true"
    with Session(args.app, args.artifacts) as session:
        app = session.start_app({"QT_LOGGING_RULES": rules})
        window = session.wait_for_window(app)
        app.wait_for_log(r"first frame after \d+ ms")
        session.activate(window)

        def frames_written():
            # The writer streams in real time: the file's length is where the output is now.
            try:
                with open(session.wave_path, "rb") as f:
                    header = f.read(44)
                size = os.path.getsize(session.wave_path)
            except OSError:
                return 0
            channels, bits = int.from_bytes(header[22:24], "little"), int.from_bytes(
                header[34:36], "little")
            return max(0, size - 44) // max(1, channels * bits // 8)

        # Where the writer is, over time, on the clock the app logs with: a frame is heard
        # when it reaches the file.
        progress, sampling = [], [True]

        def sample_progress():
            while sampling[0]:
                # Read first: the time after the read bounds when those frames were written.
                frames = frames_written()
                progress.append((time.monotonic_ns() // 1000, frames))
                time.sleep(0.002)  # the sampling period

        sampler = threading.Thread(target=sample_progress, daemon=True)
        sampler.start()
        # The lengths of play and of the pauses are the measurement itself: every start lands on
        # a different phase of the output's mixing period, and the tempo change comes in the
        # loop's second measure.
        pressed = []
        for _ in range(starts):
            pressed.append(time.monotonic_ns() // 1000)
            session.keys("space")
            time.sleep(2.8)
            session.keys("space")
            time.sleep(0.7)

        # One tempo change while playing: Up in the loop's second measure, measured to the stop.
        session.keys("space")
        time.sleep(3.3)
        session.keys("Up")
        time.sleep(2.0)
        session.keys("space")
        time.sleep(0.5)
        sampling[0] = False
        sampler.join()
        log = app.log()
        kept = close_keeping_output(session, app, args, "timing.wav")
        with open(os.path.join(args.artifacts, "timing_progress.json"), "w") as f:
            json.dump({"progress": progress, "pressed": pressed}, f)
    runs, failures = analyse_timing(read_wave(kept), starts)
    analyse_display(runs[:starts], progress, log, pressed)
    check(not failures, "; ".join(failures))
    say("ok: seamless count-in on every start; the tempo change lands on the old grid")


def analyse_display(runs, progress, log, pressed):
    """How far the dial's beat is from the click heard, in ms (positive: the light is late).

    The app logs when its main stream starts and when the dial shows each beat, on the
    monotonic clock; the file's growth on the same clock says when each click was written.
    A display on a stopwatch started with the stream, as before, is measured from the same
    log."""
    starts = [int(t) for t in re.findall(r"main stream started at (\d+) us", log)]
    shown = [(int(b), int(t)) for b, t in re.findall(r"beat (\d+) shown at (\d+) us", log)]
    beat_us = 500_000
    stopwatch, dial, first_click = [], [], []
    for n, (count_in, loop) in enumerate(runs):
        # A click is out when the period holding it reaches the file: the first look at the
        # file that finds it (looks are ~2 ms apart).
        def written(frame):
            return next((t for t, f in progress if f > frame), None)

        heard = [written(c) for c in count_in] + [written(c) for c, _ in loop]
        if None in heard:
            continue
        first_click.append(round((heard[0] - pressed[n]) / 1000))
        stream = max((t for t in starts if t < heard[0]), default=None)
        if stream is None:
            continue
        for k in range(1, 4):
            stopwatch.append(round((stream + k * beat_us - heard[k]) / 1000, 1))
        for k in range(1, len(heard)):
            lit = next((t for b, t in shown if b == k % 4 and abs(t - heard[k]) < 250_000),
                       None)
            if lit is not None:
                dial.append(round((lit - heard[k]) / 1000, 1))
    if first_click:
        say(f"Space to the first click in the file (ms): {stats(first_click)}")
    latency = re.search(r"output latency (\d+) us", log)
    latency_ms = int(latency.group(1)) / 1000 if latency else 0.0
    # The writer puts each mixed period in the file at once; a sound card plays it after the
    # latency OpenAL reports, which the dial allows for.
    for name, offsets in (("stopwatch from the play call", stopwatch),
                          ("the dial's beat as shown", dial)):
        if offsets:
            played = [round(o - latency_ms, 1) for o in offsets]
            say(f"display vs sound, {name} (ms): against the file {stats(offsets)}; "
                f"against an output {latency_ms:g} ms later {stats(played)}")

def analyse_timing(samples, starts):
    measure = 4 * samples_per_beat(120)
    clicks = click_onsets(samples)
    say(f"{len(clicks)} clicks in {len(samples)} samples of output")
    runs = []
    i = 0
    while i < len(clicks):
        # A run starts with four count-in clicks one beat apart.
        if not is_count_in(clicks[i][1]):
            i += 1
            continue
        count_in = [c for c, _ in clicks[i:i + 4]]
        check(len(count_in) == 4 and all(is_count_in(f) for _, f in clicks[i:i + 4]),
              f"an incomplete count-in at sample {clicks[i][0]}")
        gaps = [b - a for a, b in zip(count_in, count_in[1:])]
        check(gaps == [samples_per_beat(120)] * 3, f"count-in clicks {gaps} apart")
        nxt = next((k for k in range(i + 4, len(clicks)) if is_count_in(clicks[k][1])),
                   len(clicks))
        runs.append((count_in, clicks[i + 4:nxt]))
        i = nxt
    check(len(runs) == starts + 1, f"found {len(runs)} count-ins, expected {starts + 1}")

    seams = []
    for n, (count_in, loop) in enumerate(runs[:starts]):
        check(loop and is_downbeat(loop[0][1]), f"start {n + 1}: no downbeat after the count-in")
        seams.append(loop[0][0] - (count_in[0] + measure))
    say(f"seam error (samples) over {starts} starts: {stats(seams)}; all: {seams}")

    # The tempo change: every click until the change sits on the old grid; the new measure's
    # downbeat must sit on it too, with no double click and no gap.
    _, loop = runs[starts]
    beat = samples_per_beat(120)
    origin = loop[0][0]
    new_beat = samples_per_beat(121)
    landing = next((k for k in range(1, len(loop) - 1)
                    if loop[k + 1][0] - loop[k][0] == new_beat), None)
    check(landing is not None, "no click spacing of the new tempo after Up")
    start = loop[landing][0]
    masked = not is_downbeat(loop[landing][1])
    if masked:
        # The new downbeat fell on an old click and merged with it: a double click.
        start -= new_beat
    grid_error = (start - origin + beat // 2) % beat - beat // 2
    gap = start - max(c for c, _ in loop if c < start)
    say(f"tempo change: new downbeat {grid_error} samples off the old grid, "
        f"{gap} samples after the last old click (one old beat = {beat}); clicks around it: "
        f"{[(c, round(f)) for c, f in loop[max(0, landing - 2):landing + 2]]}")
    failures = []
    if any(s != 0 for s in seams):
        failures.append(f"the loop does not follow the count-in seamlessly: {seams}")
    if masked:
        failures.append("the new measure's downbeat doubles an old click")
    if grid_error != 0 or gap != beat:
        failures.append("the tempo change does not land on the grid of the sounding pulse")
    return runs, failures

# The quick bar's three 52 px buttons sit 22 px apart in the middle of the 72 px bottom bar;
# each menu opens just above its button. Points inside the window.
EDITOR_BUTTONS = {"volume": (246, 744), "meter": (320, 744), "presets": (394, 744)}
MASTER_SLIDER_LOW = (140, 464)
WEAK_SLIDER_HALF = (246, 616)
SWING_SWITCH = (596, 40)
FIRST_PRESET_SAVE = (480, 497)
FIRST_PRESET_DELETE = (524, 497)
OUTSIDE_MENUS = (320, 60)


def stored_settings(session):
    with open(session.settings_path, encoding="utf-8") as f:
        return json.load(f)


def click(session, window, point):
    session.x(["xdotool", "mousemove", "--window", str(window), str(point[0]), str(point[1]),
               "click", "1"])


def scenario_editors(args):
    """Each editor: open it, change something, press Esc: the stored file is as before."""
    rules = f"pulvano.state.debug=true;pulvano.startup.debug=true;{POPUPS}"
    with Session(args.app, args.artifacts) as session:
        app = session.start_app({"QT_LOGGING_RULES": rules})
        window = session.wait_for_window(app)
        app.wait_for_log(SETTINGS_LOADED)
        app.wait_for_log(r"first frame after \d+ ms")
        session.activate(window)

        # A stored file with a preset in it: save slot 1 and close the menu by a tap outside,
        # which keeps.
        session.keys("Up")
        session.screenshot(window, os.path.join(args.artifacts, "editor_launcher.png"))
        then_logged(app, opened("presetMenu"),
                    lambda: click(session, window, EDITOR_BUTTONS["presets"]))
        session.screenshot(window, os.path.join(args.artifacts, "editor_presets_open.png"))
        click(session, window, FIRST_PRESET_SAVE)
        then_logged(app, closed("presetMenu"), lambda: click(session, window, OUTSIDE_MENUS))

        def saved():
            return (os.path.isfile(session.settings_path)
                    and stored_settings(session).get("bpm") in (121, {"int": 121})
                    and any(stored_settings(session).get("metroPresets", {}).get("texts", [""])))

        poll(saved, 5, what="the tempo and the preset in the stored settings")
        before = stored_settings(session)
        check(any(before.get("metroPresets", {}).get("texts", [""])),
              f"saving a preset stored {before.get('metroPresets')!r}")
        say("ok: a preset saved and kept by a tap outside the menu")

        menus = {"volume": "volumeMenu", "meter": "meterPicker", "presets": "presetMenu"}

        def cancelled(name, change_at, what):
            then_logged(app, opened(menus[name]),
                        lambda: click(session, window, EDITOR_BUTTONS[name]))
            clicked = time.monotonic()
            click(session, window, change_at)
            poll(lambda: stored_settings(session) != before, 5, what=f"{what} to be stored")
            stored_after = time.monotonic() - clicked
            session.screenshot(window, os.path.join(args.artifacts, f"editor_{name}.png"))
            pressed = time.monotonic()
            session.keys("Escape")
            poll(lambda: stored_settings(session) == before, 5,
                 what=f"Esc in the {name} editor to restore the stored settings")
            say(f"figure: {name}: change stored {stored_after * 1000:.0f} ms after the click, "
                f"restored {(time.monotonic() - pressed) * 1000:.0f} ms after Esc "
                "(both include the xdotool round trip and a 50 ms poll)")
            # Watched for a while: nothing written later may change it again.
            time.sleep(0.6)
            after = stored_settings(session)
            check(after == before, f"after Esc in the {name} editor the file differs: "
                  + ", ".join(k for k in set(before) | set(after) if before.get(k) != after.get(k)))
            say(f"ok: {name}: {what}, then Esc: the stored file is as before")

        cancelled("volume", MASTER_SLIDER_LOW, "the master volume lowered")
        cancelled("meter", SWING_SWITCH, "swing switched on")
        cancelled("presets", FIRST_PRESET_DELETE, "preset 1 deleted")

        # Esc inside an editor never reached the home screen: the window is still open.
        status = session.close_window(app)
        check(status == 0, f"closing the window ended the app with status {status}")


# -- the tempo trainer on the real output ---------------------------------------------------------

def round_half_away(x):
    return int(x + 0.5) if x >= 0 else -int(-x + 0.5)


def trainer_plan(start, target, minutes, smoothness, beats):
    """The stages (bpm, measures) the trainer plays for these settings."""
    increment = max(1, round_half_away((1 - min(max(smoothness, 0), 1)) * 9 + 1))
    tempos = []
    t = start
    while t < target:
        tempos.append(t)
        t += increment
    tempos.append(target)
    share = minutes * 60 / len(tempos)
    return [(b, max(1, round_half_away(share / (beats * 60 / b)))) for b in tempos]


def samples_per_measure(beats, bpm):
    return round_half_away(beats * 60 / bpm * RATE)


def trainer_timeline(stages, beats, sustain_until):
    """Where every click of a run lies from its first sample: (sample, part, is count-in),
    and where each part starts."""
    clicks, seams, at = [], [], 0
    for k, (bpm, measures) in enumerate(stages):
        if k > 0:
            seams.append((f"count-in before stage {k + 1}", at))
            for b in range(beats):
                clicks.append((at + round_half_away(b * (60 / bpm) * RATE), True))
            at += round_half_away(beats * (60 / bpm) * RATE)
        seams.append((f"stage {k + 1} ({bpm} BPM)", at))
        n = samples_per_measure(beats, bpm)
        for m in range(measures):
            for b in range(beats):
                clicks.append((at + m * n + round_half_away(b * 60 / bpm * RATE), False))
        at += measures * n
    seams.append(("final tempo held", at))
    bpm = stages[-1][0]
    n = samples_per_measure(beats, bpm)
    while at < sustain_until:
        for b in range(beats):
            click_at = at + round_half_away(b * 60 / bpm * RATE)
            if click_at < sustain_until:  # the run may end inside a measure
                clicks.append((click_at, False))
        at += n
    return clicks, seams


# The second label of the tab row at the top of the window (the labels share the width left
# of the three 40 px buttons).
TRAINER_TAB = (387, 24)


def scenario_trainer(args):
    """A one-minute plan from 90 to 120 BPM in steps of 10 with count-ins, played in the real
    window by Space on the trainer tab: every stage's tempo and every seam (stage, count-in, next
    stage, final tempo) measured on what the app sent to its output."""
    stages = trainer_plan(90, 120, 1, 0.0, 4)
    rules = ("pulvano.trainer.debug=true;pulvano.frames.debug=true;pulvano.audio.debug=true;"
             f"pulvano.startup.debug=true;pulvano.tabs.debug=true;{POPUPS}")
    with Session(args.app, args.artifacts) as session:
        os.makedirs(os.path.dirname(session.settings_path), exist_ok=True)
        with open(session.settings_path, "w", encoding="utf-8") as f:
            json.dump({"practiceMinutes": {"int": 1}, "practiceStartBpm": {"int": 90},
                       "practiceEndBpm": {"int": 120}, "smoothness": {"double": 0.0}}, f)
        app = session.start_app({"QT_LOGGING_RULES": rules})
        window = session.wait_for_window(app)
        app.wait_for_log(r"first frame after \d+ ms")
        session.activate(window)
        metronome = window_pixels(session, window)
        then_logged(app, r"tab 1 accepted", lambda: click(session, window, TRAINER_TAB))
        still_picture(session, window, os.path.join(args.artifacts, "trainer_settings.png"),
                      metronome)
        session.keys("space")  # Space on the trainer tab starts training
        app.wait_for_log(r"stages started at")
        length = sum(m * samples_per_measure(4, b) for b, m in stages) + sum(
            samples_per_measure(4, b) for b, _ in stages[1:])
        # Four seconds into stage 1: where in the plan the sound change falls is part of what
        # is measured.
        time.sleep(4.0)
        session.screenshot(window, os.path.join(args.artifacts, "trainer_running.png"))
        # A live sound change in the middle of stage 1: the weak beats at half their volume.
        then_logged(app, opened("volumeMenu"),
                    lambda: click(session, window, EDITOR_BUTTONS["volume"]))
        slider = (WEAK_SLIDER_HALF[0] - 60, WEAK_SLIDER_HALF[1] - 12, 120, 24)
        untouched = pixels.Picture(session.screenshot(
            window, os.path.join(args.artifacts, "trainer_volume.png")))
        click(session, window, WEAK_SLIDER_HALF)
        changed_at = time.monotonic()

        def slider_moved():
            moved = pixels.Picture(session.screenshot(
                window, os.path.join(args.artifacts, "trainer_volume.png")))
            return any(moved.pixel(x, y) != untouched.pixel(x, y)
                       for x, y in moved.points(slider))

        poll(slider_moved, 5, interval=0.1, what="the weak-beat slider to move")
        # Closes the panel, keeping the change.
        then_logged(app, closed("volumeMenu"), lambda: click(session, window, OUTSIDE_MENUS))
        # The whole plan, then three seconds of its final tempo: the seams measured.
        app.wait_for_log(r"step 3 phase 2", timeout=length / RATE + 10)
        time.sleep(3.0)
        session.screenshot(window, os.path.join(args.artifacts, "trainer_sustain.png"))
        goal = opened("autoCloseDialog")
        if app.count(goal) > app.count(closed("autoCloseDialog")):
            # The goal dialog is still open: Esc closes it.
            then_logged(app, closed("autoCloseDialog"), lambda: session.keys("Escape"))
        then_logged(app, STREAM_STOPPED, lambda: session.keys("Escape"))  # ends the run
        log = app.log()
        kept = close_keeping_output(session, app, args, "trainer.wav")
    check("step 3 phase 2" in log, "the run never reached the final tempo")
    samples = read_wave(kept)
    found = click_onsets(samples)
    check(found, "the trainer made no sound")
    origin = found[0][0]
    expected, seams = trainer_timeline(stages, 4, found[-1][0] - origin + 1)
    say(f"plan: {stages}; {len(found)} clicks heard, {len(expected)} expected")
    check(len(found) == len(expected),
          f"{len(found)} clicks heard, the plan has {len(expected)} up to the last one")
    errors = [f - origin - e for (f, _), (e, _) in zip(found, expected)]
    wrong_kind = [i for i, ((_, freq), (_, count_in)) in enumerate(zip(found, expected))
                  if is_count_in(freq) != count_in]
    at_seams = []
    for name, at in seams:
        k = next(i for i, (e, _) in enumerate(expected) if e >= at)
        at_seams.append((name, errors[k]))
    say("seam error (samples) at every transition: "
        + ", ".join(f"{name} {error:+d}" for name, error in at_seams))
    say(f"click error over the whole run (samples): {stats(errors)}")
    for k, (bpm, measures) in enumerate(stages):
        start, end = seams[2 * k][1], seams[2 * k][1] + measures * samples_per_measure(4, bpm)
        heard = [f - origin for f, _ in found if start <= f - origin < end]
        beat = (heard[-1] - heard[0]) / (len(heard) - 1) if len(heard) > 1 else 0
        say(f"stage {k + 1}: {bpm} BPM planned, {60 * RATE / beat:.3f} BPM heard "
            f"over {measures} measures")

    # The UI thread around each step: the 60 Hz ticker's beats, in log order, from the one
    # before a step to half a second after it. A stall there would show as a long gap.
    gaps_all, gaps_near = [], []
    since_step = None
    for line in log.splitlines():
        beat = re.search(r"beat at [\d.]+ ms, ([\d.]+) ms after the last", line)
        if re.search(r"step \d+ phase \d+ at", line):
            since_step = 0.0
        elif beat:
            gap = float(beat.group(1))
            gaps_all.append(gap)
            if since_step is not None:
                gaps_near.append(gap)
                since_step += gap
                if since_step > 500:
                    since_step = None
    if gaps_all:
        ordered = sorted(gaps_all)
        say(f"UI ticks while training: {len(gaps_all)}, median {ordered[len(ordered) // 2]:.1f} ms, "
            f"p95 {ordered[int(len(ordered) * 0.95)]:.1f} ms, longest {ordered[-1]:.1f} ms; "
            f"within 0.5 s after a step: longest {max(gaps_near, default=0):.1f} ms, "
            f"{sum(1 for g in gaps_near if g > 34)} above 34 ms")
    check(not wrong_kind, f"clicks of the wrong kind at {wrong_kind[:5]}")
    check(all(e == 0 for e in errors),
          f"clicks off the plan's grid: {[(i, e) for i, e in enumerate(errors) if e][:8]}")
    say("ok: every stage and count-in follows the one before to the sample")

    # The live change: the weak beats (beats 2 and 4 of a measure) are heard at half volume
    # from the next beat after the change on, not from the next measure or stage.
    started = re.search(r"main stream started at (\d+) us", log)
    check(started, "no stream start in the log")
    change = found[0][0] + round((changed_at - int(started.group(1)) / 1e6) * RATE)
    weak = []
    beat_in_measure = 0
    for (at, _), (_, count_in) in zip(found, expected):
        if count_in:
            beat_in_measure = 0
            continue
        if beat_in_measure in (1, 3):
            weak.append((at, max(abs(v) for v in samples[at:at + 2205])))
        beat_in_measure = (beat_in_measure + 1) % 4
    before = [peak for at, peak in weak if at < change]
    check(before, "no weak beat before the change")
    full = sorted(before)[len(before) // 2]
    first_soft = next((at for at, peak in weak if peak < 0.75 * full), None)
    check(first_soft is not None, "the volume change was never heard")
    late = [at for at, peak in weak if at >= first_soft and peak >= 0.75 * full]
    check(not late, f"{len(late)} weak beats at full volume after the change")
    beat = samples_per_beat(stages[0][0])
    delay_ms = (first_soft - change) * 1000 / RATE
    previous_ms = (max(at for at, _ in weak if at < first_soft) - change) * 1000 / RATE
    # The next beat after 150 ms of waiting for more changes and the 200 ms the output is fed
    # ahead; the weak beats are every other beat, so the one before the first soft one must
    # have been on its way already.
    say(f"figure: live change first heard {delay_ms:.0f} ms after the click, on the first weak "
        f"beat that could carry it (the one before lay {previous_ms:+.0f} ms from the click; "
        f"a weak beat every {2 * beat * 1000 / RATE:.0f} ms)")
    check(0 < delay_ms <= 150 + 300 + 2 * beat * 1000 / RATE,
          f"the change was heard {delay_ms:.0f} ms after the click")
    check(previous_ms < 150 + 300,
          f"a weak beat {previous_ms:.0f} ms after the click still had the old volume")
    say("ok: a live sound change is heard from the next beat, the seams stay exact")


def scenario_trainer_resume(args):
    """A pause in the second measure of a stage whose measures last 2264.15 ms (100 -> 120 BPM
    in a minute at +6: stage 2 at 106 BPM, 5 measures), resumed 3 s later with the count-in:
    the interrupted measure plays again from its first beat, no finished one, no stray click,
    and the stage ends on its planned sample."""
    stages = trainer_plan(100, 120, 1, 0.5, 4)
    check(stages[1] == (106, 5), f"the plan is {stages}")
    with Session(args.app, args.artifacts) as session:
        os.makedirs(os.path.dirname(session.settings_path), exist_ok=True)
        with open(session.settings_path, "w", encoding="utf-8") as f:
            json.dump({"practiceMinutes": {"int": 1}, "practiceStartBpm": {"int": 100},
                       "practiceEndBpm": {"int": 120}, "smoothness": {"double": 0.5}}, f)
        app = session.start_app({"QT_LOGGING_RULES": "pulvano.trainer.debug=true;"
                                                     "pulvano.startup.debug=true;"
                                                     "pulvano.tabs.debug=true;"
                                                     "pulvano.audio.debug=true"})
        window = session.wait_for_window(app)
        app.wait_for_log(r"first frame after \d+ ms")
        session.activate(window)
        then_logged(app, r"tab 1 accepted", lambda: click(session, window, TRAINER_TAB))
        session.keys("space")
        app.wait_for_log(r"stages started at")
        started = time.monotonic()
        # Stage 1 lasts 12 s and the count-in 2.26 s: 17.5 s is in stage 2's second measure. The
        # pause there, its 3 s and the 14 s played after it are the plan the output is
        # measured against.
        time.sleep(max(0.0, 17.5 - (time.monotonic() - started)))
        session.keys("space")
        time.sleep(3.0)
        session.keys("space")
        time.sleep(14.0)
        then_logged(app, STREAM_STOPPED, lambda: session.keys("Escape"))
        kept = close_keeping_output(session, app, args, "trainer_resume.wav")
    found = click_onsets(read_wave(kept))
    check(found, "the trainer made no sound")
    gaps = [b[0] - a[0] for a, b in zip(found, found[1:])]
    resumed = gaps.index(max(gaps)) + 1
    after = found[resumed:]
    kinds = "".join("c" if is_count_in(freq) else "s" for _, freq in after)
    say(f"after the resume: {kinds[:40]}")
    check(kinds.startswith("cccc" + "s" * 16 + "cccc"),
          "expected a count-in, the 4 measures from the interrupted one on, then the next "
          f"count-in; heard {kinds[:30]}")
    origin = after[0][0]
    count_in = round_half_away(4 * 60 / 106 * RATE)
    measure = samples_per_measure(4, 106)
    expected = [round_half_away(b * 60 / 106 * RATE) for b in range(4)]
    expected += [count_in + m * measure + round_half_away(b * 60 / 106 * RATE)
                 for m in range(4) for b in range(4)]
    expected.append(count_in + 4 * measure)  # the next count-in: the stage ends here
    heard = [at - origin for at, _ in after[:len(expected)]]
    errors = [h - e for h, e in zip(heard, expected)]
    say(f"click error after the resume (samples): {stats(errors)}")
    check(all(e == 0 for e in errors), f"clicks off the grid: {errors}")
    say("ok: the interrupted measure played again from its first beat, the stage ended on its "
        "planned sample")


# The time and tuner chips at the ends of the bottom bar, and the panel's "Details" button.
TUNER_CHIP = (584, 744)
TIME_CHIP = (56, 744)
STATS_DETAILS = (235, 486)


TUNER_PEG_E4 = (433, 617)
TUNER_PEG_A2 = (225, 487)


def strongest_frequency(samples, expected):
    """The peak of the Hann-windowed spectrum near `expected` (within 20 cents): a grid a
    quarter of a bin wide, then a golden-section search."""
    n = len(samples)
    windowed = [v * (0.5 - 0.5 * math.cos(2 * math.pi * k / n)) for k, v in enumerate(samples)]

    def magnitude(f):
        step = 2 * math.pi * f / RATE
        c, s = math.cos(step), math.sin(step)
        re, im, sum_re, sum_im = 1.0, 0.0, 0.0, 0.0
        for x in windowed:
            sum_re += x * re
            sum_im -= x * im
            re, im = re * c - im * s, re * s + im * c
        return math.hypot(sum_re, sum_im)

    span = expected * (2 ** (20 / 1200) - 1)
    grid = 0.25 * RATE / n
    points = [expected - span + i * grid for i in range(int(2 * span / grid) + 1)]
    best = max(points, key=magnitude)
    lo, hi = best - grid, best + grid
    golden = (math.sqrt(5) - 1) / 2
    while hi - lo > expected * 1e-6:
        a, b = hi - golden * (hi - lo), lo + golden * (hi - lo)
        if magnitude(a) < magnitude(b):
            lo = a
        else:
            hi = b
    return (lo + hi) / 2


def scenario_tuner(args):
    """Opening the tuner while the metronome plays: the metronome falls silent, a double click
    opens one page, its tone sounds and stops with the page, and the next start counts in."""
    rules = f"pulvano.audio.debug=true;pulvano.startup.debug=true;{POPUPS}"
    with Session(args.app, args.artifacts) as session:
        os.makedirs(os.path.dirname(session.settings_path), exist_ok=True)
        with open(session.settings_path, "w", encoding="utf-8") as f:
            json.dump({"countInEnabled": {"bool": False}}, f)
        app = session.start_app({"QT_LOGGING_RULES": rules})
        window = session.wait_for_window(app)
        app.wait_for_log(r"first frame after \d+ ms")
        session.activate(window)
        session.keys("space")
        poll(lambda: os.path.exists(session.wave_path) and wave_has_sound(session.wave_path),
             10, interval=0.1, what="the metronome's clicks")
        app.wait_for_count(BEAT_SHOWN, 2, 5, what="the metronome's beats on the dial")
        then_logged(app, STREAM_STOPPED, lambda: session.x(
            ["xdotool", "mousemove", "--window", str(window), str(TUNER_CHIP[0]),
             str(TUNER_CHIP[1]), "click", "--repeat", "2", "--delay", "40", "1"]),
            what="the tuner to silence the metronome")
        page = still_picture(session, window, os.path.join(args.artifacts, "tuner_page.png"))
        # Two strings, each heard for a second and a half (the stretch whose pitch is measured)
        # and stopped by a second tap.
        tones = []
        for peg, note in ((TUNER_PEG_E4, 64), (TUNER_PEG_A2, 45)):
            tones.append((output_frames(session), note))
            click(session, window, peg)
            time.sleep(1.5)
            click(session, window, peg)
            poll(lambda: output_quiet(session), 5, what=f"note {note} to stop")
        streams_before = app.count(STREAM_STARTED)
        session.keys("space")  # stays on the tuner page: the metronome must not start
        # Watched for half a second: nothing is to start, so there is nothing to wait for.
        time.sleep(0.5)
        check(app.count(STREAM_STARTED) == streams_before,
              "Space on the tuner page started the metronome underneath")
        session.keys("Escape")
        still_picture(session, window, os.path.join(args.artifacts, "tuner_closed.png"), page)
        # The time chip's panel, then "Details": the statistics page keeps the keys too.
        then_logged(app, opened("statsPanel"), lambda: click(session, window, TIME_CHIP))
        panel = still_picture(session, window, os.path.join(args.artifacts, "stats_panel.png"))
        click(session, window, STATS_DETAILS)
        stats_page = still_picture(session, window,
                                   os.path.join(args.artifacts, "stats_page.png"), panel)
        session.keys("space")
        # Watched for a moment, as on the tuner page.
        time.sleep(0.3)
        check(app.count(STREAM_STARTED) == streams_before,
              "Space on the statistics page started the metronome underneath")
        session.keys("Escape")
        still_picture(session, window, os.path.join(args.artifacts, "stats_closed.png"),
                      stats_page)
        # The next start counts in although the count-in is off: its four clicks, then the
        # loop's first.
        start = output_frames(session)
        session.keys("space")
        poll(lambda: len(click_onsets(read_wave(session.wave_path, start))) >= 5, 10,
             interval=0.1, what="the count-in and the first beat after the tuner")
        log = app.log()
        kept = close_keeping_output(session, app, args, "tuner.wav")
    check(log.count("tuner_") <= 8, "more tuner sounds than one page plays")
    samples = read_wave(kept)
    for start, note in tones:
        expected = 440 * 2 ** ((note - 69) / 12)
        heard = strongest_frequency(samples[start + RATE // 2:start + RATE + RATE // 2], expected)
        cents = 1200 * math.log2(heard / expected)
        say(f"figure: tuner note {note} at A4 = 440 Hz: {expected:.3f} Hz read out, "
            f"{heard:.3f} Hz heard ({cents:+.2f} cents)")
        check(abs(cents) <= 0.5, f"the tuner's note {note} sounds {cents:+.2f} cents off")
    clicks = click_onsets(samples)
    count_ins = [c for c, f in clicks if is_count_in(f)]
    check(len(count_ins) == 4, f"{len(count_ins)} count-in clicks after the tuner, expected 4")
    say("ok: the tuner silenced the metronome, one page opened, the next start counted in")


METRONOME_TAB = (129, 24)


def scenario_tabs(args):
    """Tab changes while sound plays: the metronome stops and the tab switches at once; a
    training session pauses and asks, Esc stays and resumes with a count-in measure (the
    count-in is switched off, so it can only be the resume's), Enter ends it and switches."""
    rules = ("pulvano.tabs.debug=true;pulvano.trainer.debug=true;pulvano.audio.debug=true;"
             f"pulvano.startup.debug=true;{POPUPS}")
    with Session(args.app, args.artifacts) as session:
        os.makedirs(os.path.dirname(session.settings_path), exist_ok=True)
        with open(session.settings_path, "w", encoding="utf-8") as f:
            json.dump({"countInEnabled": {"bool": False}, "practiceMinutes": {"int": 1},
                       "practiceStartBpm": {"int": 120}, "practiceEndBpm": {"int": 140}}, f)
        app = session.start_app({"QT_LOGGING_RULES": rules})
        window = session.wait_for_window(app)
        app.wait_for_log(r"first frame after \d+ ms")
        session.activate(window)

        def beats_shown():
            return app.count(BEAT_SHOWN)

        def silent_for(seconds, what):
            before = beats_shown()
            # Watched for a while: no beat is to come, so there is nothing to wait for.
            time.sleep(seconds)
            check(beats_shown() == before, f"beats went on after {what}")

        session.keys("space")
        app.wait_for_log(STREAM_STARTED)
        app.wait_for_count(BEAT_SHOWN, 2, 5, what="the metronome's beats on the dial")
        stopped = app.count(STREAM_STOPPED)
        click(session, window, TRAINER_TAB)
        app.wait_for_log(r"tab 1 accepted", timeout=5)
        app.wait_for_count(STREAM_STOPPED, stopped + 1, 5, what="the metronome to stop")
        silent_for(1.0, "the tab switch stopped the metronome")
        check("asking whether" not in app.log(), "leaving the metronome asked a question")
        say("ok: with the metronome playing, a tap on the trainer tab stopped it and switched")

        session.keys("space")  # starts training on the trainer tab
        app.wait_for_log(r"stages started at")
        app.wait_for_count(BEAT_SHOWN, beats_shown() + 2, 5, what="the training's beats")
        then_logged(app, opened("autoCloseDialog"), lambda: click(session, window, METRONOME_TAB))
        check(app.count(r"asking whether to end the training") == 1, "the question was not asked")
        session.screenshot(window, os.path.join(args.artifacts, "tab_question.png"))
        silent_for(1.0, "the question paused the training")
        stage_phases = app.count(r"step \d+ phase 0")
        session.keys("Escape")
        app.wait_for_log(r"step \d+ phase 1", timeout=5)
        # The count-in measure at 120 BPM, then a beat of the stage.
        app.wait_for_count(r"step \d+ phase 0", stage_phases + 1, 5,
                           what="the stage after the resume's count-in")
        app.wait_for_count(BEAT_SHOWN, beats_shown() + 1, 5, what="a beat of the stage")
        check("tab 0 accepted" not in app.log(), "staying in training switched tabs")
        say("ok: the training paused for the question; Esc stayed and resumed with a count-in")

        then_logged(app, opened("autoCloseDialog"), lambda: click(session, window, METRONOME_TAB),
                    what="the second question")
        check(app.count(r"asking whether to end the training") == 2, "no second question")
        session.keys("Return")
        app.wait_for_log(r"tab 0 accepted", timeout=5)
        app.wait_for_count(closed("autoCloseDialog"), 2, 5, what="the question to close")
        session.screenshot(window, os.path.join(args.artifacts, "tab_ended.png"))
        silent_for(1.0, "ending the training")
        kept = close_keeping_output(session, app, args, "tabs.wav")
    clicks = click_onsets(read_wave(kept))
    count_ins = [c for c, f in clicks if is_count_in(f)]
    check(len(count_ins) == 4, f"{len(count_ins)} count-in clicks, expected the resume's 4")
    say("ok: Enter ended the training and switched; the only count-in heard was the resume's")


def scenario_practice(args):
    """A minute of practice in the real window: the time chip counts, the year file holds the
    minute once the periodic save has run, and closing the window writes the time since."""
    rules = "pulvano.session.debug=true;pulvano.startup.debug=true"
    with Session(args.app, args.artifacts) as session:
        app = session.start_app({"QT_LOGGING_RULES": rules})
        window = session.wait_for_window(app)
        app.wait_for_log(r"first frame after \d+ ms")
        session.activate(window)
        session.keys("space")
        year_file = os.path.join(session.root, "data", "Pulvano", "Pulvano",
                                 f"practice_log_{time.localtime().tm_year}.json")
        today = time.strftime("%Y-%m-%d")

        def stored_today():
            if not os.path.isfile(year_file):
                return 0
            with open(year_file, encoding="utf-8") as f:
                return json.load(f).get(today, 0)

        app.wait_for_log(r"tick: 60 s this session", timeout=75)
        poll(lambda: stored_today() >= 60, 5, what="the periodic save of the practice log")
        session.screenshot(window, os.path.join(args.artifacts, "practice_chip.png"))
        say(f"ok: after a minute the year file holds {stored_today()} s for today")
        # The next tick is not saved until the fourth after it: only the close writes it.
        app.wait_for_log(r"tick: 75 s this session", timeout=20)
        status = session.close_window(app)
        check(status == 0, f"the app exited with status {status}")
        check(stored_today() >= 75, f"closing stored {stored_today()} s for today")
        say(f"ok: closing the window stored {stored_today()} s for today")

# -- the mini window ------------------------------------------------------------------------------

MINI_SIZE = (360, 150)
MINI_PLAY = (35, 87)       # the play button, in the mini window
MINI_TEMPO = (120, 90)     # the tempo number: nothing to tap there, a place to start a drag
MINI_RESTORE = (338, 20)   # the restore button in the top-right corner
MINI_BUTTON = (536, 24)    # the top row's mini-window button, in the normal window
PIN_BUTTON = (576, 24)     # the top row's always-on-top pin


def client_top_left(session, window):
    out = session.x(["xwininfo", "-id", str(window)]).stdout
    x = re.search(r"Absolute upper-left X:\s*(-?\d+)", out)
    y = re.search(r"Absolute upper-left Y:\s*(-?\d+)", out)
    check(x and y, f"xwininfo gave no position:\n{out}")
    return int(x.group(1)), int(y.group(1))


def frame_extents(session, window):
    """(left, right, top, bottom) of the window manager's decoration around the window."""
    out = session.x(["xprop", "-id", str(window), "_NET_FRAME_EXTENTS"]).stdout
    numbers = re.findall(r"\d+", out.split("=", 1)[-1]) if "=" in out else []
    return tuple(int(n) for n in numbers) if len(numbers) == 4 else (0, 0, 0, 0)


def above(session, window):
    return "_NET_WM_STATE_ABOVE" in session.x(["xprop", "-id", str(window),
                                                "_NET_WM_STATE"]).stdout


def scenario_mini(args):
    """The pin, the mini window (size, frameless, above others, a click on play, a drag, the
    keys) and the way back to where the window was; then Up and an immediate close."""
    rules = "pulvano.state.debug=true;pulvano.startup.debug=true;pulvano.session.debug=true"
    with Session(args.app, args.artifacts) as session:
        app = session.start_app({"QT_LOGGING_RULES": rules})
        window = session.wait_for_window(app)
        app.wait_for_log(SETTINGS_LOADED)
        app.wait_for_log(r"first frame after \d+ ms")

        session.x(["xdotool", "windowmove", "--sync", str(window), "100", "100"])
        poll(lambda: client_top_left(session, window) == (100, 100), 5,
             what="the window to move to 100,100")
        left, _, top, _ = frame_extents(session, window)
        check(top > 0, "the normal window has no title bar")
        outer = (100 - left, 100 - top)

        click(session, window, PIN_BUTTON)
        poll(lambda: above(session, window), 5, what="_NET_WM_STATE_ABOVE after the pin")
        click(session, window, PIN_BUTTON)
        poll(lambda: not above(session, window), 5, what="no _NET_WM_STATE_ABOVE after unpinning")
        say("ok: the pin sets and clears _NET_WM_STATE_ABOVE")

        click(session, window, MINI_BUTTON)
        poll(lambda: session.client_size(window) == MINI_SIZE, 5, what="the 360 x 150 mini window")
        poll(lambda: frame_extents(session, window) == (0, 0, 0, 0), 5,
             what="the mini window to lose its frame")
        poll(lambda: client_top_left(session, window) == outer, 5,
             what=f"the mini window at the window's outer corner {outer}")
        check(above(session, window), "the mini window is not above other windows")
        session.screenshot_until_drawn(window, os.path.join(args.artifacts, "mini.png"))
        say(f"ok: frameless 360 x 150 mini window at {outer}, above others")

        # A click on play is a click, not the start of a drag; the keys work without a click
        # into the window.
        session.activate(window)
        click(session, window, MINI_PLAY)
        poll(lambda: os.path.exists(session.wave_path) and wave_has_sound(session.wave_path),
             10, interval=0.1, what="the metronome started by the mini window's play button")
        session.keys("Up", "Up")
        say("ok: the play button plays, Up reaches the mini window")

        session.x(["xdotool", "mousemove", "--window", str(window), str(MINI_TEMPO[0]),
                   str(MINI_TEMPO[1]), "mousedown", "1"])
        for _ in range(8):
            session.x(["xdotool", "mousemove_relative", "--", "25", "20"])
            time.sleep(0.05)  # the pace of the hand that drags
        session.x(["xdotool", "mouseup", "1"])
        seen = [None]

        def came_to_rest():
            # Moved, and in the same place at two looks in a row.
            now, before = client_top_left(session, window), seen[0]
            seen[0] = now
            return now if now == before and now != outer else None

        dragged = poll(came_to_rest, 5, interval=0.1, what="the dragged mini window to come to rest")
        # After the release the window stays where it was put: watched for a moment, since
        # nothing is to happen.
        session.x(["xdotool", "mousemove_relative", "--", "40", "40"])
        time.sleep(0.4)
        check(client_top_left(session, window) == dragged,
              "the mini window still follows the pointer after the button was released")
        say(f"ok: dragged to {dragged}; it stays there after the release")

        # Today's practice time counts in 15-second steps: play past the first one.
        app.wait_for_log(r"tick: 15 s this session", timeout=25)
        session.screenshot(window, os.path.join(args.artifacts, "mini_playing.png"))
        click(session, window, MINI_RESTORE)
        poll(lambda: session.client_size(window) == WINDOW_SIZE, 5,
             what="the normal window after restore")
        poll(lambda: client_top_left(session, window) == (100, 100), 5,
             what="the normal window back at 100,100")
        check(frame_extents(session, window)[2] > 0, "the restored window has no title bar")
        check(not above(session, window), "the restored window stays above others, unpinned")
        say("ok: restored to 640 x 780 at 100,100 with its title bar, not above others")

        session.activate(window)
        session.keys("Up")
        status = session.close_window(app)
        check(status == 0, f"the app exited with status {status}")
        stored = stored_settings(session).get("bpm")
        check(stored in (123, {"int": 123}), f"the settings file stores bpm {stored!r}, not 123")
        logs = [name for name in os.listdir(os.path.join(session.root, "data", "Pulvano",
                                                         "Pulvano"))
                if re.fullmatch(r"practice_log_\d{4}\.json", name)]
        check(logs, "closing wrote no practice log")
        with open(os.path.join(session.root, "data", "Pulvano", "Pulvano", logs[0]),
                  encoding="utf-8") as f:
            days = json.load(f)
        check(any(isinstance(v, int) and v >= 15 for v in days.values()),
              f"the practice log holds {days}, not the 15 s played")
        say("ok: Up and an immediate close stored bpm 123 and the practice log")


def scenario_no_sound(args):
    """No sound output at all: the window says so over both tabs, the metronome's dial and the
    trainer keep time silently, and the trainer is never paused for it."""
    rules = "pulvano.audio.debug=true;pulvano.trainer.debug=true;pulvano.startup.debug=true"
    with Session(args.app, args.artifacts) as session:
        # A driver list that names no backend there is: no device opens, as on a machine with
        # neither a sound card nor a sound server.
        app = session.start_app({"QT_LOGGING_RULES": rules + ";pulvano.tabs.debug=true",
                                 "ALSOFT_DRIVERS": "none-here"})
        window = session.wait_for_window(app)
        app.wait_for_log(r"first frame after \d+ ms")
        app.wait_for_log(r"No sound output")
        session.activate(window)
        session.keys("space")
        try:
            poll(lambda: len(set(re.findall(r"beat (\d) shown at", app.log()))) == 4, 5,
                 what="all four beats on the silent metronome's dial")
        except Failure:
            shown = set(re.findall(r"beat (\d) shown at", app.log()))
            raise Failure(f"the silent metronome's dial showed beats {sorted(shown)}") from None
        session.screenshot(window, os.path.join(args.artifacts, "no_sound_metronome.png"))
        session.keys("space")
        then_logged(app, r"tab 1 accepted", lambda: click(session, window, TRAINER_TAB))
        session.keys("space")
        app.wait_for_log(r"stages started at")
        # The trainer keeps time without sound: a measure of beats on its dial.
        app.wait_for_count(BEAT_SHOWN, app.count(BEAT_SHOWN) + 4, 10,
                           what="the silent trainer's beats")
        session.screenshot(window, os.path.join(args.artifacts, "no_sound_trainer.png"))
        log = app.log()
        check("Trainer sound failed" not in log, "the trainer gave up without sound")
        status = session.close_window(app)
        check(status == 0, f"the app exited with status {status}")
        # The notice is drawn alike by the software renderer.
        app = session.start_app({"ALSOFT_DRIVERS": "none-here", "QT_QUICK_BACKEND": "software"},
                                log_name="app-software.log")
        window = session.wait_for_window(app)
        app.wait_for_log(r"first frame after \d+ ms")
        session.screenshot_until_drawn(
            window, os.path.join(args.artifacts, "no_sound_metronome_software.png"))
        status = session.close_window(app)
        check(status == 0, f"the app exited with status {status}")
    say("ok: without sound output the notice shows, the dial and the trainer keep time")


# -- pop-ups, sheets and dialogs on both renderers ----------------------------------------------

RENDERERS = {
    "software": ({"QT_QUICK_BACKEND": "software"}, r"qt\.scenegraph\.general: .*[Ss]oftware"),
    "opengl": ({"QSG_RHI_BACKEND": "opengl"}, r"Using QRhi with backend OpenGL"),
}
SURFACE = {  # each pop-up's own fill, by its name in the log
    "statsPanel": "#232830", "volumeMenu": "#232830", "presetMenu": "#232830",
    "autoCloseDialog": "#232830", "dropDownList": "#232830",
    "meterPicker": "#20242B", "rangePicker": "#20242B", "optionsDrawer": "#20242B",
}
SCREEN_BACKGROUND = pixels.hex_colour("#1B1F25")
ACCENT = pixels.hex_colour("#3EE7F2")
KNOB_OFF = pixels.hex_colour("#8A93A0")
DIM = 0.18
OPTIONS_BUTTON = (616, 24)
FIRST_SOUND_SELECTOR = (440, 180)
LANGUAGE_SELECTOR = (440, 734)  # once the drawer is scrolled to its end
RANGE_BUTTON = (320, 290)


def opened_surfaces(app):
    """(name, (x, y, width, height)) of every pop-up opened so far, in order."""
    return [(m.group(1), tuple(int(v) for v in m.group(2, 3, 4, 5))) for m in re.finditer(
        r"pulvano\.popups: opened (\w+) (-?\d+) (-?\d+) (\d+) (\d+)", app.log())]


class SurfaceRun:
    """One app on one renderer: opens pop-ups, photographs them and checks what they show."""

    def __init__(self, session, app, window, renderer, artifacts):
        self.session, self.app, self.window = session, app, window
        self.renderer, self.artifacts = renderer, artifacts
        self.failures = []

    def path(self, name):
        return os.path.join(self.artifacts, f"surfaces_{self.renderer}_{name}.png")

    def shot(self, name):
        return self.session.screenshot(self.window, self.path(name))

    def changed(self, name, before):
        """A picture of the window once it shows something else than before and holds still."""
        return still_picture(self.session, self.window, self.path(name), before)

    def settled(self, name):
        """A picture of the window once nothing moves any more (two in a row alike)."""
        path = self.shot(name)
        previous = [None]

        def still():
            picture = pixels.Picture(self.shot(name))
            same = previous[0] is not None and picture.data == previous[0].data
            previous[0] = picture
            return picture if same else None

        try:
            return poll(still, 5, interval=0.15, what=f"{name} to settle")
        except Failure:
            return pixels.Picture(path)  # something keeps moving (a glow): the last one serves

    def fail(self, message):
        say(f"FAIL ({self.renderer}): {message}")
        self.failures.append(f"{self.renderer}: {message}")

    def open(self, name, at, expected, beneath):
        """Clicks at a point, photographs the pop-up opening and settled, and checks it against
        the picture of what lies beneath it."""
        before = len(opened_surfaces(self.app))
        click(self.session, self.window, at)
        self.shot(f"{name}_opening")
        poll(lambda: len(opened_surfaces(self.app)) > before, 5, what=f"{name} to open")
        surface, rect = opened_surfaces(self.app)[-1]
        check(surface == expected, f"{expected} expected to open, {surface} opened")
        after = self.settled(name)
        self.check_surface(name, surface, rect, beneath, after)
        return after, rect

    def check_surface(self, name, surface, rect, beneath, after):
        fill = pixels.hex_colour(SURFACE[surface])
        inner = pixels.inset(rect, 4)
        found = after.most_common(inner)
        if not pixels.close(found, fill, 3):
            self.fail(f"{name}: its area shows mostly {found}, not its fill {fill}")
        modal = surface != "dropDownList"
        shown, ink = pixels.shows_through(beneath, after, inner, fill, DIM if modal else 0.0)
        say(f"figure ({self.renderer}): {name}: {shown} of the page's {ink} ink pixels show "
            "through")
        if shown > max(30, ink // 20):
            self.fail(f"{name}: the page beneath shows through ({shown} of {ink} ink pixels)")
        if modal:
            self.check_dim(name, rect, beneath, after)

    def check_dim(self, name, rect, beneath, after):
        x0, y0, w, h = rect
        outside = [(x, y) for x, y in beneath.points((0, 0, beneath.width, beneath.height), 7)
                   if not (x0 - 2 <= x < x0 + w + 2 and y0 - 2 <= y < y0 + h + 2)
                   and beneath.pixel(x, y) == SCREEN_BACKGROUND]
        if not outside:
            return  # the pop-up covers the whole window
        want = pixels.dimmed(SCREEN_BACKGROUND, DIM)
        wrong = [after.pixel(x, y) for x, y in outside
                 if not pixels.close(after.pixel(x, y), want, 2)]
        if len(wrong) > len(outside) // 10:
            self.fail(f"{name}: the window around it is {wrong[0]}, not {want} (black at 18 %)")

    def check_fill(self, name, picture, rect, colour, least):
        found = picture.count(rect, colour, 12)
        say(f"figure ({self.renderer}): {name}: {found} pixels of {colour} (at least {least})")
        if found < least:
            self.fail(f"{name}: {found} pixels of {colour} where at least {least} are drawn")

    def escape(self, surface, settle_on):
        """Esc, once the surface has closed and the window settled."""
        then_logged(self.app, closed(surface), lambda: self.session.keys("Escape"))
        return self.settled(settle_on)


def surfaces_on(args, renderer, language="ru"):
    env, renderer_log = RENDERERS[renderer]
    rules = ("pulvano.popups.debug=true;pulvano.startup.debug=true;qt.scenegraph.general=true;"
             "pulvano.tabs.debug=true;pulvano.trainer.debug=true;pulvano.audio.debug=true")
    with Session(args.app, args.artifacts) as session:
        app = session.start_app(dict(env, QT_LOGGING_RULES=rules, QSG_INFO="1",
                                     LANGUAGE=language, LANG=f"{language}_RU.UTF-8"),
                                log_name=f"app-surfaces-{renderer}.log")
        window = session.wait_for_window(app)
        app.wait_for_log(r"first frame after \d+ ms")
        app.wait_for_log(renderer_log)
        session.activate(window)
        run = SurfaceRun(session, app, window, renderer, args.artifacts)
        session.x(["xdotool", "mousemove", "--window", str(window), "320", "60"])
        home = run.settled("home")

        run.open("practice_panel", TIME_CHIP, "statsPanel", home)
        run.escape("statsPanel", "home")
        run.open("volume", EDITOR_BUTTONS["volume"], "volumeMenu", home)
        run.escape("volumeMenu", "home")
        run.open("presets", EDITOR_BUTTONS["presets"], "presetMenu", home)
        run.escape("presetMenu", "home")
        sheet, rect = run.open("meter_picker", EDITOR_BUTTONS["meter"], "meterPicker", home)
        x, y, w, h = rect
        run.check_fill("meter picker's OK", sheet, (x + w // 2 - 150, y + h - 90, 300, 80),
                       ACCENT, 200 * 44 * 6 // 10)
        run.check_fill("swing switch's knob", sheet, (x + w - 90, y + 16, 90, 50), KNOB_OFF,
                       150)
        run.escape("meterPicker", "home")

        drawer, _ = run.open("drawer", OPTIONS_BUTTON, "optionsDrawer", home)
        run.check_fill("drawer's switched-on knobs", drawer, (560, 300, 80, 330), ACCENT, 2 * 150)
        run.check_fill("drawer's switched-off knob", drawer, (560, 300, 80, 130), KNOB_OFF, 150)
        run.open("drawer_sound_list", FIRST_SOUND_SELECTOR, "dropDownList", drawer)
        # A second click closes the list.
        then_logged(app, closed("dropDownList"),
                    lambda: click(session, window, FIRST_SOUND_SELECTOR))
        run.settled("drawer_list_closed")
        session.x(["xdotool", "mousemove", "--window", str(window), "440", "400", "click",
                   "--repeat", "10", "--delay", "30", "5"])
        scrolled = run.changed("drawer_scrolled", drawer)
        run.open("drawer_language_list", LANGUAGE_SELECTOR, "dropDownList", scrolled)
        then_logged(app, closed("dropDownList"), lambda: click(session, window, LANGUAGE_SELECTOR))
        run.escape("optionsDrawer", "home")

        then_logged(app, r"tab 1 accepted", lambda: click(session, window, TRAINER_TAB))
        trainer = run.changed("trainer", home)
        sheet, rect = run.open("range_picker", RANGE_BUTTON, "rangePicker", trainer)
        x, y, w, h = rect
        run.check_fill("range picker's OK", sheet, (x + w // 2 - 150, y + h - 75, 300, 70),
                       ACCENT, 200 * 44 * 6 // 10)
        run.escape("rangePicker", "trainer")

        # A training session, then the other tab: the question whether to end it.
        beats = app.count(BEAT_SHOWN)
        session.keys("space")
        app.wait_for_count(BEAT_SHOWN, beats + 2, 5, what="the training's beats")
        playing = run.settled("training")
        dialog, rect = run.open("tab_switch_dialog", METRONOME_TAB, "autoCloseDialog", playing)
        x, y, w, h = rect
        run.check_fill("dialog's confirm button", dialog, (x, y + h // 2, w, h // 2), ACCENT,
                       4000)
        then_logged(app, closed("autoCloseDialog"), lambda: session.keys("Return"))
        status = session.close_window(app)
        check(status == 0, f"the app exited with status {status}")
    return run.failures


SIDE_BY_SIDE = ("drawer_sound_list", "drawer_language_list", "meter_picker", "range_picker",
                "tab_switch_dialog", "practice_panel")


def scenario_surfaces(args):
    """Every pop-up, sheet and dialog in Russian, on the software renderer and on OpenGL: each
    is photographed opening and settled, its area must show its own opaque fill and none of
    the page beneath it, a modal one dims the window with black at 18 %, and the filled OK
    buttons and the switch knobs are there. The two renderers' pictures end up side by side."""
    failures = []
    for renderer in RENDERERS:
        started = time.monotonic()
        failures += surfaces_on(args, renderer)
        say(f"figure: {renderer}: {time.monotonic() - started:.0f} s")
    for name in SIDE_BY_SIDE:
        shots = [os.path.join(args.artifacts, f"surfaces_{r}_{name}.png") for r in RENDERERS]
        if all(os.path.exists(path) for path in shots):
            combined = os.path.join(args.artifacts, f"surfaces_ru_{name}_software_opengl.png")
            subprocess.run(["convert", *shots, "-background", "#808080", "-splice", "8x0",
                            "+append", combined], check=True)
            say(f"side by side: {combined}")
    check(not failures, "; ".join(failures))


def scenario_signals(args):
    """SIGTERM, SIGHUP and SIGINT (a logout, a closed terminal, Ctrl+C) save like closing the
    window: a tempo change made just before the signal and the practice time since the last
    periodic save reach the disk, and the program then ends by the signal."""
    rules = "pulvano.session.debug=true;pulvano.startup.debug=true;pulvano.state.debug=true"
    with Session(args.app, args.artifacts) as session:
        year_file = os.path.join(session.root, "data", "Pulvano", "Pulvano",
                                 f"practice_log_{time.localtime().tm_year}.json")
        bpm = 120
        for number in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT):
            name = signal.Signals(number).name
            app = session.start_app({"QT_LOGGING_RULES": rules}, log_name=f"app-{name}.log")
            window = session.wait_for_window(app)
            loaded = int(app.wait_for_log(SETTINGS_LOADED).group(1))
            check(loaded == bpm, f"{name}: the start loaded bpm {loaded}, expected {bpm}")
            app.wait_for_log(r"first frame after \d+ ms")
            if number == signal.SIGTERM:
                # The first tick counts 15 s; the periodic save comes only after the fourth.
                app.wait_for_log(r"tick: 15 s this session", timeout=25)
                check(not os.path.exists(year_file), "the year file was written before the signal")
            session.activate(window)
            session.keys("Up")
            bpm += 1
            # Well within the 400 ms the tempo change waits before it is saved on its own.
            app.proc.send_signal(number)
            status = app.wait_exit(10)
            check(status == -number, f"{name}: the app ended with status {status}, "
                                     f"not by the signal")
            app.wait_for_log(rf"signal {int(number)} - saving, then closing", timeout=1)
            stored = stored_settings(session).get("bpm")
            check(stored in (bpm, {"int": bpm}), f"{name}: settings.json stores bpm {stored!r}")
            if number == signal.SIGTERM:
                with open(year_file, encoding="utf-8") as f:
                    today = json.load(f).get(time.strftime("%Y-%m-%d"), 0)
                check(today >= 15, f"SIGTERM: the year file holds {today} s for today")
                say(f"ok: SIGTERM stored bpm {bpm} and {today} s of practice, then ended the app")
            else:
                say(f"ok: {name} stored bpm {bpm}, then ended the app")


# -- the listening tuner through a real sound server ---------------------------------------------

class SoundServer:
    """A private PulseAudio for one run: its own runtime and state folders, no configuration of
    the machine's, a null sink whose monitor is the default source, reached by a socket of its
    own. Whatever plays into the sink is what a microphone would hear. Stopped on exit."""

    SINK = "tunerin"

    def __init__(self, session):
        self.session = session
        self.dir = os.path.join(session.root, "pulse")
        self.socket = os.path.join(self.dir, "native")
        self.proc = None
        self.room = None

    def env(self):
        env = self.session.base_env()
        env.update({"PULSE_SERVER": "unix:" + self.socket,
                    "PULSE_RUNTIME_PATH": self.dir, "PULSE_STATE_PATH": self.dir,
                    "PULSE_CLIENTCONFIG": os.path.join(self.dir, "client.conf")})
        return env

    def __enter__(self):
        os.makedirs(self.dir, mode=0o700, exist_ok=True)
        with open(os.path.join(self.dir, "client.conf"), "w", encoding="utf-8") as f:
            f.write("autospawn = no\n")
        # -n: none of the machine's default.pa; the modules come from the command line. As root
        # the daemon warns that it is meant for a user session and carries on.
        self.proc = self.session._spawn(
            ["pulseaudio", "--daemonize=no", "-n", "--use-pid-file=no", "--system=no",
             "--exit-idle-time=-1", "--disallow-exit", "--log-target=stderr",
             "--realtime=no", "--high-priority=no",
             f"--load=module-native-protocol-unix socket={self.socket} auth-anonymous=1",
             f"--load=module-null-sink sink_name={self.SINK} rate={RATE} channels=1",
             f"--load=module-always-sink"],
            "pulseaudio.log", self.env())
        try:
            poll(lambda: self.pactl("info", check_status=False).returncode == 0, 15,
                 what="the private sound server")
            self.pactl("set-default-sink", self.SINK)
            self.pactl("set-default-source", self.SINK + ".monitor")
            # The quiet of a room. A null sink with nothing playing renders in blocks of up to
            # two seconds, so its monitor would fall silent for that long, as no microphone
            # does; a stream of zeros at a low latency keeps it rendering every 20 ms.
            self.room = subprocess.Popen(
                ["pacat", "--playback", "--latency-msec=20", "--format=s16le", f"--rate={RATE}",
                 "--channels=1", f"--device={self.SINK}", "/dev/zero"],
                env=self.env(), stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                stderr=subprocess.DEVNULL, preexec_fn=_die_with_parent)
        except BaseException:
            self.__exit__()
            raise
        return self

    def __exit__(self, *_exc):
        stop_process(self.room)
        stop_process(self.proc)
        return False

    def pactl(self, *args, check_status=True):
        result = subprocess.run(["pactl", *args], env=self.env(), stdin=subprocess.DEVNULL,
                                capture_output=True, text=True, timeout=15)
        if check_status and result.returncode != 0:
            raise Failure(f"pactl {' '.join(args)} failed: {result.stderr.strip()}")
        return result

    def play(self, path):
        """Starts playing a WAV file into the sink; returns the player process."""
        return subprocess.Popen(["paplay", "--latency-msec=300", f"--device={self.SINK}", path],
                                env=self.env(), stdin=subprocess.DEVNULL,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                preexec_fn=_die_with_parent)


def write_note(path, hz, seconds, lead=0.0):
    """A string-like note as 16-bit mono WAV: harmonics 1 to 6 falling as 1/h, with a short
    attack, after `lead` seconds of silence."""
    import struct
    frames = []
    attack = int(0.005 * RATE)
    for n in range(int((lead + seconds) * RATE)):
        t = n / RATE - lead
        if t < 0:
            frames.append(0)
            continue
        v = sum(0.25 / h * math.sin(2 * math.pi * h * hz * t + 0.3 * h) for h in range(1, 7))
        v *= min(1.0, (n - lead * RATE) / attack)
        frames.append(int(max(-1.0, min(1.0, v)) * 32767))
    data = struct.pack(f"<{len(frames)}h", *frames)
    with open(path, "wb") as f:
        f.write(b"RIFF" + struct.pack("<I", 36 + len(data)) + b"WAVE")
        f.write(b"fmt " + struct.pack("<IHHIIHH", 16, 1, 1, RATE, 2 * RATE, 2, 16))
        f.write(b"data" + struct.pack("<I", len(data)) + data)


def cpu_seconds(pid):
    """User and system CPU time the process has used so far, in seconds."""
    with open(f"/proc/{pid}/stat", encoding="ascii") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


# The Listen switch in the tuner page's header; the cents bar's ends (-50 and +50 cents) and
# the middle of its row while listening; the pegs of the A and low E strings (window pixels).
LISTEN_SWITCH = (576, 26)
CENTS_BAR = (64, 576, 386)
A2_PEG = (192, 517, 64, 64)
E2_PEG = (176, 595, 64, 64)
WARNING = pixels.hex_colour("#FFA742")


def needle_cents(picture):
    """Where the needle stands on the cents bar, from -50 to +50, and its colour; None when no
    needle shows. The needle is the widest run of the bar's row, at least 3 pixels wide, in the
    accent or the warning colour from above the bar to below it (the in-tune band's edges are
    thinner lines)."""
    left, right, y = CENTS_BAR
    best = None
    for colour in (ACCENT, WARNING):
        run = []
        for x in range(left - 4, right + 6):
            if x <= right + 4 and all(pixels.close(picture.pixel(x, yy), colour, 40)
                                      for yy in (y - 14, y, y + 14)):
                run.append(x)
                continue
            if len(run) >= 3 and (best is None or len(run) > len(best[0])):
                best = (run, colour)
            run = []
    if best is None:
        return None
    xs, colour = best
    return ((xs[0] + xs[-1]) / 2 - left) / (right - left) * 100 - 50, colour


def listen_on(args, renderer, figures):
    env, renderer_log = RENDERERS[renderer]
    with Session(args.app, args.artifacts) as session, SoundServer(session) as server:
        # Output to the WAV writer as in every run; capture, which the writer cannot do, from
        # the private server.
        with open(os.path.join(session.root, "alsoft.conf"), "w", encoding="utf-8") as f:
            f.write(f"[general]\ndrivers = wave,pulse\n\n[wave]\nfile = {session.wave_path}\n")
        flat = os.path.join(session.root, "a2_sharp.wav")
        write_note(flat, 110.0 * 2 ** (12 / 1200), 13.0, lead=0.5)
        in_tune = os.path.join(session.root, "a2.wav")
        write_note(in_tune, 110.0 * 2 ** (0.5 / 1200), 3.0)
        app_env = dict(env, QSG_INFO="1", PULSE_SERVER="unix:" + server.socket,
                       PULSE_CLIENTCONFIG=os.path.join(server.dir, "client.conf"),
                       QT_LOGGING_RULES="pulvano.startup.debug=true;qt.scenegraph.general=true")
        app = session.start_app(app_env, log_name=f"app-listen-{renderer}.log")
        window = session.wait_for_window(app)
        app.wait_for_log(r"first frame after \d+ ms")
        app.wait_for_log(renderer_log)
        session.activate(window)
        click(session, window, TUNER_CHIP)
        time.sleep(1.0)
        click(session, window, LISTEN_SWITCH)
        time.sleep(1.0)
        shot = os.path.join(args.artifacts, f"listen_{renderer}_waiting.png")
        session.screenshot(window, shot)
        check(needle_cents(pixels.Picture(shot)) is None, "a needle shows before any note")

        # The note 12 cents sharp: from its start to the first needle on screen, the needle's
        # rows read straight from the X server every few milliseconds.
        left, right, y = CENTS_BAR
        needle_rows = (left - 4, y - 14, right - left + 10, 29)
        grabber = pixels.Grabber(session.display)
        try:
            player = server.play(flat)
            started = time.monotonic() + 0.5  # the file's lead of silence
            poll(lambda: needle_cents(grabber.grab(window, needle_rows)) is not None, 5,
                 interval=0.002, what="the needle for the sounding note")
            shown = time.monotonic()
        finally:
            grabber.close()
        # From the player's start, so the sound server's buffers and the player's own start
        # count in it; the app's recording stream's latency as the server reports it.
        figures[f"{renderer}: note start to first reading on screen (ms)"] = round(
            (shown - started) * 1000)
        figures[f"{renderer}: the recording stream's latency in the sound server"] = " / ".join(
            line.strip() for line in server.pactl("list", "source-outputs").stdout.splitlines()
            if "Latency" in line)
        time.sleep(1.0)
        shot = os.path.join(args.artifacts, f"listen_{renderer}_out_of_tune.png")
        session.screenshot(window, shot)
        picture = pixels.Picture(shot)
        seen = needle_cents(picture)
        check(seen is not None, "no needle while the sharp A2 sounds")
        cents, colour = seen
        say(f"{renderer}: A2 played 12 cents sharp, the needle stands at {cents:+.1f} cents")
        check(abs(cents - 12) <= 2.5, f"the needle stands at {cents:+.1f} cents, not +12")
        check(colour == WARNING, "the needle of a note 12 cents off is not in the warning colour")
        lit, unlit = picture.count(A2_PEG, ACCENT, 50), picture.count(E2_PEG, ACCENT, 50)
        check(lit > 30 and lit > 3 * unlit,
              f"the A string's peg is not lit ({lit} accent pixels, the low E's {unlit})")
        # What listening costs while a note sounds, over ten seconds.
        before, at = cpu_seconds(app.pid), time.monotonic()
        time.sleep(10.0)
        used = (cpu_seconds(app.pid) - before) / (time.monotonic() - at)
        figures[f"{renderer}: CPU while listening to a note (% of one core)"] = round(used * 100, 1)
        player.wait(10)

        # The same string in tune (half a cent sharp): the needle in the middle, in the accent.
        time.sleep(2.5)  # the held reading of the sharp note clears
        player = server.play(in_tune)
        time.sleep(1.5)
        shot = os.path.join(args.artifacts, f"listen_{renderer}_in_tune.png")
        session.screenshot(window, shot)
        seen = needle_cents(pixels.Picture(shot))
        check(seen is not None, "no needle while the tuned A2 sounds")
        cents, colour = seen
        say(f"{renderer}: A2 played in tune, the needle stands at {cents:+.1f} cents")
        check(abs(cents) <= 2.5, f"the needle of a tuned A2 stands at {cents:+.1f} cents")
        check(colour == ACCENT, "the needle of a tuned note is not in the accent colour")
        player.wait(10)
        # Listening to the room's quiet: the analysis goes on, the page stays still.
        time.sleep(2.5)
        before, at = cpu_seconds(app.pid), time.monotonic()
        time.sleep(5.0)
        used = (cpu_seconds(app.pid) - before) / (time.monotonic() - at)
        figures[f"{renderer}: CPU while listening to silence (% of one core)"] = round(
            used * 100, 1)

        # Off: the microphone closes (the server's list of recording streams empties).
        click(session, window, LISTEN_SWITCH)
        poll(lambda: not server.pactl("list", "short", "source-outputs").stdout.strip(), 5,
             what="the app to stop recording")
        session.keys("Escape")
        time.sleep(0.6)
        status = session.close_window(app)
        check(status == 0, f"the app exited with status {status}")


def scenario_listen(args):
    """The tuner listening through a private PulseAudio, on both renderers: a rendered A2 played
    12 cents sharp and then in tune shows as such; the CPU it costs and how soon it shows."""
    if not shutil.which("pulseaudio") or not shutil.which("paplay"):
        say("skipped: missing pulseaudio or paplay (scripts/install-deps installs them)")
        return SKIP
    figures = {}
    for renderer in RENDERERS:
        listen_on(args, renderer, figures)
    for name, value in figures.items():
        say(f"figure: {name}: {value}")
    say("ok: the tuner heard the sharp and the tuned A2 through the sound server")


SCENARIOS = {
    "listen": scenario_listen,
    "signals": scenario_signals,
    "surfaces": scenario_surfaces,
    "no-sound": scenario_no_sound,
    "trainer-resume": scenario_trainer_resume,
    "practice": scenario_practice,
    "tabs": scenario_tabs,
    "window": scenario_window,
    "settings": scenario_settings,
    "languages": scenario_languages,
    "no-display": scenario_no_display,
    "timing": scenario_timing,
    "editors": scenario_editors,
    "trainer": scenario_trainer,
    "tuner": scenario_tuner,
    "mini": scenario_mini,
}


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--app", required=True)
    parser.add_argument("--artifacts", required=True)
    parser.add_argument("scenario", choices=sorted(SCENARIOS))
    args = parser.parse_args()
    args.artifacts = os.path.abspath(args.artifacts)
    os.makedirs(args.artifacts, exist_ok=True)

    if args.scenario != "no-display" and missing_tools():
        say(f"skipped: missing {', '.join(missing_tools())} (scripts/install-deps installs them)")
        return SKIP
    try:
        if SCENARIOS[args.scenario](args) == SKIP:
            return SKIP
    except Failure as failure:
        say(f"FAIL: {failure}")
        say(f"(logs in {args.artifacts})")
        return 1
    say(f"PASS: {args.scenario}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
