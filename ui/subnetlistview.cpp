/*
 * Draws and drives the read-only subnet list. The vertical scroll bar counts lines and the
 * horizontal one counts pixels, and painting covers only the rows from the top visible line to the
 * bottom of the viewport, including the empty row after the last line. The anchor and the caret
 * are text positions. Every key, mouse or programmatic move clamps them, scrolls the caret into
 * view, restarts the blink, repaints and passes the old anchor and caret to the accessibility
 * notifier. A copied selection goes to the clipboard as mime data holding the list and the ordered
 * bounds. On X11 a finished selection is also offered as the primary selection.
 */
#include "ui/subnetlistview.h"

#include "arith/subnetdetails.h"
#include "arith/subnetrange.h"
#include "resources/texts.h"
#include "ui/desktop.h"
#include "ui/subnetdetailsdialog.h"
#include "ui/subnetfinddialog.h"
#include "ui/subnetlistaccessible.h"
#include "ui/subnetlistmimedata.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Blank pixels left of the text, also kept beside the caret when scrolling sideways.
constexpr int TextMargin = 3;
// The caret's width is counted in the horizontal range, so a caret at the end of the widest line
// can still be scrolled into view.
constexpr int CaretWidth = 1;

QString fromStd(const std::string &text)
{
    return QString::fromStdString(text);
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

SubnetListView::SubnetListView(QWidget *parent)
    : QAbstractScrollArea(parent)
{
    // The base colour is forced to white so the list reads as a text box whatever the style's
    // palette. Input methods are off because nothing can be typed.
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    QPalette white = palette();
    white.setColor(QPalette::Base, Qt::white);
    setPalette(white);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    viewport()->setCursor(Qt::IBeamCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // With no list the vertical range is 0 to max(0, 1 - visible) = 0, so only the empty line is
    // shown.
    updateScrollRange();
    installSubnetListAccessibility();
}

SubnetListView::~SubnetListView() = default;

void SubnetListView::clear()
{
    // Goes through setList, so the caret lands on {0, 0} and assistive tools hear of the move.
    setList(arith::SubnetList());
}

bool SubnetListView::isEmpty() const
{
    return m_list.isEmpty();
}

void SubnetListView::setList(arith::SubnetList list)
{
    // The old places are kept so that, after the change, assistive tools can be told what moved.
    const TextPosition oldAnchor = m_anchor;
    const TextPosition oldCaret = m_caret;
    m_list = std::move(list);
    // With 8 subnets the caret goes to {8, 0}, the empty line after the last CR LF. An anchor
    // equal to the caret means nothing is selected.
    m_caret = { lineCount(), 0 };
    m_anchor = m_caret;
    m_preferredX = -1;
    // The horizontal offset is reset before the range is recomputed, since the new list's widest
    // line may be narrower.
    horizontalScrollBar()->setValue(0);
    updateScrollRange();
    // This runs after updateScrollRange, so the new range already allows scrolling to the caret's
    // line.
    ensureCaretVisible();
    restartBlinking();
    viewport()->update();
    notifySubnetListCaret(this, oldAnchor, oldCaret);
}

QString SubnetListView::selectedText() const
{
    // min and max put the start first whichever way the selection was made.
    return subnetListText(m_list, std::min(m_anchor, m_caret), std::max(m_anchor, m_caret));
}

void SubnetListView::selectAll()
{
    // For 3 lines this selects {0, 0} to {3, 0}, so the copied text ends with the last line's CR
    // LF.
    setSelection({ 0, 0 }, { lineCount(), 0 });
}

void SubnetListView::setSelection(TextPosition anchor, TextPosition caret)
{
    const TextPosition oldAnchor = m_anchor;
    const TextPosition oldCaret = m_caret;
    // Positions out of range, such as ones an assistive tool sends, are moved to the nearest place
    // in the text.
    m_anchor = clamped(anchor);
    m_caret = clamped(caret);
    m_preferredX = -1;
    ensureCaretVisible();
    restartBlinking();
    // A selection set here is complete, so it is offered at once. Caret moves offer only on Shift
    // keys or on mouse release.
    offerSelection();
    viewport()->update();
    notifySubnetListCaret(this, oldAnchor, oldCaret);
}

QMimeData *SubnetListView::selectionMimeData() const
{
    // QClipboard takes ownership of the returned object.
    return new SubnetListMimeData(m_list, std::min(m_anchor, m_caret), std::max(m_anchor, m_caret));
}

void SubnetListView::copy() const
{
    // Without a selection the clipboard keeps what it had, so a stray Ctrl+C does not empty it.
    if (hasSelection())
        QGuiApplication::clipboard()->setMimeData(selectionMimeData());
}

// Where the desktop keeps a selection of its own (X11), the selected text is offered there;
// it is formatted only when pasted.
void SubnetListView::offerSelection() const
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    // Only platforms with a selection clipboard get this.
    if (hasSelection() && clipboard->supportsSelection())
        clipboard->setMimeData(selectionMimeData(), QClipboard::Selection);
}

int SubnetListView::currentSubnet() const
{
    return isEmpty() ? -1 : std::min(m_caret.line, lineCount() - 1);
}

void SubnetListView::selectSubnet(int index)
{
    // Indexes outside the list are ignored.
    if (index < 0 || index >= lineCount())
        return;
    const TextPosition oldAnchor = m_anchor;
    const TextPosition oldCaret = m_caret;
    m_anchor = { index, 0 };
    // The anchor is at column 0 and the caret at the line's end, so the whole line is selected
    // without its line end.
    m_caret = { index, int(lineText(index).size()) };
    m_preferredX = -1;
    // The found line stands in the middle of the view where the list allows.
    const int first = index - visibleLineCount() / 2;
    verticalScrollBar()->setValue(first);
    ensureCaretVisible();
    restartBlinking();
    offerSelection();
    viewport()->update();
    notifySubnetListCaret(this, oldAnchor, oldCaret);
}

void SubnetListView::showDetails()
{
    const int index = currentSubnet();
    if (index < 0)
        return;
    // With WA_DeleteOnClose, closing deletes the earlier dialog, so at most one details dialog is
    // open.
    if (m_detailsDialog)
        m_detailsDialog->close();
    // The details are computed now, so the dialog keeps showing this subnet even if the list
    // changes.
    auto *dialog = new SubnetDetailsDialog(arith::subnetDetails(m_list, index), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    m_detailsDialog = dialog;
    // open() shows the dialog window-modal and returns at once.
    dialog->open();
}

void SubnetListView::showFind()
{
    if (isEmpty())
        return;
    // The dialog is created once and reused while it lives. After it closes it is deleted, the
    // QPointer turns null, and a new one is made next time.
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
        // Accepting closes the dialog, which deletes it.
        selectSubnet(result.index);
        if (m_findDialog)
            m_findDialog->accept();
        return;
    case arith::FindOutcome::OutsideNetwork: {
        // The network in the message is subnet 0's network with prefix 32 minus the class host
        // bits: 16 host bits give /16.
        const std::uint32_t classNetwork = arith::subnetRange(m_list, 0).network;
        message = T::OutsideNetwork.toString().arg(fromStd(arith::dottedQuad(*arith::parseAddress(text.toStdString()))),
            fromStd(arith::dottedQuad(classNetwork)) + u'/' + QString::number(32 - m_list.classHostBits()));
        break;
    }
    case arith::FindOutcome::NumberOutOfRange:
        // The message carries the number of subnets in the list.
        message = T::NumberOutOfRange.toString().arg(lineCount());
        break;
    case arith::FindOutcome::NotAddressOrNumber:
        message = T::NotAddressOrNumber.toString();
        break;
    }
    // Without a desktop the message is dropped.
    if (m_desktop)
        m_desktop->inform(m_findDialog, MessageIcon::Exclamation, T::FindMessageTitle, message);
}

int SubnetListView::firstVisibleLine() const
{
    // The vertical range counts lines, so its value is the index of the top line.
    return verticalScrollBar()->value();
}

int SubnetListView::visibleLineCount() const
{
    // A partial row at the bottom is not counted: 200 px with 16 px lines gives 12.
    return std::max(1, viewport()->height() / lineHeight());
}

QString SubnetListView::lineText(int line) const
{
    // Negative lines and the empty line after the list give an empty string.
    return line >= 0 && line < lineCount() ? QString::fromLatin1(m_list.line(line)) : QString();
}

int SubnetListView::lineHeight() const
{
    // Never 0, as it divides pixel heights elsewhere.
    return std::max(1, fontMetrics().lineSpacing());
}

// x of the caret before column in the viewport.
int SubnetListView::columnX(const QString &text, int column) const
{
    // Measuring the prefix instead of multiplying by a character width places the caret right in
    // proportional fonts.
    return TextMargin - horizontalScrollBar()->value() + fontMetrics().horizontalAdvance(text.left(column));
}

// The place nearest to point; above or below the view it is on the line beyond the edge, so
// dragging there scrolls.
TextPosition SubnetListView::positionAt(QPoint point) const
{
    // floor, not truncation, so y = -3 with 16 px lines gives row -1, the line above the view.
    const int row = int(std::floor(double(point.y()) / lineHeight()));
    // lineCount is allowed, so points below the last line land on the empty line.
    const int line = std::clamp(firstVisibleLine() + row, 0, lineCount());
    return { line, columnNear(lineText(line), point.x()) };
}

// The column whose caret place is nearest to x.
int SubnetListView::columnNear(const QString &text, int x) const
{
    int column = 0;
    // The column advances while x is at or past the midpoint between its caret place and the next
    // one. With places at 3 and 11, x = 7 gives column 1 and x = 6 gives column 0.
    while (column < text.size() && x >= (columnX(text, column) + columnX(text, column + 1)) / 2)
        ++column;
    return column;
}

// The last line is the widest in characters, as every other line's octets are no larger;
// with the widest digit everywhere it is also at least as wide as any line in pixels.
int SubnetListView::widestLineWidth() const
{
    // An empty list measures an empty string, so only margins and caret count.
    QString widest = isEmpty() ? QString() : lineText(lineCount() - 1);
    const QFontMetrics metrics = fontMetrics();
    QChar widestDigit = u'0';
    // Ties keep the earlier digit.
    for (char16_t digit = u'0'; digit <= u'9'; ++digit) {
        if (metrics.horizontalAdvance(QChar(digit)) > metrics.horizontalAdvance(widestDigit))
            widestDigit = QChar(digit);
    }
    // Only digits change; dots and other characters keep their own widths.
    for (QChar &c : widest) {
        if (isDigit(c))
            c = widestDigit;
    }
    return metrics.horizontalAdvance(widest);
}

void SubnetListView::updateScrollRange()
{
    // The empty line after the last CR LF is a line of the text box too.
    const int visible = visibleLineCount();
    // 100 lines with 20 in view give 0..81, so at the bottom rows 81 to 100 show, the last being
    // the empty line.
    verticalScrollBar()->setRange(0, std::max(0, lineCount() + 1 - visible));
    verticalScrollBar()->setPageStep(visible);
    verticalScrollBar()->setSingleStep(1);
    const int width = viewport()->width();
    // A 300 px line with 6 px of margins and 1 px of caret, in a 250 px view, gives 57 px to
    // scroll.
    horizontalScrollBar()->setRange(0, std::max(0, widestLineWidth() + 2 * TextMargin + CaretWidth - width));
    horizontalScrollBar()->setPageStep(width);
    horizontalScrollBar()->setSingleStep(std::max(1, fontMetrics().averageCharWidth()));
}

TextPosition SubnetListView::clamped(TextPosition position) const
{
    // A line equal to lineCount is the empty line, so its column always clamps to 0.
    position.line = std::clamp(position.line, 0, lineCount());
    position.column = std::clamp(position.column, 0, int(lineText(position.line).size()));
    return position;
}

// The selection is not offered here; callers offer it on Shift keys or on mouse release, so a drag
// is not offered at every move.
void SubnetListView::moveCaretTo(TextPosition position, bool extendSelection, bool keepPreferredX)
{
    const TextPosition oldAnchor = m_anchor;
    const TextPosition oldCaret = m_caret;
    m_caret = clamped(position);
    // Without extending, the anchor follows the caret and any selection is dropped.
    if (!extendSelection)
        m_anchor = m_caret;
    if (!keepPreferredX)
        m_preferredX = -1;
    ensureCaretVisible();
    restartBlinking();
    viewport()->update();
    notifySubnetListCaret(this, oldAnchor, oldCaret);
}

// The caret lines lines down (up when negative), near the place in the text it had when this
// run of vertical moves began.
TextPosition SubnetListView::lineMoved(int lines) const
{
    // m_preferredX includes the scroll offset, so subtracting the current one yields the viewport
    // x columnNear expects. The column stays steady even if ensureCaretVisible scrolled sideways
    // between moves.
    const int x = m_preferredX - horizontalScrollBar()->value();
    const int line = std::clamp(m_caret.line + lines, 0, lineCount());
    return { line, columnNear(lineText(line), x) };
}

// Ctrl+Right to the start of the next group of digits, Ctrl+Left to the start of this or the
// previous one; a line's ends are stops too.
TextPosition SubnetListView::wordMoved(bool forward) const
{
    TextPosition position = m_caret;
    const QString text = lineText(position.line);
    if (forward) {
        if (position.column >= text.size())
            return position.line < lineCount() ? TextPosition { position.line + 1, 0 } : position;
        while (position.column < text.size() && isDigit(text[position.column]))
            ++position.column;
        while (position.column < text.size() && !isDigit(text[position.column]))
            ++position.column;
        return position;
    }
    if (position.column == 0)
        return position.line > 0 ? TextPosition { position.line - 1, int(lineText(position.line - 1).size()) }
                                 : position;
    while (position.column > 0 && !isDigit(text[position.column - 1]))
        --position.column;
    while (position.column > 0 && isDigit(text[position.column - 1]))
        --position.column;
    return position;
}

void SubnetListView::ensureCaretVisible()
{
    const int first = firstVisibleLine();
    const int visible = visibleLineCount();
    // The view scrolls only as far as needed: the caret's line becomes the top row when it is
    // above and the bottom row when it is below.
    if (m_caret.line < first)
        verticalScrollBar()->setValue(m_caret.line);
    else if (m_caret.line >= first + visible)
        verticalScrollBar()->setValue(m_caret.line - visible + 1);

    const int offset = horizontalScrollBar()->value();
    // Adding the offset back gives x in text coordinates, comparable with the scroll value.
    const int x = columnX(lineText(m_caret.line), m_caret.column) + offset;
    const int width = viewport()->width();
    // A TextMargin gap is kept on each side of the caret; at column 0, x equals TextMargin and the
    // offset goes to 0.
    if (x - TextMargin < offset)
        horizontalScrollBar()->setValue(x - TextMargin);
    else if (x + CaretWidth + TextMargin > offset + width)
        horizontalScrollBar()->setValue(x + CaretWidth + TextMargin - width);
}

// The caret shows at once after every move and then blinks at the desktop's rate.
void SubnetListView::restartBlinking()
{
    m_caretShown = true;
    // The flash time is a whole on-off cycle, so each half lasts half of it. A time of 0 leaves
    // the caret shown without blinking.
    const int flashTime = QApplication::cursorFlashTime();
    if (hasFocus() && flashTime > 0)
        m_blinkTimer.start(flashTime / 2, this);
    else
        m_blinkTimer.stop();
}

void SubnetListView::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_blinkTimer.timerId()) {
        QAbstractScrollArea::timerEvent(event);
        return;
    }
    // Only the viewport repaints; the frame is unchanged.
    m_caretShown = !m_caretShown;
    viewport()->update();
}

