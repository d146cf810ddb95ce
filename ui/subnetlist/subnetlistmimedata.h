// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A run of the subnet list's text on the clipboard (the whole list for 复制结果, the
// selection for a copy or the X11 selection) as plain text that is made only when a
// program asks for it. The clipboard keeps a copy of the list model (the typed octets and
// a few numbers) and the run's two ends, so copying four million lines costs nothing until
// they are pasted, and what is pasted is the text as it stood at the copy, whatever the
// window shows by then.

#include "arith/subnetlist.h"
#include "ui/kit/boundedtext.h"

#include <QString>

#include <cstdint>

class SubnetListMimeData : public PrefixMimeData {
    Q_OBJECT
public:
    // The whole list, every line followed by CR LF.
    explicit SubnetListMimeData(arith::SubnetList list);
    // The characters from one place to another.
    SubnetListMimeData(arith::SubnetList list, arith::TextPosition from, arith::TextPosition to);

    bool hasFormat(const QString &mimeType) const override;
    QStringList formats() const override;
    // The start of the run, formatted alone: a text box of the program's own takes no more.
    QString textPrefix(qsizetype maxCharacters) const override;

protected:
    // The text as UTF-8 bytes when bytes are asked for (as a paste into another program on
    // X11 does) and as a string otherwise. Nothing, rather than the end of the program, when
    // there is no memory for the whole text.
    QVariant retrieveData(const QString &mimeType, QMetaType type) const override;

private:
    arith::SubnetList m_list;
    arith::TextPosition m_from;
    arith::TextPosition m_to;
};

// The characters of list from one place to another, formatted once into the string's own
// buffer.
QString subnetListText(const arith::SubnetList &list, arith::TextPosition from, arith::TextPosition to);
// The characters [start, end) of the list's text by their offsets, clamped to the text; either
// end may fall between a CR and its LF.
QString subnetListText(const arith::SubnetList &list, std::int64_t start, std::int64_t end);
