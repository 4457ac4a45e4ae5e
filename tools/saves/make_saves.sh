#!/bin/sh
# Makes the committed stores of tests/fixtures/saves by playing the real game headless:
#   fresh/prefs.dat   the first run's walk-through played through, then a quit
#                     (the first part of tests/scenarios/firstrun_full.scn)
#   mid/prefs.dat     mid.scn
#   late/prefs.dat    late.scn, with the batches of every dish put in at its #@batches line
#   legacy/AdvancedPlayerPrefs.txt
#                     the store legacy.scn leaves, written out as an earlier version's
#                     preference file and encrypted for the runner's default device
# The runs are seeded and on the simulated clock: the same game makes the same files.
# Usage: tools/saves/make_saves.sh [BUILD_DIR] [OUT_DIR]   (defaults: build, tests/fixtures/saves)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
diner=$(cd "${1:-build}" && pwd)/diner
out=${2:-$root/tests/fixtures/saves}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Runs the script on standard input in a fresh data folder and keeps the store it leaves.
play() {  # NAME
  "$diner" --quiet --script - --data-dir "$work/$1"
  mkdir -p "$out/$1"
  cp "$work/$1/prefs.dat" "$out/$1/prefs.dat"
}

# Dish i is cooked 45 + (37 i mod 100) times with double experience: every dish opens, and
# their levels spread from the middle to the top. Then the shop's 29 level-ups.
batches() {
  i=0
  while [ $i -lt 64 ]; do
    n=$((45 + (i * 37) % 100))
    while [ $n -gt 0 ]; do echo "call foodManager.AddFoodExp $i true"; n=$((n - 1)); done
    i=$((i + 1))
  done
  n=29
  while [ $n -gt 0 ]; do echo "call shopLvManager.UpdateXP false"; n=$((n - 1)); done
}

sed -n '1,/^quit/p' "$root/tests/scenarios/firstrun_full.scn" | play fresh
play mid < "$here/mid.scn"
{ sed '/^#@batches/q' "$here/late.scn"; batches; sed '1,/^#@batches/d' "$here/late.scn"; } | play late

# The legacy file: each value with the type name an earlier version wrote ("True" and
# "False" as booleans), separators in texts escaped.
"$diner" --quiet --script "$here/legacy.scn" | grep '^{' | python3 -c '
import json, sys
def escape(text):
    return text.replace("\\", "\\\\").replace(";", "\\;").replace(":", "\\:")
def entry(key, value):
    if isinstance(value, bool) or value is None:
        sys.exit("unexpected value for " + key)
    if isinstance(value, int):
        return f"{escape(key)} : {value} : System.Int32"
    if isinstance(value, float):
        return f"{escape(key)} : {value!r} : System.Single"
    if value in ("True", "False"):
        return f"{escape(key)} : {value} : System.Boolean"
    return f"{escape(key)} : {escape(value)} : System.String"
store = json.load(sys.stdin)
print(" ; ".join(entry(k, v) for k, v in store.items()), end="")
' > "$work/legacy.txt"
echo "legacy encrypted $work/legacy.txt" | "$diner" --quiet --script - --data-dir "$work/legacy"
mkdir -p "$out/legacy"
cp "$work/legacy/AdvancedPlayerPrefs.txt" "$out/legacy/AdvancedPlayerPrefs.txt"