void SubnetListView::focusInEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusInEvent(event);
    restartBlinking();
    // The widget repaints for the focus frame drawn in event(), and the viewport for the caret.
    update();
    viewport()->update();
}

void SubnetListView::focusOutEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusOutEvent(event);
    // The caret disappears because isCaretShown also needs the focus; m_caretShown is set again on
    // the next restart.
    m_blinkTimer.stop();
    update();
    viewport()->update();
}

void SubnetListView::paintEvent(QPaintEvent *)
{
    QPainter painter(viewport());
    const int height = lineHeight();
    const int first = firstVisibleLine();
    // One more row than the list has lines: the empty line after the last CR LF.
    const int end = std::min(lineCount() + 1, first + viewport()->height() / height + 1);
    const TextPosition selectionStart = std::min(m_anchor, m_caret);
    const TextPosition selectionEnd = std::max(m_anchor, m_caret);
    // A selected line break is painted as one blank's width.
    const int lineBreakWidth = fontMetrics().horizontalAdvance(u' ');
    for (int line = first; line < end; ++line) {
        const QString text = lineText(line);
        const int y = (line - first) * height;
        painter.setPen(palette().color(QPalette::Text));
        // Each line is drawn in the text colour, and selected lines are drawn again clipped to the
        // highlight, so only the selected part changes colour.
        painter.drawText(QPoint(columnX(text, 0), y + fontMetrics().ascent()), text);
        if (hasSelection() && line >= selectionStart.line && line <= selectionEnd.line) {
            // Inner lines of a selection span their whole text.
            const int startColumn = line == selectionStart.line ? selectionStart.column : 0;
            const int endColumn = line == selectionEnd.line ? selectionEnd.column : int(text.size());
            int right = columnX(text, endColumn);
            // A selected line end shows as a blank's width after the line, as in a text box.
            if (line < selectionEnd.line)
                right += lineBreakWidth;
            // right - 1 because a rectangle built from two points includes both corners.
            const QRect selected(QPoint(columnX(text, startColumn), y), QPoint(right - 1, y + height - 1));
            painter.save();
            painter.setClipRect(selected);
            painter.fillRect(selected, palette().brush(QPalette::Highlight));
            painter.setPen(palette().color(QPalette::HighlightedText));
            painter.drawText(QPoint(columnX(text, 0), y + fontMetrics().ascent()), text);
            painter.restore();
        }
        // The caret is painted last, over the text and the highlight.
        if (line == m_caret.line && isCaretShown())
            painter.fillRect(
                QRect(columnX(text, m_caret.column), y, CaretWidth, height), palette().color(QPalette::Text));
    }
}

