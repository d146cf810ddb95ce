#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds, once, what the Windows build links against: a static Qt 6 from Debian's own qt6-base
# source and a static libcurl (Schannel) from Debian's curl source, both cross-compiled with
# MinGW-w64. They go into a cache outside the clone, keyed by the source version and the
# options, the toolchain file and the MinGW compiler, and are reused while the key holds. An
# interrupted build goes on where it stopped; a second run at the same time waits for the first.
# Prints QT_PREFIX, CURL_PREFIX and WINEPREFIX as shell assignments (quoted, safe to eval) on
# its last three lines.
# usage: scripts/windows-toolchain.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cache=${QINGSHU_CACHE:-$HOME/.cache/qingshu}
mkdir -p "$cache"
exec 9>"$cache/.lock"
flock 9 || { echo "windows-toolchain: cannot lock $cache/.lock" >&2; exit 1; }

packages=(cmake ninja-build dpkg-dev g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix
    binutils-mingw-w64-x86-64 qt6-base-dev qt6-base-dev-tools python3 wine64 nsis zip unzip)
missing=()
for p in "${packages[@]}"; do
    [ "$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)" = "install ok installed" ] || missing+=("$p")
done
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}" >&2
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
fi

# Source packages need deb-src entries for the suites the machine already uses, whether they
# are written as deb822 paragraphs (debian.sources) or as one-line entries (sources.list).
ensure_deb_src() {
    local lists=() file
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
        [ -f "$file" ] && lists+=("$file")
    done
    [ ${#lists[@]} -gt 0 ] || return 0
    if grep -qsE '^(Types:.*deb-src|deb-src[[:space:]])' "${lists[@]}"; then return 0; fi
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
        sed -n '/^Types: deb$/,/^$/p' /etc/apt/sources.list.d/debian.sources \
            | sed 's/^Types: deb$/Types: deb-src/' | "${sudo[@]}" tee /etc/apt/sources.list.d/qingshu-deb-src.sources >/dev/null
    fi
    if [ -f /etc/apt/sources.list ]; then
        sed -n 's/^deb\([[:space:]]\)/deb-src\1/p' /etc/apt/sources.list \
            | "${sudo[@]}" tee /etc/apt/sources.list.d/qingshu-deb-src.list >/dev/null
    fi
    "${sudo[@]}" apt-get update -qq
}

# fetch_source PACKAGE: unpacks Debian's source of PACKAGE under $cache/src, prints its folder.
fetch_source() {
    local pkg=$1 version dir
    version=$(apt-cache showsrc "$pkg" 2>/dev/null | sed -n 's/^Version: //p' | sort -V | tail -n1)
    if [ -z "$version" ]; then ensure_deb_src; version=$(apt-cache showsrc "$pkg" | sed -n 's/^Version: //p' | sort -V | tail -n1); fi
    dir="$cache/src/$pkg-$version"
    if [ ! -f "$dir/.unpacked" ]; then
        rm -rf "$dir.tmp"; mkdir -p "$dir.tmp"
        (cd "$dir.tmp" && apt-get source -qq "$pkg=$version" >&2)
        rm -rf "$dir"; mv "$(find "$dir.tmp" -mindepth 1 -maxdepth 1 -type d | head -n1)" "$dir"
        rm -rf "$dir.tmp"; touch "$dir/.unpacked"
    fi
    echo "$dir"
}
ensure_deb_src

toolchain="$root/cmake/mingw-w64.cmake"
qtOptions=(-DBUILD_SHARED_LIBS=OFF -DCMAKE_BUILD_TYPE=Release -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_TESTS=OFF -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_png=OFF
    -DFEATURE_system_jpeg=OFF -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_system_doubleconversion=OFF -DFEATURE_system_libb2=OFF -DFEATURE_system_md4c=OFF
    -DFEATURE_tabletevent=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_xml=OFF
    -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_network=OFF -DFEATURE_openssl=OFF
    -DFEATURE_icu=OFF)
curlOptions=(-DBUILD_SHARED_LIBS=OFF -DCMAKE_BUILD_TYPE=Release -DBUILD_CURL_EXE=OFF -DBUILD_TESTING=OFF
    -DHTTP_ONLY=ON -DCURL_USE_SCHANNEL=ON -DCURL_USE_OPENSSL=OFF -DCURL_ZLIB=OFF -DUSE_LIBIDN2=OFF
    -DCURL_USE_LIBSSH2=OFF -DCURL_BROTLI=OFF -DCURL_ZSTD=OFF -DUSE_NGHTTP2=OFF -DENABLE_THREADED_RESOLVER=ON
    -DCURL_DISABLE_COOKIES=ON -DCURL_DISABLE_NTLM=ON -DENABLE_UNIX_SOCKETS=OFF)

compiler=$(x86_64-w64-mingw32-g++-posix --version | head -n1)
key() { printf '%s\n' "$@" "$compiler" "$(sha256sum "$toolchain" | cut -c1-64)" | sha256sum | cut -c1-12; }

# build_once SOURCE PREFIX OPTIONS...: configures, builds and installs SOURCE into PREFIX with
# the toolchain file, unless PREFIX already holds a finished build. The build folder is keyed
# like PREFIX, so a build that was interrupted goes on from where it stopped.
build_once() {
    local source=$1 prefix=$2
    shift 2
    [ -f "$prefix/.built" ] && return
    echo "Building $(basename "$source") for Windows into $prefix" >&2
    rm -rf "$prefix"
    [ -f "$prefix.build/build.ninja" ] || { rm -rf "$prefix.build"; cmake -G Ninja -S "$source" -B "$prefix.build" \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$prefix" "$@" >&2; }
    cmake --build "$prefix.build" >&2
    cmake --install "$prefix.build" >&2
    rm -rf "$prefix.build"
    touch "$prefix/.built"
}

qtSrc=$(fetch_source qt6-base)
qtPrefix="$cache/qt6-static-$(basename "$qtSrc" | sed 's/^qt6-base-//')-$(key "${qtOptions[@]}")"
build_once "$qtSrc" "$qtPrefix" "${qtOptions[@]}" # about 1,100 steps

curlSrc=$(fetch_source curl)
curlPrefix="$cache/curl-static-$(basename "$curlSrc" | sed 's/^curl-//')-$(key "${curlOptions[@]}")"
build_once "$curlSrc" "$curlPrefix" "${curlOptions[@]}"

# A 64-bit Wine prefix of our own for running what was built (Debian's wine64 keeps its
# programs in /usr/lib/wine).
winePrefix="$cache/wine64"
if [ ! -f "$winePrefix/system.reg" ]; then
    WINEPREFIX="$winePrefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" \
        /usr/lib/wine/wine64 wineboot --init >&2 2>/dev/null || true
    WINEPREFIX="$winePrefix" /usr/lib/wine/wineserver -w || true
fi
[ -f "$winePrefix/system.reg" ] || { echo "windows-toolchain: no Wine prefix in $winePrefix" >&2; exit 1; }

printf 'QT_PREFIX=%q\nCURL_PREFIX=%q\nWINEPREFIX=%q\n' "$qtPrefix" "$curlPrefix" "$winePrefix"
