#!/usr/bin/env bash
# Installs what is missing, builds and runs every test (unit tests and scenario scripts).
#   ./test.sh [--sanitize] [CTEST ARGUMENTS...]
# --sanitize builds with AddressSanitizer and UndefinedBehaviorSanitizer into build-asan/ and
# runs the tests there, so that a memory fault, a leak or undefined behaviour fails them.
cd "$(dirname "$0")"
source tools/setup/common.sh
dir=build
options=()
if [ "${1:-}" = --sanitize ]; then
  shift
  dir=build-asan
  options=(-DDINER_SANITIZE=ON)
  # Also in force while building: the generators run under the sanitizers too.
  export ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1:strict_init_order=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi
install_missing_packages
configure_and_build "$dir" . "${options[@]}" "$(werror_option)"
cd "$dir"
# Tests never need a display or a sound device.
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-dummy} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
ctest --output-on-failure --parallel "$(nproc)" "$@"