void SubnetListView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollRange();
    // A scroll bar that comes or goes keeps the caret in view.
    ensureCaretVisible();
}

bool SubnetListView::event(QEvent *event)
{
    // A new font changes line height and widths; the range is updated before the base handles the
    // event.
    if (event->type() == QEvent::FontChange)
        updateScrollRange();
    // Copy, select-all and find belong to the list while it has the focus, not to any shortcut.
    if (event->type() == QEvent::ShortcutOverride) {
        auto *keyEvent = static_cast<QKeyEvent *>(event);
        if (keyEvent->matches(QKeySequence::Copy) || keyEvent->matches(QKeySequence::SelectAll)
            || keyEvent->matches(QKeySequence::Find)) {
            // Accepting the override makes Qt deliver these keys as key presses to the list
            // instead of firing a window shortcut on the same keys.
            event->accept();
            return true;
        }
    }
    const bool handled = QAbstractScrollArea::event(event);
    // The focus mark: the frame drawn in the highlight colour while the list has the focus.
    if (event->type() == QEvent::Paint && hasFocus()) {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::Highlight));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    return handled;
}

bool SubnetListView::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        // Rows are found as positionAt does; the empty line and rows above the view get no tip.
        const int row = int(std::floor(double(help->pos().y()) / lineHeight()));
        const int line = firstVisibleLine() + row;
        if (row < 0 || line >= lineCount()) {
            QToolTip::hideText();
            // The event is ignored and any tip hidden.
            event->ignore();
            return true;
        }
        const arith::SubnetRange range = arith::subnetRange(m_list, line);
        const QString tip = Texts::SubnetList::LineToolTip.toString().arg(fromStd(arith::dottedQuad(range.firstHost)),
            fromStd(arith::dottedQuad(range.lastHost)), fromStd(arith::dottedQuad(range.broadcast)));
        // The rectangle makes the tip vanish when the mouse leaves this line's row, so the next
        // line asks anew.
        QToolTip::showText(
            help->globalPos(), tip, viewport(), QRect(0, row * lineHeight(), viewport()->width(), lineHeight()));
        return true;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

