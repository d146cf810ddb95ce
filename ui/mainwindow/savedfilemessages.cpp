// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/mainwindow/savedfilemessages.h"

#include "resources/texts.h"
#include "ui/kit/desktop.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace T = Texts::MainWindow;
using report::SaveError;

namespace {

// The rows a spreadsheet shows, the header row among them; tableQuestion compares the subnets plus
// one header row with it.
constexpr std::int64_t SheetRows = 1048576;

// The failures told alike wherever the file is; name is the file's name or its path.
std::optional<QString> causeAnywhere(SaveError error, const QString &name)
{
    // Returns the text for the failures worded the same in the working directory and in a chosen
    // folder, and nullopt for every other error, so each caller goes on to its own switch;
    // NoFreeEntries and DiskFull name no file.
    switch (error) {
    case SaveError::FileInUse:
        return T::SaveFailedInUse.toString().arg(name);
    case SaveError::FileTooLarge:
        return T::SaveFailedTooLarge.toString().arg(name);
    case SaveError::OthersFile:
        return T::SaveFailedOthersFile.toString().arg(name);
    case SaveError::OutOfMemory:
        return T::SaveFailedOutOfMemory.toString().arg(name);
    case SaveError::NoFreeEntries:
        return T::SaveFailedNoFreeEntries.toString();
    case SaveError::DiskFull:
        return T::SaveFailedDiskFull.toString();
    default:
        return std::nullopt;
    }
}

// A failure in the working directory.
QString failureHere(SaveError error, const SavedFileTexts &texts)
{
    const QString &name = texts.fileName;
    // The shared causes are tried first, so the switch below words only the failures that differ
    // by place.
    if (const std::optional<QString> cause = causeAnywhere(error, name))
        return *cause;
    switch (error) {
    case SaveError::ReadOnlyFile:
        return T::SaveFailedReadOnly.toString().arg(name);
    case SaveError::CannotCreate:
        return T::SaveFailedCannotCreate.toString();
    case SaveError::CannotWriteInPlace:
        return T::SaveFailedInPlace.toString().arg(name);
    case SaveError::DirectoryOfThatName:
        return T::SaveFailedDirectoryOfThatName.toString().arg(name);
    case SaveError::NotRegularFile:
        return T::SaveFailedNotRegularFile.toString().arg(name);
    case SaveError::ForeignLink:
        return T::SaveFailedForeignLink.toString().arg(name);
    case SaveError::DirectoryGone:
        return T::SaveFailedDirectoryGone.toString();
    // CannotWrite and any error not listed above get the plain cannot-write text.
    default:
        return T::SaveFailedCannotWrite.toString().arg(name);
    }
}

// A failure in the chosen folder; path as the system shows it.
QString failureElsewhere(SaveError error, const QString &path)
{
    // Same order as failureHere, but the texts name the full path, which the caller has already
    // turned into native separators.
    if (const std::optional<QString> cause = causeAnywhere(error, path))
        return *cause;
    switch (error) {
    case SaveError::ReadOnlyFile:
        return T::ElsewhereFailedReadOnly.toString().arg(path);
    case SaveError::CannotCreate:
        return T::ElsewhereFailedCannotCreate.toString();
    case SaveError::CannotWriteInPlace:
        return T::ElsewhereFailedInPlace.toString().arg(path);
    case SaveError::DirectoryOfThatName:
        return T::ElsewhereFailedDirectoryOfThatName.toString().arg(path);
    case SaveError::NotRegularFile:
        return T::ElsewhereFailedNotRegularFile.toString().arg(path);
    case SaveError::ForeignLink:
        return T::ElsewhereFailedForeignLink.toString().arg(path);
    case SaveError::DirectoryGone:
        return T::ElsewhereFailedDirectoryGone.toString();
    default:
        return T::ElsewhereFailedCannotWrite.toString().arg(path);
    }
}

void tellFailure(Desktop &desktop, QWidget *parent, const QString &message)
{
    desktop.inform(parent, MessageIcon::Exclamation, T::ErrorTitle.toString(), message);
}

void offerToOpen(Desktop &desktop, QWidget *parent, const SavedFile &file, const QString &question, const QString &path)
{
    // The file is opened only when the user answers yes, and viewerFailed is shown only when open
    // returns false.
    if (desktop.ask(parent, question) && !file.open(path))
        tellFailure(desktop, parent, file.texts.viewerFailed);
}

void saveElsewhere(Desktop &desktop, QWidget *parent, const SavedFile &file)
{
    const QString &name = file.texts.fileName;
    const MessageRequest offer { MessageIcon::Exclamation, T::ErrorTitle.toString(),
        T::SaveElsewhereQuestion.toString().arg(name), MessageButtons::YesNo };
    // A no here ends the save quietly: the working directory's refusal was the question itself.
    if (!desktop.showMessage(parent, offer))
        return;
    // writableLocation can return an empty string, in which case the dialog starts in the home
    // folder instead.
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty())
        documents = QDir::homePath();
    // The dialog starts at name inside that folder, with the suffix taken from name; for
    // "report.txt" that is "txt".
    const QString path = desktop.chooseFileToSave(parent,
        { T::SaveElsewhereTitle.toString(), file.texts.filter, QDir(documents).filePath(name),
            QFileInfo(name).suffix() });
    // An empty path means the dialog was cancelled.
    if (path.isEmpty())
        return;
    // Native separators are used only in what the user reads; save and open get the path as the
    // dialog returned it.
    const QString shown = QDir::toNativeSeparators(path);
    // A CannotCreate here is reported like any other failure, so the user is asked for another
    // place only once.
    if (const std::optional<SaveError> error = file.save(path))
        tellFailure(desktop, parent, failureElsewhere(*error, shown));
    else
        offerToOpen(desktop, parent, file, file.question(shown), path);
}

} // namespace

