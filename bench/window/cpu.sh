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

printf '%-20s %8s %8s\n' scene "app %" "X %"
while IFS= read -r scene; do
    [[ -z "$scene" ]] && continue
    "$app" --scene "$scene" --window 1280x720 --software --prefs "$prefs" --at $((settle + seconds + 2)) \
        >/dev/null 2>&1 &
    pid=$!
    read -r app_share x_share < <(mg_cpu_shares "$pid" "$settle" "$seconds")
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    printf '%-20s %8s %8s\n' "$scene" "$app_share" "$x_share"
done <<<"$scenes"
