#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds the Windows program on Debian: the toolchain first when it is missing
# (scripts/windows-toolchain.sh, cached outside the clone), then one self-contained
# qingshu.exe (static Qt, static C and C++ runtimes, no DLL beside it) and its console
# companion qingshu.com, the installer qingshu-<version>-setup.exe (NSIS) and the portable
# qingshu-<version>-windows.zip, which unpacks into a folder qingshu-<version> of its own, all
# in build/windows-dist/. Prints that folder on its last line.
# usage: scripts/windows.sh [extra cmake -D settings...]
set -euo pipefail
cd "$(dirname "$0")/.."
eval "$(scripts/windows-toolchain.sh | grep -E '^(QT_PREFIX|CURL_PREFIX|WINEPREFIX)=')"

build=build/windows
"$QT_PREFIX/bin/qt-cmake" -G Ninja -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DCURL_DIR="$CURL_PREFIX/lib/cmake/CURL" -DQT_CHAINLOAD_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64.cmake" \
    -DQINGSHU_WARNINGS_AS_ERRORS=ON "$@" >/dev/null
cmake --build "$build" --target qingshu qingshucom >&2

version=$(sed -n 's/^#define QINGSHU_VERSION "\(.*\)"$/\1/p' "$build/resources/generated/resources/appinfo.h")
dist=build/windows-dist
rm -rf "$dist"; mkdir -p "$dist/qingshu-$version"
# Qt's project set-up puts a Windows build's programs in the build folder itself.
x86_64-w64-mingw32-strip -o "$dist/qingshu.exe" "$build/qingshu.exe"
x86_64-w64-mingw32-strip -o "$dist/qingshu.com" "$build/qingshu.com"
# The licence with Windows' line ends (CR LF), made by the configuration.
cp "$build/LICENSE.txt" "$dist/LICENSE.txt"
makensis -V2 -INPUTCHARSET UTF8 -DEXE="$PWD/$dist/qingshu.exe" -DCOM="$PWD/$dist/qingshu.com" \
    -DLICENSE="$PWD/$dist/LICENSE.txt" -DOUT="$PWD/$dist/qingshu-$version-setup.exe" "$build/qingshu.nsi" >&2
cp "$dist/qingshu.exe" "$dist/qingshu.com" "$dist/LICENSE.txt" "$dist/qingshu-$version/"
(cd "$dist" && zip -q -9 -r "qingshu-$version-windows.zip" "qingshu-$version" && rm -r "qingshu-$version")
ls -l "$dist" >&2
echo "$dist"
