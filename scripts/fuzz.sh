#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes every reader of a file someone else may have written, each for SECONDS (60 unless
# given), all at once, from the seeds in fuzz/seeds. A crash, a leak, undefined behaviour or a
# broken round trip fails the run and leaves the input as build/fuzz/findings/<target>/crash-*:
# copy it into the tests.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
scripts/install-deps.sh
if ! command -v clang++ >/dev/null; then
  sudo_=""; [[ $(id -u) -ne 0 ]] && sudo_="sudo"
  $sudo_ env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends clang >/dev/null
fi
targets=(project_fuzz section_points_fuzz flood_series_fuzz csv_row_fuzz jsonl_fuzz)
cmake --preset fuzz >/dev/null
cmake --build build/fuzz -j2 --target "${targets[@]}"
run() {
  local target=$1 seeds=$2
  local corpus=build/fuzz/corpus/$target findings=build/fuzz/findings/$target
  mkdir -p "$corpus" "$findings"
  cp -n fuzz/seeds/"$seeds"/* "$corpus"/ 2>/dev/null || true
  build/fuzz/fuzz/$target -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=1024 \
    -timeout=10 -artifact_prefix="$findings"/ -print_final_stats=1 "$corpus" \
    >"build/fuzz/$target.log" 2>&1 || { echo "== $target found a fault:"; tail -40 "build/fuzz/$target.log"; return 1; }
  echo "== $target: $(grep -E 'stat::number_of_executed_units' "build/fuzz/$target.log" | awk '{print $2}') runs, no fault"
}
# All at once: each has its SECONDS of wall time whatever the cores, and CI waits one minute, not
# three.
status=0
pids=()
run project_fuzz project & pids+=($!)
run section_points_fuzz section & pids+=($!)
run csv_row_fuzz csv & pids+=($!)
run jsonl_fuzz jsonl & pids+=($!)
run flood_series_fuzz floods & pids+=($!)
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
exit $status
