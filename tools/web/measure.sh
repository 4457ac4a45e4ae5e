#!/usr/bin/env bash
# Measures the web build's budgets in Debian's chromium (tools/web/measure.cjs says which).
# Builds the web version first unless --no-build.
#   tools/web/measure.sh [--no-build]
set -euo pipefail
cd "$(dirname "$0")/../.."
[ "${1:-}" = --no-build ] || tools/web/build.sh
source tools/setup/common.sh
source tools/web/node.sh
source tools/web/serving.sh
{ echo "clock $(date +%Y-%m-%dT%H:%M:%S)"; cat tools/web/busy.scn; } |
  build/diner --quiet --data-dir "$work/busy" --script - > /dev/null
node tools/web/measure.cjs "$address" build-web/site "$work/busy/prefs.dat"
