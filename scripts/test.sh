#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds every test with AddressSanitizer and UndefinedBehaviorSanitizer, warnings as errors,
# and runs them headless; checks the layers' include graph and runs clang-tidy's bug-finding
# checks; builds the program with a multi-config generator (as Visual Studio's kind of build
# does); then builds the Debian package and checks it (scripts/check-package.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test
. scripts/testenv.sh

python3 scripts/check-layers.py
python3 scripts/check-translations.py
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize
ctest --preset sanitize
scripts/tidy.sh build/sanitize

cmake -G "Ninja Multi-Config" -S . -B build/multi -DBUILD_TESTING=OFF -DQINGSHU_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build build/multi --config Release --target qingshu

scripts/check-package.sh
