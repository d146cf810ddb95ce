#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The whole gate that CI runs: builds every test with AddressSanitizer and
# UndefinedBehaviorSanitizer, warnings as errors, and runs them headless; checks the layers'
# include graph, the translations and the sources' layout (.clang-format), and runs
# clang-tidy's bug-finding checks; builds the program and the benchmarks with a
# multi-config generator (as Visual Studio's kind of build does); then builds the Debian
# package and checks it (scripts/check-package.sh).
#
# With --quick, only the sanitized build and its tests (run side by side, one per core), for
# the loop of editing and testing.
# usage: scripts/test.sh [--quick]
set -euo pipefail
cd "$(dirname "$0")/.."
quick=false
case "${1:-}" in
    --quick) quick=true ;;
    "") ;;
    *) echo "usage: $0 [--quick]" >&2; exit 2 ;;
esac
scripts/deps.sh test
. scripts/testenv.sh

if $quick; then
    cmake --preset sanitize >/dev/null
    cmake --build --preset sanitize
    ctest --preset sanitize -j "$(nproc)"
    exit 0
fi

python3 scripts/check-layers.py
python3 scripts/check-translations.py
# Every C++ source laid out as .clang-format says (clang-format -i to mend).
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize
ctest --preset sanitize
scripts/tidy.sh build/sanitize

# The benchmarks are built with it, so that they keep up with the code (scripts/bench.sh runs them).
cmake -G "Ninja Multi-Config" -S . -B build/multi -DBUILD_TESTING=OFF -DQINGSHU_BENCH=ON \
    -DQINGSHU_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build build/multi --config Release --target qingshu qingshu_bench qingshu_planbench minimallabel startupbench

scripts/check-package.sh
