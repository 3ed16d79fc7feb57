"""Screenshots as pixels: what a region of the window shows, read through ImageMagick.

Colours are (r, g, b) tuples; rectangles are (x, y, width, height) in window pixels.
"""

import collections
import ctypes
import ctypes.util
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


class _XImage(ctypes.Structure):
    # The leading fields of Xlib's XImage, up to the ones read here.
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_ubyte)),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int)]


class Grabber:
    """Reads a small region of a window straight from the X server, in a few milliseconds where
    a screenshot through ImageMagick takes a few hundred: for timing what appears on screen.
    grab() gives a picture of the region with pixel(x, y) in window pixels. Assumes the 24-bit
    TrueColor screen the sessions run (32 bits a pixel, blue first)."""

    def __init__(self, display):
        self.x = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x.XGetImage.restype = ctypes.POINTER(_XImage)
        self.x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                     ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self.x.XFree.argtypes = [ctypes.c_void_p]
        self.x.XCloseDisplay.argtypes = [ctypes.c_void_p]
        # Xlib's own handler ends the process on an error, such as a region off the screen;
        # this one lets XGetImage return nothing instead.
        handler_type = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
        self._on_error = handler_type(lambda _display, _event: 0)
        self.x.XSetErrorHandler(self._on_error)
        self.display = self.x.XOpenDisplay(display.encode())
        if not self.display:
            raise RuntimeError(f"cannot open the X display {display}")

    def close(self):
        if self.display:
            self.x.XCloseDisplay(self.display)
            self.display = None

    def grab(self, window, rect):
        x0, y0, w, h = rect
        z_pixmap, all_planes = 2, 0xFFFFFFFF
        image = self.x.XGetImage(self.display, int(window), x0, y0, w, h, all_planes, z_pixmap)
        if not image:
            raise RuntimeError("XGetImage failed")
        try:
            im = image.contents
            if im.bits_per_pixel != 32:
                raise RuntimeError(f"{im.bits_per_pixel} bits a pixel, not 32")
            raw = ctypes.string_at(im.data, im.bytes_per_line * im.height)
            return _Region(x0, y0, w, h, im.bytes_per_line, raw)
        finally:
            self.x.XFree(image.contents.data)
            self.x.XFree(image)


class _Region:
    def __init__(self, x0, y0, w, h, stride, raw):
        self.x0, self.y0, self.width, self.height = x0, y0, w, h
        self.stride, self.raw = stride, raw

    def pixel(self, x, y):
        x, y = x - self.x0, y - self.y0
        if not (0 <= x < self.width and 0 <= y < self.height):
            return (0, 0, 0)
        i = y * self.stride + 4 * x
        b, g, r = self.raw[i:i + 3]
        return (r, g, b)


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
