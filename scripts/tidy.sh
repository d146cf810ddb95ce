#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs clang-tidy's bug-finding checks (.clang-tidy) on every production source, with the
# compile commands of a build folder (default build/sanitize); fails on any finding.
# usage: scripts/tidy.sh [build-folder]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/sanitize}
[ -f "$build/compile_commands.json" ] || { echo "tidy: no $build/compile_commands.json" >&2; exit 1; }
mapfile -t files < <(git ls-files 'arith/*.cpp' 'platform/linux/*.cpp' 'net/*.cpp' 'planfile/*.cpp' 'report/*.cpp' 'startup/*.cpp' 'ui/*.cpp')
# Sanitizer options of the build mean nothing to clang's parser.
findings=$(printf '%s\0' "${files[@]}" | xargs -0 -n 4 -P 2 clang-tidy -p "$build" --quiet \
    --extra-arg=-Wno-unknown-warning-option --extra-arg=-Wno-unused-command-line-argument 2>/dev/null \
    | grep -E 'warning:|error:' || true)
if [ -n "$findings" ]; then
    echo "$findings" >&2
    echo "tidy: findings above" >&2
    exit 1
fi
echo "tidy: ${#files[@]} sources, no finding"
