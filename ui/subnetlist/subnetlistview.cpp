#include "ui/subnetlist/subnetlistview.h"

#include "arith/subnetdetails.h"
#include "arith/subnetlistoffsets.h"
#include "arith/subnetrange.h"
#include "resources/texts.h"
#include "ui/kit/desktop.h"
#include "ui/subnetlist/subnetdetailsdialog.h"
#include "ui/subnetlist/subnetfinddialog.h"
#include "ui/subnetlist/subnetlistmimedata.h"

#include <QAccessible>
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

constexpr int TextMargin = 3;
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
    updateScrollRange();
}

SubnetListView::~SubnetListView() = default;

void SubnetListView::clear()
{
    setList(arith::SubnetList());
}

bool SubnetListView::isEmpty() const
{
    return m_list.isEmpty();
}

void SubnetListView::setList(arith::SubnetList list)
{
    m_list = std::move(list);
    horizontalScrollBar()->setValue(0);
    updateScrollRange();
    changeSelection(m_list.textEnd(), m_list.textEnd());
}

QString SubnetListView::selectedText() const
{
    return subnetListText(m_list, m_selection.start(), m_selection.end());
}

void SubnetListView::selectAll()
{
    setSelection({ 0, 0 }, { lineCount(), 0 });
}

void SubnetListView::setSelection(TextPosition anchor, TextPosition caret)
{
    changeSelection(anchor, caret);
    offerSelection();
}

void SubnetListView::changeSelection(TextPosition anchor, TextPosition caret)
{
    const TextPosition oldAnchor = m_selection.anchor();
    const TextPosition oldCaret = m_selection.caret();
    m_selection.select(m_list, anchor, caret);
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
    const bool selectionMoved = hadSelection != hasSelection()
        || (hadSelection
            && (std::min(oldAnchor, oldCaret) != m_selection.start()
                || std::max(oldAnchor, oldCaret) != m_selection.end()));
    if (caret != oldCaret) {
        QAccessibleTextCursorEvent event(this, arith::intTextOffset(m_list, caret));
        QAccessible::updateAccessibility(&event);
    }
    if (selectionMoved) {
        const int start = hasSelection() ? arith::intTextOffset(m_list, m_selection.start()) : -1;
        const int end = hasSelection() ? arith::intTextOffset(m_list, m_selection.end()) : -1;
        QAccessibleTextSelectionEvent event(this, start, end);
        QAccessible::updateAccessibility(&event);
    }
}

QMimeData *SubnetListView::selectionMimeData() const
{
    return new SubnetListMimeData(m_list, m_selection.start(), m_selection.end());
}

void SubnetListView::copy() const
{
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
    setSelection({ index, 0 }, subnetlist::lineEnd(m_list, index));
}

void SubnetListView::showDetails()
{
    const int index = currentSubnet();
    if (index < 0)
        return;
    if (m_detailsDialog)
        m_detailsDialog->close();
    auto *dialog = new SubnetDetailsDialog(arith::subnetDetails(m_list, index), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    m_detailsDialog = dialog;
    dialog->open();
}

void SubnetListView::showFind()
{
    if (isEmpty())
        return;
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
        selectSubnet(result.index);
        if (m_findDialog)
            m_findDialog->accept();
        return;
    case arith::FindOutcome::OutsideNetwork: {
        const std::uint32_t classNetwork = arith::subnetRange(m_list, 0).network;
        message = T::OutsideNetwork.toString().arg(fromStd(arith::dottedQuad(*arith::parseAddress(text.toStdString()))),
            fromStd(arith::dottedQuad(classNetwork)) + u'/' + QString::number(32 - m_list.classHostBits()));
        break;
    }
    case arith::FindOutcome::NumberOutOfRange:
        message = T::NumberOutOfRange.toString().arg(lineCount());
        break;
    case arith::FindOutcome::NotAddressOrNumber:
        message = T::NotAddressOrNumber.toString();
        break;
    }
    if (m_desktop)
        m_desktop->inform(m_findDialog, MessageIcon::Exclamation, T::FindMessageTitle, message);
}

int SubnetListView::firstVisibleLine() const
{
    return verticalScrollBar()->value();
}

int SubnetListView::visibleLineCount() const
{
    return std::max(1, viewport()->height() / lineHeight());
}

