#!/usr/bin/env bash
# Installs what is missing, builds and runs every test (unit tests and scenario scripts).
cd "$(dirname "$0")"
source tools/setup/common.sh
install_missing_packages
configure_and_build build
cd build
# Tests never need a display or a sound device.
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-dummy} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
ctest --output-on-failure --parallel "$(nproc)" "$@"
