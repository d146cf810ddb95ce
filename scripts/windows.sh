#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds the Windows program on Debian: the toolchain first when it is missing
# (scripts/windows-toolchain.sh, cached outside the clone), then one self-contained
# qingshu.exe (static Qt, static C and C++ runtimes, no DLL beside it), the installer
# qingshu-<version>-setup.exe (NSIS) and the portable qingshu-<version>-windows.zip, all in
# build/windows-dist/. Prints that folder on its last line.
# usage: scripts/windows.sh [extra cmake -D settings...]
set -euo pipefail
cd "$(dirname "$0")/.."
eval "$(scripts/windows-toolchain.sh | grep -E '^(QT_PREFIX|CURL_PREFIX|WINEPREFIX)=')"

build=build/windows
"$QT_PREFIX/bin/qt-cmake" -G Ninja -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DCURL_DIR="$CURL_PREFIX/lib/cmake/CURL" -DQT_CHAINLOAD_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64.cmake" \
    -DQINGSHU_WARNINGS_AS_ERRORS=ON "$@" >/dev/null
cmake --build "$build" --target qingshu >&2

version=$(sed -n 's/^#define QINGSHU_VERSION "\(.*\)"$/\1/p' "$build/resources/generated/resources/appinfo.h")
dist=build/windows-dist
rm -rf "$dist"; mkdir -p "$dist"
x86_64-w64-mingw32-strip -o "$dist/qingshu.exe" "$build/qingshu.exe"
makensis -V2 -INPUTCHARSET UTF8 -DEXE="$PWD/$dist/qingshu.exe" -DLICENSE="$PWD/LICENSE" \
    -DOUT="$PWD/$dist/qingshu-$version-setup.exe" "$build/qingshu.nsi" >&2
(cd "$dist" && cp ../../LICENSE LICENSE.txt && zip -q -9 "qingshu-$version-windows.zip" qingshu.exe LICENSE.txt && rm LICENSE.txt)
ls -l "$dist" >&2
echo "$dist"