QString SubnetListView::lineText(int line) const
{
    return line >= 0 && line < lineCount() ? QString::fromLatin1(m_list.line(line)) : QString();
}

int SubnetListView::lineHeight() const
{
    return std::max(1, fontMetrics().lineSpacing());
}

// x of the caret before column in the viewport.
int SubnetListView::columnX(const QString &text, int column) const
{
    return TextMargin - horizontalScrollBar()->value() + fontMetrics().horizontalAdvance(text.left(column));
}

// The place nearest to point; above or below the view it is on the line beyond the edge, so
// dragging there scrolls.
TextPosition SubnetListView::positionAt(QPoint point) const
{
    const int row = int(std::floor(double(point.y()) / lineHeight()));
    const int line = std::clamp(firstVisibleLine() + row, 0, lineCount());
    return { line, columnNear(lineText(line), point.x()) };
}

// The column whose caret place is nearest to x.
int SubnetListView::columnNear(const QString &text, int x) const
{
    int column = 0;
    while (column < text.size() && x >= (columnX(text, column) + columnX(text, column + 1)) / 2)
        ++column;
    return column;
}

// The last line is the widest in characters, as every other line's octets are no larger;
// with the widest digit everywhere it is also at least as wide as any line in pixels.
int SubnetListView::widestLineWidth() const
{
    QString widest = isEmpty() ? QString() : lineText(lineCount() - 1);
    const QFontMetrics metrics = fontMetrics();
    QChar widestDigit = u'0';
    for (char16_t digit = u'0'; digit <= u'9'; ++digit) {
        if (metrics.horizontalAdvance(QChar(digit)) > metrics.horizontalAdvance(widestDigit))
            widestDigit = QChar(digit);
    }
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
    verticalScrollBar()->setRange(0, std::max(0, lineCount() + 1 - visible));
    verticalScrollBar()->setPageStep(visible);
    verticalScrollBar()->setSingleStep(1);
    const int width = viewport()->width();
    horizontalScrollBar()->setRange(0, std::max(0, widestLineWidth() + 2 * TextMargin + CaretWidth - width));
    horizontalScrollBar()->setPageStep(width);
    horizontalScrollBar()->setSingleStep(std::max(1, fontMetrics().averageCharWidth()));
}

void SubnetListView::moveCaretTo(TextPosition position, bool extendSelection, bool keepPreferredX)
{
    const TextPosition oldAnchor = m_selection.anchor();
    const TextPosition oldCaret = m_selection.caret();
    m_selection.moveCaret(m_list, position, extendSelection);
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
    const int x = m_preferredX - horizontalScrollBar()->value();
    const int line = std::clamp(m_selection.caret().line + lines, 0, lineCount());
    return { line, columnNear(lineText(line), x) };
}

void SubnetListView::ensureCaretVisible()
{
    const int first = firstVisibleLine();
    const int visible = visibleLineCount();
    const TextPosition caret = m_selection.caret();
    if (caret.line < first)
        verticalScrollBar()->setValue(caret.line);
    else if (caret.line >= first + visible)
        verticalScrollBar()->setValue(caret.line - visible + 1);

    const int offset = horizontalScrollBar()->value();
    const int x = columnX(lineText(caret.line), caret.column) + offset;
    const int width = viewport()->width();
    if (x - TextMargin < offset)
        horizontalScrollBar()->setValue(x - TextMargin);
    else if (x + CaretWidth + TextMargin > offset + width)
        horizontalScrollBar()->setValue(x + CaretWidth + TextMargin - width);
}

// The caret shows at once after every move and then blinks at the desktop's rate.
void SubnetListView::restartBlinking()
{
    m_caretShown = true;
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
    m_caretShown = !m_caretShown;
    viewport()->update();
}

void SubnetListView::focusInEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusInEvent(event);
    restartBlinking();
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

void SubnetListView::paintEvent(QPaintEvent *)
{
    QPainter painter(viewport());
    const int height = lineHeight();
    const int first = firstVisibleLine();
    // One more row than the list has lines: the empty line after the last CR LF.
    const int end = std::min(lineCount() + 1, first + viewport()->height() / height + 1);
    for (int line = first; line < end; ++line)
        paintLine(painter, line, (line - first) * height);
}

