// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/kit/textboundaries.h"

#include <QTextBoundaryFinder>

namespace TextBoundaries {

namespace {

// Where items (characters, words, sentences) start and end; the spaces between words are
// items of their own, as Qt's text boxes take them.
class Items {
public:
    // Wraps one boundary finder. For graphemes every boundary counts; for words and sentences only
    // those that start or end an item do. The length bounds every forward search.
    Items(QTextBoundaryFinder::BoundaryType type, const QString &text)
        : m_finder(type, text)
        , m_grapheme(type == QTextBoundaryFinder::Grapheme)
        , m_length(int(text.size()))
    {
    }

    // The last item boundary at or before position; 0 at least.
    int atOrBefore(int position)
    {
        m_finder.setPosition(position);
        // Each step moves strictly left, so the loop ends within position steps; a failed step
        // answers 0.
        while (m_finder.position() > 0 && !isItemBoundary()) {
            if (m_finder.toPreviousBoundary() < 0)
                return 0;
        }
        return int(m_finder.position());
    }

    // The first item boundary after position; the text's length at most.
    int after(int position)
    {
        // Positions at or past the end answer the length at once. Otherwise the walk goes forward
        // until an item boundary, and running out of boundaries or reaching the end also answers
        // the length, so every search ends.
        if (position >= m_length)
            return m_length;
        m_finder.setPosition(position);
        for (;;) {
            const qsizetype next = m_finder.toNextBoundary();
            if (next < 0 || next >= m_length)
                return m_length;
            if (isItemBoundary())
                return int(next);
        }
    }

private:
    // A position must be a boundary at all, and for words and sentences also the start or end of
    // an item.
    bool isItemBoundary() const
    {
        if (!m_finder.isAtBoundary())
            return false;
        return m_grapheme
            || (m_finder.boundaryReasons() & (QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem));
    }

    QTextBoundaryFinder m_finder;
    bool m_grapheme;
    int m_length;
};

// Lines end after their line feed; the text after the last line feed is a line too.
struct Lines {
    const QString &text;

    // A line starts just after the last line feed before offset. In "ab\ncd", offset 4 finds the
    // feed at 2 and gives 3; with no feed, -1 + 1 gives 0.
    int startOf(int offset) const { return offset == 0 ? 0 : int(text.lastIndexOf(u'\n', offset - 1)) + 1; }
    // The end takes in the line feed: offset 0 of "ab\ncd" ends at 3, and an offset at the text's
    // length ends there.
    int endOf(int offset) const
    {
        const qsizetype feed = offset < text.size() ? text.indexOf(u'\n', offset) : -1;
        return feed < 0 ? int(text.size()) : int(feed) + 1;
    }
};

QString piece(const QString &text, int start, int end, int *startOffset, int *endOffset)
{
    *startOffset = start;
    *endOffset = end;
    return text.mid(start, end - start);
}

// Before takes the line ending where the current one starts, or an empty 0, 0 on the first line.
// After takes the line starting where the current one ends. In "ab\ncd", After from offset 1 gives
// 3 to 5, "cd"; past the last line the piece is empty.
QString findLine(const QString &text, int offset, Side side, int *startOffset, int *endOffset)
{
    const Lines lines { text };
    int start = lines.startOf(offset);
    if (side == Side::Before) {
        if (start == 0)
            return piece(text, 0, 0, startOffset, endOffset);
        start = lines.startOf(start - 1);
    } else if (side == Side::After) {
        start = lines.endOf(offset);
    }
    const int end = start < text.size() ? lines.endOf(start) : start;
    return piece(text, start, end, startOffset, endOffset);
}

QString findItem(const QString &text, int offset, QTextBoundaryFinder::BoundaryType type, Side side, int *startOffset,
    int *endOffset)
{
    const int length = int(text.size());
    Items items(type, text);
    switch (side) {
    case Side::At: {
        // For characters, or an empty text, nothing lies at the end, so an empty range at the
        // length is given.
        if (offset == length && (type == QTextBoundaryFinder::Grapheme || length == 0))
            return piece(text, length, length, startOffset, endOffset);
        // At the end of the text, the item that ends there.
        const int start = items.atOrBefore(offset == length ? offset - 1 : offset);
        return piece(text, start, items.after(start), startOffset, endOffset);
    }
    case Side::Before: {
        const int end = items.atOrBefore(offset);
        // The item before ends at the boundary at or before offset. At offset 0 both ends are 0
        // and the text is empty.
        const int start = end > 0 ? items.atOrBefore(end - 1) : 0;
        return piece(text, start, end, startOffset, endOffset);
    }
    case Side::After: {
        const int start = items.after(offset);
        return piece(text, start, items.after(start), startOffset, endOffset);
    }
    }
    return {};
}

} // namespace

QString find(const QString &text, int offset, QAccessible::TextBoundaryType boundary, Side side, int *startOffset,
    int *endOffset)
{
    *startOffset = *endOffset = -1;
    // -1 stands for the end of the text.
    if (offset == -1)
        offset = int(text.size());
    if (offset < 0 || offset > text.size())
        return {};
    switch (boundary) {
    case QAccessible::CharBoundary:
        return findItem(text, offset, QTextBoundaryFinder::Grapheme, side, startOffset, endOffset);
    case QAccessible::WordBoundary:
        return findItem(text, offset, QTextBoundaryFinder::Word, side, startOffset, endOffset);
    case QAccessible::SentenceBoundary:
        return findItem(text, offset, QTextBoundaryFinder::Sentence, side, startOffset, endOffset);
    case QAccessible::LineBoundary:
    case QAccessible::ParagraphBoundary:
        return findLine(text, offset, side, startOffset, endOffset);
    // Without boundaries, At gives the whole text, while Before and After give nothing with
    // offsets -1.
    case QAccessible::NoBoundary:
        if (side == Side::At)
            return piece(text, 0, int(text.size()), startOffset, endOffset);
        return {};
    }
    return {};
}

} // namespace TextBoundaries
