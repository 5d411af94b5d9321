#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Math Zentrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The teacher's command line of the real program: --csv read back with
Python's csv module, --report (also in German with --lang), an unreadable file,
--help, --version and wrong command lines; names planted to run as a formula or
a terminal's command, --bom, skipped lines named by number, a file of zero
bytes.

Usage: command_line_test.py PATH-TO-mathzentrix VERSION

Every run gets a fresh folder (its working folder, HOME and XDG_CONFIG_HOME),
LANG=C and no display at all: no DISPLAY, no WAYLAND_DISPLAY, no QT_QPA_PLATFORM. Had
the program made a QApplication it would stop for want of a display, so a pass
shows these options need no window. Only the lines that go to Qt (options with one
dash, which Qt alone knows) are refused after Qt has read them: those runs draw
offscreen.
"""

import csv
import io
import os
import subprocess
import sys
import tempfile

# One class's file: a name with a comma, a Unicode name, a name kept in
# Windows-1252 by an older machine (0xE9 is "é"), game levels, a function and a
# group of both kinds, a date that is no day, more than ten games of one
# player, and one damaged line.
ZOE = "Zoë Ångström"
FIXTURE = (
    b'"Lee, Ann","03-14-2024",5,#FALSE#,1000,30\r\n'
    b'"Ren\xe9","12-01-2023",-23,#FALSE#,950,15\r\n'
    b"this line is damaged\r\n"
    + b"".join(
        b'"' + ZOE.encode() + b'","04-%02d-2024",3,#FALSE#,%d,30\r\n' % (day, score)
        for day, score in zip(range(1, 13), [1250, 1250] + [1100] * 10)
    )
    + b'"' + ZOE.encode() + b'","03-15-2024",-12,#TRUE#,410,1000\r\n'
    b'"Lee, Ann","02-29-2024",5,#FALSE#,800,30\r\n'
    b'"Lee, Ann","13-45-2024",2,#TRUE#,200,1000\r\n'
)

HEADER = ["name", "date", "level", "game", "score", "hint_delay"]
EXPECTED_ROWS = (
    [
        ["Lee, Ann", "2024-03-14", "Level 5", "Ten Problem Game", "1000", "30"],
        ["René", "2023-12-01", "Group 3", "Ten Problem Game", "950", "15"],
    ]
    + [
        [ZOE, "2024-04-%02d" % day, "Level 3", "Ten Problem Game", str(score), "30"]
        for day, score in zip(range(1, 13), [1250, 1250] + [1100] * 10)
    ]
    + [
        [ZOE, "2024-03-15", "Function 12", "Time Trial Game", "410", "1000"],
        ["Lee, Ann", "2024-02-29", "Level 5", "Ten Problem Game", "800", "30"],
        ["Lee, Ann", "13-45-2024", "Level 2", "Time Trial Game", "200", "1000"],
    ]
)

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what)


def run(program, folder, *args, platform=None):
    # A desktop in the C locale: the answers are English unless --lang says otherwise.
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LC_ALL",
                        "LC_MESSAGES")}
    if platform:
        env["QT_QPA_PLATFORM"] = platform
    env["LANG"] = "C"
    env["HOME"] = folder
    env["XDG_CONFIG_HOME"] = os.path.join(folder, "config")
    return subprocess.run([program, *args], cwd=folder, env=env, capture_output=True,
                          timeout=60)


def fresh_folder(parent, name, with_file=True):
    folder = os.path.join(parent, name)
    os.mkdir(folder)
    if with_file:
        with open(os.path.join(folder, "fmath.txt"), "wb") as f:
            f.write(FIXTURE)
    return folder


def check_csv(program, parent):
    for name, args in (("csv-named", ["--csv", "fmath.txt"]), ("csv-default", ["--csv"])):
        folder = fresh_folder(parent, name)
        before = os.stat(os.path.join(folder, "fmath.txt"))
        result = run(program, folder, *args)
        check(result.returncode == 0, f"{args}: exit status {result.returncode}")
        check(b"1 damaged line skipped" in result.stderr, f"{args}: stderr {result.stderr!r}")
        out = result.stdout
        # RFC 4180: every line ends in CR LF; the output is UTF-8 throughout.
        check(out.endswith(b"\r\n") and out.count(b"\n") == out.count(b"\r\n"),
              f"{args}: not CR LF line ends")
        try:
            text = out.decode("utf-8")
        except UnicodeDecodeError as error:
            check(False, f"{args}: output is not UTF-8 ({error})")
            continue
        rows = list(csv.reader(io.StringIO(text, newline="")))
        check(rows[:1] == [HEADER], f"{args}: header {rows[:1]}")
        check(rows[1:] == EXPECTED_ROWS, f"{args}: rows\n{rows[1:]}\nexpected\n{EXPECTED_ROWS}")
        # Only read: the file is as it was and nothing else appeared.
        after = os.stat(os.path.join(folder, "fmath.txt"))
        with open(os.path.join(folder, "fmath.txt"), "rb") as f:
            check(f.read() == FIXTURE, f"{args}: the file changed")
        check(after.st_mtime_ns == before.st_mtime_ns, f"{args}: the file was touched")
        check(sorted(os.listdir(folder)) == ["fmath.txt"], f"{args}: {os.listdir(folder)}")


def check_report(program, parent):
    folder = fresh_folder(parent, "report")
    result = run(program, folder, "--report")
    check(result.returncode == 0, f"--report: exit status {result.returncode}")
    check(b"1 damaged line skipped" in result.stderr, f"--report: stderr {result.stderr!r}")
    lines = result.stdout.decode("utf-8").splitlines()
    for name in ("Lee, Ann", "René", ZOE):
        check(name in lines, f"--report: no line for {name}:\n" + "\n".join(lines))
    # Zoë's last ten Level 3 games average 1100.0, which has reached "math pro";
    # her two early 1250s are her best score but not in that average.
    check(any(line.split() == ["Level", "3", "Ten", "Problem", "Game", "12", "1250", "1100.0",
                               "math", "pro"] for line in lines),
          "--report: Zoë's Level 3 line:\n" + "\n".join(lines))
    check(sorted(os.listdir(folder)) == ["fmath.txt"], f"--report: {os.listdir(folder)}")


def check_hand_dated(program, parent):
    # Dates mended by hand: a leading zero left out still names the day, in the CSV
    # and in the report alike; a date that names no day leaves its game undated.
    folder = os.path.join(parent, "hand-dated")
    os.mkdir(folder)
    with open(os.path.join(folder, "fmath.txt"), "wb") as f:
        f.write(b'"Ann","03-14-2024",5,#FALSE#,1000,30\r\n'
                b'"Ann","3-4-2024",5,#FALSE#,900,30\r\n'
                b'"Ann","02-30-2024",5,#FALSE#,800,30\r\n'
                b'"Ann","3-15-2024",5,#TRUE#,500,30\r\n')
    result = run(program, folder, "--csv")
    rows = list(csv.reader(io.StringIO(result.stdout.decode("utf-8"), newline="")))
    check(result.returncode == 0 and [row[1] for row in rows[1:]]
          == ["2024-03-14", "2024-03-04", "02-30-2024", "2024-03-15"],
          f"hand-dated --csv: {result.returncode} {rows}")
    result = run(program, folder, "--report")
    out = result.stdout.decode("utf-8")
    check(result.returncode == 0 and "Games: 4   First: 2024-03-04   Last: 2024-03-15" in out,
          f"hand-dated --report: {result.returncode}\n{out}")


def check_unreadable(program, parent):
    empty = fresh_folder(parent, "no-file", with_file=False)
    cases = [
        (["--report"], "fmath.txt", "No such file or directory"),
        (["--csv", "missing.txt"], "missing.txt", "No such file or directory"),
        (["--report", "missing.txt"], "missing.txt", "No such file or directory"),
        (["--csv", empty], empty, "Is a directory"),
    ]
    for args, named, reason in cases:
        result = run(program, empty, *args)
        err = result.stderr.decode("utf-8", "replace")
        check(result.returncode == 1, f"{args}: exit status {result.returncode}")
        check(named in err and reason in err, f"{args}: message {err!r}")
        check(result.stdout == b"", f"{args}: output {result.stdout!r}")
    check(os.listdir(empty) == [], f"unreadable: files were made: {os.listdir(empty)}")


# Names a pupil could plant in the shared file, and the exact CSV cell each must
# become: a formula gets a "'" before it (and quotes), every control byte
# (ESC of an OSC 52 clipboard write, BEL, NUL, a tab, a CR, C1) becomes U+FFFD.
R = "\ufffd"
HOSTILE = [
    (b'"=cmd|\' /C calc\'!A0"', b'"\'=cmd|\' /C calc\'!A0"'),
    (b'"+1+2"', b'"\'+1+2"'),
    (b'"-2+3"', b'"\'-2+3"'),
    (b'"@SUM(A1)"', b'"\'@SUM(A1)"'),
    (b'=HYPERLINK("x")', b'"\'=HYPERLINK(""x"")"'),
    (b'"\x1b]52;c;ZXZpbA==\x07Ann"', (R + "]52;c;ZXZpbA==" + R + "Ann").encode()),
    (b'"\x07Bell"', (R + "Bell").encode()),
    (b'"A\x00B"', ("A" + R + "B").encode()),
    (b'"\tTab"', (R + "Tab").encode()),
    (b'"\rCR"', (R + "CR").encode()),
    (b'"A\xc2\x9b2J"', ("A" + R + "2J").encode()),
    (b'O"Neil', b'"O""Neil"'),
]


def control_bytes(out, line_end):
    """The control characters in `out` other than its line ends: C0, DEL and C1."""
    text = out.decode("utf-8").replace(line_end, "")
    return [c for c in text if ord(c) < 0x20 or 0x7F <= ord(c) <= 0x9F]


def check_hostile_names(program, parent):
    folder = fresh_folder(parent, "hostile", with_file=False)
    with open(os.path.join(folder, "fmath.txt"), "wb") as f:
        for name, _ in HOSTILE:
            f.write(name + b',"03-14-2024",5,#FALSE#,900,30\r\n')
    result = run(program, folder, "--csv")
    check(result.returncode == 0 and result.stderr == b"",
          f"hostile --csv: {result.returncode} {result.stderr!r}")
    lines = result.stdout.split(b"\r\n")
    check(lines[1:] == [cell + b",2024-03-14,Level 5,Ten Problem Game,900,30" for _, cell in HOSTILE]
          + [b""], f"hostile --csv: cells\n{lines}")
    check(control_bytes(result.stdout, "\r\n") == [], f"hostile --csv: {result.stdout!r}")
    rows = list(csv.reader(io.StringIO(result.stdout.decode("utf-8"), newline="")))
    check(all(len(row) == 6 for row in rows)
          and not any(row[0][:1] in ("=", "+", "-", "@", "\t", "\r") for row in rows),
          f"hostile --csv: rows {rows}")
    result = run(program, folder, "--report")
    check(result.returncode == 0 and control_bytes(result.stdout, "\n") == []
          and "=cmd|' /C calc'!A0\n" in result.stdout.decode("utf-8"),
          f"hostile --report: {result.returncode} {result.stdout!r}")


def check_byte_order_mark(program, parent):
    folder = fresh_folder(parent, "bom")
    plain = run(program, folder, "--csv")
    marked = run(program, folder, "--csv", "--bom")
    check(marked.returncode == 0 and marked.stdout == b"\xef\xbb\xbf" + plain.stdout,
          f"--csv --bom: {marked.returncode} {marked.stdout[:60]!r}")
    # Read as a spreadsheet that honours the mark reads it: "Zoë" stays "Zoë".
    rows = list(csv.reader(io.StringIO(marked.stdout.decode("utf-8-sig"), newline="")))
    check(rows[:1] == [HEADER] and rows[1:] == EXPECTED_ROWS, f"--csv --bom: rows {rows[:3]}")
    # Without --csv it is a wrong command line, in the language asked for too.
    for args, message in ((["--bom"], "--bom can only be used with --csv"),
                          (["--report", "--bom"], "--bom can only be used with --csv"),
                          (["--lang", "de", "--bom"], "--bom geht nur mit --csv")):
        result = run(program, folder, *args)
        err = result.stderr.decode("utf-8")
        check(result.returncode == 2 and message in err and result.stdout == b"",
              f"{args}: {result.returncode} {err!r} {result.stdout[:60]!r}")
    result = run(program, folder, "--help")
    check(b"--csv [--bom] [FILE]" in result.stdout and b"\n  --bom " in result.stdout,
          f"--help: {result.stdout!r}")


def check_skipped_lines(program, parent):
    # Damaged lines at known places, a blank one and an over-long one (more than
    # the megabyte a line may hold): the skipped ones are named by their numbers,
    # the first ten of them, then how many more, then their count.
    game = b'"Ann","03-14-2024",5,#FALSE#,900,30\r\n'
    folder = fresh_folder(parent, "skipped", with_file=False)
    with open(os.path.join(folder, "fmath.txt"), "wb") as f:
        f.write(game + b"garbage\r\n" + b"\r\n" + game + b"x" * (1 << 20) + b"y\r\n"
                + b'"Ann","03-14-2024",50,#FALSE#,900,30\r\n' + game
                + b'"Ann","03-14-2024",5,#MAYBE#,900,30\r\n' * 12)
    told = ["mathzentrix: fmath.txt: line 2: damaged, skipped",
            "mathzentrix: fmath.txt: line 5: too long, skipped",
            "mathzentrix: fmath.txt: line 6: damaged, skipped"] + [
        f"mathzentrix: fmath.txt: line {n}: damaged, skipped" for n in range(8, 15)] + [
        "mathzentrix: fmath.txt: and 5 more",
        "mathzentrix: fmath.txt: 15 damaged lines skipped"]
    for mode in ("--report", "--csv"):
        result = run(program, folder, mode)
        check(result.returncode == 0 and result.stderr.decode("utf-8").splitlines() == told,
              f"skipped {mode}: {result.returncode}\n{result.stderr.decode('utf-8')}")
    result = run(program, folder, "--report")
    check(result.stdout.startswith(b"1 player, 3 games\n"), f"skipped: {result.stdout[:80]!r}")


def check_not_a_score_file(program, parent):
    # A file of zero bytes (what a crash can leave) is no score file, as the game
    # says at sign-in: told like a file that cannot be read, with nothing written.
    for name, content in (("nul", b"\0" * 4096), ("nul-lines", b"\0" * 100 + b"\n" + b"\0" * 100)):
        folder = fresh_folder(parent, name, with_file=False)
        with open(os.path.join(folder, "fmath.txt"), "wb") as f:
            f.write(content)
        for args in (["--report"], ["--csv"], ["--csv", "--bom"]):
            result = run(program, folder, *args)
            err = result.stderr.decode("utf-8")
            check(result.returncode == 1 and result.stdout == b"" and err ==
                  "mathzentrix: cannot read fmath.txt: not a score file (no line of it holds a "
                  "game)\n", f"{name} {args}: {result.returncode} {err!r} {result.stdout[:60]!r}")
        with open(os.path.join(folder, "fmath.txt"), "rb") as f:
            check(f.read() == content, f"{name}: the file changed")
    # An empty file is a score file without games.
    folder = fresh_folder(parent, "empty", with_file=False)
    open(os.path.join(folder, "fmath.txt"), "wb").close()
    result = run(program, folder, "--report")
    check(result.returncode == 0 and result.stdout == b"No games recorded.\n",
          f"empty --report: {result.returncode} {result.stdout!r}")


def check_help_version_and_usage(program, parent, version):
    folder = fresh_folder(parent, "usage", with_file=False)
    for args in (["--help"], ["-h"], ["--report", "--help"]):
        result = run(program, folder, *args)
        out = result.stdout.decode("utf-8")
        check(result.returncode == 0 and out.startswith("Usage: mathzentrix")
              and "--report" in out and "--csv" in out and result.stderr == b"",
              f"{args}: {result.returncode} {out!r} {result.stderr!r}")
    result = run(program, folder, "--version")
    check(result.returncode == 0 and result.stdout == f"mathzentrix {version}\n".encode(),
          f"--version: {result.returncode} {result.stdout!r}")
    # Refused before Qt starts, so with no display at all.
    wrong = [
        (["--frobnicate"], "unknown option '--frobnicate'"),
        (["--reprot"], "unknown option '--reprot'"),
        (["--report", "a", "b"], "--report reads one file"),
        (["--csv", "--report"], "cannot be used together"),
        (["--csv", "-style", "fusion"], "is for the game window"),
        (["--lang"], "'--lang' needs a value"),
        (["--lang="], "'--lang' needs a value"),
        (["stray"], "unexpected argument 'stray'"),
        (["--lang", "de", "stray"], "unerwartetes Argument „stray“"),
    ]
    # Handed to Qt, which takes none of them: refused once Qt has read them, before
    # any window opens or the score file is made. Qt needs a screen for that: offscreen.
    left_by_qt = [
        (["-x"], "unknown option '-x'"),
        (["-style"], "unknown option '-style' (or one of Qt's options without its value)"),
        (["-reverse", "stray"], "unexpected argument 'stray'"),
        (["-style", "fusion", "-reverse", "-frobnicate"], "unknown option '-frobnicate'"),
        (["--lang", "de", "-x"], "unbekannte Option „-x“"),
    ]
    for args, message, platform in ([(a, m, None) for a, m in wrong]
                                    + [(a, m, "offscreen") for a, m in left_by_qt]):
        result = run(program, folder, *args, platform=platform)
        err = result.stderr.decode("utf-8")
        check(result.returncode == 2, f"{args}: exit status {result.returncode} {err!r}")
        check(message in err and "mathzentrix --help" in err, f"{args}: message {err!r}")
        check(result.stdout == b"", f"{args}: output {result.stdout!r}")
        # Qt may make its settings folder; nothing else may appear, above all no fmath.txt.
        made = [name for name in os.listdir(folder) if not (platform and name == "config")]
        check(made == [], f"{args}: files were made: {made}")


def check_language(program, parent):
    # A language the game does not have is refused before any window opens (the
    # game itself starts here, offscreen, only to refuse it).
    folder = fresh_folder(parent, "language", with_file=False)
    env_platform = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    for args in (["--lang", "xx"], ["--lang=xx"]):
        result = subprocess.run([program, *args], cwd=folder, capture_output=True, timeout=60,
                                env=dict(env_platform, HOME=folder,
                                         XDG_CONFIG_HOME=os.path.join(folder, "config")))
        err = result.stderr.decode("utf-8")
        check(result.returncode == 2 and 'Unknown language "xx"' in err and "de" in err,
              f"{args}: {result.returncode} {err!r}")
    # --lang goes with the game, not with the terminal's options: --help still answers.
    result = run(program, folder, "--lang", "de", "--help")
    check(result.returncode == 0 and b"--lang CODE" in result.stdout,
          f"--lang de --help: {result.returncode} {result.stdout!r}")


def check_report_language(program, parent):
    # The report speaks --lang's language under LANG=C, its columns lined up by
    # characters; the CSV stays the same in every language; an unknown code is refused.
    folder = fresh_folder(parent, "report-de")
    result = run(program, folder, "--lang", "de", "--report", "fmath.txt")
    out = result.stdout.decode("utf-8")
    lines = out.splitlines()
    check(result.returncode == 0 and lines[:1] == ["3 Spieler, 17 Spiele"],
          f"--lang de --report: {result.returncode}\n{out}")
    check("1 beschädigte Zeile übersprungen" in result.stderr.decode("utf-8"),
          f"--lang de --report: stderr {result.stderr!r}")
    check("Highest level" not in out and "Ten Problem Game" not in out,
          f"--lang de --report: English words left:\n{out}")
    # The report is for people: the average in the German form, with a decimal comma.
    check(any(line.split() == ["Stufe", "3", "Zehn-Aufgaben-Spiel", "12", "1250", "1100,0",
                               "Mathe-Profi"] for line in lines),
          "--lang de --report: Zoë's Stufe 3 line:\n" + out)
    # Each table line has its rank (the last column) where its header has "Rang".
    ranks = ("Lehrling", "Alter Hase", "Mathe-Profi")
    headers = [line for line in lines if line.endswith("  Rang")]
    rows = [line for line in lines if line.endswith(ranks)]
    check(len(headers) == 3 and len(rows) == 5, f"--lang de --report: table lines:\n{out}")
    column = {line.index("Rang") for line in headers}
    column |= {len(line) - len(next(r for r in ranks if line.endswith(r))) for line in rows}
    check(len(column) == 1, f"--lang de --report: the rank column is not lined up:\n{out}")

    english = run(program, folder, "--csv")
    german = run(program, folder, "--lang", "de", "--csv")
    check(german.returncode == 0 and german.stdout == english.stdout and english.stdout,
          f"--lang de --csv: {german.returncode} {german.stdout[:200]!r}")

    result = run(program, folder, "--lang", "xx", "--report")
    err = result.stderr.decode("utf-8")
    check(result.returncode == 2 and 'Unknown language "xx"' in err and result.stdout == b"",
          f"--lang xx --report: {result.returncode} {err!r} {result.stdout!r}")
    check(sorted(os.listdir(folder)) == ["fmath.txt"], f"report-de: {os.listdir(folder)}")


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    program, version = os.path.abspath(sys.argv[1]), sys.argv[2]
    with tempfile.TemporaryDirectory(prefix="mz-command-line-") as parent:
        check_csv(program, parent)
        check_report(program, parent)
        check_hand_dated(program, parent)
        check_unreadable(program, parent)
        check_help_version_and_usage(program, parent, version)
        check_language(program, parent)
        check_report_language(program, parent)
        check_hostile_names(program, parent)
        check_byte_order_mark(program, parent)
        check_skipped_lines(program, parent)
        check_not_a_score_file(program, parent)
    print(f"{len(failures)} failure(s)")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
