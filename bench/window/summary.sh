#!/usr/bin/env bash
# Every figure of the app's speed and size against its goal, in one table: launch to a complete home screen,
# `--help`, the shared libraries mapped at start, peak resident memory (home screen for 5 s, and every
# scene visited in one run), the share of a core each play scene takes while it is played, and headless
# play against the clock for each game. Each figure comes from the scripts beside this one and in
# bench/headless/, which say how they measure; on a shared machine take ranges from a few runs.
#
#   bench/window/summary.sh [BUILD_DIR]      (about five minutes)
set -euo pipefail
cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/../.."
build="$(readlink -f "${1:-build}")"
# shellcheck source=bench/window/common.sh
source bench/window/common.sh
mg_bench_setup "$build"

rows=()
row() { rows+=("$(printf '%-58s | %-16s | %s' "$1" "$2" "$3")"); }
peak() { awk -F': ' '/Maximum resident set size/ { printf "%.1f", $2 / 1024 }' "$1"; }
# Empty when VALUE meets GOAL (at least GOAL when UP is 1, at most GOAL otherwise), else a mark.
verdict() { awk -v v="$1" -v g="$2" -v up="$3" 'BEGIN { ok = up ? v >= g : v <= g; print ok ? "" : "  (misses the goal)" }'; }

# Launch: the median of ten.
launch="$(bench/window/startup.sh "$build" 10 | sed -n 's/.*median \([0-9.]*\) ms.*/\1/p')"
row "launch to a complete home screen" "<= 30 ms" "$launch ms$(verdict "$launch" 30 0)"

# --help: wall time per run over forty runs, and its peak memory.
t0="$(date +%s.%N)"
for _ in $(seq 40); do "$app" --help >/dev/null; done
t1="$(date +%s.%N)"
help="$(awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.1f", (b - a) * 1000 / 40 }')"
/usr/bin/time -v -o "$work/time" "$app" --help >/dev/null
row "mathgames --help" "<= 10 ms" "$help ms, $(peak "$work/time") MiB$(verdict "$help" 10 0)"

# Libraries: the shared objects mapped once the home screen is up.
"$app" --window 1280x720 --software --prefs "$work/prefs" --at 3 >/dev/null 2>&1 &
pid=$!
sleep 2
libs="$(awk '$6 ~ /\.so/ { print $6 }' "/proc/$pid/maps" | sort -u | wc -l)"
wait "$pid" || true
row "shared libraries mapped at start" "as few as needed" "$libs"

# Memory: the home screen for five seconds, then every scene in one run.
/usr/bin/time -v -o "$work/time" "$app" --window 1280x720 --software --prefs "$work/prefs" --at 5 \
    >/dev/null 2>&1
home="$(peak "$work/time")"
row "peak RSS, home screen + 5 s" "<= 32 MiB" "$home MiB$(verdict "$home" 32 0)"
count="$(mg_scenes | grep -c .)"
MG_TOUR_SECONDS=2 /usr/bin/time -v -o "$work/time" "$app" --window 1280x720 --software --prefs "$work/prefs" \
    --at $((2 * count + 5)) >/dev/null 2>&1
tour="$(peak "$work/time")"
row "peak RSS, all $count scenes visited in one run" "<= 80 MiB" "$tour MiB$(verdict "$tour" 80 0)"

# Play: the window's share of a core in each play scene, then headless play against the clock.
bench/window/cpu-play.sh "$build" 8 >"$work/cpu"
while read -r game scene app_pct x_pct; do
    row "window, playing $scene ($game), app (X)" "<= 5 %" "$app_pct % ($x_pct %)$(verdict "$app_pct" 5 0)"
done < <(tail -n +2 "$work/cpu")
bench/headless/run.sh "$build" >"$work/headless" || true
while read -r game played wall ratio; do
    [[ "$ratio" =~ ^[0-9]+$ ]] || { row "headless, $game" ">= 5000x" "failed"; continue; }
    row "headless, $game ($played s of play)" ">= 5000x" "${ratio}x$(verdict "$ratio" 5000 1)"
done < <(tail -n +2 "$work/headless" | grep -v '^ ')

printf '%-58s | %-16s | %s\n' figure goal measured
printf '%s\n' "${rows[@]}"
