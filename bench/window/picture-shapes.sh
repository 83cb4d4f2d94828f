#!/usr/bin/env bash
# Fails when a picture is drawn scaled, paint after paint, into a box whose size has settled: the software
# renderer then resamples (and blends) it at every paint, where a picture rasterised at its box's size is
# copied. Every scene of the build list runs for a few seconds, and every scenario of the tree plays in the
# window (so play goes on: answers tapped, pieces dragged), with MG_TRACE_FRAMES=1, whose closing lines name
# such pictures (see docs/window.md, "Performance"). Runs go side by side, JOBS at a time (default: the
# number of processors).
#
#   xvfb-run -a -s "-screen 0 1920x1080x24" bench/window/picture-shapes.sh BUILD_DIR [JOBS]
set -euo pipefail

root="$(cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/../.." && pwd)"
if (($# < 1 || $# > 2)); then
    echo "Usage: bench/window/picture-shapes.sh BUILD_DIR [JOBS]" >&2
    exit 2
fi
app="$(readlink -f "$1")/mathgames"
jobs="${2:-$(nproc)}"
if [[ ! -x "$app" ]]; then
    echo "picture-shapes: $app is missing; build first" >&2
    exit 2
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}" MG_TRACE_FRAMES=1

# One run: "scene NAME" or "scenario FILE"; its log is left as $work/N.log, its name in $work/N.what.
one() {
    local n="$1" kind="$2" what="$3" log="$work/$1.log"
    echo "$what" >"$work/$n.what"
    local status=0
    if [[ "$kind" == scene ]]; then
        timeout 60 "$app" --scene "$what" --at 3 --window 1280x720 --software --prefs "$work/prefs.$n" \
            >"$log" 2>&1 || status=$?
    else
        timeout 300 "$app" --scenario "$root/$what" --screenshot "$work/shot.$n.png" --at 3600 \
            --window 1280x720 --software --prefs "$work/prefs.$n" >"$log" 2>&1 || status=$?
    fi
    echo "$status" >"$work/$n.status"
}
export -f one
export app root work

{
    "$app" --list-scenes | sed '/^$/d; s/^/scene /'
    (cd "$root" && find games app scenarios -name '*.scn' | sort | sed 's/^/scenario /')
} | awk '{ print NR, $0 }' >"$work/runs"
runs="$(wc -l <"$work/runs")"
xargs -P "$jobs" -L 1 bash -c 'one "$@"' _ <"$work/runs"

failed=0
for log in "$work"/*.log; do
    n="$(basename "$log" .log)"
    if line="$(grep -m1 'pictures scaled at paint' "$log")"; then
        echo "FAIL $(cat "$work/$n.what"): $line"
        failed=1
    fi
    # A failed expectation is some scenario files' point (scenarios/errors); a run that hung or died painted
    # too little to judge.
    status="$(cat "$work/$n.status")"
    if ((status == 124 || status >= 128)); then
        echo "FAIL $(cat "$work/$n.what"): the run hung or died (status $status)"
        tail -n 5 "$log" | sed 's/^/    /'
        failed=1
    fi
done
if ((failed)); then
    echo "picture-shapes: pictures scaled at paint in a settled box (rasterise them at their size, or fix the art or the box), or runs that hung or died"
    exit 1
fi
echo "ok   no picture scaled at paint once its box settled: $runs runs"
