// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/planner/needspaste.h"

#include "resources/texts.h"
#include "ui/planner/needmessages.h"

#include <algorithm>

namespace {

// A view over text's own buffer, valid only while text lives unchanged.
std::u16string_view utf16(const QString &text)
{
    return std::u16string_view(QStringView(text).utf16(), std::size_t(text.size()));
}

QString cellText(QStringView cell)
{
    QString text = cell.toString();
    // A quoted cell loses its outer quotes and has doubled quotes made single: "a ""b""" becomes a
    // "b".
    if (text.size() >= 2 && text.front() == u'"' && text.back() == u'"')
        text = text.mid(1, text.size() - 2).replace(QLatin1String("\"\""), QLatin1String("\""));
    // After unquoting, an apostrophe before =, +, - or @ is dropped: '=x becomes =x; one before
    // anything else stays.
    if (text.size() >= 2 && text.front() == u'\'' && QStringView(u"=+-@").contains(text.at(1)))
        text.remove(0, 1);
    return text;
}

bool hasDigit(QStringView text)
{
    // Only the ASCII digits 0 to 9 count.
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

PastedNeeds readPastedNeeds(const QString &text, std::size_t room)
{
    namespace T = Texts::Planner;
    // The size is checked in UTF-16 units before any splitting.
    if (text.size() > MaxPasteCharacters)
        return { {}, T::PasteTooLarge.toString().arg(QString::number(MaxPasteCharacters)) };
    PastedNeeds pasted;
    bool firstLine = true;
    int lineNumber = 0;
    for (QStringView line : QStringView(text).split(u'\n')) {
        ++lineNumber;
        // Dropping a trailing carriage return lets CRLF text read like LF text; lineNumber counts
        // blank lines too, so labels match the pasted text.
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.trimmed().isEmpty())
            continue;
        QList<QStringView> cells = line.split(u'\t');
        // Trailing empty cells go only beyond the third, so a line with an empty note keeps its
        // three cells.
        while (cells.size() > 3 && cells.back().trimmed().isEmpty())
            cells.removeLast();
        // Only the first non-blank line can be a header: "Name<TAB>Hosts" is skipped,
        // "Sales<TAB>50" is a need.
        const bool header = firstLine && cells.size() >= 2 && !hasDigit(cells[1]);
        firstLine = false;
        if (header)
            continue;
        const QString label = pastedLineLabel(lineNumber);
        // One badly shaped line refuses the whole paste.
        if (cells.size() < 2 || cells.size() > 3)
            return { {}, T::PasteLineShape.toString().arg(label) };
        NeedEntry entry { cellText(cells[0]), cellText(cells[1]).trimmed(),
            cells.size() > 2 ? cellText(cells[2]) : QString() };
        // No host bound is given here, so the message is worded without a base.
        const arith::NeedReading reading = arith::readNeed(utf16(entry.name), utf16(entry.hosts), utf16(entry.note));
        if (reading.problem)
            return { {}, needProblemMessage(*reading.problem, label, entry, std::nullopt) };
        // Room is checked after the line is read, so an invalid line is reported ahead of an
        // overflow; the message names MaxNeeds, not room.
        if (pasted.entries.size() >= room)
            return { {}, T::TooManyRows.toString().arg(QString::number(arith::MaxNeeds)) };
        pasted.entries.push_back(std::move(entry));
    }
    // Text of only blank lines or a lone header yields a refusal, never an empty success.
    if (pasted.entries.empty())
        return { {}, T::NothingToPaste.toString() };
    return pasted;
}
