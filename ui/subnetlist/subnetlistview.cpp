// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/subnetlist/subnetlistview.h"

#include "arith/subnetlistoffsets.h"
#include "ui/kit/focusmarks.h"
#include "ui/subnetlist/subnetlistmimedata.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <utility>

SubnetListView::SubnetListView(QWidget *parent)
    : QAbstractScrollArea(parent)
{
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    QPalette white = palette();
    white.setColor(QPalette::Base, Qt::white);
    setPalette(white);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    viewport()->setCursor(Qt::IBeamCursor);
    setFocusPolicy(Qt::StrongFocus);
    // The text is read-only. inputMethodQuery still answers the cursor rectangle.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    // A scroll bar that is always on keeps the viewport's width the same whatever the list's
    // length.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    updateScrollRange();
}

SubnetListView::~SubnetListView() = default;

void SubnetListView::clear()
{
    // Clearing is setList with an empty list, so it sends the same notifications and resets the
    // same state.
    setList(arith::SubnetList());
}

bool SubnetListView::isEmpty() const
{
    return m_list.isEmpty();
}

void SubnetListView::setList(arith::SubnetList list)
{
    // The old list is kept until notifyTextChange has told assistive tools which text was removed.
    const arith::SubnetList oldList = std::exchange(m_list, std::move(list));
    horizontalScrollBar()->setValue(0);
    updateScrollRange();
    notifyTextChange(oldList);
    // The caret goes to the new text's end. changeSelection alone does not offer the selection to
    // X11.
    changeSelection(m_list.textEnd(), m_list.textEnd());
}

namespace {

constexpr int AnnouncedLines = 256;

} // namespace

// The texts go with the events as far as their first lines: a list of millions of lines
// would not be copied onto the accessibility bus.
void SubnetListView::notifyTextChange(const arith::SubnetList &oldList)
{
    // Without an active assistive tool nothing is formatted at all.
    if (!QAccessible::isActive())
        return;
    const auto beginning = [](const arith::SubnetList &list) {
        const int lines = std::min(list.count(), AnnouncedLines);
        return subnetListText(list, { 0, 0 }, lines == list.count() ? list.textEnd() : TextPosition { lines, 0 });
    };
    if (!oldList.isEmpty()) {
        // The removal and the insertion are both at offset 0: the whole text is replaced.
        QAccessibleTextRemoveEvent removed(this, 0, beginning(oldList));
        QAccessible::updateAccessibility(&removed);
    }
    if (!m_list.isEmpty()) {
        QAccessibleTextInsertEvent inserted(this, 0, beginning(m_list));
        QAccessible::updateAccessibility(&inserted);
    }
}

QString SubnetListView::selectedText() const
{
    return subnetListText(m_list, m_selection.start(), m_selection.end());
}

void SubnetListView::selectAll()
{
    // {lineCount(),0} is the empty line after the last CR LF, so the final CR LF is selected too.
    setSelection({ 0, 0 }, { lineCount(), 0 });
}

void SubnetListView::setSelection(TextPosition anchor, TextPosition caret)
{
    changeSelection(anchor, caret);
    // Used for moves the user makes. setList calls changeSelection directly so the X11 selection
    // is left alone.
    offerSelection();
}

void SubnetListView::changeSelection(TextPosition anchor, TextPosition caret)
{
    // The old ends are read before the selection changes, so notifyAccessibility can compare them.
    const TextPosition oldAnchor = m_selection.anchor();
    const TextPosition oldCaret = m_selection.caret();
    m_selection.select(m_list, anchor, caret);
    // Resetting the preferred x makes the next Up or Down measure the caret's column afresh.
    m_preferredX = -1;
    ensureCaretVisible();
    restartBlinking();
    viewport()->update();
    notifyAccessibility(oldAnchor, oldCaret);
}

