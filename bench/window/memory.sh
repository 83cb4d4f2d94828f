#!/usr/bin/env bash
# Peak resident memory of the window app: one process per scene of the build list (each shown for a few
# seconds), and one process that visits every scene in turn (MG_TOUR_SECONDS), all with the software renderer
# in a 1280x720 window under Xvfb.
#
#   bench/window/memory.sh [BUILD_DIR] [SECONDS_PER_SCENE]   (default: build 2)
set -euo pipefail
cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/../.."
# shellcheck source=bench/window/common.sh
source bench/window/common.sh
mg_bench_setup "${1:-build}"
per="${2:-2}"
scenes="$(mg_scenes)"

peak() { awk -F': ' '/Maximum resident set size/ { printf "%.1f", $2 / 1024 }' "$1"; }

worst=0
printf '%-20s %10s\n' scene "peak MiB"
while IFS= read -r scene; do
    [[ -z "$scene" ]] && continue
    /usr/bin/time -v -o "$work/time" "$app" --scene "$scene" --window 1280x720 --software --prefs "$prefs" \
        --at "$per" >/dev/null 2>&1
    mib="$(peak "$work/time")"
    printf '%-20s %10s\n' "$scene" "$mib"
    worst="$(awk -v a="$worst" -v b="$mib" 'BEGIN { print (b > a ? b : a) }')"
done <<<"$scenes"

count="$(grep -c . <<<"$scenes")"
MG_TOUR_SECONDS="$per" /usr/bin/time -v -o "$work/time" "$app" --window 1280x720 --software --prefs "$prefs" \
    --at $((per * count + 5)) >/dev/null 2>&1
tour="$(peak "$work/time")"
printf '%-20s %10s\n' "(all, one process)" "$tour"
echo "peak resident memory: one scene at most $worst MiB; every scene in one process $tour MiB"
