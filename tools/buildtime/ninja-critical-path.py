#!/usr/bin/env python3
"""Where a full build's time goes, from a build folder's .ninja_log and build.ninja.

    tools/buildtime/ninja-critical-path.py BUILD_DIR [--jobs N] [--cpu FILE] [--targets]

Reports the longest chain of build steps that depend on each other (no number of cores makes a
build shorter than it), the total time of all steps (divided by the cores, the other bound), and
what a build with N jobs would take when every step takes as long as it did: once in the order
Debian's ninja 1.11 starts ready steps (the order of build.ninja), once longest chain first (the
order of ninja 1.12 and later). --targets adds, for each target, when its first step started,
when its last one ended and how much time its steps took. The log should hold one full build
(of a fresh folder): ninja logs the times of each build from that build's start.

On a shared machine a step's wall time stretches with the load; --cpu FILE takes each step's
time from a file of "SECONDS OUTPUT" lines instead (tools/buildtime/measure.sh writes one with
the CPU time of every compilation and link), which the load changes far less.
"""

import argparse
import heapq
import os
import re
import sys
from collections import defaultdict


def read_log(path):
    """The last run of each output: (start, end) in seconds."""
    runs = {}
    with open(path) as log:
        for line in log:
            if line.startswith("#"):
                continue
            fields = line.rstrip("\n").split("\t")
            if len(fields) < 4:
                continue
            runs[fields[3]] = (int(fields[0]) / 1000.0, int(fields[1]) / 1000.0)
    return runs


def unescape_paths(text):
    """Splits a ninja path list: "$ " is a space, "$:" a colon, "$$" a dollar."""
    paths, current, i = [], [], 0
    while i < len(text):
        c = text[i]
        if c == "$" and i + 1 < len(text):
            current.append(text[i + 1])
            i += 2
            continue
        if c == " ":
            if current:
                paths.append("".join(current))
                current = []
        else:
            current.append(c)
        i += 1
    if current:
        paths.append("".join(current))
    return paths


def split_unescaped(text, separator, most=-1):
    """Splits at a separator not escaped by "$", at most this many times (-1: at every one)."""
    parts, start, i = [], 0, 0
    while i < len(text):
        if text[i] == "$":
            i += 2
            continue
        if text.startswith(separator, i) and most != len(parts):
            parts.append(text[start:i])
            i += len(separator)
            start = i
            continue
        i += 1
    parts.append(text[start:])
    return parts


class Edge:
    """A build statement: its outputs, everything that must be built before it (explicit,
    implicit and order-only inputs) and, once it ran, when it started and how long it took."""

    def __init__(self, index, outputs, inputs, phony):
        self.index = index  # its place in build.ninja, the order ninja 1.11 starts ready steps in
        self.outputs = outputs
        self.inputs = inputs
        self.phony = phony
        self.seconds = 0.0
        self.start = None
        self.end = None


def read_manifest(build_dir, name="build.ninja", edges=None):
    edges = [] if edges is None else edges
    with open(os.path.join(build_dir, name)) as manifest:
        text = manifest.read().replace("$\n", "")
    for line in text.split("\n"):
        if line.startswith("include ") or line.startswith("subninja "):
            read_manifest(build_dir, line.split(None, 1)[1].strip(), edges)
            continue
        if not line.startswith("build "):
            continue
        outs, rest = split_unescaped(line[len("build "):], ":", 1)
        outputs = [p for part in split_unescaped(outs, "|") for p in unescape_paths(part)]
        rule, _, ins = rest.strip().partition(" ")
        ins = split_unescaped(ins, "|@")[0]  # validations need not come first
        inputs = [p for part in re.split(r"\|\|?", ins) for p in unescape_paths(part)]
        edges.append(Edge(len(edges), outputs, inputs, rule == "phony"))
    return edges


def normalise(path, build_dir):
    prefix = os.path.abspath(build_dir) + os.sep
    path = path.replace("${cmake_ninja_workdir}", "")
    return path[len(prefix):] if path.startswith(prefix) else path


def load(build_dir, cpu_file):
    edges = read_manifest(build_dir)
    runs = read_log(os.path.join(build_dir, ".ninja_log"))
    cpu = {}
    if cpu_file:
        with open(cpu_file) as times:
            for line in times:
                seconds, _, output = line.strip().partition(" ")
                if output:
                    cpu[normalise(output, build_dir)] = float(seconds)
    producer = {}
    for edge in edges:
        edge.outputs = [normalise(p, build_dir) for p in edge.outputs]
        edge.inputs = [normalise(p, build_dir) for p in edge.inputs]
        for output in edge.outputs:
            producer[output] = edge
        ran = [runs[o] for o in edge.outputs if o in runs]
        if ran:
            edge.start = min(r[0] for r in ran)
            edge.end = max(r[1] for r in ran)
            edge.seconds = edge.end - edge.start
            measured = [cpu[o] for o in edge.outputs if o in cpu]
            if measured:
                edge.seconds = max(measured)
    ran = [e for e in edges if e.start is not None]
    return ran, edges, producer


