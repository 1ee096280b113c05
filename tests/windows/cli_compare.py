#!/usr/bin/env python3
"""The Windows command line under Wine against the Linux one: the same bytes and exit status for
every game, on defaults folders made from the core tests' fixtures, whole and damaged, and on
imports of the import fixtures (the three defaults files they save, then the config).

Usage: cli_compare.py LINUX_CLI WINE_RUN WINDOWS_CLI FIXTURES WORK_FOLDER
WINE_RUN runs a Windows program (the build's wine-run). The Windows program is given its folders
in drive-letter form with backslashes (Z:\\...), the Linux one as they are.
"""

import concurrent.futures
import os
import shutil
import subprocess
import sys

GAMES = {"quake": "q_1", "quake2": "q_2", "halflife": "h_l", "quake3": "q_3"}


def crlf_lines(data):
    lines = data.split(b"\r\n")
    return lines[:-1] if lines and lines[-1] == b"" else lines


def join_crlf(lines):
    return b"".join(line + b"\r\n" for line in lines)


def defaults_folders(fixtures, game, code):
    """(name, {file name: bytes or None for a folder}) for one game."""
    golden = os.path.join(fixtures, "golden")
    full = open(os.path.join(golden, f"{game}_full.numeric"), "rb").read()
    lines = crlf_lines(full)
    numeric, alias = f"Numeric.{code}", f"Alias.{code}"
    n = len(lines)
    folders = [("empty", {}), ("full", {numeric: full})]
    default_numeric = os.path.join(golden, f"{game}_default.numeric")
    if os.path.exists(default_numeric):
        folders.append(("default", {numeric: open(default_numeric, "rb").read()}))
    for k in (0, 1, n // 2, n - 1):
        folders.append((f"first-{k}-lines", {numeric: join_crlf(lines[:k])}))
    for i in (0, n // 3, n // 2, n - 1):
        for bad in (b" 200 ", b"x", b"\xff\xfe"):
            damaged = list(lines)
            damaged[i] = bad
            folders.append((f"line-{i + 1}-{bad.hex()}", {numeric: join_crlf(damaged)}))
    folders += [
        ("lf-only", {numeric: b"\n".join(lines) + b"\n"}),
        ("cr-only", {numeric: b"\r".join(lines) + b"\r"}),
        ("no-last-line-end", {numeric: full[:-2]}),
        ("extra-lines", {numeric: full + b"junk\r\n 7 \r\n"}),
        ("binary", {numeric: bytes(range(256)) * 8}),
        ("numeric-is-a-folder", {numeric: None}),
        ("with-alias", {numeric: full, alias: b"bind x \"say caf\xe9 \x80\"\rsecond\r\n\r\nlast"}),
        ("alias-without-numeric", {alias: b"alias +a \"b\"\r\n"}),
        ("alias-is-a-folder", {numeric: full, alias: None}),
    ]
    return folders


def windows_path(path):
    return "Z:" + os.path.abspath(path).replace("/", "\\")


def make_folder(path, files):
    os.makedirs(path)
    for name, data in files.items():
        if data is None:
            os.makedirs(os.path.join(path, name))
        else:
            with open(os.path.join(path, name), "wb") as f:
                f.write(data)


def run(command):
    done = subprocess.run(command, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          timeout=120)
    return done.returncode, done.stdout, done.stderr


def main():
    linux_cli, wine_run, windows_cli, fixtures, work = sys.argv[1:6]
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    windows = [wine_run, windows_cli]

    # Each case: the two commands, and the folders whose files must also come out the same.
    cases = []
    for game, code in GAMES.items():
        for name, files in defaults_folders(fixtures, game, code):
            folder = os.path.join(work, game, name)
            make_folder(folder, files)
            # The standard keys go over what was loaded, whatever state that left.
            for extra in ([], ["--standard-keys"]) if name in ("empty", "full") else ([],):
                args = ["config", game, *extra, "--data"]
                cases.append((f"{game} {name} {' '.join(extra)}".strip(),
                              [linux_cli, *args, folder], [*windows, *args, windows_path(folder)], None))
        out = os.path.join(work, game, "output")
        os.makedirs(out)
        full = os.path.join(work, game, "full")
        cases.append((f"{game} full --output",
                      [linux_cli, "config", game, "--data", full, "--output", os.path.join(out, "linux.cfg")],
                      [*windows, "config", game, "--data", windows_path(full), "--output",
                       windows_path(os.path.join(out, "windows.cfg"))],
                      (os.path.join(out, "linux.cfg"), os.path.join(out, "windows.cfg"))))
        cases.append((f"{game} snippets", [linux_cli, "snippets", game], [*windows, "snippets", game], None))
        config = os.path.join(fixtures, "import", f"{game}_autoexec.cfg")
        linux_data = os.path.join(work, game, "import-linux")
        windows_data = os.path.join(work, game, "import-windows")
        os.makedirs(linux_data)
        os.makedirs(windows_data)
        cases.append((f"{game} import",
                      [linux_cli, "import", game, config, "--data", linux_data],
                      [*windows, "import", game, windows_path(config), "--data", windows_path(windows_data)],
                      (linux_data, windows_data)))

    def both(case):
        _, linux, windows_command, _ = case
        return run(linux), run(windows_command)

    failures = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=2) as pool:
        results = list(pool.map(both, cases))
    for (label, _, _, outputs), (linux, windows_result) in zip(cases, results):
        if linux[0] != windows_result[0]:
            failures.append(f"{label}: exit status {linux[0]} on Linux, {windows_result[0]} on Windows\n"
                            f"  Windows said: {windows_result[2].decode('latin-1').strip()}")
        elif linux[1] != windows_result[1]:
            failures.append(f"{label}: standard output differs")
        if outputs:
            left, right = outputs
            if os.path.isdir(left):
                names = sorted(set(os.listdir(left)) | set(os.listdir(right)))
                pairs = [(os.path.join(left, n), os.path.join(right, n)) for n in names]
            else:
                pairs = [outputs]
            for a, b in pairs:
                if not (os.path.exists(a) and os.path.exists(b)) or open(a, "rb").read() != open(b, "rb").read():
                    failures.append(f"{label}: {os.path.basename(a)} differs")
    # The imported pages, written as configs.
    for game in GAMES:
        linux = run([linux_cli, "config", game, "--data", os.path.join(work, game, "import-linux")])
        windows_result = run([*windows, "config", game, "--data",
                              windows_path(os.path.join(work, game, "import-windows"))])
        cases.append((f"{game} imported config", None, None, None))
        if linux[:2] != windows_result[:2]:
            failures.append(f"{game} imported config differs")

    for failure in failures:
        print("FAIL", failure)
    folders = sum(1 for case in cases if case[1] and "--data" in case[1] and case[1][1] == "config"
                  and "--standard-keys" not in case[1] and "--output" not in case[1])
    print(f"command line: {len(cases)} comparisons ({folders} defaults folders), {len(failures)} failed")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
