#!/usr/bin/env python3
"""The Windows desktop program under Wine on a private X server, as a user drives it: it starts and
shows its main window, writes the Quake config through File > Save As (F12) in Windows' own file
dialog, refuses a second copy with its message, and ends on Alt+F4. Its start-up time is measured
against a one-window Qt program built the same way (one run each, with Wine's desktop already up).

Usage: desktop_test.py WINE_RUN PORTABLE_FOLDER MINIMAL_WINDOW_EXE GOLDEN_CONFIG OUT_FOLDER
Screenshots are left in OUT_FOLDER.
"""

import os
import shutil
import subprocess
import sys
import time

MAIN_TITLE = "Vevaruza Rore v"
failures = []


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what)
    if not ok:
        failures.append(what)
    return ok


def xdotool(*args, check_status=False):
    done = subprocess.run(["xdotool", *args], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    if check_status and done.returncode != 0:
        raise RuntimeError("xdotool " + " ".join(args) + " failed")
    return done.stdout.split()


def wait_for_window(title_regex, timeout=60.0):
    """(window id, seconds waited) of the first mapped window whose title matches, or (None, None)."""
    start = time.perf_counter()
    while time.perf_counter() - start < timeout:
        found = xdotool("search", "--onlyvisible", "--name", title_regex)
        if found:
            return found[0], time.perf_counter() - start
        time.sleep(0.05)
    return None, None


def wait_until(predicate, timeout=30.0):
    start = time.perf_counter()
    while time.perf_counter() - start < timeout:
        if predicate():
            return True
        time.sleep(0.1)
    return False


def screenshot(out, name):
    path = os.path.join(out, name)
    subprocess.run(["import", "-window", "root", path], check=True)
    return path


def spread(path, geometry):
    """Standard deviation of the pixels in a part of a picture: near 0 for an empty (one-colour) area."""
    x, y, w, h = geometry
    done = subprocess.run(["convert", path, "-crop", f"{w}x{h}+{x}+{y}", "-colorspace", "gray",
                           "-format", "%[fx:standard_deviation]", "info:"],
                          stdout=subprocess.PIPE, text=True, check=True)
    return float(done.stdout)


def press(window, keys):
    """Keys through the X server's test extension, with the window given the keyboard first (no window
    manager does it here; Wine may not take events sent to a window directly)."""
    xdotool("windowfocus", "--sync", window)
    time.sleep(0.2)
    xdotool("key", keys)


def geometry(window):
    values = dict(line.split("=") for line in
                  subprocess.run(["xdotool", "getwindowgeometry", "--shell", window],
                                 stdout=subprocess.PIPE, text=True).stdout.split())
    return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])


def start_x_server():
    read, write = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                              pass_fds=(write,), stderr=subprocess.DEVNULL)
    os.close(write)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read, 16)
        if not chunk:
            raise RuntimeError("Xvfb did not start")
        number += chunk
    os.close(read)
    os.environ["DISPLAY"] = ":" + number.decode().strip()
    return server


