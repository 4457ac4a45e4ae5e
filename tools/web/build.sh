#!/usr/bin/env bash
# Builds the web version into build-web/site: installs what is missing, builds the desktop
# version's generators (the art and sound come from them), the libraries for WebAssembly (once,
# cached outside the clone: tools/web/deps.sh), the game with emscripten, and the data package.
# docs/web.md says more.
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/setup/common.sh
PACKAGES+=("${WEB_PACKAGES[@]}")
install_missing_packages
# The generators and their outputs only: the desktop game and its tests are not needed here.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$(werror_option)" > /dev/null
cmake --build build --parallel --target diner_assets
prefix=$(tools/web/deps.sh)
# Debian's em++ runs its JavaScript parts on Node, which must find Debian's own Node modules.
export NODE_PATH=/usr/share/nodejs
emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release -DDINER_WEB_PREFIX="$prefix" \
  "$(werror_option)" > /dev/null
cmake --build build-web --parallel --target diner
python3 tools/web/package.py build build-web
echo "The web version is in build-web/site"
