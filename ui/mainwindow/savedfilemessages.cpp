// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/mainwindow/savedfilemessages.h"

#include "resources/texts.h"
#include "ui/kit/desktop.h"

namespace {

QString saveFailureMessage(report::SaveError error, const QString &fileName)
{
    namespace T = Texts::MainWindow;
    switch (error) {
    case report::SaveError::ReadOnlyFile:
        return T::SaveFailedReadOnly.toString().arg(fileName);
    case report::SaveError::CannotCreate:
        return T::SaveFailedCannotCreate.toString();
    case report::SaveError::CannotWrite:
        return T::SaveFailedCannotWrite.toString().arg(fileName);
    case report::SaveError::CannotWriteInPlace:
        return T::SaveFailedInPlace.toString().arg(fileName);
    case report::SaveError::DirectoryOfThatName:
        return T::SaveFailedDirectoryOfThatName.toString().arg(fileName);
    case report::SaveError::NotRegularFile:
        return T::SaveFailedNotRegularFile.toString().arg(fileName);
    case report::SaveError::ForeignLink:
        return T::SaveFailedForeignLink.toString().arg(fileName);
    case report::SaveError::DirectoryGone:
        return T::SaveFailedDirectoryGone.toString();
    }
    return T::SaveFailedCannotWrite.toString().arg(fileName);
}

} // namespace

SavedFileTexts reportTexts()
{
    namespace T = Texts::MainWindow;
    const QString fileName = Texts::Report::FileName.toString();
    return { fileName, T::OpenReportQuestion.toString().arg(fileName), T::ViewerFailed.toString().arg(fileName) };
}

SavedFileTexts tableTexts(std::int64_t subnets)
{
    namespace T = Texts::MainWindow;
    constexpr std::int64_t SheetRows = 1048576;
    const std::int64_t rows = subnets + 1;
    const QString fileName = Texts::Table::FileName.toString();
    const QString question = rows <= SheetRows ? T::OpenTableQuestion.toString().arg(fileName)
                                               : T::OpenLongTableQuestion.toString().arg(fileName, QString::number(rows));
    return { fileName, question, T::TableViewerFailed.toString().arg(fileName) };
}

void offerSavedFile(Desktop &desktop, QWidget *parent, std::optional<report::SaveError> error,
    const SavedFileTexts &texts, const std::function<bool()> &open)
{
    const QString title = Texts::MainWindow::ErrorTitle.toString();
    if (error)
        desktop.inform(parent, MessageIcon::Exclamation, title, saveFailureMessage(*error, texts.fileName));
    else if (desktop.ask(parent, texts.openQuestion) && !open())
        desktop.inform(parent, MessageIcon::Exclamation, title, texts.viewerFailed);
}
