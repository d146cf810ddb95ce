// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/mainwindow/savedfilemessages.h"

#include "resources/texts.h"
#include "ui/kit/desktop.h"

const SavedFileTexts ReportTexts {
    Texts::Report::FileName,
    Texts::MainWindow::SaveFailedReadOnly,
    Texts::MainWindow::SaveFailedCannotWrite,
    Texts::MainWindow::SaveFailedInPlace,
    Texts::MainWindow::OpenReportQuestion,
    Texts::MainWindow::ViewerFailed,
};

const SavedFileTexts TableTexts {
    Texts::Table::FileName,
    Texts::MainWindow::TableFailedReadOnly,
    Texts::MainWindow::TableFailedCannotWrite,
    Texts::MainWindow::TableFailedInPlace,
    Texts::MainWindow::OpenTableQuestion,
    Texts::MainWindow::TableViewerFailed,
};

namespace {

QString saveFailureMessage(report::SaveError error, const SavedFileTexts &texts)
{
    namespace T = Texts::MainWindow;
    switch (error) {
    case report::SaveError::ReadOnlyFile:
        return texts.readOnly.toString();
    case report::SaveError::CannotCreate:
        return T::SaveFailedCannotCreate.toString();
    case report::SaveError::CannotWrite:
        return texts.cannotWrite.toString();
    case report::SaveError::CannotWriteInPlace:
        return texts.cannotWriteInPlace.toString();
    case report::SaveError::DirectoryOfThatName:
        return T::SaveFailedDirectoryOfThatName.toString().arg(texts.fileName);
    case report::SaveError::NotRegularFile:
        return T::SaveFailedNotRegularFile.toString().arg(texts.fileName);
    case report::SaveError::ForeignLink:
        return T::SaveFailedForeignLink.toString().arg(texts.fileName);
    case report::SaveError::DirectoryGone:
        return T::SaveFailedDirectoryGone.toString();
    }
    return texts.cannotWrite.toString();
}

} // namespace

QString tableQuestion(std::int64_t subnets)
{
    constexpr std::int64_t SheetRows = 1048576;
    const std::int64_t rows = subnets + 1;
    if (rows <= SheetRows)
        return Texts::MainWindow::OpenTableQuestion.toString();
    return Texts::MainWindow::OpenLongTableQuestion.toString().arg(rows);
}

void offerSavedFile(Desktop &desktop, QWidget *parent, std::optional<report::SaveError> error,
    const SavedFileTexts &texts, const std::function<bool()> &open)
{
    namespace T = Texts::MainWindow;
    if (error)
        desktop.inform(parent, MessageIcon::Exclamation, T::ErrorTitle, saveFailureMessage(*error, texts));
    else if (desktop.ask(parent, texts.openQuestion) && !open())
        desktop.inform(parent, MessageIcon::Exclamation, T::ErrorTitle, texts.viewerFailed);
}

