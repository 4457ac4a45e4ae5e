#!/usr/bin/env bash
# Measures a full build of a commit the way docs/ci.md reports it: a fresh clone, no ccache,
# RelWithDebInfo.
#   tools/buildtime/measure.sh [--jobs N] [--keep] [COMMIT]
# Prints the build's wall and CPU time (user plus system) and the load before and after, then
# what tools/buildtime/ninja-critical-path.py makes of it, with each step's CPU time: the compiler
# runs through a wrapper that records the CPU time of every compilation and link, which on a
# shared machine the load stretches far less than their wall time. The clone goes to a temporary
# folder, deleted afterwards unless --keep is given.
set -euo pipefail
jobs=6 keep=
while [ $# -gt 0 ]; do
  case $1 in
    --jobs) jobs=$2; shift 2 ;;
    --keep) keep=1; shift ;;
    *) break ;;
  esac
done
commit=${1:-HEAD}
repo=$(git -C "$(dirname "$0")" rev-parse --show-toplevel)
work=$(mktemp -d /tmp/diner-buildtime.XXXXXX)
[ -n "$keep" ] || trap 'rm -rf "$work"' EXIT

git clone -q "$repo" "$work/src"
git -C "$work/src" checkout -q "$commit"
for compiler in cc c++; do
  cat > "$work/$compiler" << EOF
#!/bin/bash
out=; previous=
for a in "\$@"; do [ "\$previous" = -o ] && out=\$a; previous=\$a; done
exec /usr/bin/time -a -o "$work/steps" -f "%U %S \$out" /usr/bin/$compiler "\$@"
EOF
  chmod +x "$work/$compiler"
done
cmake -S "$work/src" -B "$work/src/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER="$work/cc" -DCMAKE_CXX_COMPILER="$work/c++" > /dev/null
# The compiler checks of configuring are no part of the build.
rm -f "$work/steps"

before=$(cut -d' ' -f1-3 /proc/loadavg)
CCACHE_DISABLE=1 /usr/bin/time -o "$work/total" -f "%e s wall, %U s user + %S s system" \
  cmake --build "$work/src/build" --parallel "$jobs" > "$work/build.log" 2>&1 \
  || { tail -20 "$work/build.log"; exit 1; }
after=$(cut -d' ' -f1-3 /proc/loadavg)

echo "$(git -C "$work/src" log --oneline -1 | cut -c1-60), --parallel $jobs, load $before -> $after"
echo "build: $(cat "$work/total")"
awk '{ printf "%.2f %s\n", $1 + $2, $3 }' "$work/steps" > "$work/steps.cpu"
python3 "$repo/tools/buildtime/ninja-critical-path.py" "$work/src/build" --cpu "$work/steps.cpu" \
  --targets
[ -z "$keep" ] || echo "kept in $work"
