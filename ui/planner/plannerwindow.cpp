// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/planner/plannerwindow.h"

#include "ui_plannerwindow.h"

#include "report/hostplanfiles.h"
#include "resources/texts.h"
#include "ui/kit/boundedtext.h"
#include "ui/kit/desktop.h"
#include "ui/kit/windowframe.h"
#include "ui/planner/needmessages.h"
#include "ui/planner/needspaste.h"
#include "ui/planner/plancheck.h"
#include "ui/steps/stepspages.h"
#include "ui/steps/stepswindow.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QStyledItemDelegate>

#include <algorithm>
#include <iterator>
#include <set>

namespace {

// The base box holds a network with a mask and blanks to spare.
constexpr int BaseLength = 64;
// A hosts cell holds any number a base can take, with room for leading zeros.
constexpr int HostsLength = 16;
// Fixed height in pixels of every row in both tables; setUpTable turns off row resizing, so long
// cell text never makes a row taller.
constexpr int RowHeight = 22;

// Edits a cell in a box that holds at most the longest text of its column; a longer paste is
// cut and the user told.
class NeedsDelegate final : public QStyledItemDelegate {
public:
    // tooLong receives the limit of the box whose text was cut; each editor gets its own copy of
    // it through the lambda in createEditor.
    NeedsDelegate(std::function<void(int)> tooLong, QObject *parent)
        : QStyledItemDelegate(parent)
        , m_tooLong(std::move(tooLong))
    {
    }

    // Picks the limit by column: the name column takes MaxNeedNameLength, the hosts column
    // HostsLength, and every other column MaxNeedNoteLength; an editor that is not a QLineEdit is
    // returned with no limit.
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto *box = qobject_cast<QLineEdit *>(editor)) {
            // For example, editing a hosts cell gives a box of 16 characters, and cutting a paste
            // there calls tooLong(16).
            const int length = index.column() == NeedsModel::NameColumn ? int(arith::MaxNeedNameLength)
                : index.column() == NeedsModel::HostsColumn             ? HostsLength
                                                                        : int(arith::MaxNeedNoteLength);
            // The callback and the length are captured by value, so the box keeps its own copies.
            BoundedText::bound(box, length, [tooLong = m_tooLong, length] { tooLong(length); });
        }
        return editor;
    }

private:
    std::function<void(int)> m_tooLong;
};

// Setup shared by the needs and result tables: fixed row height, no wrapping, and the last column
// stretched to the table's width.
void setUpTable(QTableView *table, QAbstractItemModel *model)
{
    table->setModel(model);
    table->setWordWrap(false);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setDefaultSectionSize(RowHeight);
    table->horizontalHeader()->setHighlightSections(false);
    table->horizontalHeader()->setStretchLastSection(true);
}

} // namespace

// setupUi must run first, because every later step reaches widgets through ui; clearResult then
// empties the result box and totals label before the window is first shown.
PlannerWindow::PlannerWindow(Desktop &desktop, QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::frmPlanner>())
    , m_desktop(desktop)
{
    ui->setupUi(this);
    setUpWindow(this, { Qt::Window, Qt::WindowMinimizeButtonHint });
    setUpTables();
    setUpActions();
    connectInputs();
    clearResult();
    updateTitle();
    ui->BaseText->setFocus();
}

PlannerWindow::~PlannerWindow()
{
    // An editor still open goes before the tables do.
    ui->NeedsTable->reset();
}

// Only the editor on the current cell is written back, straight into m_needs through the table's
// own delegate.
void PlannerWindow::commitEdit()
{
    // Also when the window is not the active one (the main window closing it), where a
    // change of focus would not reach the editor.
    const QModelIndex current = ui->NeedsTable->currentIndex();
    // When no editor is open on the current cell, nothing is written.
    if (QWidget *editor = ui->NeedsTable->indexWidget(current))
        ui->NeedsTable->itemDelegate()->setModelData(editor, &m_needs, current);
}