// Tells assistive tools where the caret and the selection went, as character offsets.
void SubnetListView::notifyAccessibility(TextPosition oldAnchor, TextPosition oldCaret)
{
    if (!QAccessible::isActive())
        return;
    const TextPosition caret = m_selection.caret();
    const bool hadSelection = oldAnchor != oldCaret;
    // True when a selection appeared or vanished, or when its ordered ends changed. For example,
    // Shift+Right from {2,3}-{2,5} to {2,3}-{2,6} counts, while moving a bare caret does not.
    const bool selectionMoved = hadSelection != hasSelection()
        || (hadSelection
            && (std::min(oldAnchor, oldCaret) != m_selection.start()
                || std::max(oldAnchor, oldCaret) != m_selection.end()));
    if (caret != oldCaret) {
        // Qt's text events take int character offsets, counting each CR LF as two characters.
        QAccessibleTextCursorEvent event(this, arith::intTextOffset(m_list, caret));
        QAccessible::updateAccessibility(&event);
    }
    if (selectionMoved) {
        // Assistive tools get -1 for both ends when nothing is selected.
        const int start = hasSelection() ? arith::intTextOffset(m_list, m_selection.start()) : -1;
        const int end = hasSelection() ? arith::intTextOffset(m_list, m_selection.end()) : -1;
        QAccessibleTextSelectionEvent event(this, start, end);
        QAccessible::updateAccessibility(&event);
    }
}

void SubnetListView::moveCaretTo(TextPosition position, bool extendSelection, bool keepPreferredX)
{
    const TextPosition oldAnchor = m_selection.anchor();
    const TextPosition oldCaret = m_selection.caret();
    m_selection.moveCaret(m_list, position, extendSelection);
    // Only the vertical moves pass true, so one remembered x carries through a run of Up, Down and
    // Page keys.
    if (!keepPreferredX)
        m_preferredX = -1;
    ensureCaretVisible();
    restartBlinking();
    viewport()->update();
    notifyAccessibility(oldAnchor, oldCaret);
}

// The caret lines lines down (up when negative), near the place in the text it had when this
// run of vertical moves began.
TextPosition SubnetListView::lineMoved(int lines) const
{
    // m_preferredX is kept in text coordinates (viewport x plus scroll). Subtracting the current
    // scroll gives the viewport x, even if the view has scrolled sideways since.
    const int x = m_preferredX - horizontalScrollBar()->value();
    const int line = std::clamp(m_selection.caret().line + lines, 0, lineCount());
    return { line, columnNear(lineText(line), x) };
}

// The caret shows at once after every move and then blinks at the desktop's rate.
void SubnetListView::restartBlinking()
{
    m_caretShown = true;
    const int flashTime = QApplication::cursorFlashTime();
    // Toggling every half flash time gives one show and one hide per flash time. A flash time of 0
    // or less means the caret does not blink.
    if (hasFocus() && flashTime > 0)
        m_blinkTimer.start(flashTime / 2, this);
    else
        m_blinkTimer.stop();
}

void SubnetListView::timerEvent(QTimerEvent *event)
{
    // Other timers belong to the base class.
    if (event->timerId() != m_blinkTimer.timerId()) {
        QAbstractScrollArea::timerEvent(event);
        return;
    }
    m_caretShown = !m_caretShown;
    viewport()->update();
}

void SubnetListView::focusInEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusInEvent(event);
    restartBlinking();
    // update() repaints the frame for the focus mark, and the viewport repaints the caret.
    update();
    viewport()->update();
}

void SubnetListView::focusOutEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusOutEvent(event);
    m_blinkTimer.stop();
    update();
    viewport()->update();
}

bool SubnetListView::event(QEvent *event)
{
    // A new font changes the line height and the widest line, and with them both scroll ranges.
    if (event->type() == QEvent::FontChange)
        updateScrollRange();
    // Copy, select-all and find belong to the list while it has the focus, not to any shortcut.
    if (event->type() == QEvent::ShortcutOverride) {
        auto *keyEvent = static_cast<QKeyEvent *>(event);
        if (keyEvent->matches(QKeySequence::Copy) || keyEvent->matches(QKeySequence::SelectAll)
            || keyEvent->matches(QKeySequence::Find)) {
            event->accept();
            return true;
        }
    }
    // The focus border is drawn after the base class has painted the frame, so it lies over it.
    const bool handled = QAbstractScrollArea::event(event);
    // The focus mark: the frame drawn dark and two pixels wide while the list has the focus.
    if (event->type() == QEvent::Paint && hasFocus()) {
        QPainter painter(this);
        drawFocusBorder(&painter, rect(), palette());
    }
    return handled;
}

