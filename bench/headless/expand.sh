#!/usr/bin/env bash
# Prints a long scenario as it plays: a block between `# repeat N` and `# end` lines is written N times
# (read as a plain scenario file, with those lines as comments, the block plays once).
#
#   bench/headless/expand.sh FILE
set -euo pipefail
awk '/^# repeat /{n=$3; inb=1; blk=""; next}
     /^# end/{for(i=0;i<n;i++) printf "%s", blk; inb=0; next}
     inb{blk=blk $0 "\n"; next} {print}' "${1:?scenario file}"
