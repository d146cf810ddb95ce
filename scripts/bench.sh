#!/usr/bin/env bash
# Builds the optimised benchmark and runs it headless: 计算, copy and save of 4194304 subnets
# against a plain fwrite reference, with the process's peak memory.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh bench
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
cmake --preset bench >/dev/null
cmake --build --preset bench --target qingshu_bench
/usr/bin/time -f "peak resident memory of the whole run: %M KB" build/bench/bench/qingshu_bench