void PlannerWindow::setUpTables()
{
    setUpTable(ui->NeedsTable, &m_needs);
    // Any key press starts editing the current cell, as in a spreadsheet; a single click only
    // selects it.
    ui->NeedsTable->setEditTriggers(
        QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    // The delegate is parented to the window, so Qt deletes it; its callback shows the cut length
    // in a hint box titled like informHint's.
    ui->NeedsTable->setItemDelegate(new NeedsDelegate(
        [this](int length) {
            m_desktop.inform(this, MessageIcon::Exclamation, Texts::Planner::HintTitle.toString(),
                Texts::Input::TooLong.toString().arg(length));
        },
        this));
    // The note column is left out here because, as the last column, it stretches.
    ui->NeedsTable->setColumnWidth(NeedsModel::NameColumn, 260);
    ui->NeedsTable->setColumnWidth(NeedsModel::HostsColumn, 80);

    // The result table is read-only, selects whole rows and has no row numbers.
    setUpTable(ui->ResultTable, &m_results);
    ui->ResultTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui->ResultTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui->ResultTable->verticalHeader()->hide();
    // Nine widths for columns 0 to 8; the tenth, the note column, stretches through setUpTable.
    const int widths[] = { 96, 70, 70, 112, 102, 98, 98, 98, 70 };
    // The loop bound follows the array, so adding a width needs no other change.
    for (int column = 0; column < int(std::size(widths)); ++column)
        ui->ResultTable->setColumnWidth(column, widths[column]);
}

// An action of a table's context menu whose shortcut works while the table has the focus.
QAction *PlannerWindow::addTableAction(QWidget *table, QStringView text, const QKeySequence &shortcut)
{
    // The table owns the action, so the action is deleted with the table; an empty shortcut leaves
    // it reachable only from the menu.
    auto *action = new QAction(text.toString(), table);
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WidgetShortcut);
    table->addAction(action);
    return action;
}

void PlannerWindow::setUpActions()
{
    namespace T = Texts::Planner;
    QTableView *needs = ui->NeedsTable;
    // With ActionsContextMenu, a right click lists the table's actions in the order they are added
    // below.
    needs->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(
        addTableAction(needs, T::AddRow.toString(), Qt::Key_Insert), &QAction::triggered, this, &PlannerWindow::addRow);
    connect(addTableAction(needs, T::RemoveRows.toString(), Qt::Key_Delete), &QAction::triggered, this,
        &PlannerWindow::removeRows);
    // Ctrl+Up and Ctrl+Down move the chosen rows by one place, through the same moveRows as the Up
    // and Down buttons.
    connect(addTableAction(needs, T::MoveUp.toString(), Qt::CTRL | Qt::Key_Up), &QAction::triggered, this,
        [this] { moveRows(-1); });
    connect(addTableAction(needs, T::MoveDown.toString(), Qt::CTRL | Qt::Key_Down), &QAction::triggered, this,
        [this] { moveRows(1); });
    connect(addTableAction(needs, T::Paste.toString(), QKeySequence::Paste), &QAction::triggered, this,
        &PlannerWindow::pasteRows);

    QTableView *results = ui->ResultTable;
    results->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(addTableAction(results, T::CopyResult.toString(), QKeySequence::Copy), &QAction::triggered, this,
        &PlannerWindow::copyResult);
    // Saving a report and exporting the table have no shortcut; they are reached from this menu
    // and from their buttons.
    connect(
        addTableAction(results, T::SaveReport.toString(), {}), &QAction::triggered, this, &PlannerWindow::saveReport);
    connect(
        addTableAction(results, T::ExportTable.toString(), {}), &QAction::triggered, this, &PlannerWindow::exportTable);
    connect(addTableAction(results, T::BlockSteps.toString(), Qt::Key_F1), &QAction::triggered, this,
        &PlannerWindow::showBlockSteps);
}

// Opens the steps for the result row under the caret; F1 and the context menu both lead here.
void PlannerWindow::showBlockSteps()
{
    const int row = ui->ResultTable->currentIndex().row();
    // Returns when no result is shown, when there is no current row (row -1), or when the row lies
    // past the allocations; result rows map one to one onto allocations.
    if (!m_planned || row < 0 || std::size_t(row) >= m_planned->result.allocations.size())
        return;
    const arith::Allocation &block = m_planned->result.allocations[std::size_t(row)];
    // block.row indexes the plan's rows, which gives the need's name for the page title.
    const std::optional<StepsPage> page = hostBlockStepsPage(m_planned->result.base, block.hosts,
        m_planned->plan.pointToPointLinks, block.network, m_planned->plan.rows[block.row].name);
    // hostBlockStepsPage gives no page when it does not recognise the block as that need's block
    // in base; nothing is shown then.
    if (!page)
        return;
    // m_steps is a QPointer, so it reads null again once the steps window has been deleted;
    // otherwise the one window is reused for each block.
    if (!m_steps)
        m_steps = new StepsWindow(this);
    // The title is the page's before the window is shown, so it is announced with it.
    m_steps->showPage(*page);
    bringToFront(m_steps);
}

