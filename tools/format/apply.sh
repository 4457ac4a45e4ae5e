#!/usr/bin/env bash
# Formats every C++ file of the repository in place, as .clang-format says.
cd "$(dirname "$0")/../.."
source tools/setup/common.sh
install_missing_packages
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format -i
