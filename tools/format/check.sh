#!/usr/bin/env bash
# Fails, naming them, when C++ files of the repository do not follow .clang-format.
# tools/format/apply.sh formats them.
cd "$(dirname "$0")/../.."
source tools/setup/common.sh
install_missing_packages
total=$(git ls-files '*.cpp' '*.h' | wc -l)
# One file a check, several at once; each failing check names its file in one short line.
mapfile -t unformatted < <(git ls-files -z '*.cpp' '*.h' |
  xargs -0 -P "$(nproc)" -I{} sh -c 'clang-format --dry-run --Werror "$1" > /dev/null 2>&1 || echo "$1"' _ {} |
  sort)
if [ ${#unformatted[@]} -gt 0 ]; then
  printf '%s\n' "${unformatted[@]}"
  echo "format: ${#unformatted[@]} of $total files do not follow .clang-format (tools/format/apply.sh formats them)"
  exit 1
fi
echo "format: all $total files follow .clang-format"
