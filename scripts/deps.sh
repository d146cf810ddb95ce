#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that building, running and testing need, and only those missing.
# usage: scripts/deps.sh run|test|package|bench
set -euo pipefail

packages=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev libxcb1-dev fonts-noto-cjk)
# The build's check of the layers' includes (scripts/check-layers.py).
packages+=(python3)
# Qt's own texts (message-box buttons, the text boxes' menu) in Chinese.
packages+=(qt6-translations-l10n)
# The program's translations: lrelease and lupdate, and Qt's CMake functions for them.
packages+=(qt6-l10n-tools qt6-tools-dev)
# The update check's transfer.
packages+=(libcurl4-openssl-dev)
case "${1:-run}" in
    run) packages+=(qt6-qpa-plugins) ;;
    test) packages+=(dpkg-dev file desktop-file-utils shared-mime-info appstream xvfb xauth x11-utils openbox zlib1g-dev)
        # The accessibility bus and a listener on it, as a screen reader has.
        packages+=(at-spi2-core dbus-x11 dbus-bin python3-pyatspi)
        # The package's check: Debian's policy checker, the hardening check, the manual page.
        packages+=(lintian devscripts man-db)
        # clang-tidy's bug-finding checks and the sources' layout (.clang-format).
        packages+=(clang-tidy clang-format)
        # The benchmarks are compiled (not run) with the release build.
        packages+=(libxcb-damage0-dev) ;;
    package) packages+=(dpkg-dev file gzip binutils) ;;
    # The start is timed on a private X display, watched through its DAMAGE extension.
    bench) packages+=(time xvfb xauth libxcb-damage0-dev) ;;
    *) echo "usage: $0 run|test|package|bench" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    [ "$status" = "install ok installed" ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