def main():
    wine_run, portable, minimal, golden, out = sys.argv[1:5] + [os.path.abspath(sys.argv[5])]
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out)
    # A copy of its own: a portable folder the user can write keeps its defaults beside the program.
    folder = os.path.join(out, "portable")
    shutil.copytree(portable, folder)
    shutil.copy(minimal, folder)
    # What an earlier run (or the core tests) remembered in the prefix's registry is forgotten:
    # the program starts as on a new machine.
    subprocess.run([wine_run, "reg", "delete", "HKCU\\Software\\vevaruza-rore", "/f"],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    server = start_x_server()
    processes = []
    try:
        def start(exe):
            process = subprocess.Popen([wine_run, os.path.join(folder, exe)], stdout=subprocess.DEVNULL,
                                       stderr=subprocess.DEVNULL)
            processes.append(process)
            return process, time.perf_counter()

        # Wine starts its own desktop processes with the first window and ends them with the last:
        # a notepad kept open holds them for both measurements.
        keeper = subprocess.Popen([wine_run, "notepad"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        processes.append(keeper)
        wait_for_window("Notepad", 120)

        minimal_process, started = start("minimal_window.exe")
        window, _ = wait_for_window("^Minimal window$")
        minimal_seconds = time.perf_counter() - started
        check(window is not None, "the one-window Qt program shows its window")
        if window:
            press(window, "alt+F4")
        wait_until(lambda: minimal_process.poll() is not None, 30) or minimal_process.kill()

        program, started = start("vevaruza-rore.exe")
        main_window, _ = wait_for_window("^" + MAIN_TITLE)
        program_seconds = time.perf_counter() - started
        if not check(main_window is not None, "the desktop program shows its main window"):
            screenshot(out, "no-main-window.png")
            return
        print(f"start-up under Wine: main window {program_seconds * 1000:.0f} ms, "
              f"one-window Qt program {minimal_seconds * 1000:.0f} ms "
              f"(ratio {program_seconds / minimal_seconds:.2f})")
        title = subprocess.run(["xdotool", "getwindowname", main_window], stdout=subprocess.PIPE,
                               text=True).stdout.strip()
        check(title == "Vevaruza Rore v2.0.8", f"main window caption ({title})")
        # Without saved defaults the first start asks how to fill the pages. Empty pages are what
        # the golden file holds.
        question, _ = wait_for_window("^Vevaruza Rore$", 30)
        if check(question is not None, "the first start asks how to fill the pages"):
            screenshot(out, "first-start.png")
            press(question, "Tab")
            xdotool("key", "Return")
            gone = wait_until(lambda: not xdotool("search", "--onlyvisible", "--name", "^Vevaruza Rore$"), 10)
            check(gone, "the first-start question takes Empty Pages")
        time.sleep(1.0)  # the pages are filled after the window is up
        place = geometry(main_window)
        shot = screenshot(out, "main-window.png")
        check(place[2] >= 400 and place[3] >= 300, f"main window size {place[2]}x{place[3]}")
        check(spread(shot, place) > 0.05, "the main window is drawn (not one colour)")

        # File > Save As by its shortcut, the path typed into Windows' own dialog.
        press(main_window, "F12")
        dialog, _ = wait_for_window("^Save Config as\\.\\.\\.$")
        if check(dialog is not None, "Save As opens the file dialog titled \"Save Config as...\""):
            # The extension as the filter spells it: Wine's dialog (unlike Windows') adds ".CFG" to ".cfg".
            target = os.path.join(out, "autoexec.CFG")
            xdotool("windowfocus", "--sync", dialog)
            time.sleep(0.5)
            # The name box comes with the suggested name in it, the cursor before it (the classic
            # edit box takes no Ctrl+A): cleared first.
            xdotool("key", "End", "shift+Home", "BackSpace")
            xdotool("type", "--delay", "50", "Z:" + target.replace("/", "\\"))
            time.sleep(2.0)  # every key has reached the dialog
            screenshot(out, "save-as-dialog.png")
            xdotool("key", "Return")  # the name box still has the keyboard
            written = wait_until(lambda: os.path.exists(target), 20)
            if not written:
                screenshot(out, "save-as-not-written.png")
            if check(written, "Save As writes the chosen file " + (
                    "" if written else "(the folder holds: " + ", ".join(sorted(os.listdir(out))) + ")")):
                time.sleep(0.5)
                same = open(target, "rb").read() == open(golden, "rb").read()
                check(same, "the file is the Quake config start-up gives, byte for byte")

        # A second copy says so and ends; the first goes on.
        second, _ = start("vevaruza-rore.exe")
        box, _ = wait_for_window("^Duvododoza$")
        if check(box is not None, "a second copy shows \"Duvododoza\""):
            time.sleep(1.0)
            screenshot(out, "second-copy.png")
            press(box, "Return")
        check(wait_until(lambda: second.poll() is not None, 30), "the second copy ends")
        check(program.poll() is None, "the first copy is still running")

        press(main_window, "alt+F4")
        check(wait_until(lambda: program.poll() is not None, 30), "Alt+F4 ends the program")
    finally:
        for process in processes:
            if process.poll() is None:
                process.kill()
        server.terminate()
        server.wait()
        print(f"desktop program: {len(failures)} failed; screenshots in {out}")


if __name__ == "__main__":
    main()
    sys.exit(1 if failures else 0)
