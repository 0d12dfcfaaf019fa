#!/usr/bin/env python3
"""The layout formatter on small files: what it writes, that it keeps every value as written,
that a second run changes nothing, and that --check names a file without touching it."""
import os
import subprocess
import sys
import tempfile

SCRIPT = sys.argv[1]

LONG = ", ".join(f'"key{i}": {i}' for i in range(30))
CASES = [
    # (written, expected after formatting)
    ('{"root": {"name": "a", "components": {}, "children": []}}',
     '{"root": {"name": "a", "components": {}, "children": []}}\n'),
    ('{"root": {"components": {"RectTransform": {"anchorMin": [\n0.7899999999999999,\n 1.0]}}}}',
     '{"root": {"components": {"RectTransform": {"anchorMin": [0.7899999999999999, 1.0]}}}}\n'),
    ('{"root": {"name": "\\u0644\\u063a\\u0648"}}', '{"root": {"name": "لغو"}}\n'),
    ('{"root": {' + LONG + '}}',
     '{\n  "root": {\n' + ",\n".join(f'    "key{i}": {i}' for i in range(30)) + '\n  }\n}\n'),
]


def run(*args):
    return subprocess.run([sys.executable, SCRIPT, *args], capture_output=True, text=True)


def main():
    failures = []
    with tempfile.TemporaryDirectory() as work:
        path = os.path.join(work, "layout.json")
        for written, expected in CASES:
            with open(path, "w", encoding="utf-8") as f:
                f.write(written)
            checked = run("--check", path)
            with open(path, encoding="utf-8") as f:
                untouched = f.read() == written
            if checked.returncode != 1 or not untouched:
                failures.append(f"--check of {written[:40]!r}: exit {checked.returncode}, untouched {untouched}")
            run(path)
            with open(path, encoding="utf-8") as f:
                out = f.read()
            if out != expected:
                failures.append(f"formatting {written[:40]!r} gave {out!r}")
            if run("--check", path).returncode != 0:
                failures.append(f"a formatted file fails --check: {out[:40]!r}")
        with open(path, "w", encoding="utf-8") as f:
            f.write('{ // a comment\n "root": {}}')
        if run(path).returncode != 1:
            failures.append("a file with comments was not refused")
        with open(path, encoding="utf-8") as f:
            if "// a comment" not in f.read():
                failures.append("a file with comments was rewritten")
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
