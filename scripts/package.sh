#!/usr/bin/env bash
# Builds the release and makes the Debian package of it: build/package/qingshu_<version>_<arch>.deb.
# Its dependencies are those of the program's libraries (dpkg-shlibdeps) plus what it loads
# by name (see the end of CMakeLists.txt). Prints the package's path on standard output,
# everything else on standard error.
# usage: scripts/package.sh [extra cmake -D settings...]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh package >&2
cmake --preset default "$@" >/dev/null
cmake --build --preset default >&2
rm -rf build/package
cpack --config build/release/CPackConfig.cmake -G DEB -B build/package >&2
rm -rf build/package/_CPack_Packages
ls build/package/qingshu_*.deb