SavedFileTexts reportTexts()
{
    const QString fileName = Texts::Report::FileName.toString();
    // viewerFailed is filled with the file name at once, so the caller only shows it.
    return { fileName, T::ViewerFailed.toString().arg(fileName), T::ReportFilter.toString() };
}

SavedFileTexts tableTexts()
{
    const QString fileName = Texts::Table::FileName.toString();
    return { fileName, T::TableViewerFailed.toString().arg(fileName), T::TableFilter.toString() };
}

QString reportQuestion(const QString &path)
{
    // An empty path stands for the working directory, where the report is known by its file name
    // alone.
    if (path.isEmpty())
        return T::OpenReportQuestion.toString().arg(Texts::Report::FileName.toString());
    return T::OpenReportElsewhereQuestion.toString().arg(path);
}

QString tableQuestion(std::int64_t subnets, const QString &path)
{
    // One row more for the header: 1,048,575 subnets make 1,048,576 rows and get the plain
    // question, while 1,048,576 subnets make 1,048,577 rows and get the long-table question with
    // that count.
    const std::int64_t rows = subnets + 1;
    const bool here = path.isEmpty();
    // The working directory is named by the file name, any other place by its path.
    const QString place = here ? Texts::Table::FileName.toString() : path;
    if (rows <= SheetRows)
        return (here ? T::OpenTableQuestion : T::OpenTableElsewhereQuestion).toString().arg(place);
    // One pass, so that a path holding "%2" stays as it is.
    return (here ? T::OpenLongTableQuestion : T::OpenLongTableElsewhereQuestion)
        .toString()
        .arg(place, QString::number(rows));
}

void saveAndOffer(Desktop &desktop, QWidget *parent, const SavedFile &file)
{
    const QString &name = file.texts.fileName;
    // The name alone is a relative path, so the file lands in the working directory.
    const std::optional<SaveError> error = file.save(name);
    // Only CannotCreate, the directory refusing new files, leads to the choice of another place; a
    // nullopt never compares equal to it.
    if (error == SaveError::CannotCreate)
        saveElsewhere(desktop, parent, file);
    else if (error)
        tellFailure(desktop, parent, failureHere(*error, file.texts));
    else
        offerToOpen(desktop, parent, file, file.question({}), QDir::current().absoluteFilePath(name));
}
