#!/bin/sh
# Renders every screenshot of this folder: for each NAME.scn, `diner --screenshot` plays its
# setup in the real window and writes OUT/NAME.png (and OUT/NAME-CHN.png in Chinese).
# Usage: tools/screenshots/make.sh [BUILD_DIR] [OUT_DIR]   (defaults: build, screenshots)
# Without a display it runs itself under xvfb-run.
set -e
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-build}
out=${2:-screenshots}
if [ -z "$DISPLAY" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build" "$out"
fi
mkdir -p "$out"
for setup in "$here"/*.scn; do
  name=$(basename "$setup" .scn)
  for language in JPN CHN; do
    suffix=$([ "$language" = CHN ] && echo "-CHN" || true)
    data=$(mktemp -d)
    SDL_AUDIODRIVER=dummy "$build/diner" --quiet --setting language=$language \
      --screenshot "$out/$name$suffix.png" --after 0.3s --setup "$setup" --data-dir "$data"
    rm -rf "$data"
  done
done
