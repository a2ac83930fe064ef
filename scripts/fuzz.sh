#!/usr/bin/env bash
# Installs what is missing, builds the libFuzzer targets with clang and the address and
# undefined-behaviour sanitizers (build/fuzz), and runs each target for a short fixed number of
# inputs from its seed corpus in fuzz/corpus/. Any crash, leak, timeout, sanitizer report or
# broken check fails the script; the input that caused it is kept in build/fuzz/findings/.
#
#   scripts/fuzz.sh                 # every target
#   scripts/fuzz.sh archive merge   # only these
#
# QUORVEL_FUZZ_RUNS_SCALE multiplies the number of runs (for example 10 for a longer look).
# Long runs without a limit: see fuzz/README.md.
set -euo pipefail
cd "$(dirname "$0")/.."

# Per target: runs, largest input and extra options. The merge runs a whole merge per input,
# so it gets fewer runs; together they take well under a minute.
declare -A runs=([manifest]=20000 [timestamp]=20000 [archive]=5000 [merge]=2000)
declare -A max_len=([manifest]=4096 [timestamp]=64 [archive]=16384 [merge]=49152)
declare -A extra=([manifest]="-dict=fuzz/manifest.dict" [timestamp]="-dict=fuzz/timestamp.dict"
                  [archive]="" [merge]="")
scale=${QUORVEL_FUZZ_RUNS_SCALE:-1}

targets=("$@")
if ((${#targets[@]} == 0)); then
  targets=(manifest timestamp archive merge)
fi

for target in "${targets[@]}"; do
  if [[ -z ${runs[$target]:-} ]]; then
    echo "Unknown fuzz target: $target (manifest, timestamp, archive, merge)" >&2
    exit 2
  fi
done

scripts/install-deps.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

for target in "${targets[@]}"; do
  # New inputs go to a scratch corpus in the build folder, emptied first so that every run starts
  # from the committed seeds alone; those stay as they are.
  scratch=build/fuzz/corpus/$target
  findings=build/fuzz/findings/$target
  rm -rf "$scratch"
  mkdir -p "$scratch" "$findings"
  echo "Fuzzing $target: $((runs[$target] * scale)) runs"
  # A fixed seed makes the same inputs every time, so a failure here replays; long runs vary it.
  # shellcheck disable=SC2086
  if ! build/fuzz/fuzz/fuzz_"$target" -runs=$((runs[$target] * scale)) -seed=1 \
      -max_len="${max_len[$target]}" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$findings/" ${extra[$target]} "$scratch" "fuzz/corpus/$target" \
      >"build/fuzz/$target.log" 2>&1; then
    tail -n 60 "build/fuzz/$target.log" >&2
    echo "Fuzzing $target found a problem; the input is in $findings/ (log: build/fuzz/$target.log)" >&2
    exit 1
  fi
  grep -E '^#[0-9]+[[:space:]]+DONE' "build/fuzz/$target.log" || true
done
