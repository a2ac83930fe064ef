#!/usr/bin/env bash
# Shows that two builds of quorvel-merge merge alike: for a change of the engine that must not
# change what a merge gives. Both merge the same backup sets under --conflicts newest and
# keep-both, and tests/windows/compare_backups.py compares the results table by table (rows,
# schema, media, manifest; the merge's moment and its random draws set aside). The sets are
# the benchmark's generated backups, with the real schema, without its indexes and without any
# key or index, at a small scale, and the three small backups of tests/windows/make_merge_backups.py.
#
#   tools/equivalence/same_merges.sh OLD-quorvel-merge NEW-quorvel-merge [BENCH] [WORK]
#
# BENCH is the benchmark program that generates the sets (default build/dev/bench/quorvel-bench);
# WORK the folder for the sets and the merges (default build/same-merges).
set -euo pipefail
clone=$(cd "$(dirname "$0")/../.." && pwd)
old=$(realpath "$1")
new=$(realpath "$2")
bench=$(realpath "${3:-$clone/build/dev/bench/quorvel-bench}")
work=${4:-$clone/build/same-merges}
mkdir -p "$work"
work=$(realpath "$work")

"$bench" --folder "$work/sets/real" --scale 0.2 --media-mb 4 --generate-only >/dev/null
"$bench" --folder "$work/sets/bare" --scale 0.2 --media-mb 4 --no-indexes --generate-only \
  >/dev/null
"$bench" --folder "$work/sets/keyless" --scale 0.2 --media-mb 4 --bare-schema --generate-only \
  >/dev/null
python3 "$clone/tests/windows/make_merge_backups.py" "$work/sets/small" >/dev/null

failed=0
for set in real bare keyless small; do
  inputs=("$work/sets/$set"/*.jwlibrary)
  for policy in newest keep-both; do
    for side in old new; do
      program=$old
      [[ $side == new ]] && program=$new
      rm -rf "$work/$side/$set-$policy"
      mkdir -p "$work/$side/$set-$policy"
      start=$SECONDS
      "$program" -q --conflicts "$policy" -o "$work/$side/$set-$policy/merged.jwlibrary" \
        "${inputs[@]}"
      echo "$set, --conflicts $policy, $side: $((SECONDS - start)) s"
    done
    if python3 "$clone/tests/windows/compare_backups.py" "$work/old/$set-$policy/merged.jwlibrary" \
      "$work/new/$set-$policy/merged.jwlibrary" >"$work/$set-$policy.txt"; then
      echo "same: $set, --conflicts $policy ($(tail -n1 "$work/$set-$policy.txt"))"
    else
      echo "DIFFERENT: $set, --conflicts $policy (see $work/$set-$policy.txt)"
      failed=1
    fi
  done
done
exit "$failed"
