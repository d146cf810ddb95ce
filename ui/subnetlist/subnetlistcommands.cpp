// SPDX-License-Identifier: GPL-3.0-or-later
// The subnet list's commands: copying, the X11 selection, 子网详情, 查找, the line tooltips
// and the context menu, which also asks for 计算过程 and opens the plan by hosts.

#include "ui/subnetlist/subnetlistview.h"

#include "arith/subnetdetails.h"
#include "resources/texts.h"
#include "ui/kit/desktop.h"
#include "ui/subnetlist/subnetdetailsdialog.h"
#include "ui/subnetlist/subnetfinddialog.h"
#include "ui/subnetlist/subnetlistmimedata.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QScrollBar>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Turns the arith layer's std::string texts into QStrings for the find messages and the line
// tooltips.
QString fromStd(const std::string &text)
{
    return QString::fromStdString(text);
}

} // namespace

// A fresh object on each call, holding a copy of the list and the selection's ends in text order
// (start before end), so the text is formatted only when a program asks for it. QClipboard takes
// ownership of what it is given, so each clipboard mode needs its own object.
QMimeData *SubnetListView::selectionMimeData() const
{
    return new SubnetListMimeData(m_list, m_selection.start(), m_selection.end());
}

void SubnetListView::copy() const
{
    // With only a caret and no selection, the clipboard keeps what it held before.
    if (hasSelection())
        QGuiApplication::clipboard()->setMimeData(selectionMimeData());
}

// Where the desktop keeps a selection of its own (X11), the selected text is offered there;
// it is formatted only when pasted.
void SubnetListView::offerSelection() const
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (hasSelection() && clipboard->supportsSelection())
        clipboard->setMimeData(selectionMimeData(), QClipboard::Selection);
}

int SubnetListView::currentSubnet() const
{
    return isEmpty() ? -1 : std::min(m_selection.caret().line, lineCount() - 1);
}

void SubnetListView::selectSubnet(int index)
{
    if (index < 0 || index >= lineCount())
        return;
    // The found line stands in the middle of the view where the list allows.
    verticalScrollBar()->setValue(index - visibleLineCount() / 2);
    // Selects the whole line without its CR LF, with the caret at its end. The scroll bar clamps
    // the value set above: index 3 with 20 visible lines asks for -7 and gets 0.
    setSelection({ index, 0 }, subnetlist::lineEnd(m_list, index));
}

