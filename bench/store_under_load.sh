#!/bin/sh
# What one saved change costs while another process writes to the same disk: the chest's one-unit
# add on the SQLite file store (ItemAdd/file, a transaction that waits on fdatasync, as
# synchronous=FULL asks), first on a quiet disk, then with a writer in the background that
# streams data and syncs it over and over. The store and the writer share the temp folder.
#
#     bench/store_under_load.sh build/release [REPETITIONS]
set -eu
build=${1:?usage: store_under_load.sh BUILD_DIR [REPETITIONS]}
repetitions=${2:-5}
work=$(mktemp -d)
writer=
trap '[ -n "$writer" ] && kill "$writer" 2>/dev/null; rm -rf "$work"' EXIT
run() {
  TMPDIR="$work" "$build/bench/tidepaw_bench" --benchmark_filter='^ItemAdd/file$' \
    --benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only=true 2>/dev/null |
    awk '/ItemAdd\/file_median/ {print $2, $3}'
}
echo "quiet disk:   $(run)"
(while :; do dd if=/dev/zero of="$work/load" bs=1M count=256 conv=fsync status=none; done) &
writer=$!
sleep 1
echo "disk written: $(run)"