void PlannerWindow::connectInputs()
{
    // The base box is bounded to 64 characters; a longer paste is cut and reported as a hint.
    BoundedText::bound(
        ui->BaseText, BaseLength, [this] { informHint(Texts::Input::TooLong.toString().arg(BaseLength)); });
    // Every input change, whether base text, point-to-point box or needs table, goes through
    // inputChanged and clears the result.
    connect(ui->BaseText, &QLineEdit::textChanged, this, &PlannerWindow::inputChanged);
    // Pressing Enter in the base box plans at once.
    connect(ui->BaseText, &QLineEdit::returnPressed, this, &PlannerWindow::plan);
    connect(ui->PointToPointCheck, &QCheckBox::toggled, this, &PlannerWindow::inputChanged);
    connect(&m_needs, &NeedsModel::changed, this, &PlannerWindow::inputChanged);

    connect(ui->AddButton, &QPushButton::clicked, this, &PlannerWindow::addRow);
    connect(ui->RemoveButton, &QPushButton::clicked, this, &PlannerWindow::removeRows);
    connect(ui->UpButton, &QPushButton::clicked, this, [this] { moveRows(-1); });
    connect(ui->DownButton, &QPushButton::clicked, this, [this] { moveRows(1); });
    connect(ui->PasteButton, &QPushButton::clicked, this, &PlannerWindow::pasteRows);
    connect(ui->PlanButton, &QPushButton::clicked, this, &PlannerWindow::plan);
    connect(ui->OpenButton, &QPushButton::clicked, this, &PlannerWindow::openPlan);
    connect(ui->SaveButton, &QPushButton::clicked, this, &PlannerWindow::savePlan);
    connect(ui->CopyButton, &QPushButton::clicked, this, &PlannerWindow::copyResult);
    connect(ui->ReportButton, &QPushButton::clicked, this, &PlannerWindow::saveReport);
    connect(ui->ExportButton, &QPushButton::clicked, this, &PlannerWindow::exportTable);
    // Closing goes through closeEvent, so the question about unsaved changes also applies to this
    // button.
    connect(ui->CloseButton, &QPushButton::clicked, this, &QWidget::close);
}

// setText emits textChanged synchronously, so inputChanged runs while m_filling is set: the result
// is cleared but the plan is not marked modified.
void PlannerWindow::setBase(const QString &text)
{
    m_filling = true;
    ui->BaseText->setText(text);
    m_filling = false;
}

// The result is cleared even while the program fills the input; only the modified mark depends on
// m_filling.
void PlannerWindow::inputChanged()
{
    clearResult();
    if (!m_filling)
        setModified(true);
}

// The model must drop its pointers before m_planned is freed; reversing these two lines would
// leave the view reading freed plan and result.
void PlannerWindow::clearResult()
{
    m_results.clear();
    m_planned.reset();
    ui->UnusedText->clear();
    ui->TotalsLabel->clear();
}

void PlannerWindow::showResult(planfile::PlanDocument plan, arith::HostPlan result)
{
    // The plan and result live on the heap in m_planned, so the pointers handed to the model stay
    // valid until the next clearResult.
    m_planned = std::make_unique<Planned>(Planned { std::move(plan), std::move(result) });
    m_results.setResult(&m_planned->plan, &m_planned->result);
    ui->ResultTable->scrollToTop();
    const arith::HostPlan &shown = m_planned->result;
    QStringList blocks;
    for (const arith::Network &block : shown.unused)
        blocks.append(QString::fromStdString(block.text()));
    // Unused blocks are listed in result order and joined by ", "; with none, the NoUnusedSpace
    // text is shown instead.
    ui->UnusedText->setText(blocks.isEmpty() ? Texts::Planner::NoUnusedSpace.toString() : blocks.join(u", "));
    // Putting the cursor at 0 makes a long list show from its first block.
    ui->UnusedText->setCursorPosition(0);
    // The totals are used addresses, unused addresses and the share that report::usedShare works
    // out.
    ui->TotalsLabel->setText(Texts::Planner::Totals.toString().arg(QString::number(qulonglong(shown.usedAddresses)),
        QString::number(qulonglong(shown.unusedAddresses())), report::usedShare(shown)));
}

