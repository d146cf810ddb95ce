// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Needs pasted from a spreadsheet: one line each, "name<TAB>hosts" or
// "name<TAB>hosts<TAB>note". Blank lines are passed over, empty cells after the third too; a
// first line whose hosts cell holds no digit is a header and is skipped. A cell a spreadsheet
// quoted ("a ""b""") is unquoted, and the apostrophe the copy puts before =, +, - or @ is
// taken off again. Every line must be a valid need, or nothing is taken.

#include "ui/planner/needsmodel.h"

#include <QString>

#include <vector>

// The most characters a paste is read from.
inline constexpr qsizetype MaxPasteCharacters = 16 * 1024 * 1024;

struct PastedNeeds {
    std::vector<NeedEntry> entries;
    // Why nothing is taken; empty when the entries are the paste.
    QString refusal;
};

// The needs in text, at most room of them.
PastedNeeds readPastedNeeds(const QString &text, std::size_t room);
