#!/usr/bin/env python3
"""The real window as a desktop groups it: it carries the application icon in every size the
app embeds, and its WM_CLASS is the one the desktop entry names in StartupWMClass.

usage: window_identity.py --app <pulvano binary> --desktop-entry <file> --artifacts <folder>
"""

import argparse
import configparser
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))

from x11_session import SKIP, Failure, Session, check, missing_tools  # noqa: E402

ICON_SIZES = [16, 24, 32, 48, 64, 128, 256]


def icon_sizes(xprop_output):
    """The (width, height) of each image in an _NET_WM_ICON property printed as 32-bit numbers."""
    numbers = [int(n) for n in re.findall(r"\d+", xprop_output.partition("=")[2])]
    sizes = []
    while len(numbers) >= 2:
        width, height = numbers[0], numbers[1]
        sizes.append((width, height))
        numbers = numbers[2 + width * height:]
    return sizes


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--app", required=True)
    parser.add_argument("--desktop-entry", required=True)
    parser.add_argument("--artifacts", required=True)
    args = parser.parse_args()
    if missing_tools():
        print(f"skipped: missing {', '.join(missing_tools())}")
        return SKIP

    entry = configparser.ConfigParser(interpolation=None)
    entry.optionxform = str
    entry.read(args.desktop_entry, encoding="utf-8")
    wm_class = entry["Desktop Entry"]["StartupWMClass"]

    try:
        with Session(args.app, args.artifacts) as session:
            app = session.start_app()
            window = session.wait_for_window(app)
            app.wait_for_log(r"first frame after \d+ ms")

            found = session.x(["xprop", "-id", str(window), "WM_CLASS"]).stdout
            check(re.search(rf'"{re.escape(wm_class)}"\s*$', found),
                  f"WM_CLASS is {found.strip()!r}; the desktop entry expects {wm_class!r}")
            print(f"ok: WM_CLASS class {wm_class!r} matches StartupWMClass")

            icon = session.x(["xprop", "-id", str(window), "-notype", "32c", "_NET_WM_ICON"],
                             timeout=30).stdout
            sizes = sorted(set(icon_sizes(icon)))
            check(sizes == [(s, s) for s in ICON_SIZES],
                  f"the window icon has the sizes {sizes}, expected {ICON_SIZES}")
            print(f"ok: window icon in {len(sizes)} sizes")

            status = session.close_window(app)
            check(status == 0, f"the app exited with status {status}")
    except Failure as failure:
        print(f"FAIL: {failure}")
        return 1
    print("PASS")
    return 0


if __name__ == "__main__":
    sys.exit(main())