void SubnetListView::keyPressEvent(QKeyEvent *event)
{
    // Copy, select-all and find are checked first, with their modifiers, so they never count as
    // navigation keys.
    if (event->matches(QKeySequence::Copy)) {
        copy();
        return;
    }
    if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
        return;
    }
    if (event->matches(QKeySequence::Find)) {
        showFind();
        return;
    }

    const bool shift = event->modifiers() & Qt::ShiftModifier;
    const bool control = event->modifiers() & Qt::ControlModifier;
    const TextPosition selectionStart = std::min(m_anchor, m_caret);
    const TextPosition selectionEnd = std::max(m_anchor, m_caret);
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        showDetails();
        break;
    case Qt::Key_Left:
        // Ctrl jumps by digit groups. Without Shift a selection collapses to its start. Column 0
        // wraps to the previous line's end. At the very start the caret stays but the blink
        // restarts.
        if (control)
            moveCaretTo(wordMoved(false), shift);
        else if (hasSelection() && !shift)
            moveCaretTo(selectionStart, false);
        else if (m_caret.column > 0)
            moveCaretTo({ m_caret.line, m_caret.column - 1 }, shift);
        else if (m_caret.line > 0)
            moveCaretTo({ m_caret.line - 1, int(lineText(m_caret.line - 1).size()) }, shift);
        else
            moveCaretTo(m_caret, shift);
        break;
    case Qt::Key_Right:
        // Mirrors Left: to the selection's end, then the next column, then the next line's start,
        // and it stays on the empty last line.
        if (control)
            moveCaretTo(wordMoved(true), shift);
        else if (hasSelection() && !shift)
            moveCaretTo(selectionEnd, false);
        else if (m_caret.column < lineText(m_caret.line).size())
            moveCaretTo({ m_caret.line, m_caret.column + 1 }, shift);
        else if (m_caret.line < lineCount())
            moveCaretTo({ m_caret.line + 1, 0 }, shift);
        else
            moveCaretTo(m_caret, shift);
        break;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        const int page = visibleLineCount();
        const int lines = event->key() == Qt::Key_Up ? -1
            : event->key() == Qt::Key_Down           ? 1
            : event->key() == Qt::Key_PageUp         ? -page
                                                     : page;
        // The x is set at the first vertical move of a run and kept through it, as keepPreferredX
        // is true; any other move clears it.
        if (m_preferredX < 0)
            m_preferredX = columnX(lineText(m_caret.line), m_caret.column) + horizontalScrollBar()->value();
        moveCaretTo(lineMoved(lines), shift, true);
        break;
    }
    case Qt::Key_Home:
        // Ctrl+Home goes to the start of the text, and Ctrl+End below to the empty line after the
        // last.
        moveCaretTo({ control ? 0 : m_caret.line, 0 }, shift);
        break;
    case Qt::Key_End:
        moveCaretTo(control ? TextPosition { lineCount(), 0 }
                            : TextPosition { m_caret.line, int(lineText(m_caret.line).size()) },
            shift);
        break;
    default:
        // Other keys go to the scroll area. The early return skips offering and accepting.
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    // Each Shift move offers the grown selection.
    if (shift)
        offerSelection();
    event->accept();
}

