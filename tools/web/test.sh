#!/usr/bin/env bash
# The browser test of the web build (tests/web/browser.test.cjs), in Debian's chromium driven by
# puppeteer-core from npm (installed once outside the clone). Builds the web version first.
#   tools/web/test.sh [--no-build]
set -euo pipefail
cd "$(dirname "$0")/../.."
[ "${1:-}" = --no-build ] || tools/web/build.sh
source tools/setup/common.sh
source tools/web/node.sh
work=$(mktemp -d)
server=
cleanup() {
  [ -n "$server" ] && kill "$server" 2> /dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# A store past the first-run walk-through, made by the desktop build's runner.
mkdir -p "$work/seed"
build/diner --quiet --data-dir "$work/seed" --script tools/web/seed.scn > /dev/null
python3 tools/web/serve.py --port 0 build-web/site > "$work/serve.log" &
server=$!
for _ in $(seq 50); do grep -q "^The game is at" "$work/serve.log" && break; sleep 0.1; done
address=$(sed -n 's/^The game is at \(http[^ ]*\).*/\1/p' "$work/serve.log")
[ -n "$address" ] || { cat "$work/serve.log" >&2; exit 1; }
node tests/web/browser.test.cjs "$address" "$work/seed/prefs.dat"
