// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Saving the report or the table as the main window does it: in the working directory, or,
// when that directory refuses new files, in a folder the user chooses; then the failure's
// true cause, or the question whether to open the file.

#include "report/savefile.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

class Desktop;
class QWidget;

// The name of one of the files and what is said of it, in the language of the interface.
struct SavedFileTexts {
    QString fileName;
    QString viewerFailed;
    QString filter; // the file type in the save dialog
};

SavedFileTexts reportTexts();
SavedFileTexts tableTexts();

// The question after saving, in the working directory (an empty path) or at path.
QString reportQuestion(const QString &path);
// The same for the table of that many subnets: spreadsheets show 1,048,576 rows, the header
// row among them, and drop the rest unasked, so a longer table says so.
QString tableQuestion(std::int64_t subnets, const QString &path);

// One of the files and what saving it takes.
struct SavedFile {
    SavedFileTexts texts;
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
