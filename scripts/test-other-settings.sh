#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds every test as scripts/test.sh does (the sanitize preset's settings) but for another
# version and another version file, in build/v19, and runs them headless: nothing in the
# program or its tests may hold the default version or site. A whole second sanitized build,
# so it is not part of scripts/test.sh.
# usage: scripts/test-other-settings.sh [extra cmake -D settings...]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test
. scripts/testenv.sh

# The sanitize preset's settings, in a build tree of its own.
cmake --preset sanitize -B build/v19 \
    -DQINGSHU_VERSION=1.9 -DQINGSHU_VERSION_URL=http://other.invalid/v.txt "$@" >/dev/null
cmake --build build/v19 -j2
ctest --test-dir build/v19 -j2 --output-on-failure
