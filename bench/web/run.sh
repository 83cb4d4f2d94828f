#!/usr/bin/env bash
# Sizes and times of the browser build (build it first: tools/web/build): each file of the site as served and
# gzip-compressed, the whole site, and the times bench/web/measure.cjs takes in headless Chromium.
#   bench/web/run.sh [SCENE]
set -euo pipefail
cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/../.."
site=build-web/site
[[ -d "$site" ]] || { echo "no $site: run tools/web/build first" >&2; exit 1; }
total=0 total_gz=0
printf '%-24s %12s %12s\n' file bytes gzip
for f in "$site"/*; do
    size=$(stat -c %s "$f")
    gz=$(gzip -9 -c "$f" | wc -c)
    total=$((total + size)) total_gz=$((total_gz + gz))
    printf '%-24s %12d %12d\n' "$(basename "$f")" "$size" "$gz"
done
printf '%-24s %12d %12d  (%.2f MiB compressed)\n' total "$total" "$total_gz" "$(echo "$total_gz / 1048576" | bc -l)"
cache="${MG_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/mathgames/web}"
NODE_PATH="$cache/node/node_modules" node bench/web/measure.cjs "$site" "$@"
