// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A text box that holds at most a given number of characters, however much is pasted, dropped
// or set into it: a longer text is cut to the bound and tooLong is called to tell the user.
// The box itself never takes more than one character past the bound, so even the largest
// paste costs no more than the bound in layout and memory. A paste or drop is read only as
// far as the box can take it: the program's own clipboard data gives the start of its text
// without making the rest, and another program's text is decoded only that far. A cut never
// parts the two halves of a character outside the Basic Multilingual Plane.

#include <QMimeData>
#include <QString>
#include <QStringView>

#include <functional>

class QLineEdit;

namespace BoundedText {

// Octet boxes: enough for an octet typed with a dozen leading zeros, which are kept.
inline constexpr int OctetLength = 16;
// Converter boxes: far past the lengths at which the conversions refuse a text themselves.
inline constexpr int ConverterLength = 4096;

// Bounds box and its pastes; outOfMemory is called when not even the start of a paste could be
// read (the paste then changes nothing).
void bound(QLineEdit *box, int length, std::function<void()> tooLong, std::function<void()> outOfMemory = {});

// Reads pastes (the paste keys, the editing menu, the middle button) and drops into box only
// as far as box holds (its maxLength()) and one character more, so the box can tell a cut.
// Called before a box's key filters are installed, as Qt asks the last installed first: a
// paste key that those filters discard is then not read at all.
void limitPastes(QLineEdit *box, std::function<void()> outOfMemory);

// The first at most maxCharacters of text, one fewer where the last would be half a character.
QStringView cut(QStringView text, qsizetype maxCharacters);

// The first at most maxCharacters of the text of data, without making more of it than that
// where the data lets it (PrefixMimeData, or bytes that are decoded only so far). Throws
// std::bad_alloc where even that could not be had.
QString readPrefix(const QMimeData &data, qsizetype maxCharacters);

} // namespace BoundedText

// Clipboard data of the program's own that can give the start of its text without making the
// whole of it.
class PrefixMimeData : public QMimeData {
    Q_OBJECT
public:
    // The first at most maxCharacters of the text.
    virtual QString textPrefix(qsizetype maxCharacters) const = 0;

    // While one lives, a request for the whole text of any PrefixMimeData gets at most
    // maxCharacters of it: for code of Qt's that asks for the whole text only to see whether
    // there is any (the text boxes' editing menu does).
    class ReadLimit {
    public:
        explicit ReadLimit(qsizetype maxCharacters);
        ~ReadLimit();
        ReadLimit(const ReadLimit &) = delete;
        ReadLimit &operator=(const ReadLimit &) = delete;

    private:
        qsizetype m_previous;
    };

protected:
    // The limit of the ReadLimit that lives, or -1: the whole text.
    static qsizetype currentReadLimit();
};
