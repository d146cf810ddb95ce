#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the optimised benchmarks and runs them:
#   - headless: 计算, 复制结果 with a paste, 保存结果 and 导出表格 of 4194304 subnets against
#     streamed reference writers of the same bytes, with the peak memory of each step;
#   - on a private X display (Xvfb): the program's start, to its main window drawn, and its
#     resident memory after 3 s idle, against a minimal Qt Widgets program that shows one
#     Chinese label, the two started in turn (RUNS times each, default 9). The bench build's
#     program asks for its version file at a closed local port, so the update check is
#     refused at once;
#   - headless: 可变长子网规划 with 100,000 needs (规划, the plan file opened and saved)
#     against references written for each job.
# usage: scripts/bench.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh bench
runs=${1:-9}
cmake --preset bench >/dev/null
cmake --build --preset bench --target qingshu_bench qingshu qingshu-fetch minimallabel startupbench qingshu_planbench

status=0
QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" /usr/bin/time \
    -f "peak resident memory of the whole run (the one-buffer writer included): %M KB" \
    build/bench/bench/qingshu_bench || status=1
echo
QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" /usr/bin/time -f "peak resident memory of the whole run: %M KB" \
    build/bench/bench/qingshu_planbench || status=1
echo

# The version file's port must refuse at once, as a closed port does.
if (exec 3<>/dev/tcp/127.0.0.1/1) 2>/dev/null; then
    echo "bench.sh: something listens on 127.0.0.1:1, where the bench build asks for its version file" >&2
    exit 1
fi
xvfb-run -a -s "-screen 0 1280x1024x24" \
    build/bench/bench/startupbench "$runs" build/bench/startup/qingshu build/bench/bench/minimallabel || status=1
exit $status
