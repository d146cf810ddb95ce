#include "ui/subnetlistview.h"

#include "resources/texts.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace {

constexpr int TextMargin = 3;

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
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    updateScrollRange();
}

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
    m_anchor = -1;
    m_current = lineCount();
    updateScrollRange();
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
    viewport()->update();
}

QString SubnetListView::text() const
{
    return linesText(0, lineCount());
}

QString SubnetListView::selectedText() const
{
    if (!hasSelection())
        return {};
    return linesText(std::min(m_anchor, m_current), std::min(std::max(m_anchor, m_current) + 1, lineCount()));
}

// The lines are formatted straight into the string's own buffer.
QString SubnetListView::linesText(int first, int end) const
{
    QString text(qsizetype(m_list.textSize(first, end)), Qt::Uninitialized);
    m_list.writeText(first, end, reinterpret_cast<char16_t *>(text.data()));
    return text;
}

QByteArray SubnetListView::textUtf8() const
{
    QByteArray text(qsizetype(m_list.textSize(0, lineCount())), Qt::Uninitialized);
    m_list.writeText(0, lineCount(), text.data());
    return text;
}

void SubnetListView::selectAll()
{
    if (isEmpty())
        return;
    m_anchor = 0;
    m_current = lineCount() - 1;
    viewport()->update();
}

void SubnetListView::copy() const
{
    if (hasSelection())
        QGuiApplication::clipboard()->setText(selectedText());
}

int SubnetListView::firstVisibleLine() const
{
    return verticalScrollBar()->value();
}

int SubnetListView::visibleLineCount() const
{
    return std::max(1, viewport()->height() / lineHeight());
}

int SubnetListView::lineHeight() const
{
    return std::max(1, fontMetrics().lineSpacing());
}

int SubnetListView::lineAt(int y) const
{
    const int row = y >= 0 ? y / lineHeight() : -1;
    return std::clamp(firstVisibleLine() + row, 0, std::max(0, lineCount() - 1));
}

void SubnetListView::updateScrollRange()
{
    const int visible = visibleLineCount();
    verticalScrollBar()->setRange(0, std::max(0, lineCount() - visible));
    verticalScrollBar()->setPageStep(visible);
    verticalScrollBar()->setSingleStep(1);
}

void SubnetListView::moveCurrentTo(int line, bool extendSelection)
{
    if (isEmpty())
        return;
    line = std::clamp(line, 0, lineCount() - 1);
    if (!extendSelection)
        m_anchor = line;
    else if (!hasSelection())
        m_anchor = m_current;
    m_current = line;
    ensureLineVisible(line);
    viewport()->update();
}

void SubnetListView::ensureLineVisible(int line)
{
    const int first = firstVisibleLine();
    const int visible = visibleLineCount();
    if (line < first)
        verticalScrollBar()->setValue(line);
    else if (line >= first + visible)
        verticalScrollBar()->setValue(line - visible + 1);
}

void SubnetListView::paintEvent(QPaintEvent *)
{
    QPainter painter(viewport());
    const int height = lineHeight();
    const int width = viewport()->width();
    const int first = firstVisibleLine();
    const int end = std::min(lineCount(), first + viewport()->height() / height + 1);
    const int selectionFirst = std::min(m_anchor, m_current);
    const int selectionLast = std::max(m_anchor, m_current);
    for (int line = first; line < end; ++line) {
        const QRect row(0, (line - first) * height, width, height);
        const bool selected = hasSelection() && line >= selectionFirst && line <= selectionLast;
        if (selected)
            painter.fillRect(row, palette().brush(QPalette::Highlight));
        painter.setPen(palette().color(selected ? QPalette::HighlightedText : QPalette::Text));
        painter.drawText(row.adjusted(TextMargin, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
            QString::fromStdString(m_list.line(line)));
    }
}

void SubnetListView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollRange();
}

bool SubnetListView::event(QEvent *event)
{
    // Copy and select-all belong to the list while it has the focus, not to any shortcut.
    if (event->type() == QEvent::ShortcutOverride) {
        auto *keyEvent = static_cast<QKeyEvent *>(event);
        if (keyEvent->matches(QKeySequence::Copy) || keyEvent->matches(QKeySequence::SelectAll)) {
            event->accept();
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

void SubnetListView::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Copy)) {
        copy();
        return;
    }
    if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
        return;
    }

    const bool shift = event->modifiers() & Qt::ShiftModifier;
    const bool control = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_Up:
        moveCurrentTo(m_current - 1, shift);
        break;
    case Qt::Key_Down:
        moveCurrentTo(m_current + 1, shift);
        break;
    case Qt::Key_PageUp:
        moveCurrentTo(m_current - visibleLineCount(), shift);
        break;
    case Qt::Key_PageDown:
        moveCurrentTo(m_current + visibleLineCount(), shift);
        break;
    case Qt::Key_Home:
        if (!control) {
            QAbstractScrollArea::keyPressEvent(event);
            return;
        }
        moveCurrentTo(0, shift);
        break;
    case Qt::Key_End:
        if (!control) {
            QAbstractScrollArea::keyPressEvent(event);
            return;
        }
        moveCurrentTo(lineCount() - 1, shift);
        break;
    default:
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    event->accept();
}

void SubnetListView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    moveCurrentTo(lineAt(event->position().toPoint().y()), event->modifiers() & Qt::ShiftModifier);
}

void SubnetListView::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu menu(this);
    QAction *copyAction = menu.addAction(Texts::SubnetList::Copy.toString(), this, &SubnetListView::copy);
    copyAction->setShortcut(QKeySequence::Copy);
    copyAction->setEnabled(hasSelection());
    QAction *selectAllAction
        = menu.addAction(Texts::SubnetList::SelectAll.toString(), this, &SubnetListView::selectAll);
    selectAllAction->setShortcut(QKeySequence::SelectAll);
    selectAllAction->setEnabled(!isEmpty());
    menu.exec(event->globalPos());
}

void SubnetListView::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton)) {
        QAbstractScrollArea::mouseMoveEvent(event);
        return;
    }
    // Dragging past an edge picks the line beyond it, which scrolls one line per move.
    moveCurrentTo(lineAt(event->position().toPoint().y()), true);
}
