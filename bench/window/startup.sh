#!/usr/bin/env bash
# Launch to the first complete frame of the home screen, under Xvfb with the software renderer: RUNS launches,
# each timed from just before the program starts to the moment its first frame was presented (the app logs
# that moment when MG_TRACE_STARTUP=1).
#
#   bench/window/startup.sh [BUILD_DIR] [RUNS] [extra mathgames options...]   (default: build 10 --software)
set -euo pipefail
cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/../.."
# shellcheck source=bench/window/common.sh
source bench/window/common.sh
mg_bench_setup "${1:-build}"
runs="${2:-10}"
shift $(($# > 2 ? 2 : $#))
extra=("$@")
((${#extra[@]})) || extra=(--software)

results=()
for i in $(seq "$runs"); do
    log="$work/run$i.log"
    t0="$(date +%s.%N)"
    MG_TRACE_STARTUP=1 "$app" --window 1280x720 "${extra[@]}" --prefs "$prefs" --at 0.3 >"$log" 2>&1
    line="$(grep -m1 'startup: first frame presented' "$log" || true)"
    if [[ -z "$line" ]]; then
        echo "run $i: no startup line"
        cat "$log"
        exit 1
    fi
    clock="$(sed -E 's/.*clock ([0-9.]+).*/\1/' <<<"$line")"
    ms="$(awk -v a="$t0" -v b="$clock" 'BEGIN { printf "%.1f", (b - a) * 1000 }')"
    results+=("$ms")
    echo "run $i: $ms ms  (${line#*startup: })"
done
printf '%s\n' "${results[@]}" | sort -n | awk '
    { v[NR] = $1 }
    END { printf "first frame after launch: median %.1f ms, best %.1f ms, worst %.1f ms over %d runs\n",
                 (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2), v[1], v[NR], NR }'
