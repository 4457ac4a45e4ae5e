#!/usr/bin/env bash
# Drives the web build in Debian's chromium through puppeteer-core from npm (installed once
# outside the clone). Builds the web version first unless --no-build.
#   tools/web/browser.sh test [--no-build]         the browser test (tests/web/browser.test.cjs)
#   tools/web/browser.sh measure [--no-build]      the budgets (tools/web/measure.cjs)
#   tools/web/browser.sh screenshots [--no-build]  phone-size pictures, Japanese and Chinese,
#                                                  into build-web/screenshots
set -euo pipefail
cd "$(dirname "$0")/../.."
case ${1:-} in
  test) script=tests/web/browser.test.cjs store=tools/web/seed.scn ;;
  measure) script=tools/web/measure.cjs store=tools/web/busy.scn ;;
  screenshots) script=tools/web/screenshots.cjs store=tools/web/busy.scn ;;
  *) echo "usage: tools/web/browser.sh test|measure|screenshots [--no-build]" >&2; exit 2 ;;
esac
[ "${2:-}" = --no-build ] || tools/web/build.sh
source tools/setup/common.sh

# puppeteer-core 23: a later one needs a newer Node than Debian's.
puppeteer=${XDG_CACHE_HOME:-$HOME/.cache}/diner-web/node-puppeteer-core-23
if [ ! -f "$puppeteer/node_modules/puppeteer-core/package.json" ]; then
  command -v npm > /dev/null || as_root DEBIAN_FRONTEND=noninteractive apt-get install -y -qq npm
  mkdir -p "$puppeteer"
  (cd "$puppeteer" && npm install --no-audit --no-fund --silent puppeteer-core@23)
fi
export NODE_PATH=$puppeteer/node_modules

work=$(mktemp -d)
server=
stop() {
  [ -n "$server" ] && kill "$server" 2> /dev/null
  rm -rf "$work"
}
trap stop EXIT
# The game's store the script starts from, made by the desktop build's runner on today's clock,
# so that the game finds no long absence to report.
{ echo "clock $(date +%Y-%m-%dT%H:%M:%S)"; cat "$store"; } |
  build/diner --quiet --data-dir "$work/store" --script - > /dev/null
python3 tools/web/serve.py --port 0 build-web/site > "$work/serve.log" &
server=$!
for _ in $(seq 50); do grep -q "^The game is at" "$work/serve.log" && break; sleep 0.1; done
address=$(sed -n 's/^The game is at \(http[^ ]*\).*/\1/p' "$work/serve.log")
[ -n "$address" ] || { cat "$work/serve.log" >&2; exit 1; }
case $1 in
  test) node "$script" "$address" "$work/store/prefs.dat" ;;
  measure) node "$script" "$address" build-web/site "$work/store/prefs.dat" ;;
  screenshots) node "$script" "$address" "$work/store/prefs.dat" build-web/screenshots ;;
esac
