#!/usr/bin/env bash
# Installs what is missing, builds (optimised) and starts the game. Arguments go to the game.
cd "$(dirname "$0")"
source tools/setup/common.sh
install_missing_packages
configure_and_build build . "$(werror_option)"
exec ./build/diner "$@"
