// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Saving the report or the table as the main window does it: in the working directory, or,
// when that directory refuses new files, in a folder the user chooses; then the failure's
// true cause, or the question whether to open the file.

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
    QStringView filter;                // the file type in the save dialog
    QStringView openElsewhereQuestion; // %1: the path in the chosen folder
};

extern const SavedFileTexts ReportTexts;
extern const SavedFileTexts TableTexts;

// The question after saving the table of that many subnets, in the working directory or at
// path: spreadsheets show 1,048,576 rows, the header row among them, and drop the rest
// unasked, so a longer table says so.
QString tableQuestion(std::int64_t subnets);
QString tableQuestion(std::int64_t subnets, const QString &path);

// One of the files and what saving it takes.
struct SavedFile {
    const SavedFileTexts &texts;
    // Writes the file at path: its name alone in the working directory, or a chosen path.
    std::function<std::optional<report::SaveError>(const QString &path)> save;
    // The question whether to open the file saved at path; an empty path stands for the
    // working directory.
    std::function<QString(const QString &path)> question;
    // Opens the file at its absolute path; false when nothing could be started.
    std::function<bool(const QString &path)> open;
};

// Saves file in the working directory. When the directory refuses new files, the user is
// offered another place (the save dialog opens in their documents folder) and the file is
// saved there by the same rules. Then a failure's message, or the question whether to open
// the file.
void saveAndOffer(Desktop &desktop, QWidget *parent, const SavedFile &file);
