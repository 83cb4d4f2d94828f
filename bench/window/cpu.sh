#!/usr/bin/env bash
# CPU use of a steady scene in the window: the app's and the display server's share of one core, measured
# over SECONDS after a settling time, with the software renderer in a 1280x720 window under Xvfb.
#
#   bench/window/cpu.sh [BUILD_DIR] [SECONDS] [SCENE...]     (default: build 10, every scene)
set -euo pipefail
cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/../.."
# shellcheck source=bench/window/common.sh
source bench/window/common.sh
mg_bench_setup "${1:-build}"
seconds="${2:-10}"
shift $(($# > 2 ? 2 : $#))
if (($# > 0)); then scenes="$(printf '%s\n' "$@")"; else scenes="$(mg_scenes)"; fi
settle=3
hz="$(getconf CLK_TCK)"

printf '%-20s %8s %8s\n' scene "app %" "X %"
while IFS= read -r scene; do
    [[ -z "$scene" ]] && continue
    "$app" --scene "$scene" --window 1280x720 --software --prefs "$prefs" --at $((settle + seconds + 2)) \
        >/dev/null 2>&1 &
    pid=$!
    sleep "$settle"
    a0="$(mg_ticks "$pid")" x0="$(mg_ticks "$xvfb_pid")"
    sleep "$seconds"
    a1="$(mg_ticks "$pid")" x1="$(mg_ticks "$xvfb_pid")"
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    awk -v s="$scene" -v a=$((a1 - a0)) -v x=$((x1 - x0)) -v t="$seconds" -v hz="$hz" \
        'BEGIN { printf "%-20s %8.1f %8.1f\n", s, 100 * a / (t * hz), 100 * x / (t * hz) }'
done <<<"$scenes"
