#!/usr/bin/env bash
# Builds the fuzz targets (fuzz/) with clang into build-fuzz/ and runs each from its committed
# corpus (fuzz/corpus/TARGET) for a bounded number of inputs, several targets at once. A crash,
# undefined behaviour, a leak or one input taking more than 10 s fails the run; the input that
# did it is kept as build-fuzz/findings/TARGET-*.
#   tools/fuzz/run.sh [--runs N] [--seconds S] [--seed N] [TARGET...]
# Defaults: 20000 inputs or 60 s per target, whichever comes first, seed 1 (so a run can be
# repeated); all targets. Inputs found worth keeping collect in build-fuzz/corpus/TARGET.
cd "$(dirname "$0")/../.."
source tools/setup/common.sh

runs=20000
seconds=60
seed=1
while [ $# -gt 0 ]; do
  case $1 in
    --runs) runs=$2; shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    --seed) seed=$2; shift 2 ;;
    *) break ;;
  esac
done
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for source in fuzz/*Fuzz.cpp; do
    name=$(basename "$source" Fuzz.cpp)
    targets+=("${name,,}")
  done
fi

install_missing_packages
CC=clang CXX=clang++ configure_and_build build-fuzz fuzz "$(werror_option)"

out=build-fuzz
mkdir -p "$out/findings" "$out/logs"
fuzz_one() {
  local name=$1 dict=()
  [ -f "fuzz/$name.dict" ] && dict=(-dict="fuzz/$name.dict")
  mkdir -p "$out/corpus/$name"
  "$out/fuzz_$name" -runs="$runs" -max_total_time="$seconds" -seed="$seed" -timeout=10 \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$out/findings/$name-" \
    "${dict[@]}" "$out/corpus/$name" "fuzz/corpus/$name"
}

for name in "${targets[@]}"; do
  [ -d "fuzz/corpus/$name" ] || { echo "fuzz: no target '$name' (fuzz/corpus/$name)" >&2; exit 2; }
done
for name in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$(nproc)" ]; do wait -n || true; done
  status=0
  { fuzz_one "$name" > "$out/logs/$name.log" 2>&1 || status=$?; echo $status > "$out/logs/$name.status"; } &
done
wait

passed=0
failed=0
for name in "${targets[@]}"; do
  log=$out/logs/$name.log
  if [ "$(cat "$out/logs/$name.status")" -eq 0 ]; then
    passed=$((passed + 1))
    echo "fuzz_$name: $(grep -m1 -o 'Done [0-9]* runs in [0-9]* second(s)' "$log")"
  else
    failed=$((failed + 1))
    echo "fuzz_$name FAILED ($log):"
    tail -n 60 "$log"
  fi
done
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
