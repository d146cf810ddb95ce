// SPDX-License-Identifier: GPL-3.0-or-later
// The subnet list's text geometry (lines, columns, scroll ranges, keeping the caret in view)
// and its painting.

#include "ui/subnetlist/subnetlistview.h"

#include "arith/numberconversion.h"

#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace {

constexpr int TextMargin = 3;
constexpr int CaretWidth = 1;

} // namespace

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
        if (c.unicode() < 0x80 && arith::isDigit(char(c.unicode())))
            c = widestDigit;
    }
    return metrics.horizontalAdvance(widest);
}

QRect SubnetListView::characterRect(TextPosition position) const
{
    const QString text = lineText(position.line);
    const int left = columnX(text, position.column);
    const int width = position.column < text.size() ? columnX(text, position.column + 1) - left
                                                    : fontMetrics().horizontalAdvance(u' ');
    const QRect inViewport(left, (position.line - firstVisibleLine()) * lineHeight(), width, lineHeight());
    return inViewport.translated(viewport()->pos());
}

TextPosition SubnetListView::positionAtPoint(QPoint point) const
{
    return positionAt(point - viewport()->pos());
}

QVariant SubnetListView::inputMethodQuery(Qt::InputMethodQuery query) const
{
    if (query == Qt::ImCursorRectangle) {
        QRect caret = characterRect(m_selection.caret());
        caret.setWidth(CaretWidth);
        return caret;
    }
    return QAbstractScrollArea::inputMethodQuery(query);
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