def dependencies(edge, producer):
    return {producer[i] for i in edge.inputs if i in producer and producer[i] is not edge}


def longest_chains(edges, producer):
    """For each step, the time from the build's start to its end along its longest chain."""
    finish, via = {}, {}
    sys.setrecursionlimit(100000)

    def visit(edge):
        if edge in finish:
            return finish[edge]
        before, longest = 0.0, None
        for dep in dependencies(edge, producer):
            t = visit(dep)
            if t > before:
                before, longest = t, dep
        finish[edge] = before + (edge.seconds if edge.start is not None else 0.0)
        via[edge] = longest
        return finish[edge]

    for edge in edges:
        visit(edge)
    return finish, via


def tails(edges, producer):
    """For each step, the time from its start to the build's end along its longest chain of
    steps that wait for it: ninja 1.12's priority."""
    users = defaultdict(list)
    for e in edges:
        for dep in dependencies(e, producer):
            users[dep].append(e)
    tail = {}

    def visit(edge):
        if edge not in tail:
            tail[edge] = edge.seconds + max((visit(u) for u in users[edge]), default=0.0)
        return tail[edge]

    for edge in edges:
        visit(edge)
    return tail


def simulate(edges, producer, jobs, priority):
    """A build with this many jobs: a ready step starts as soon as a job is free, the ready step
    with the smallest priority first, and one that runs nothing (a phony step, or one that was not
    run) ends as soon as it is ready, as in ninja, where such a step has nothing to rebuild. Returns
    when the last step ends, and when each step started."""
    waiting = {e: len(dependencies(e, producer)) for e in edges}
    users = defaultdict(list)
    for e in edges:
        for dep in dependencies(e, producer):
            users[dep].append(e)
    ready, running, started, now = [], [], {}, 0.0

    def make_ready(e):
        if e.phony or e.start is None:
            finish(e)
        else:
            heapq.heappush(ready, (priority(e), e.index, e))

    def finish(e):
        for user in users[e]:
            waiting[user] -= 1
            if waiting[user] == 0:
                make_ready(user)

    for e in [e for e, n in waiting.items() if n == 0]:
        make_ready(e)
    while ready or running:
        while ready and len(running) < jobs:
            _, _, e = heapq.heappop(ready)
            started[e] = now
            heapq.heappush(running, (now + e.seconds, e.index, e))
        now, _, e = heapq.heappop(running)
        finish(e)
    return now, started


def target_of(output):
    match = re.search(r"CMakeFiles/([^/]+)\.dir/", output)
    return match.group(1) if match else output


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("build_dir")
    parser.add_argument("--jobs", type=int, default=15)
    parser.add_argument("--cpu", help='file of "SECONDS OUTPUT" lines')
    parser.add_argument("--targets", action="store_true")
    parser.add_argument("--chain", type=int, default=40, help="steps of the chain to list")
    args = parser.parse_args()

    ran, edges, producer = load(args.build_dir, args.cpu)
    if not ran:
        sys.exit("no step of build.ninja is in .ninja_log: build first")
    began = min(e.start for e in ran)
    ended = max(e.end for e in ran)
    total = sum(e.seconds for e in ran)
    finish, via = longest_chains(edges, producer)
    last = max(ran, key=lambda e: finish[e])
    chain = []
    edge = last
    while edge is not None:
        if edge.start is not None and not edge.phony:
            chain.append(edge)
        edge = via[edge]
    chain.reverse()

    tail = tails(edges, producer)
    in_order, _ = simulate(edges, producer, args.jobs, lambda e: 0)
    by_chain, _ = simulate(edges, producer, args.jobs, lambda e: -tail[e])

    print(f"{len(ran)} steps, {total:.0f} s of step time"
          + (" (CPU time from " + args.cpu + ")" if args.cpu else "")
          + (f"; the logged build ran {ended - began:.0f} s" if not args.cpu else ""))
    print(f"longest chain {finish[last]:.1f} s; step time / {args.jobs} = {total / args.jobs:.1f} s")
    print(f"with {args.jobs} jobs: {in_order:.1f} s in ninja 1.11's order, "
          f"{by_chain:.1f} s longest chain first")
    print()
    print("longest chain (start in the logged build, time, output):")
    for e in chain[-args.chain:]:
        print(f"  {e.start - began:7.1f} {e.seconds:6.1f}  {e.outputs[0]}")
    if args.targets:
        print()
        print("targets (first start, last end in the logged build; steps; step time):")
        groups = defaultdict(list)
        for e in ran:
            groups[target_of(e.outputs[0])].append(e)
        rows = []
        for name, steps in groups.items():
            first = min(s.start for s in steps) - began
            end = max(s.end for s in steps) - began
            rows.append((first, end, len(steps), sum(s.seconds for s in steps), name))
        for first, end, count, seconds, name in sorted(rows):
            print(f"  {first:7.1f} {end:7.1f} {count:4d} {seconds:7.1f}  {name}")


if __name__ == "__main__":
    main()
