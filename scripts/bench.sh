#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the optimised benchmark and runs it headless: 计算, 复制结果 with a paste, 保存结果
# and 导出表格 of 4194304 subnets against streamed reference writers of the same bytes,
# with the peak memory of each step.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh bench
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
cmake --preset bench >/dev/null
cmake --build --preset bench --target qingshu_bench
/usr/bin/time -f "peak resident memory of the whole run (the one-buffer writer included): %M KB" \
    build/bench/bench/qingshu_bench
