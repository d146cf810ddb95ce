// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window's read-only list of subnets. It shows an arith::SubnetList and draws
// only the lines in view, so a list of four million lines costs what four lines cost.
// It behaves like a read-only multi-line text box: a blinking caret, characters selected
// by mouse and Shift, double-click on an address, the empty line after the last CR LF, and
// copying with CR LF between lines. A copy is formatted only when something pastes it.
// Its context menu and keys also open the details of the subnet at the caret (Enter) and
// the find dialog (Ctrl+F), and ask for the steps behind the plan (计算过程, F1) or one subnet
// (from 子网详情); its tooltips give each line's host range and broadcast.

#include "arith/subnetlist.h"
#include "ui/subnetlist/listselection.h"

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QKeySequence>
#include <QPointer>
#include <QString>

class Desktop;
class QDialog;
class QMenu;
class QPainter;
class QMimeData;
class SubnetFindDialog;

// The key that opens 按主机数规划… from anywhere in the main window, as the list's context
// menu shows it.
QKeySequence planByHostsShortcut();

// A place in the list's text: before character column of line. Line list().count() is the
// empty line after the last CR LF.
using TextPosition = arith::TextPosition;

class SubnetListView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit SubnetListView(QWidget *parent = nullptr);
    ~SubnetListView() override;

    // Where the find dialog's messages go; without it the dialog does nothing.
    void setDesktop(Desktop *desktop) { m_desktop = desktop; }

    void clear();
    bool isEmpty() const;
    // Shows a new list, nothing selected, the caret on the empty line after it and in view.
    void setList(arith::SubnetList list);
    const arith::SubnetList &list() const { return m_list; }

    // The selected characters, CR LF between lines; empty when nothing is selected.
    QString selectedText() const;
    bool hasSelection() const { return m_selection.hasSelection(); }
    void selectAll();
    // Puts the selection on the clipboard; does nothing when nothing is selected.
    void copy() const;

    TextPosition caretPosition() const { return m_selection.caret(); }
    // Where the selection began; the caret's place when nothing is selected.
    TextPosition anchorPosition() const { return m_selection.anchor(); }
    // Selects from anchor to caret (each clamped to the text), the caret in view, as an
    // assistive tool asks.
    void setSelection(TextPosition anchor, TextPosition caret);
    // Whether the blinking caret is drawn at this moment.
    bool isCaretShown() const { return m_caretShown && hasFocus(); }
    // The subnet at the caret's line (the last one from the empty line after it); -1 when empty.
    int currentSubnet() const;
    // Selects subnet index's address, the caret at its end, and scrolls it into view.
    void selectSubnet(int index);

    // 子网详情 for the subnet at the caret, and the 查找 dialog.
    void showDetails();
    void showFind();
    // Whether the menu's 计算过程 is on: there is a result to explain, listed or not.
    void setStepsAvailable(bool available) { m_stepsAvailable = available; }

    int firstVisibleLine() const;
    // Lines that fit whole in the view (at least 1).
    int visibleLineCount() const;

    // Where the character after position stands, in the view's coordinates (a line end: a
    // blank's width after the line); it may lie outside the part in view.
    QRect characterRect(TextPosition position) const;
    // The place nearest to point, in the view's coordinates.
    TextPosition positionAtPoint(QPoint point) const;
    // The caret's rectangle, where the keyboard's context menu opens.
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

signals:
    // The user asked for the list as a table for spreadsheets (导出表格).
    void exportTableRequested();
    // The user asked for the plan by hosts (按主机数规划…).
    void planByHostsRequested();
    // The user asked for the steps behind the result (计算过程), or behind one subnet (the
    // index of its line) from 子网详情.
    void stepsRequested();
    void subnetStepsRequested(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    bool event(QEvent *event) override;

private:
    int lineCount() const { return m_list.count(); }
    QString lineText(int line) const;
    int lineHeight() const;
    int columnX(const QString &text, int column) const;
    int columnNear(const QString &text, int x) const;
    TextPosition positionAt(QPoint point) const;
    int widestLineWidth() const;
    void updateScrollRange();
    // Every change of the caret or the selection ends here: the view follows the caret, the
    // caret shows, and assistive tools hear of what moved.
    void changeSelection(TextPosition anchor, TextPosition caret);
    void moveCaretTo(TextPosition position, bool extendSelection, bool keepPreferredX = false);
    void notifyAccessibility(TextPosition oldAnchor, TextPosition oldCaret);
    // Tells assistive tools that the text went from oldList's to the list's.
    void notifyTextChange(const arith::SubnetList &oldList);
    // Copy, select-all and find; true when the key was one of them.
    bool runCommandKey(const QKeyEvent *event);
    // Moves the caret as a navigation key asks; false for any other key.
    bool moveByKey(const QKeyEvent *event);
    TextPosition lineMoved(int lines) const;
    void ensureCaretVisible();
    void restartBlinking();
    void paintLine(QPainter &painter, int line, int y) const;
    // The selection for the clipboard, formatted only when something pastes it.
    QMimeData *selectionMimeData() const;
    void offerSelection() const;
    void find(const QString &text);
    void fillContextMenu(QMenu &menu);

    arith::SubnetList m_list;
    subnetlist::ListSelection m_selection;
    // Up, Down and the page keys keep the caret near this x in the text (not the view), as a
    // text box does; -1 outside a run of such moves.
    int m_preferredX = -1;
    bool m_caretShown = true;
    QBasicTimer m_blinkTimer;
    Desktop *m_desktop = nullptr;
    QPointer<SubnetFindDialog> m_findDialog;
    QPointer<QDialog> m_detailsDialog;
    bool m_stepsAvailable = false;
};

// The key of 计算过程, in the main window and in the list's menu.
QKeySequence stepsShortcut();
