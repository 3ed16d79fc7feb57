#!/usr/bin/env python3
"""Real-window scenarios for Pulvano under a private Xvfb.

usage: scenarios.py --app <pulvano binary> --artifacts <folder> <scenario>
Screenshots and the logs of every process go to the artifacts folder.
"""

import argparse
import json
import os
import re
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from x11_session import (SKIP, Failure, Session, check, missing_tools,  # noqa: E402
                         poll, wave_has_sound)

WINDOW_SIZE = (640, 780)
TITLE = "Pulvano"
SETTINGS_LOADED = r"settings loaded: bpm (\d+)"


def say(message):
    print(message, flush=True)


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
    with Session(args.app, args.artifacts) as session:
        app = session.start_app()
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
        # it, then let the dial follow the loop for a second and a half.
        time.sleep(0.6)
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


# The stand-in row that opens the editors sits at the bottom edge: four 120 px buttons, 10 px
# apart, centred; the pop-up menus sit centred 120 px from the top. Points inside the window.
EDITOR_BUTTONS = {"volume": (125, 740), "meter": (255, 740), "presets": (385, 740)}
MASTER_SLIDER_LOW = (172, 200)
SWING_SWITCH = (596, 40)
FIRST_PRESET_SAVE = (406, 186)
FIRST_PRESET_DELETE = (450, 186)
OUTSIDE_MENUS = (320, 60)


def stored_settings(session):
    with open(session.settings_path, encoding="utf-8") as f:
        return json.load(f)


def click(session, window, point):
    session.x(["xdotool", "mousemove", "--window", str(window), str(point[0]), str(point[1]),
               "click", "1"])


def scenario_editors(args):
    """Each editor: open it, change something, press Esc: the stored file is as before."""
    with Session(args.app, args.artifacts) as session:
        app = session.start_app()
        window = session.wait_for_window(app)
        app.wait_for_log(SETTINGS_LOADED)
        app.wait_for_log(r"first frame after \d+ ms")
        session.activate(window)

        # A stored file with a preset in it: save slot 1 and close the menu by a tap outside,
        # which keeps.
        session.keys("Up")
        session.screenshot(window, os.path.join(args.artifacts, "editor_launcher.png"))
        click(session, window, EDITOR_BUTTONS["presets"])
        time.sleep(0.5)
        session.screenshot(window, os.path.join(args.artifacts, "editor_presets_open.png"))
        click(session, window, FIRST_PRESET_SAVE)
        time.sleep(0.3)
        click(session, window, OUTSIDE_MENUS)
        poll(lambda: os.path.isfile(session.settings_path)
             and stored_settings(session).get("bpm") in (121, {"int": 121}), 5,
             what="the first save of the settings")
        time.sleep(0.6)
        before = stored_settings(session)
        check(any(before.get("metroPresets", {}).get("texts", [""])),
              f"saving a preset stored {before.get('metroPresets')!r}")
        say("ok: a preset saved and kept by a tap outside the menu")

        def cancelled(name, change_at, what):
            click(session, window, EDITOR_BUTTONS[name])
            time.sleep(0.5)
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
            time.sleep(0.6)  # nothing written later changes it again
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


SCENARIOS = {
    "window": scenario_window,
    "settings": scenario_settings,
    "languages": scenario_languages,
    "no-display": scenario_no_display,
    "editors": scenario_editors,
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
        SCENARIOS[args.scenario](args)
    except Failure as failure:
        say(f"FAIL: {failure}")
        say(f"(logs in {args.artifacts})")
        return 1
    say(f"PASS: {args.scenario}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