void SubnetListView::paintLine(QPainter &painter, int line, int y) const
{
    const QString text = lineText(line);
    const int height = lineHeight();
    const QPoint baseline(columnX(text, 0), y + fontMetrics().ascent());
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(baseline, text);
    const TextPosition selectionStart = m_selection.start();
    const TextPosition selectionEnd = m_selection.end();
    if (hasSelection() && line >= selectionStart.line && line <= selectionEnd.line) {
        const int startColumn = line == selectionStart.line ? selectionStart.column : 0;
        const int endColumn = line == selectionEnd.line ? selectionEnd.column : int(text.size());
        int right = columnX(text, endColumn);
        // A selected line end shows as a blank's width after the line, as in a text box.
        if (line < selectionEnd.line)
            right += fontMetrics().horizontalAdvance(u' ');
        const QRect selected(QPoint(columnX(text, startColumn), y), QPoint(right - 1, y + height - 1));
        painter.save();
        painter.setClipRect(selected);
        painter.fillRect(selected, palette().brush(QPalette::Highlight));
        painter.setPen(palette().color(QPalette::HighlightedText));
        painter.drawText(baseline, text);
        painter.restore();
    }
    const TextPosition caret = m_selection.caret();
    if (line == caret.line && isCaretShown())
        painter.fillRect(QRect(columnX(text, caret.column), y, CaretWidth, height), palette().color(QPalette::Text));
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
        const int row = int(std::floor(double(help->pos().y()) / lineHeight()));
        const int line = firstVisibleLine() + row;
        if (row < 0 || line >= lineCount()) {
            QToolTip::hideText();
            event->ignore();
            return true;
        }
        const arith::SubnetRange range = arith::subnetRange(m_list, line);
        const QString tip = Texts::SubnetList::LineToolTip.toString().arg(fromStd(arith::dottedQuad(range.firstHost)),
            fromStd(arith::dottedQuad(range.lastHost)), fromStd(arith::dottedQuad(range.broadcast)));
        QToolTip::showText(
            help->globalPos(), tip, viewport(), QRect(0, row * lineHeight(), viewport()->width(), lineHeight()));
        return true;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

void SubnetListView::keyPressEvent(QKeyEvent *event)
{
    if (runCommandKey(event))
        return;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        showDetails();
    } else if (!moveByKey(event)) {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    if (event->modifiers() & Qt::ShiftModifier)
        offerSelection();
    event->accept();
}

bool SubnetListView::runCommandKey(const QKeyEvent *event)
{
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
        if (m_preferredX < 0)
            m_preferredX = columnX(lineText(caret.line), caret.column) + horizontalScrollBar()->value();
        moveCaretTo(lineMoved(lines), shift, true);
        return true;
    }
    case Qt::Key_Home:
        moveCaretTo({ control ? 0 : caret.line, 0 }, shift);
        return true;
    case Qt::Key_End:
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
        if (!hasSelection() || clicked < std::min(anchor, caret) || std::max(anchor, caret) < clicked)
            moveCaretTo(clicked, false);
    }
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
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
    if (line >= lineCount()) {
        moveCaretTo(position, false);
        return;
    }
    setSelection({ line, 0 }, subnetlist::lineEnd(m_list, line));
}

void SubnetListView::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu menu(this);
    fillContextMenu(menu);
    menu.exec(event->globalPos());
}

void SubnetListView::fillContextMenu(QMenu &menu)
{
    namespace T = Texts::SubnetList;
    QAction *copyAction = menu.addAction(T::Copy.toString(), this, &SubnetListView::copy);
    copyAction->setShortcut(QKeySequence::Copy);
    copyAction->setEnabled(hasSelection());
    QAction *selectAllAction = menu.addAction(T::SelectAll.toString(), this, &SubnetListView::selectAll);
    selectAllAction->setShortcut(QKeySequence::SelectAll);
    selectAllAction->setEnabled(!isEmpty());
    menu.addSeparator();
    QAction *detailsAction = menu.addAction(T::Details.toString(), this, &SubnetListView::showDetails);
    detailsAction->setShortcut(QKeySequence(Qt::Key_Return));
    detailsAction->setEnabled(!isEmpty());
    QAction *findAction = menu.addAction(T::Find.toString(), this, &SubnetListView::showFind);
    findAction->setShortcut(QKeySequence::Find);
    findAction->setEnabled(!isEmpty());
    QAction *exportAction = menu.addAction(T::ExportTable.toString(), this, &SubnetListView::exportTableRequested);
    exportAction->setEnabled(!isEmpty());
}
