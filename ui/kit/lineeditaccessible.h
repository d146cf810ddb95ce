// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What screen readers see of every QLineEdit: an editable or read-only single-line text
// whose characters, words, sentences and lines are found by TextBoundaries, so that no
// query of a reader can freeze the program. Installed once at start, before any window.
void installLineEditAccessibility();
