#!/usr/bin/env bash
# Checks that a change to the painting keeps the pictures: every scenario of the tree is played in the window
# by two builds, with a screenshot at the same scripted times, and the screenshots are compared pixel by
# pixel (ImageMagick's `compare -metric AE`). Then every scene of the build list runs for a few seconds, and
# every scenario plays, in the new build with MG_CHECK_DAMAGE=1, which paints in part as the window does and
# compares each partial paint with a full one.
#
#   bench/window/same-pictures.sh BASE_BUILD NEW_BUILD [TIMES...]     (default times: 0.5 2 4)
set -euo pipefail
cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/../.."
# shellcheck source=bench/window/common.sh
source bench/window/common.sh
base="$(readlink -f "${1:?base build}")/mathgames"
mg_bench_setup "${2:?new build}"
shift 2
times=("$@")
((${#times[@]})) || times=(0.5 2 4)
out="$work/shots"
mkdir -p "$out"

shot() {  # BUILD_APP SCENARIO TIME FILE
    "$1" --scenario "$2" --screenshot "$4" --at "$3" --window 1280x720 --software --prefs "$work/prefs.$RANDOM" \
        >/dev/null 2>&1 || true
}

compared=0 differ=0
while IFS= read -r scn; do
    for t in "${times[@]}"; do
        name="$(echo "$scn" | tr / _)_$t"
        shot "$base" "$scn" "$t" "$out/$name.base.png"
        shot "$app" "$scn" "$t" "$out/$name.new.png"
        [[ -s "$out/$name.base.png" && -s "$out/$name.new.png" ]] || continue
        compared=$((compared + 1))
        ae="$(compare -metric AE "$out/$name.base.png" "$out/$name.new.png" null: 2>&1 || true)"
        if [[ "$ae" != "0" ]]; then
            differ=$((differ + 1))
            echo "differ: $scn at $t s: $ae pixels"
        fi
    done
done < <(find games app scenarios -name '*.scn' 2>/dev/null | sort)

partial=0
while IFS= read -r scene; do
    [[ -z "$scene" ]] && continue
    log="$(MG_CHECK_DAMAGE=1 "$app" --scene "$scene" --window 1280x720 --software --prefs "$work/prefs.$RANDOM" \
        --at 4 2>&1 || true)"
    if grep -q "partial paint differs" <<<"$log"; then
        partial=$((partial + 1))
        echo "partial paint differs: $scene: $(grep -m1 'partial paint differs' <<<"$log")"
    fi
done < <(mg_scenes)
while IFS= read -r scn; do
    log="$(MG_CHECK_DAMAGE=1 "$app" --scenario "$scn" --screenshot "$out/damage.png" --at 3600 --window 1280x720 \
        --software --prefs "$work/prefs.$RANDOM" 2>&1 || true)"
    if grep -q "partial paint differs" <<<"$log"; then
        partial=$((partial + 1))
        echo "partial paint differs: $scn: $(grep -m1 'partial paint differs' <<<"$log")"
    fi
done < <(find games app scenarios -name '*.scn' 2>/dev/null | sort)

echo "$compared screenshots compared, $differ differ; $partial scenes or scenarios with a partial paint unlike a full one"
((differ == 0 && partial == 0))