const planfile::PlanDocument *PlannerWindow::plannedDocument() const
{
    // Null whenever no result is shown, which is the case after any input change.
    return m_planned ? &m_planned->plan : nullptr;
}

const arith::HostPlan *PlannerWindow::plannedResult() const
{
    return m_planned ? &m_planned->result : nullptr;
}

// Checks the input once; when the check offers another base, the user is asked, and on yes the
// base text is replaced and the check is run again on it.
std::optional<planfile::PlanDocument> PlannerWindow::checkedPlan()
{
    PlanCheck check = checkPlan(ui->BaseText->text(), ui->PointToPointCheck->isChecked(), m_needs.entries());
    if (check.offeredBase) {
        if (!m_desktop.ask(this, check.message)) {
            ui->BaseText->setFocus();
            return std::nullopt;
        }
        // This setText is not wrapped in m_filling, so taking the offered base clears the result
        // and marks the plan modified like a typed change.
        ui->BaseText->setText(QString::fromStdString(check.offeredBase->text()));
        check = checkPlan(ui->BaseText->text(), ui->PointToPointCheck->isChecked(), m_needs.entries());
    }
    // On failure the message is shown and the focus goes to the fault: the base text selected, the
    // failing row's hosts cell, or the table.
    if (check.plan)
        return std::move(check.plan);
    informError(check.message);
    if (check.baseAtFault) {
        ui->BaseText->setFocus();
        ui->BaseText->selectAll();
    } else if (check.row >= 0) {
        showNeed(check.row, NeedsModel::HostsColumn);
    } else {
        ui->NeedsTable->setFocus();
    }
    return std::nullopt;
}

void PlannerWindow::plan()
{
    // The cell being typed is committed first, so planning uses what the user sees.
    commitEdit();
    // Clearing before the check means a failed check or a plan that does not fit leaves no old
    // result on show.
    clearResult();
    std::optional<planfile::PlanDocument> plan = checkedPlan();
    if (!plan)
        return;
    arith::HostPlanOutcome outcome = arith::planByHosts(plan->base, plan->hosts(), plan->options());
    // A need that does not fit is reported, and its row's hosts cell is made current.
    if (outcome.doesNotFit) {
        informError(doesNotFitMessage(*outcome.doesNotFit, *plan));
        showNeed(int(outcome.doesNotFit->row), NeedsModel::HostsColumn);
        return;
    }
    showResult(std::move(*plan), std::move(*outcome.plan));
}

// Focuses the needs table, makes the cell current and scrolls it into view.
void PlannerWindow::showNeed(int row, int column)
{
    const QModelIndex index = m_needs.index(row, column);
    ui->NeedsTable->setFocus();
    ui->NeedsTable->setCurrentIndex(index);
    ui->NeedsTable->scrollTo(index);
}

QList<int> PlannerWindow::chosenRows() const
{
    // A std::set gives ascending rows, each counted once: cells selected in rows 5, 2 and 5 give
    // rows 2 and 5.
    std::set<int> rows;
    for (const QModelIndex &index : ui->NeedsTable->selectionModel()->selectedIndexes())
        rows.insert(index.row());
    const QModelIndex current = ui->NeedsTable->currentIndex();
    if (rows.empty() && current.isValid())
        rows.insert(current.row());
    return QList<int>(rows.begin(), rows.end());
}

void PlannerWindow::selectRows(int first, int count)
{
    QTableView *table = ui->NeedsTable;
    // The caret keeps its column across a move, or column 0 when there is no current cell.
    const int column = std::max(0, table->currentIndex().column());
    table->setCurrentIndex(m_needs.index(first, column));
    // The selection spans every column of rows first to first + count - 1; with first 3 and count
    // 2 that is rows 3 and 4. ClearAndSelect drops any earlier selection.
    const QItemSelection rows(m_needs.index(first, 0), m_needs.index(first + count - 1, NeedsModel::ColumnCount - 1));
    table->selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect);
    table->scrollTo(m_needs.index(first, column));
}

