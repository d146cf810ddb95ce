// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the main window says after saving the report or the table: the failure's true cause,
// or the question whether to open the file.

#include "report/savefile.h"

#include <QString>
#include <QStringView>

#include <cstdint>
#include <functional>
#include <optional>

class Desktop;
class QWidget;

// The messages of saving one of the files in the working directory.
struct SavedFileTexts {
    QStringView fileName;
    QStringView readOnly;
    QStringView cannotWrite;
    QStringView cannotWriteInPlace;
    QStringView openQuestion;
    QStringView viewerFailed;
};

extern const SavedFileTexts ReportTexts;
extern const SavedFileTexts TableTexts;

// The question after saving the table of that many subnets: spreadsheets show 1,048,576 rows,
// the header row among them, and drop the rest unasked, so a longer table says so.
QString tableQuestion(std::int64_t subnets);

// After a save: the failure's message, or the question whether to open the file, which
// open then opens.
void offerSavedFile(Desktop &desktop, QWidget *parent, std::optional<report::SaveError> error,
    const SavedFileTexts &texts, const std::function<bool()> &open);
