// SPDX-License-Identifier: GPL-3.0-or-later
// The planner's files and clipboard: the copy, the report, the table, and the plan file,
// saved the safe way and read within its bounds; and the window's title, which names the
// plan file and shows unsaved changes.

#include "ui/planner/plannerwindow.h"

#include "ui_plannerwindow.h"

#include "planfile/planfile.h"
#include "report/hostplanfiles.h"
#include "resources/texts.h"
#include "ui/kit/desktop.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

namespace {

namespace T = Texts::Planner;

// Relative paths are made absolute and shown with native separators, so messages always give the
// full location.
QString shownPath(const QString &path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

// The planner's own texts word the place-bound failures, the main window's texts the causes shared
// by any place.
QString saveFailureMessage(report::SaveError error, const QString &path)
{
    const QString file = shownPath(path);
    switch (error) {
    case report::SaveError::ReadOnlyFile:
        return T::SaveFailedReadOnly.toString().arg(file);
    case report::SaveError::CannotCreate:
        return T::SaveFailedCannotCreate.toString().arg(file);
    case report::SaveError::CannotWrite:
        return T::SaveFailedCannotWrite.toString().arg(file);
    case report::SaveError::CannotWriteInPlace:
        return T::SaveFailedInPlace.toString().arg(file);
    case report::SaveError::DirectoryOfThatName:
        return T::SaveFailedDirectoryOfThatName.toString().arg(file);
    case report::SaveError::NotRegularFile:
        return T::SaveFailedNotRegularFile.toString().arg(file);
    case report::SaveError::ForeignLink:
        return T::SaveFailedForeignLink.toString().arg(file);
    case report::SaveError::DirectoryGone:
        return T::SaveFailedDirectoryGone.toString().arg(file);
    case report::SaveError::FileInUse:
        return Texts::MainWindow::SaveFailedInUse.toString().arg(file);
    case report::SaveError::FileTooLarge:
        return Texts::MainWindow::SaveFailedTooLarge.toString().arg(file);
    case report::SaveError::OthersFile:
        return Texts::MainWindow::SaveFailedOthersFile.toString().arg(file);
    case report::SaveError::OutOfMemory:
        return Texts::MainWindow::SaveFailedOutOfMemory.toString().arg(file);
    case report::SaveError::NoFreeEntries:
        return Texts::MainWindow::SaveFailedNoFreeEntries.toString();
    case report::SaveError::DiskFull:
        return Texts::MainWindow::SaveFailedDiskFull.toString();
    }
    // Reached only for an error value not listed above.
    return T::SaveFailedCannotWrite.toString().arg(file);
}

QString readFailureMessage(const planfile::ReadFailure &failure, const QString &path)
{
    using planfile::ReadError;
    const QString file = shownPath(path);
    const QString row = QString::number(failure.row);
    QString message;
    switch (failure.error) {
    case ReadError::CannotOpen:
        message = T::OpenFailedCannotOpen.toString().arg(file);
        break;
    case ReadError::NotRegularFile:
        message = T::OpenFailedNotRegularFile.toString().arg(file);
        break;
    case ReadError::TooLarge:
        message = T::OpenFailedTooLarge.toString().arg(file, QString::number(planfile::MaxFileBytes));
        break;
    case ReadError::NotPlanFile:
        message = T::OpenFailedNotPlanFile.toString().arg(file);
        break;
    case ReadError::Corrupt:
        // A line of 0 means no line is known, so the text without a line is used.
        message = failure.line > 0 ? T::OpenFailedCorrupt.toString().arg(file, QString::number(failure.line))
                                   : T::OpenFailedCorruptNoLine.toString().arg(file);
        break;
    case ReadError::Truncated:
        message = T::OpenFailedTruncated.toString().arg(file, QString::number(failure.line));
        break;
    case ReadError::NewerVersion:
        message = T::OpenFailedNewerVersion.toString().arg(
            file, QString::number(failure.version), QString::number(planfile::FormatVersion));
        break;
    case ReadError::TooManyRows:
        message = T::OpenFailedTooManyRows.toString().arg(file, QString::number(planfile::MaxRows));
        break;
    case ReadError::BadBase:
        message = T::OpenFailedBadBase.toString().arg(file);
        break;
    case ReadError::BadName:
        message = T::OpenFailedBadName.toString().arg(file, row, QString::number(arith::MaxNeedNameLength));
        break;
    case ReadError::BadNote:
        message = T::OpenFailedBadNote.toString().arg(file, row, QString::number(arith::MaxNeedNoteLength));
        break;
    case ReadError::BadHosts:
        message = T::OpenFailedBadHosts.toString().arg(file, row, QString::number(arith::MaxHostsPerNeed));
        break;
    case ReadError::MissingValue:
        // A row above 0 means a row without hosts; otherwise the missing value is outside the
        // rows.
        message = failure.row > 0 ? T::OpenFailedMissingHosts.toString().arg(file, row)
                                  : T::OpenFailedMissingValue.toString().arg(file);
        break;
    }
    // Every read failure ends by saying the current plan is kept, since loadPlan is never reached.
    return message + T::PlanKept.toString();
}

} // namespace

void PlannerWindow::copyResult()
{
    if (!m_planned) {
        informHint(T::NothingToCopy.toString());
        return;
    }
    // The clipboard gets the text built from the last plan and its result.
    QGuiApplication::clipboard()->setText(report::hostPlanClipboardText({ m_planned->plan, m_planned->result }));
    m_desktop.inform(this, MessageIcon::Exclamation, T::SuccessTitle.toString(), T::Copied.toString());
}

// Beside the plan file when there is one, else in the working directory.
QString PlannerWindow::suggestedPath(QStringView fileName, QStringView suffix) const
{
    // Without a plan file the name goes in the working directory; otherwise the plan's folder and
    // base name take the new suffix: plans/site.v2.qsplan with "csv" gives plans/site.v2.csv.
    if (m_filePath.isEmpty())
        return QDir::current().absoluteFilePath(fileName.toString());
    const QFileInfo plan(m_filePath);
    return plan.dir().absoluteFilePath(plan.completeBaseName() + u'.' + suffix.toString());
}

void PlannerWindow::offerSavedFile(std::optional<report::SaveError> error, const QString &path, QStringView question,
    const std::function<bool()> &open)
{
    // A failure is reported; on success the file is opened only on a yes, and viewerFailed shows
    // only when open returns false.
    if (error)
        informError(saveFailureMessage(*error, path));
    else if (m_desktop.ask(this, question.toString().arg(shownPath(path))) && !open())
        informError(T::ViewerFailed.toString().arg(shownPath(path)));
}

void PlannerWindow::saveReport()
{
    if (!m_planned) {
        informHint(T::NothingToSave.toString());
        return;
    }
    const QString path = m_desktop.chooseFileToSave(this,
        { T::SaveReportTitle.toString(), T::ReportFilter.toString(),
            suggestedPath(T::ReportFileName.toString(), u"txt"), QStringLiteral("txt") });
    if (path.isEmpty())
        return;
    // The lambda takes path by reference; that holds because offerSavedFile calls it before
    // returning.
    offerSavedFile(report::saveHostPlanReport(path, { m_planned->plan, m_planned->result }), path,
        T::OpenReportQuestion.toString(), [&] { return m_desktop.openTextFile(path); });
}

void PlannerWindow::exportTable()
{
    if (!m_planned) {
        informHint(T::NothingToSave.toString());
        return;
    }
    const QString path = m_desktop.chooseFileToSave(this,
        { T::ExportTableTitle.toString(), T::TableFilter.toString(), suggestedPath(T::TableFileName.toString(), u"csv"),
            QStringLiteral("csv") });
    if (path.isEmpty())
        return;
    offerSavedFile(report::saveHostPlanTable(path, { m_planned->plan, m_planned->result }), path,
        T::OpenTableQuestion.toString(), [&] { return m_desktop.openDocument(path); });
}

bool PlannerWindow::savePlan()
{
    // The cell being edited is committed first, so its text is part of the check.
    commitEdit();
    const std::optional<planfile::PlanDocument> plan = checkedPlan();
    if (!plan)
        return false;
    // The plan is rendered before the dialog, so a plan too large to save is refused before a path
    // is asked for.
    const QByteArray bytes = planfile::renderPlan(*plan);
    // The same bound readFailureMessage names when a file is too large to read.
    if (bytes.size() > planfile::MaxFileBytes) {
        informError(
            T::PlanTooLarge.toString().arg(QString::number(bytes.size()), QString::number(planfile::MaxFileBytes)));
        return false;
    }
    // A plan already saved is offered its own path again.
    const QString suggested = m_filePath.isEmpty() ? suggestedPath(T::PlanFileName.toString(), u"qsplan") : m_filePath;
    const QString path = m_desktop.chooseFileToSave(
        this, { T::SavePlanTitle.toString(), T::PlanFilter.toString(), suggested, QStringLiteral("qsplan") });
    if (path.isEmpty())
        return false;
    // The whole rendering is written through saveFile; on failure the path and modified flag stay
    // unchanged.
    if (const auto error = report::saveFile(path, [&](QIODevice &file) { return report::writeAll(file, bytes); })) {
        informError(saveFailureMessage(*error, path));
        return false;
    }
    // Only a successful save records the new path and clears the modified mark.
    setFilePath(path);
    setModified(false);
    return true;
}

void PlannerWindow::openPlan()
{
    commitEdit();
    // With unsaved changes a no keeps the window as it is.
    if (m_modified && !m_desktop.ask(this, T::OpenUnsaved.toString()))
        return;
    // The dialog starts at the current plan file, else the working directory.
    const QString suggested = m_filePath.isEmpty() ? QDir::currentPath() : m_filePath;
    const QString path = m_desktop.chooseFileToOpen(
        this, { T::OpenPlanTitle.toString(), T::PlanFilter.toString(), suggested, QString() });
    if (!path.isEmpty())
        loadPlanFile(path);
}

// Unlike openPlan this commits no edit first; false when the user declines or the file cannot be
// read.
bool PlannerWindow::openPlanFile(const QString &path)
{
    if (m_modified && !m_desktop.ask(this, T::OpenUnsaved.toString()))
        return false;
    return loadPlanFile(path);
}

bool PlannerWindow::loadPlanFile(const QString &path)
{
    const planfile::ReadResult read = planfile::readPlanFile(path);
    // When there is no plan, read.failure is taken to be set and says why.
    if (!read.plan) {
        informError(readFailureMessage(*read.failure, path));
        return false;
    }
    loadPlan(*read.plan, path);
    return true;
}

void PlannerWindow::loadPlan(const planfile::PlanDocument &plan, const QString &path)
{
    std::vector<NeedEntry> entries;
    entries.reserve(plan.rows.size());
    for (const planfile::NeedRow &row : plan.rows)
        entries.push_back({ row.name, QString::number(qulonglong(row.hosts)), row.note });
    // m_filling stays true across the base, option and needs changes and is cleared before the
    // path and unmodified state are set.
    m_filling = true;
    ui->BaseText->setText(QString::fromStdString(plan.base.text()));
    ui->PointToPointCheck->setChecked(plan.pointToPointLinks);
    m_needs.setEntries(std::move(entries));
    m_filling = false;
    setFilePath(path);
    setModified(false);
    // this-> is needed because the parameter plan hides the member function; the loaded plan is
    // planned again at once.
    this->plan();
}

void PlannerWindow::setFilePath(const QString &path)
{
    // The absolute path is kept, so the title and suggested paths do not change with the working
    // directory.
    m_filePath = QFileInfo(path).absoluteFilePath();
    updateTitle();
}

void PlannerWindow::setModified(bool modified)
{
    m_modified = modified;
    updateTitle();
}

void PlannerWindow::updateTitle()
{
    // The title names only the file, not its folder.
    const QString title = m_filePath.isEmpty() ? T::Title.toString()
                                               : T::TitleWithFile.toString().arg(QFileInfo(m_filePath).fileName());
    // Unsaved changes put a * before the title.
    setWindowTitle(m_modified ? u'*' + title : title);
}
