# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the test scripts: the tests run headless, and the sanitizers stop at the first
# fault, leaks included (apart from those in tests/lsan.supp). Each setting already in the
# environment is kept.
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$PWD/tests/lsan.supp:print_suppressions=0}"