void SubnetListView::keyPressEvent(QKeyEvent *event)
{
    if (runCommandKey(event))
        return;
    // Return and Enter open the details of the caret's subnet.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        showDetails();
    } else if (!moveByKey(event)) {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    // After a Shift move the extended selection is offered to the X11 selection.
    if (event->modifiers() & Qt::ShiftModifier)
        offerSelection();
    event->accept();
}

bool SubnetListView::moveByKey(const QKeyEvent *event)
{
    using namespace subnetlist;
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    const bool control = event->modifiers() & Qt::ControlModifier;
    const TextPosition caret = m_selection.caret();
    const int page = visibleLineCount();
    switch (event->key()) {
    case Qt::Key_Left:
        if (control)
            moveCaretTo(previousWordStart(m_list, caret), shift);
        else
            moveCaretTo(hasSelection() && !shift ? m_selection.start() : characterBefore(m_list, caret), shift);
        return true;
    case Qt::Key_Right:
        if (control)
            moveCaretTo(nextWordStart(m_list, caret), shift);
        else
            moveCaretTo(hasSelection() && !shift ? m_selection.end() : characterAfter(m_list, caret), shift);
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        const int lines = event->key() == Qt::Key_Up ? -1
            : event->key() == Qt::Key_Down           ? 1
            : event->key() == Qt::Key_PageUp         ? -page
                                                     : page;
        // The x is measured only at the start of a vertical run and kept until some other move
        // resets it.
        if (m_preferredX < 0)
            m_preferredX = columnX(lineText(caret.line), caret.column) + horizontalScrollBar()->value();
        moveCaretTo(lineMoved(lines), shift, true);
        return true;
    }
    case Qt::Key_Home:
        moveCaretTo({ control ? 0 : caret.line, 0 }, shift);
        return true;
    case Qt::Key_End:
        // End stops before the line's CR LF, and Ctrl+End goes to the empty line after the last
        // one.
        moveCaretTo(control ? m_list.textEnd() : lineEnd(m_list, caret.line), shift);
        return true;
    default:
        return false;
    }
}

void SubnetListView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton) {
        // As in a text editor: the menu is for the place clicked, unless that is inside the selection.
        const TextPosition clicked = positionAt(event->position().toPoint());
        const TextPosition anchor = anchorPosition();
        const TextPosition caret = caretPosition();
        // A right click outside the selection moves the caret there. After that, as for any button
        // other than the left, the event goes on to the base class.
        if (!hasSelection() || clicked < std::min(anchor, caret) || std::max(anchor, caret) < clicked)
            moveCaretTo(clicked, false);
    }
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    // Shift+click extends the selection from its anchor.
    moveCaretTo(positionAt(event->position().toPoint()), event->modifiers() & Qt::ShiftModifier);
}

void SubnetListView::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton)) {
        QAbstractScrollArea::mouseMoveEvent(event);
        return;
    }
    // Dragging past an edge picks the line beyond it, which scrolls one line per move.
    moveCaretTo(positionAt(event->position().toPoint()), true);
}

void SubnetListView::mouseReleaseEvent(QMouseEvent *event)
{
    // The selection is offered once, on release, rather than on every move of a drag.
    if (event->button() == Qt::LeftButton)
        offerSelection();
    QAbstractScrollArea::mouseReleaseEvent(event);
}

// A double-click selects the address under the mouse, without its line end.
void SubnetListView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mouseDoubleClickEvent(event);
        return;
    }
    const TextPosition position = positionAt(event->position().toPoint());
    const int line = position.line;
    // Below the last line there is no address, so the caret just moves to the empty line.
    if (line >= lineCount()) {
        moveCaretTo(position, false);
        return;
    }
    setSelection({ line, 0 }, subnetlist::lineEnd(m_list, line));
}
