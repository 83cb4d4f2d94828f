#!/usr/bin/env bash
# Fails when a picture is drawn again and again into a box of another shape than its file's once a scene
# has settled: the software renderer then scales and blends it at every paint, where a picture of its box's
# shape is copied. Every scene of the build list runs for a few seconds, and every scenario of the tree plays
# in the window (so play goes on: answers tapped, pieces dragged), with MG_TRACE_FRAMES=1, whose closing
# lines name such pictures (see docs/window.md, "Performance").
#
#   xvfb-run -a bench/window/picture-shapes.sh BUILD_DIR
set -euo pipefail

root="$(cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/../.." && pwd)"
if (($# != 1)); then
    echo "Usage: bench/window/picture-shapes.sh BUILD_DIR" >&2
    exit 2
fi
app="$(readlink -f "$1")/mathgames"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
failed=0 runs=0

check() {  # WHAT LOG
    runs=$((runs + 1))
    if grep -q "pictures of another shape than their boxes" "$2"; then
        echo "FAIL $1: $(grep -m1 'pictures of another shape' "$2")"
        failed=1
    fi
}

while IFS= read -r scene; do
    [[ -z "$scene" ]] && continue
    MG_TRACE_FRAMES=1 timeout 60 "$app" --scene "$scene" --at 3 --window 1280x720 --software \
        --prefs "$work/prefs.$runs" >"$work/log" 2>&1 || true
    check "$scene" "$work/log"
done < <("$app" --list-scenes)

while IFS= read -r scn; do
    MG_TRACE_FRAMES=1 timeout 120 "$app" --scenario "$scn" --screenshot "$work/shot.png" --at 3600 \
        --window 1280x720 --software --prefs "$work/prefs.$runs" >"$work/log" 2>&1 || true
    check "${scn#"$root/"}" "$work/log"
done < <(cd "$root" && find games app scenarios -name '*.scn' | sort | sed "s|^|$root/|")

if ((failed)); then
    echo "picture-shapes: pictures drawn at another shape than their own (fix the art or the box)"
    exit 1
fi
echo "ok   no picture drawn at another shape than its own: $runs runs"
