"""Screenshots as pixels: what a region of the window shows, read through ImageMagick.

Colours are (r, g, b) tuples; rectangles are (x, y, width, height) in window pixels.
"""

import collections
import subprocess


def hex_colour(text):
    text = text.lstrip("#")
    return tuple(int(text[i:i + 2], 16) for i in (0, 2, 4))


def close(a, b, tolerance):
    return all(abs(x - y) <= tolerance for x, y in zip(a, b))


def dimmed(colour, alpha):
    """The colour under black at the given opacity."""
    return tuple(round(c * (1.0 - alpha)) for c in colour)


def inset(rect, by):
    x, y, w, h = rect
    return (x + by, y + by, max(0, w - 2 * by), max(0, h - 2 * by))


class Picture:
    def __init__(self, path):
        size = subprocess.run(["identify", "-format", "%w %h", path], capture_output=True,
                              text=True, check=True).stdout.split()
        self.width, self.height = int(size[0]), int(size[1])
        self.data = subprocess.run(["convert", path, "-depth", "8", "rgb:-"],
                                   capture_output=True, check=True).stdout
        self.path = path

    def pixel(self, x, y):
        i = 3 * (y * self.width + x)
        return tuple(self.data[i:i + 3])

    def points(self, rect, step=1):
        x0, y0, w, h = rect
        for y in range(max(0, y0), min(self.height, y0 + h), step):
            for x in range(max(0, x0), min(self.width, x0 + w), step):
                yield x, y

    def most_common(self, rect, step=2):
        counts = collections.Counter(self.pixel(x, y) for x, y in self.points(rect, step))
        return counts.most_common(1)[0][0] if counts else None

    def count(self, rect, colour, tolerance):
        return sum(1 for x, y in self.points(rect) if close(self.pixel(x, y), colour, tolerance))


def shows_through(before, after, rect, fill, alpha=0.0):
    """Pixels of the page's text and lines inside rect that the picture after still shows
    (as they were, or under a dim of the given opacity) instead of the pop-up's fill. Ink is
    what stands out clearly from the page's ground: text, lines, a glow.
    Returns (shown, ink): how many of the page's ink pixels show, out of how many."""
    ground = before.most_common(rect)
    shown = ink = 0
    for x, y in before.points(rect):
        page = before.pixel(x, y)
        if sum(abs(a - b) for a, b in zip(page, ground)) <= 60:
            continue
        ink += 1
        now = after.pixel(x, y)
        if close(now, fill, 3):
            continue
        if close(now, page, 2) or close(now, dimmed(page, alpha), 3):
            shown += 1
    return shown, ink
