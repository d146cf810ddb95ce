#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the release and makes the Debian package of it: build/package/qingshu_<version>_<arch>.deb,
# and beside it the debugging information, qingshu-dbgsym_<version>_<arch>.ddeb.
# Its dependencies are those of the program's libraries (dpkg-shlibdeps) plus what it loads
# by name (see packaging/package.cmake). Prints the package's path on standard output,
# everything else on standard error.
#
# The compiler and linker flags are Debian's (dpkg-buildflags) with every hardening feature:
# stack protector, _FORTIFY_SOURCE, full RELRO with BIND_NOW, and a position-independent
# executable (Qt asks for -fPIC, CMAKE_POSITION_INDEPENDENT_CODE gives it to every target,
# and the program is linked with -pie). The package build has the update check on
# (-DQINGSHU_UPDATE_CHECK=ON); a later -D on the command line overrides it.
# usage: scripts/package.sh [extra cmake -D settings...]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh package >&2

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cppflags=$(dpkg-buildflags --get CPPFLAGS)
cxxflags=$(dpkg-buildflags --get CXXFLAGS)
ldflags=$(dpkg-buildflags --get LDFLAGS)
cmake --preset default \
    -DCMAKE_CXX_FLAGS="$cppflags $cxxflags" \
    -DCMAKE_EXE_LINKER_FLAGS="$ldflags -pie" \
    -DCMAKE_SHARED_LINKER_FLAGS="$ldflags" \
    -DCMAKE_MODULE_LINKER_FLAGS="$ldflags" \
    -DCMAKE_POSITION_INDEPENDENT_CODE=ON \
    -DQINGSHU_UPDATE_CHECK=ON \
    "$@" >/dev/null
# A package's version is its changelog's newest entry (configuring only warns about it).
version=$(sed -n 's/^#define QINGSHU_VERSION "\(.*\)"$/\1/p' build/release/resources/generated/resources/appinfo.h)
newest=$(sed -n '1s/^qingshu (\([^)]*\)) .*/\1/p' packaging/changelog)
if [ "$version" != "$newest" ]; then
    echo "package.sh: the build's version is $version, packaging/changelog's newest entry is $newest" >&2
    exit 1
fi
cmake --build --preset default >&2
rm -rf build/package
cpack --config build/release/CPackConfig.cmake -G DEB -B build/package >&2
rm -rf build/package/_CPack_Packages
ls build/package/qingshu_*.deb
