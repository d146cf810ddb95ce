// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the main window says after saving the report or the table: the failure's true cause,
// or the question whether to open the file.

#include "report/savefile.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

class Desktop;
class QWidget;

// The name of one of the files saved in the working directory and what is said of it, in the
// language of the interface.
struct SavedFileTexts {
    QString fileName;
    QString openQuestion;
    QString viewerFailed;
};

// The report's.
SavedFileTexts reportTexts();
// The table's, with that many subnets: spreadsheets show 1,048,576 rows, the header row among
// them, and drop the rest unasked, so the question about a longer table says so.
SavedFileTexts tableTexts(std::int64_t subnets);

// After a save: the failure's message, or the question whether to open the file, which
// open then opens.
void offerSavedFile(Desktop &desktop, QWidget *parent, std::optional<report::SaveError> error,
    const SavedFileTexts &texts, const std::function<bool()> &open);
