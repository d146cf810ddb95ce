#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Windows program under Wine as Windows starts it: in the project's own 64-bit prefix,
# quietly, with the Chinese ANSI code page (936); CTest's emulator for the Windows build's tests.
# Wine hands the Linux environment to the Windows side, which a real Windows never gives a
# program, so the program is started through scripts/as-windows.c (built here once with
# MinGW): it keeps only the variables Windows sets for the user, Wine's own and the tests'
# QINGSHU_* settings. On the Linux side Wine gets only what it needs itself: the prefix, the
# locale that makes the code page, DISPLAY for its X11 driver, HOME, USER and PATH; and Wine
# makes no Linux menu entries or file types of the shortcuts and types an installer registers.
# usage: scripts/wine-run.sh [--shell] [--window TITLE] [--timeout SECONDS] PROGRAM.exe [ARGUMENTS...]
#        scripts/wine-run.sh [--window TITLE] [--timeout SECONDS] --line "COMMAND LINE"
# (the options are as-windows.exe's, see scripts/as-windows.c)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cache="${QINGSHU_CACHE:-$HOME/.cache/qingshu}"
prefix="${WINEPREFIX:-$cache/wine64}"
lang="${QINGSHU_WINE_LANG:-zh_CN.UTF-8}"

# The starter, built once for each version of its source; another user (a standard user's run)
# names a copy it may read with QINGSHU_AS_WINDOWS.
starter="${QINGSHU_AS_WINDOWS:-}"
if [ -z "$starter" ]; then
    source="$here/as-windows.c"
    starter="$cache/as-windows-$(sha256sum "$source" | cut -c1-16).exe"
    if [ ! -f "$starter" ]; then
        mkdir -p "$cache"
        temporary=$(mktemp "$cache/as-windows.XXXXXX")
        x86_64-w64-mingw32-gcc-posix -municode -std=c11 -O2 -Wall -Wextra -Werror -s -o "$temporary" "$source" \
            -luserenv -lole32 -luuid -lshell32
        mv -f "$temporary" "$starter"
    fi
fi

environment=(HOME="$HOME" USER="${USER:-$(id -un)}" PATH="$PATH" WINEPREFIX="$prefix"
    WINEDEBUG="${WINEDEBUG:--all}" WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=;winemenubuilder.exe=d}"
    LANG="$lang" LC_ALL="$lang")
[ -z "${DISPLAY:-}" ] || environment+=(DISPLAY="$DISPLAY")
while IFS='=' read -r -d '' name value; do
    case $name in QINGSHU_AS_WINDOWS | QINGSHU_WINE_LANG | QINGSHU_CACHE) ;; QINGSHU_*) environment+=("$name=$value") ;; esac
done < <(env -0)
exec env -i "${environment[@]}" /usr/lib/wine/wine64 "$starter" "$@"