// After the current row, or at the end when there is none.
int PlannerWindow::insertionRow() const
{
    const QModelIndex current = ui->NeedsTable->currentIndex();
    // For example, a current row of 4 gives 5; with no current cell the rows go after the last
    // row.
    return current.isValid() ? current.row() + 1 : m_needs.rowCount();
}

void PlannerWindow::addRow()
{
    // At MaxNeeds rows no row is added and an error is shown.
    if (m_needs.entries().size() >= arith::MaxNeeds) {
        informError(Texts::Planner::TooManyRows.toString().arg(QString::number(arith::MaxNeeds)));
        return;
    }
    const int row = insertionRow();
    // The new empty need's name cell opens for editing at once.
    m_needs.insertEntries(row, { NeedEntry {} });
    QTableView *table = ui->NeedsTable;
    table->setFocus();
    table->setCurrentIndex(m_needs.index(row, NeedsModel::NameColumn));
    table->edit(table->currentIndex());
}

void PlannerWindow::removeRows()
{
    const QList<int> rows = chosenRows();
    if (rows.isEmpty())
        return;
    // From the last run of neighbouring rows to the first, so that each run's rows stand
    // where they were found.
    int end = int(rows.size());
    while (end > 0) {
        int start = end - 1;
        while (start > 0 && rows[start - 1] == rows[start] - 1)
            --start;
        m_needs.removeEntries(rows[start], end - start);
        end = start;
    }
    // The row that moves into the first removed place is selected, or the last row when that place
    // is past the end; removing rows 2 to 4 of 5 leaves 2 rows, so row 1 is selected. An empty
    // table selects nothing.
    const int next = std::min(rows.first(), m_needs.rowCount() - 1);
    if (next >= 0)
        selectRows(next, 1);
    ui->NeedsTable->setFocus();
}

void PlannerWindow::moveRows(int by)
{
    QList<int> rows = chosenRows();
    if (rows.isEmpty())
        return;
    // Rows that do not stand together move as the current row alone.
    if (rows.back() - rows.front() + 1 != rows.size())
        rows = { ui->NeedsTable->currentIndex().row() };
    // The current row can be -1 here when a split selection has no current cell; nothing moves
    // then, nor when moveEntries returns false.
    if (rows.front() < 0 || !m_needs.moveEntries(rows.front(), int(rows.size()), by))
        return;
    // The selection follows the moved rows to their new place.
    selectRows(rows.front() + by, int(rows.size()));
}

void PlannerWindow::pasteRows()
{
    const QString text = QGuiApplication::clipboard()->text();
    // The room left under MaxNeeds is passed as the limit; a non-empty refusal means nothing is
    // inserted.
    PastedNeeds pasted = readPastedNeeds(text, arith::MaxNeeds - m_needs.entries().size());
    if (!pasted.refusal.isEmpty()) {
        informError(pasted.refusal);
        return;
    }
    const int row = insertionRow();
    // The count is read before the entries are moved out of pasted.
    const int count = int(pasted.entries.size());
    m_needs.insertEntries(row, std::move(pasted.entries));
    selectRows(row, count);
    ui->NeedsTable->setFocus();
}

void PlannerWindow::closeEvent(QCloseEvent *event)
{
    // A cell still being typed is committed first, so its change counts as unsaved before
    // m_modified is checked.
    commitEdit();
    if (m_modified && !m_desktop.ask(this, Texts::Planner::CloseUnsaved.toString())) {
        // Ignoring the event keeps the window open.
        event->ignore();
        return;
    }
    event->accept();
}

// Errors and hints both use the exclamation icon; only the title tells them apart.
void PlannerWindow::informError(const QString &text)
{
    m_desktop.inform(this, MessageIcon::Exclamation, Texts::Planner::ErrorTitle.toString(), text);
}

void PlannerWindow::informHint(const QString &text)
{
    m_desktop.inform(this, MessageIcon::Exclamation, Texts::Planner::HintTitle.toString(), text);
}
