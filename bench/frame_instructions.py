#!/usr/bin/env python3
"""How many instructions one steady frame of frame_bench's BM_MapFrames takes, under callgrind.

usage: bench/frame_instructions.py [--scale N] [--no-labels] [FRAME_BENCH ...]

On a shared machine a frame's time moves by a third from one run to the next, with the same
build; its instruction count does not move at all. Each FRAME_BENCH (build/bin/frame_bench by
default) runs under callgrind, which writes its counts after every paint; the median of the last
paints is the steady frame's (each round of the benchmark opens a context, whose first paint fills
the caches). Compare two builds by running both. Needs valgrind; run it by hand.
"""
import argparse
import glob
import os
import statistics
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
STEADY_PAINTS = 9


def steady_frame_instructions(frame_bench, scale, labels):
    with tempfile.TemporaryDirectory(prefix="frame_instructions.") as folder:
        out = os.path.join(folder, "callgrind.out")
        subprocess.run(
            ["valgrind", "--tool=callgrind", f"--callgrind-out-file={out}",
             "--dump-after=mv::jWinContext::Paint*", frame_bench,
             f"--benchmark_filter=BM_MapFrames/scale:{scale}/labels:{int(labels)}$",
             "--benchmark_min_time=0.5"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
        counts = []
        for dump in sorted(glob.glob(out + ".*"), key=lambda name: int(name.rsplit(".", 1)[1])):
            with open(dump, encoding="utf-8", errors="replace") as text:
                for line in text:
                    if line.startswith("summary:"):
                        counts.append(int(line.split()[1]))
                        break
    # The last dump holds what ran after the last paint.
    paints = counts[:-1]
    if len(paints) < STEADY_PAINTS:
        sys.exit(f"frame_instructions: only {len(paints)} paints of {frame_bench} were counted")
    return statistics.median(paints[-STEADY_PAINTS:])


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--scale", type=int, default=250000)
    parser.add_argument("--no-labels", action="store_true")
    parser.add_argument("frame_bench", nargs="*",
                        default=[os.path.join(ROOT, "build", "bin", "frame_bench")])
    options = parser.parse_args()
    for frame_bench in options.frame_bench:
        count = steady_frame_instructions(frame_bench, options.scale, not options.no_labels)
        print(f"{frame_bench}: {count / 1e6:.2f} M instructions a frame at 1:{options.scale}")


if __name__ == "__main__":
    main()
