#!/usr/bin/env bash
# Headless play against the clock: each game's long scenario (bench/headless/GAME.scn, ten minutes or more
# of play through the game's own interactions, its checks on) runs in the headless app, and the script
# prints how many seconds of play went by for each second of wall time. A block between `# repeat N` and
# `# end` lines is played N times (bench/headless/expand.sh; the file alone plays it once).
#
#   bench/headless/run.sh [BUILD_DIR] [GAME...]     (default: build, every game here)
set -euo pipefail
cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/../.."
build="$(readlink -f "${1:-build}")"
app="$build/mathgames"
[[ -x "$app" ]] || { echo "$app is missing; build first" >&2; exit 1; }
shift $(($# > 0 ? 1 : 0))
games=("$@")
((${#games[@]})) || mapfile -t games < <(ls bench/headless/*.scn | xargs -n1 basename | sed 's/\.scn$//')
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

failed=0
printf '%-22s %10s %8s %10s\n' game "played s" "wall s" "x"
for game in "${games[@]}"; do
    bench/headless/expand.sh "bench/headless/$game.scn" >"$work/$game.scn"
    start="$(date +%s.%N)"
    if ! MG_SCENARIO_TIME=1 "$app" --headless --seed 1 --scenario "$work/$game.scn" >"$work/out" 2>&1; then
        echo "$game: the scenario failed:"
        # The lines that name the scenario say what failed; a run that died before any shows its last lines.
        grep -v ': played ' "$work/out" | grep "$game.scn" | sed 's/^/    /' ||
            tail -n 20 "$work/out" | sed 's/^/    /'
        failed=1
        continue
    fi
    end="$(date +%s.%N)"
    played="$(sed -n 's/.*: played \([0-9.]*\) s$/\1/p' "$work/out")"
    awk -v g="$game" -v p="$played" -v w="$(awk -v a="$start" -v b="$end" 'BEGIN { print b - a }')" \
        'BEGIN { printf "%-22s %10.0f %8.2f %10.0f\n", g, p, w, p / w }'
done
exit "$failed"
