#!/usr/bin/env bash
# CPU use of every play scene while it is played: each game's long scenario (bench/headless/GAME.scn, which
# opens its play scene and plays it through the game's own interactions) plays in the window at the app's
# own pace (MG_SCENARIO_PACE=1: 60 frames a second, painted only where something changed, sound through the
# audio device), and the app's and the display server's share of one core is read over SECONDS after a
# settling time. Software renderer, 1280x720 window, under a private Xvfb.
#
#   bench/window/cpu-play.sh [BUILD_DIR] [SECONDS] [GAME...]     (default: build 10, every game there)
set -euo pipefail
cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/../.."
# shellcheck source=bench/window/common.sh
source bench/window/common.sh
mg_bench_setup "${1:-build}"
seconds="${2:-10}"
shift $(($# > 2 ? 2 : $#))
games=("$@")
((${#games[@]})) || mapfile -t games < <(ls bench/headless/*.scn | xargs -n1 basename | sed 's/\.scn$//')
settle=3

printf '%-22s %-16s %8s %8s\n' game scene "app %" "X %"
for game in "${games[@]}"; do
    bench/headless/expand.sh "bench/headless/$game.scn" >"$work/$game.scn"
    scene="$(awk '$1 == "load" { print $2; exit }' "$work/$game.scn")"
    # Its temporary preferences go into the work folder: the run is ended with SIGKILL (SDL takes SIGTERM
    # for a close of the window, which a scripted run leaves to its script).
    TMPDIR="$work" MG_SCENARIO_PACE=1 "$app" --scenario "$work/$game.scn" --screenshot "$work/shot.png" --at 3600 \
        --window 1280x720 --software --seed 1 >"$work/$game.log" 2>&1 &
    pid=$!
    read -r app_share x_share < <(mg_cpu_shares "$pid" "$settle" "$seconds")
    # A run that ended before the measurement did (a failed check) measured a closed window.
    if ! kill -KILL "$pid" 2>/dev/null; then
        echo "$game: the scenario ended early:"
        sed 's/^/    /' "$work/$game.log"
        exit 1
    fi
    wait "$pid" 2>/dev/null || true
    printf '%-22s %-16s %8s %8s\n' "$game" "$scene" "$app_share" "$x_share"
done
