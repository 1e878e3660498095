#!/bin/sh
# The whole-process start of the game against a bare SDL window, as the ratio of their wall
# times: the game run with --seconds just above 0 (its window, content, scene and first frame),
# the bare program opening a window and drawing one frame. The two alternate ROUNDS times (at
# least 7) in one run, so a loaded machine weighs on both alike; the medians and their ratio are
# printed, the rounds' times too.
#
#     SDL_AUDIODRIVER=dummy xvfb-run -a bench/start_ratio.sh build/release [ROUNDS]
#
# The sprite cache goes to a folder of its own, warmed by one start first, so the figure is the
# start of a player who has started the game before; CACHE=cold rasterises at every start.
set -eu
build=${1:?usage: start_ratio.sh BUILD_DIR [ROUNDS]}
rounds=${2:-9}
[ "$rounds" -ge 7 ] || { echo "start_ratio.sh: at least 7 rounds" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export TIDEPAW_CACHE_DIR="$work/cache"
game() { "$build/tidepaw" --data-dir "$work/data" --seconds 0.001 >/dev/null 2>&1; }
bare() { "$build/bench/tidepaw_bare_window"; }
now() { date +%s%N; }
game
: >"$work/game"
: >"$work/bare"
i=0
while [ "$i" -lt "$rounds" ]; do
  [ "${CACHE:-warm}" = cold ] && rm -rf "$TIDEPAW_CACHE_DIR"
  t0=$(now); game; t1=$(now); bare; t2=$(now)
  echo $(((t1 - t0) / 1000000)) >>"$work/game"
  echo $(((t2 - t1) / 1000000)) >>"$work/bare"
  i=$((i + 1))
done
median() { sort -n "$1" | awk '{v[NR]=$1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
g=$(median "$work/game")
b=$(median "$work/bare")
echo "game ms: $(tr '\n' ' ' <"$work/game")"
echo "bare ms: $(tr '\n' ' ' <"$work/bare")"
echo "median game $g ms, bare $b ms, ratio $(awk "BEGIN {printf \"%.2f\", $g / $b}")"
