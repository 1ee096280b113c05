#!/usr/bin/env python3
"""Time from launch to the first window on screen: the program against a one-window Qt program.

Run on a bare X server (no window manager), e.g.
  xvfb-run -a -s "-screen 0 1024x768x24" python3 bench/ui_startup_compare.py build/bench [runs]
It watches the root window for MapNotify events, so it needs no help from the programs measured.
"""

import ctypes
import os
import select
import statistics
import subprocess
import sys
import tempfile
import time

SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
MAP_NOTIFY = 19

xlib = ctypes.cdll.LoadLibrary("libX11.so.6")
xlib.XOpenDisplay.restype = ctypes.c_void_p
xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
xlib.XDefaultRootWindow.restype = ctypes.c_ulong
xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
xlib.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
xlib.XPending.argtypes = [ctypes.c_void_p]
xlib.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
xlib.XFetchName.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_char_p)]
xlib.XConnectionNumber.argtypes = [ctypes.c_void_p]
xlib.XFlush.argtypes = [ctypes.c_void_p]


def window_name(display, window):
    name = ctypes.c_char_p()
    xlib.XFetchName(display, window, ctypes.byref(name))
    return (name.value or b"").decode("latin-1")


def launch(command, wanted_titles, timeout=20.0):
    """Seconds from the start of `command` to the mapping of its first window, and of each title."""
    display = xlib.XOpenDisplay(None)
    if not display:
        sys.exit("no X display: run under xvfb-run")
    xlib.XSelectInput(display, xlib.XDefaultRootWindow(display), SUBSTRUCTURE_NOTIFY_MASK)
    xlib.XFlush(display)
    fd = xlib.XConnectionNumber(display)
    event = ctypes.create_string_buffer(192)
    runtime = tempfile.mkdtemp()
    env = dict(os.environ, XDG_RUNTIME_DIR=runtime, TMPDIR=runtime)
    start = time.perf_counter()
    process = subprocess.Popen(command, env=env, stderr=subprocess.DEVNULL)
    first = None
    found = {}
    try:
        while time.perf_counter() - start < timeout and len(found) < len(wanted_titles):
            if not xlib.XPending(display):
                select.select([fd], [], [], 0.05)
                continue
            xlib.XNextEvent(display, event)
            if ctypes.c_int.from_buffer(event, 0).value != MAP_NOTIFY:
                continue
            now = time.perf_counter() - start
            window = ctypes.c_ulong.from_buffer(event, 40).value
            first = now if first is None else first
            title = window_name(display, window)
            for wanted in wanted_titles:
                if wanted not in found and title.startswith(wanted):
                    found[wanted] = now
    finally:
        process.kill()
        process.wait()
    return first, [found.get(t) for t in wanted_titles]


def summary(label, samples):
    samples = [s * 1000 for s in samples if s is not None]
    print(f"{label:<40} median {statistics.median(samples):7.1f} ms   "
          f"min {min(samples):7.1f} ms   max {max(samples):7.1f} ms   ({len(samples)} runs)")
    return statistics.median(samples)


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build/bench"
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 10
    program = [os.path.join(build, "src/app/vevaruza-rore")]
    minimal = [os.path.join(build, "bench/ui_startup_bench"), "--window"]

    firsts, mains, minimals = [], [], []
    for _ in range(runs):
        first, (main_window,) = launch(program, ["Vevaruza Rore v"])
        firsts.append(first)
        mains.append(main_window)
        minimals.append(launch(minimal, ["Minimal window"])[0])
    base = summary("one-window Qt program, its window", minimals)
    splash = summary("vevaruza-rore, splash (first window)", firsts)
    main_window = summary("vevaruza-rore, main window", mains)
    print(f"ratio to the one-window program: splash {splash / base:.2f}, main window {main_window / base:.2f}")


if __name__ == "__main__":
    main()
