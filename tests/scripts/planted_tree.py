"""What the tests of the source checks share: planting a file in a temporary tree, and running
a check on a tree."""
import os
import subprocess
import sys


def run(script, tree):
    """The check's exit code and its output on `tree`."""
    result = subprocess.run([sys.executable, script, tree], capture_output=True, text=True)
    return result.returncode, result.stdout


def plant(tree, path, text):
    full = os.path.join(tree, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        f.write(text)
