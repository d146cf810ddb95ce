#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Windows program under Wine in the project's own 64-bit prefix, quietly, with the
# Chinese ANSI code page (936): CTest's emulator for the Windows build's tests.
# usage: scripts/wine-run.sh PROGRAM.exe [ARGUMENTS...]
set -euo pipefail
export WINEPREFIX="${WINEPREFIX:-${QINGSHU_CACHE:-$HOME/.cache/qingshu}/wine64}"
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
export LANG="${QINGSHU_WINE_LANG:-zh_CN.UTF-8}" LC_ALL="${QINGSHU_WINE_LANG:-zh_CN.UTF-8}"
exec /usr/lib/wine/wine64 "$@"