void SubnetListView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    // Shift-click extends from the current anchor.
    moveCaretTo(positionAt(event->position().toPoint()), event->modifiers() & Qt::ShiftModifier);
}

void SubnetListView::mouseMoveEvent(QMouseEvent *event)
{
    // Moves without the left button only pass through.
    if (!(event->buttons() & Qt::LeftButton)) {
        QAbstractScrollArea::mouseMoveEvent(event);
        return;
    }
    // Dragging past an edge picks the line beyond it, which scrolls one line per move.
    moveCaretTo(positionAt(event->position().toPoint()), true);
}

void SubnetListView::mouseReleaseEvent(QMouseEvent *event)
{
    // A drag's selection is offered once, when it ends.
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
    // On the empty line a double-click only places the caret.
    if (line >= lineCount()) {
        moveCaretTo(position, false);
        return;
    }
    // The line's text from column 0 to its end is selected and offered, leaving the CR LF out.
    setSelection({ line, 0 }, { line, int(lineText(line).size()) });
}

void SubnetListView::contextMenuEvent(QContextMenuEvent *event)
{
    namespace T = Texts::SubnetList;
    // The menu is built anew on each opening, so each entry's state matches the list at that
    // moment. exec blocks until it closes.
    QMenu menu(this);
    QAction *copyAction = menu.addAction(T::Copy.toString(), this, &SubnetListView::copy);
    // The shortcuts are shown beside the entries; the keys themselves arrive through
    // keyPressEvent.
    copyAction->setShortcut(QKeySequence::Copy);
    copyAction->setEnabled(hasSelection());
    QAction *selectAllAction = menu.addAction(T::SelectAll.toString(), this, &SubnetListView::selectAll);
    selectAllAction->setShortcut(QKeySequence::SelectAll);
    selectAllAction->setEnabled(!isEmpty());
    menu.addSeparator();
    QAction *detailsAction = menu.addAction(T::Details.toString(), this, &SubnetListView::showDetails);
    // Return is shown, but Enter opens the details too.
    detailsAction->setShortcut(QKeySequence(Qt::Key_Return));
    detailsAction->setEnabled(!isEmpty());
    QAction *findAction = menu.addAction(T::Find.toString(), this, &SubnetListView::showFind);
    findAction->setShortcut(QKeySequence::Find);
    findAction->setEnabled(!isEmpty());
    // The signal fires directly; the window decides how to export.
    QAction *exportAction = menu.addAction(T::ExportTable.toString(), this, &SubnetListView::exportTableRequested);
    exportAction->setEnabled(!isEmpty());
    menu.exec(event->globalPos());
}
