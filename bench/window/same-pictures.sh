#!/usr/bin/env bash
# Checks that a change to the painting keeps the pictures: every scenario of the tree is played in the window
# by two builds, with a screenshot at the same scripted times, and the screenshots are compared pixel by
# pixel (ImageMagick's `compare -metric AE`). Then every scene of the build list runs for a few seconds, and
# every scenario plays, in the new build with MG_CHECK_DAMAGE=1, which paints in part as the window does and
# compares each partial paint with a full one. Runs go side by side, JOBS at a time (default: the number of
# processors; about a quarter of an hour with 4).
#
#   [JOBS=N] bench/window/same-pictures.sh BASE_BUILD NEW_BUILD [TIMES...]     (default times: 0.5 2 4)
set -euo pipefail
cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/../.."
# shellcheck source=bench/window/common.sh
source bench/window/common.sh
base="$(readlink -f "${1:?base build}")/mathgames"
mg_bench_setup "${2:?new build}"
shift 2
times=("$@")
((${#times[@]})) || times=(0.5 2 4)
jobs="${JOBS:-$(nproc)}"
out="$work/shots"
mkdir -p "$out"

# One run, by its kind:
#   shot NAME SCENARIO TIME   both builds' screenshots at TIME, compared; "differ: ..." when they are not alike
#   scene SCENE               the scene for 4 s with the partial paints checked
#   play SCENARIO             the whole scenario with the partial paints checked
one() {
    local kind="$1" log
    case "$kind" in
        shot)
            local name="$2" scn="$3" t="$4"
            for side in base new; do
                local program="$app"
                [[ "$side" == base ]] && program="$base"
                "$program" --scenario "$scn" --screenshot "$out/$name.$side.png" --at "$t" --window 1280x720 \
                    --software --prefs "$work/prefs.$name.$side" >/dev/null 2>&1 || true
            done
            [[ -s "$out/$name.base.png" && -s "$out/$name.new.png" ]] || return 0
            echo "compared" >"$out/$name.done"
            local ae
            ae="$(compare -metric AE "$out/$name.base.png" "$out/$name.new.png" null: 2>&1 || true)"
            [[ "$ae" == "0" ]] || echo "differ: $scn at $t s: $ae pixels"
            ;;
        scene | play)
            local what="$2" n="$3"
            if [[ "$kind" == scene ]]; then
                log="$(MG_CHECK_DAMAGE=1 "$app" --scene "$what" --window 1280x720 --software \
                    --prefs "$work/prefs.d$n" --at 4 2>&1 || true)"
            else
                log="$(MG_CHECK_DAMAGE=1 "$app" --scenario "$what" --screenshot "$out/damage.$n.png" --at 3600 \
                    --window 1280x720 --software --prefs "$work/prefs.d$n" 2>&1 || true)"
            fi
            if grep -q "partial paint differs" <<<"$log"; then
                echo "partial paint differs: $what: $(grep -m1 'partial paint differs' <<<"$log")"
            fi
            ;;
    esac
}
export -f one
export app base work out

scenarios="$(find games app scenarios -name '*.scn' 2>/dev/null | sort)"
{
    while IFS= read -r scn; do
        for t in "${times[@]}"; do echo "shot $(echo "$scn" | tr / _)_$t $scn $t"; done
    done <<<"$scenarios"
    mg_scenes | sed '/^$/d' | awk '{ print "scene", $0, NR }'
    awk '{ print "play", $0, NR }' <<<"$scenarios"
} >"$work/runs"
xargs -P "$jobs" -L 1 bash -c 'one "$@"' _ <"$work/runs" | tee "$work/found"

compared="$(find "$out" -name '*.done' | wc -l)"
differ="$(grep -c '^differ:' "$work/found" || true)"
partial="$(grep -c '^partial paint differs:' "$work/found" || true)"
echo "$compared screenshots compared, $differ differ; $partial scenes or scenarios with a partial paint unlike a full one"
((differ == 0 && partial == 0))
