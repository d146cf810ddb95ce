#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the optimised benchmarks and runs them headless: 计算, 复制结果 with a paste, 保存结果
# and 导出表格 of 4194304 subnets against streamed reference writers of the same bytes,
# with the peak memory of each step; then 可变长子网规划 with 100,000 needs (规划, the plan
# file opened and saved) against references written for each job.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh bench
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
cmake --preset bench >/dev/null
cmake --build --preset bench --target qingshu_bench qingshu_planbench
/usr/bin/time -f "peak resident memory of the whole run (the one-buffer writer included): %M KB" \
    build/bench/bench/qingshu_bench
echo
/usr/bin/time -f "peak resident memory of the whole run: %M KB" build/bench/bench/qingshu_planbench