void SubnetListView::showDetails()
{
    // Details are shown for the caret's subnet.
    const int index = currentSubnet();
    if (index < 0)
        return;
    // Closing the open details dialog first keeps at most one of them on screen.
    if (m_detailsDialog)
        m_detailsDialog->close();
    auto *dialog = new SubnetDetailsDialog(arith::subnetDetails(m_list, index), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The index is captured now, so asking for the steps later still means this subnet even if the
    // caret has moved since.
    connect(dialog, &SubnetDetailsDialog::stepsRequested, this, [this, index] { emit subnetStepsRequested(index); });
    m_detailsDialog = dialog;
    dialog->open();
}

void SubnetListView::showFind()
{
    if (isEmpty())
        return;
    // A find dialog is made only when none is held; otherwise the held one is opened again.
    if (!m_findDialog) {
        m_findDialog = new SubnetFindDialog(this);
        m_findDialog->setAttribute(Qt::WA_DeleteOnClose);
        connect(m_findDialog, &SubnetFindDialog::findRequested, this, &SubnetListView::find);
    }
    m_findDialog->open();
}

// An address or a subnet number from the find dialog: the subnet is selected and the dialog
// closes; anything else is explained and the list stays as it was.
void SubnetListView::find(const QString &text)
{
    namespace T = Texts::SubnetList;
    const arith::FindResult result = arith::findSubnet(m_list, text.toStdString());
    QString message;
    switch (result.outcome) {
    case arith::FindOutcome::Found:
        // Selects and scrolls to the subnet, then closes the dialog by accepting it. It returns
        // before any message.
        selectSubnet(result.index);
        if (m_findDialog)
            m_findDialog->accept();
        return;
    case arith::FindOutcome::OutsideNetwork:
        message = T::OutsideNetwork.toString().arg(
            fromStd(arith::Ipv4Address::parse(text.toStdString())->text()), fromStd(m_list.classNetwork().text()));
        break;
    case arith::FindOutcome::NumberOutOfRange:
        message = T::NumberOutOfRange.toString().arg(lineCount());
        break;
    case arith::FindOutcome::NotAddressOrNumber:
        message = T::NotAddressOrNumber.toString();
        break;
    }
    // The message is parented to the find dialog so it shows over it. Without a desktop object the
    // failure passes silently.
    if (m_desktop)
        m_desktop->inform(m_findDialog, MessageIcon::Exclamation, T::FindMessageTitle.toString(), message);
}

bool SubnetListView::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        // floor rather than truncation keeps a negative y off row 0. With 16-pixel lines, y=40
        // gives row 2, the third visible line.
        const int row = int(std::floor(double(help->pos().y()) / lineHeight()));
        const int line = firstVisibleLine() + row;
        // Below the last line any tooltip is hidden, and the event counts as handled so the base
        // class shows none.
        if (row < 0 || line >= lineCount()) {
            QToolTip::hideText();
            event->ignore();
            return true;
        }
        const arith::Network subnet = m_list.subnet(line);
        const QString tip = Texts::SubnetList::LineToolTip.toString().arg(
            fromStd(subnet.firstHost().text()), fromStd(subnet.lastHost().text()), fromStd(subnet.broadcast().text()));
        // The rect is that line's row: leaving it hides the tip, so the next ToolTip event shows
        // the next line's hosts.
        QToolTip::showText(
            help->globalPos(), tip, viewport(), QRect(0, row * lineHeight(), viewport()->width(), lineHeight()));
        return true;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

bool SubnetListView::runCommandKey(const QKeyEvent *event)
{
    // Returns true for the three command keys only. event() claims them at ShortcutOverride, so
    // they arrive here as key presses.
    if (event->matches(QKeySequence::Copy))
        copy();
    else if (event->matches(QKeySequence::SelectAll))
        selectAll();
    else if (event->matches(QKeySequence::Find))
        showFind();
    else
        return false;
    return true;
}

void SubnetListView::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu menu(this);
    fillContextMenu(menu);
    // exec blocks until an entry is chosen or the menu is dismissed, so a menu on the stack is
    // enough.
    menu.exec(event->globalPos());
}

void SubnetListView::fillContextMenu(QMenu &menu)
{
    namespace T = Texts::SubnetList;
    QAction *copyAction = menu.addAction(T::Copy.toString(), this, &SubnetListView::copy);
    copyAction->setShortcut(QKeySequence::Copy);
    // Each entry's enabled state is taken from the list as it is when the menu opens.
    copyAction->setEnabled(hasSelection());
    QAction *selectAllAction = menu.addAction(T::SelectAll.toString(), this, &SubnetListView::selectAll);
    selectAllAction->setShortcut(QKeySequence::SelectAll);
    selectAllAction->setEnabled(!isEmpty());
    menu.addSeparator();
    QAction *detailsAction = menu.addAction(T::Details.toString(), this, &SubnetListView::showDetails);
    detailsAction->setShortcut(QKeySequence(Qt::Key_Return));
    detailsAction->setEnabled(!isEmpty());
    QAction *stepsAction = menu.addAction(T::Steps.toString(), this, &SubnetListView::stepsRequested);
    stepsAction->setShortcut(stepsShortcut());
    // Whether steps can be asked for is kept in m_stepsAvailable, not worked out from the list.
    stepsAction->setEnabled(m_stepsAvailable);
    QAction *findAction = menu.addAction(T::Find.toString(), this, &SubnetListView::showFind);
    findAction->setShortcut(QKeySequence::Find);
    findAction->setEnabled(!isEmpty());
    QAction *exportAction = menu.addAction(T::ExportTable.toString(), this, &SubnetListView::exportTableRequested);
    exportAction->setEnabled(!isEmpty());
    menu.addSeparator();
    // Planning by hosts stays enabled even on an empty list.
    QAction *planAction = menu.addAction(T::PlanByHosts.toString(), this, &SubnetListView::planByHostsRequested);
    planAction->setShortcut(planByHostsShortcut());
}

QKeySequence planByHostsShortcut()
{
    // The plan-by-hosts key, as shown beside its menu entry.
    return QKeySequence(Qt::CTRL | Qt::Key_P);
}

QKeySequence stepsShortcut()
{
    return QKeySequence(Qt::Key_F1);
}
