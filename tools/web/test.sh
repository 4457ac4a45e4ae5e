#!/usr/bin/env bash
# The browser test of the web build (tests/web/browser.test.cjs), in Debian's chromium driven by
# puppeteer-core from npm (installed once outside the clone). Builds the web version first
# unless --no-build.
#   tools/web/test.sh [--no-build]
set -euo pipefail
cd "$(dirname "$0")/../.."
[ "${1:-}" = --no-build ] || tools/web/build.sh
source tools/setup/common.sh
source tools/web/node.sh
source tools/web/serving.sh
# A store past the first-run walk-through, made by the desktop build's runner on today's clock,
# so that the game finds no long absence to report.
{ echo "clock $(date +%Y-%m-%dT%H:%M:%S)"; cat tools/web/seed.scn; } |
  build/diner --quiet --data-dir "$work/seed" --script - > /dev/null
node tests/web/browser.test.cjs "$address" "$work/seed/prefs.dat"
