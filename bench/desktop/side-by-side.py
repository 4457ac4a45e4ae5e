#!/usr/bin/env python3
"""The desktop game beside a minimal SDL2 program (minimal_window), under one display.

Prints, for each program, the median of RUNS runs of
  - the time from exec to its first frame shown in the window (the game: its title screen, as a
    player starts it), and to that frame written as a screenshot, and
  - the CPU (user + system, all threads, from /proc) and resident memory while it draws:
    the game the busy diner of busy-diner.scn, the minimal program its 60 moving rectangles,
    both 30 frames a second.
The two run in turns, never at once, so that each has the machine the other had.
Without a display it runs itself under xvfb-run (software GL).

usage: bench/desktop/side-by-side.py [--build DIR] [--runs N] [--seconds S]
"""
import argparse
import os
import re
import signal
import statistics
import subprocess
import sys
import tempfile
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
TICKS = os.sysconf("SC_CLK_TCK")
WARM_UP = 2.0  # seconds of drawing before the CPU is counted


def fail(message):
    sys.exit(f"side-by-side: {message}")


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        # The name in parentheses may hold blanks: count the fields after it.
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS  # utime, stime


def resident_mib(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024
    fail(f"no resident size for process {pid}")


class Program:
    def __init__(self, name, first_frame, start, drawing, ready):
        self.name = name
        self.first_frame = first_frame  # argv that writes a screenshot to {png}, then exits
        self.start = start  # argv that opens the window as a player starts it
        self.drawing = drawing  # argv that draws until SIGTERM
        self.ready = ready  # (stream, text) that says a frame has been shown


def time_to_first_frame(program, folder):
    png = os.path.join(folder, program.name + ".png")
    if os.path.exists(png):
        os.remove(png)
    argv = [a.format(png=png, data=tempfile.mkdtemp(dir=folder)) for a in program.first_frame]
    start = time.monotonic()
    p = subprocess.Popen(argv, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    shown = None
    for line in p.stdout:
        if line.startswith("wrote "):
            shown = time.monotonic() - start
            break
    _, err = p.communicate()
    if shown is None or p.returncode != 0 or os.path.getsize(png) == 0:
        fail(f"{program.name} wrote no first frame (status {p.returncode}):\n{err}")
    return shown


def start(program, argv, folder):
    """Runs argv; returns the process, the event set once it has shown a frame, what it said
    and the threads that listen to it."""
    argv = [a.format(data=tempfile.mkdtemp(dir=folder)) for a in argv]
    p = subprocess.Popen(argv, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    ready = threading.Event()
    said = {"stdout": [], "stderr": []}

    def listen(name, stream):
        for line in stream:
            said[name].append(line)
            if name == program.ready[0] and program.ready[1] in line:
                ready.set()

    listeners = [threading.Thread(target=listen, args=(n, getattr(p, n))) for n in said]
    for t in listeners:
        t.start()
    return p, ready, said, listeners


def stop(program, p, said, listeners):
    p.send_signal(signal.SIGTERM)
    p.wait(30)
    for t in listeners:
        t.join()
    if p.returncode != 0:
        fail(f"{program.name} ended with status {p.returncode}:\n{''.join(said['stderr'])}")


def time_to_shown(program, folder):
    began = time.monotonic()
    p, ready, said, listeners = start(program, program.start, folder)
    if not ready.wait(120):
        p.kill()
        fail(f"{program.name} never showed a frame:\n{''.join(said['stderr'])}")
    shown = time.monotonic() - began
    stop(program, p, said, listeners)
    return shown


def drawing_load(program, folder, seconds):
    p, ready, said, listeners = start(program, program.drawing, folder)
    if not ready.wait(120):
        p.kill()
        fail(f"{program.name} never began drawing:\n{''.join(said['stderr'])}")
    time.sleep(WARM_UP)
    cpu0, t0 = cpu_seconds(p.pid), time.monotonic()
    time.sleep(seconds)
    cpu1, t1 = cpu_seconds(p.pid), time.monotonic()
    rss = resident_mib(p.pid)
    stop(program, p, said, listeners)
    return (cpu1 - cpu0) / (t1 - t0), rss, "".join(said["stdout"] + said["stderr"])


def frames_drawn(program, output, seconds):
    """Frames a second drawn over the whole run, as the program says when it ends."""
    m = re.search(r"drew (\d+) of (\d+) frames", output)
    if not m:
        fail(f"{program.name} did not say how many frames it drew:\n{output}")
    drawn, offered = int(m.group(1)), int(m.group(2))
    if drawn < offered / 2:
        fail(f"{program.name} drew only {drawn} of {offered} frames: it was not moving")
    return drawn, offered


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--build", default="build")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--seconds", type=float, default=10)
    o = parser.parse_args()
    if not os.environ.get("DISPLAY"):
        os.execvp("xvfb-run", ["xvfb-run", "-a", "-s", "-screen 0 1280x1024x24",
                               sys.executable] + sys.argv)
    build = os.path.abspath(o.build)
    minimal = os.path.join(build, "bench", "desktop", "minimal_window")
    diner = os.path.join(build, "diner")
    for binary in (minimal, diner):
        if not os.access(binary, os.X_OK):
            fail(f"no {binary}: build first (cmake --build {o.build})")
    programs = [
        Program("minimal", [minimal, "--screenshot", "{png}"], [minimal], [minimal],
                ("stdout", "drawing")),
        Program("game",
                [diner, "--data-dir", "{data}", "--screenshot", "{png}", "--after", "0.03s"],
                [diner, "--data-dir", "{data}"],
                [diner, "--data-dir", "{data}", "--setup", os.path.join(HERE, "busy-diner.scn")],
                ("stderr", "the window shows")),
    ]
    results = {p.name: {"shown": [], "first": [], "cpu": [], "rss": []} for p in programs}
    with tempfile.TemporaryDirectory(prefix="side-by-side-") as folder:
        for run in range(o.runs):
            for p in programs:
                results[p.name]["shown"].append(time_to_shown(p, folder))
                results[p.name]["first"].append(time_to_first_frame(p, folder))
            for p in programs:
                cpu, rss, output = drawing_load(p, folder, o.seconds)
                if p.name == "game":
                    drawn, offered = frames_drawn(p, output, o.seconds)
                    results[p.name].setdefault("drawn", []).append(drawn / offered)
                results[p.name]["cpu"].append(cpu)
                results[p.name]["rss"].append(rss)
            print(f"run {run + 1} of {o.runs} done", file=sys.stderr)
    load = os.getloadavg()[0]
    print(f"{o.runs} runs, {o.seconds:g} s of drawing each, load average {load:.1f} "
          f"on {os.cpu_count()} cores")
    print(f"{'':8} {'first frame':>12} {'screenshot':>12} {'CPU':>8} {'resident':>10}")
    for p in programs:
        r = results[p.name]
        print(f"{p.name:8} {statistics.median(r['shown']):10.3f} s "
              f"{statistics.median(r['first']):10.3f} s "
              f"{100 * statistics.median(r['cpu']):6.1f} % {statistics.median(r['rss']):7.1f} MiB")
    g, m = results["game"], results["minimal"]
    ratio = lambda key: statistics.median(g[key]) / statistics.median(m[key])
    print(f"game / minimal: first frame x{ratio('shown'):.2f} (screenshot x{ratio('first'):.2f}), "
          f"CPU x{ratio('cpu'):.2f}, "
          f"resident +{statistics.median(g['rss']) - statistics.median(m['rss']):.1f} MiB; "
          f"the game drew {100 * statistics.median(g['drawn']):.0f} % of its frames")


if __name__ == "__main__":
    main()
