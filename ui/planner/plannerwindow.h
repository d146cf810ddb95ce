// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// 可变长子网规划: the plan by hosts. The user types the base network and a table of needs (a
// name, the hosts, a note), edited in place, added, removed, moved and pasted from a
// spreadsheet; 规划 checks them and shows each need's subnet, the unused blocks and the
// totals, or says which row fails and why. Any change to the input clears the result, so a
// result shown is always the plan of what is shown beside it. The plan is copied, saved as a
// report or a table, and kept in a plan file; closing with unsaved changes asks first.

#include "arith/hostplan.h"
#include "planfile/plandocument.h"
#include "report/savefile.h"
#include "ui/planner/needsmodel.h"
#include "ui/planner/resultmodel.h"

#include <QPointer>
#include <QStringView>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class Desktop;
class StepsWindow;
class QAction;

namespace Ui {
class frmPlanner;
}

class PlannerWindow : public QWidget {
    Q_OBJECT
public:
    explicit PlannerWindow(Desktop &desktop, QWidget *parent = nullptr);
    ~PlannerWindow() override;

    // The base network as the window opens with it: not a change to be saved.
    void setBase(const QString &text);
    // Opens the plan file at path, after asking when the plan has unsaved changes, and plans
    // it; false when it was not opened (the plan shown stays as it was).
    bool openPlanFile(const QString &path);
    // 规划.
    void plan();

    // The plan shown, when there is one.
    const planfile::PlanDocument *plannedDocument() const;
    const arith::HostPlan *plannedResult() const;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void setUpTables();
    QAction *addTableAction(QWidget *table, QStringView text, const QKeySequence &shortcut);
    void setUpActions();
    void connectInputs();

    // A cell being edited takes what was typed so far, as when the focus leaves it.
    void commitEdit();
    // The user changed the input: the result goes, the plan needs saving.
    void inputChanged();
    void clearResult();
    void showResult(planfile::PlanDocument plan, arith::HostPlan result);
    // The checked plan, after the question about host bits; none after a message.
    std::optional<planfile::PlanDocument> checkedPlan();
    void showNeed(int row, int column);

    // The rows of the needs table.
    void addRow();
    void removeRows();
    void moveRows(int by);
    void pasteRows();
    // The rows with a selected cell, ascending; the current row when none is selected.
    QList<int> chosenRows() const;
    void selectRows(int first, int count);
    int insertionRow() const;

    // Files and the clipboard (plannerfiles.cpp).
    void copyResult();
    void saveReport();
    void exportTable();
    // 计算过程 for the block in the result table's current row.
    void showBlockSteps();
    bool savePlan();
    void openPlan();
    bool loadPlanFile(const QString &path);
    void loadPlan(const planfile::PlanDocument &plan, const QString &path);
    QString suggestedPath(QStringView fileName, QStringView suffix) const;
    void offerSavedFile(std::optional<report::SaveError> error, const QString &path, QStringView question,
        const std::function<bool()> &open);
    void setFilePath(const QString &path);
    // Unsaved changes are shown by a * before the title.
    void setModified(bool modified);
    void updateTitle();

    void informError(const QString &text);
    void informHint(const QString &text);

    struct Planned {
        planfile::PlanDocument plan;
        arith::HostPlan result;
    };

    std::unique_ptr<Ui::frmPlanner> ui;
    Desktop &m_desktop;
    NeedsModel m_needs;
    ResultModel m_results;
    std::unique_ptr<Planned> m_planned;
    QPointer<StepsWindow> m_steps;
    QString m_filePath;
    bool m_modified = false;
    // Set while the program itself fills the input, which is no change of the user's.
    bool m_filling = false;
};
