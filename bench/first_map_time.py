#!/usr/bin/env python3
"""How soon maravel's first map is on the screen, as a whole process under Xvfb.

Each start runs the program on the sample map in a program folder of its own and grabs the X
screen over and over from the exec on; its time is when the first grab equals the settled screen
(the one a start shows once nothing changes any more). Prints each start's time, then the best
and the median. Run by hand (it starts its own Xvfb):

    bench/first_map_time.py [--starts N] [--maravel PATH] [--screen WxH]
"""

import argparse
import ctypes
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SHIPPED = ("system.mvf", "LangPack", "Voice", "liechtenstein.qmf")
Z_PIXMAP = 2
ALL_PLANES = ctypes.c_ulong(~0 & 0xFFFFFFFFFFFFFFFF)


class XImage(ctypes.Structure):
    # Only the leading fields that the grab reads.
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int),
                ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int),
                ("bytes_per_line", ctypes.c_int)]


class Screen:
    """The root window of the X display, grabbed whole."""

    def __init__(self, width, height):
        self.x11 = ctypes.CDLL("libX11.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x11.XGetImage.restype = ctypes.POINTER(XImage)
        self.x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int,
                                       ctypes.c_int, ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong,
                                       ctypes.c_int]
        self.x11.XFree.argtypes = [ctypes.c_void_p]
        self.display = self.x11.XOpenDisplay(None)
        if not self.display:
            sys.exit("first_map_time: cannot open the X display")
        self.root = self.x11.XDefaultRootWindow(self.display)
        self.width, self.height = width, height

    def grab(self):
        image = self.x11.XGetImage(self.display, self.root, 0, 0, self.width, self.height,
                                   ALL_PLANES, Z_PIXMAP)
        if not image:
            sys.exit("first_map_time: cannot grab the screen")
        pixels = ctypes.string_at(image.contents.data,
                                  image.contents.bytes_per_line * image.contents.height)
        self.x11.XFree(image.contents.data)
        self.x11.XFree(image)
        return pixels


class Start:
    """One start of the program in a fresh program folder, ended when the object goes."""

    def __init__(self, maravel, screen_size):
        bin_dir = os.path.dirname(os.path.abspath(maravel))
        self.home = tempfile.mkdtemp(prefix="first_map_time.")
        for name in SHIPPED:
            os.symlink(os.path.join(bin_dir, name), os.path.join(self.home, name))
        env = dict(os.environ, MARAVEL_HOME=self.home, MARAVEL_SCREEN=screen_size)
        for name in ("SDL_VIDEODRIVER", "MARAVEL_VIDEO", "MARAVEL_TRACE"):
            env.pop(name, None)
        args = [maravel, os.path.join(self.home, "liechtenstein.qmf")]
        self.started = time.monotonic()
        self.pid = os.posix_spawn(maravel, args, env)

    def end(self):
        os.kill(self.pid, signal.SIGKILL)
        os.waitpid(self.pid, 0)
        shutil.rmtree(self.home, ignore_errors=True)


def settled_screen(screen, maravel, screen_size):
    """What a start shows once a second has passed with no change, within 20 seconds."""
    start = Start(maravel, screen_size)
    try:
        last, since = screen.grab(), time.monotonic()
        while time.monotonic() - start.started < 20:
            time.sleep(0.05)
            now = screen.grab()
            if now != last:
                last, since = now, time.monotonic()
            elif time.monotonic() - since >= 1.0:
                return now
        sys.exit("first_map_time: the screen did not settle within 20 s")
    finally:
        start.end()


def time_to_settled(screen, settled, maravel, screen_size):
    start = Start(maravel, screen_size)
    try:
        while True:
            pixels = screen.grab()
            now = time.monotonic()
            if pixels == settled:
                return now - start.started
            if now - start.started > 20:
                sys.exit("first_map_time: a start did not reach the settled screen within 20 s")
    finally:
        start.end()


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--starts", type=int, default=20)
    parser.add_argument("--maravel", default=os.path.join(ROOT, "build", "bin", "maravel"))
    parser.add_argument("--screen", default="480x640")
    options = parser.parse_args()
    width, height = (int(side) for side in options.screen.split("x"))
    if "FIRST_MAP_TIME_IN_XVFB" not in os.environ:
        os.environ["FIRST_MAP_TIME_IN_XVFB"] = "1"
        os.execvp("xvfb-run", ["xvfb-run", "-a", "-s", f"-screen 0 {width}x{height}x24",
                               sys.executable, *sys.argv])
    screen = Screen(width, height)
    settled = settled_screen(screen, options.maravel, options.screen)
    times = []
    for _ in range(options.starts):
        times.append(time_to_settled(screen, settled, options.maravel, options.screen))
        print(f"start {times[-1] * 1000:.1f} ms", flush=True)
    print(f"best {min(times) * 1000:.1f} ms median {statistics.median(times) * 1000:.1f} ms")


if __name__ == "__main__":
    main()
