#!/usr/bin/env python3
"""Ratios of the size benchmarks, each taken inside one run of the benchmark program.

Every run interleaves the repetitions of the small and the large case, takes each case's median
and divides; the figure is the median of the runs' ratios. A ratio from two separate runs is
worth little on a shared machine: the large cases, which do not fit the processor's caches, move
with what else the machine does far more than the small ones.

    bench/ratios.py build/release/bench/tidepaw_bench [RUNS] [NAME]

NAME keeps only the pairs of that benchmark (`BuildSceneWithObjects`, say); the first-build pair
loads its content afresh, outside the timing, for every iteration, so a run of it takes minutes.
"""
import json
import statistics
import subprocess
import sys

PAIRS = [
    ("DestroySiblings/1000", "DestroySiblings/10000"),
    ("BuildSceneWithObjects/1000", "BuildSceneWithObjects/10000"),
    ("FirstBuildSceneWithObjects/1000", "FirstBuildSceneWithObjects/10000"),
    ("ImportSave/10000", "ImportSave/100000"),
]
REPETITIONS = 9


def one_run(program, pairs):
    names = "|".join(name for pair in pairs for name in pair)
    output = subprocess.run(
        [program, f"--benchmark_filter=^({names})$", f"--benchmark_repetitions={REPETITIONS}",
         "--benchmark_enable_random_interleaving=true", "--benchmark_format=json"],
        capture_output=True, text=True, check=True).stdout
    times = {}
    for entry in json.loads(output)["benchmarks"]:
        if entry.get("run_type") == "iteration":
            times.setdefault(entry["run_name"], []).append(entry["real_time"])
    return {pair: (statistics.median(times[pair[0]]), statistics.median(times[pair[1]])) for pair in pairs}


def main():
    program = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 4
    pairs = [pair for pair in PAIRS if len(sys.argv) <= 3 or pair[0].split("/")[0] == sys.argv[3]]
    ratios = {pair: [] for pair in pairs}
    for _ in range(runs):
        for pair, (small, large) in one_run(program, pairs).items():
            ratios[pair].append(large / small)
            print(f"{pair[1]} over {pair[0]}: {large:.4g} / {small:.4g} = {large / small:.1f}x", flush=True)
    for (small, large), values in ratios.items():
        low, high = min(values), max(values)
        print(f"{large} over {small}: median {statistics.median(values):.1f}x ({low:.1f} to {high:.1f})")


if __name__ == "__main__":
    main()
