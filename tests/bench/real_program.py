#!/usr/bin/env python3
"""Measures the real program on a virtual 1920x1080 display: its first picture, its memory, its rest."""

import mmap
import os
import subprocess
import sys
import tempfile
import time
from pathlib import Path

WIDTH, HEIGHT = 1920, 1080
RUNS = 3


def processor_seconds(pid):
    return sum(int((task / "schedstat").read_text().split()[0]) for task in Path(f"/proc/{pid}/task").iterdir()) / 1e9


def measure(program, environment, screen):
    middle = len(screen) - 4 * (WIDTH * HEIGHT // 2 + WIDTH // 2)

    def wait_for(lit):
        deadline = time.perf_counter() + 20
        while any(screen[middle : middle + 3]) != lit:
            if time.perf_counter() > deadline:
                sys.exit("The program's window did not show, or did not go.")
            time.sleep(0.001)

    wait_for(lit=False)
    start = time.perf_counter()
    app = subprocess.Popen([program], env=environment, stderr=subprocess.DEVNULL)
    try:
        wait_for(lit=True)
        first_picture = time.perf_counter() - start
        time.sleep(2)
        megabytes = int(Path(f"/proc/{app.pid}/statm").read_text().split()[1]) * mmap.PAGESIZE / 2**20
        before = processor_seconds(app.pid)
        time.sleep(2)
        return first_picture, megabytes, 100 * (processor_seconds(app.pid) - before) / 2
    finally:
        app.kill()
        app.wait()


def main(program):
    with tempfile.TemporaryDirectory() as folder:
        command = f"Xvfb -displayfd 1 -noreset -nocursor -screen 0 {WIDTH}x{HEIGHT}x24 -fbdir".split() + [folder]
        server = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        try:
            display = ":" + server.stdout.readline().strip()
            environment = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", XDG_DATA_HOME=folder)
            with open(Path(folder, "Xvfb_screen0"), "rb") as file:
                screen = mmap.mmap(file.fileno(), 0, access=mmap.ACCESS_READ)
            best = map(min, zip(*[measure(program, environment, screen) for _ in range(RUNS)]))
        finally:
            server.terminate()
            server.wait()

    targets = [("first picture: {:.3f} s", 0.16), ("memory on the main menu: {:.0f} MB", 60), ("at rest: {:.2f} % of a core", 1)]
    missed = False
    for figure, (line, most) in zip(best, targets):
        print(line.format(figure) + ("  MISSED" if figure > most else ""))
        missed = missed or figure > most
    return int(missed)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
