// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A strict JSON reader over UTF-8 bytes for a file of a known shape: the caller reads value
// after value in the order the shape gives, so nothing but the values it keeps is ever held.
// Strict: RFC 8259 syntax only, strings of valid UTF-8 without raw control characters or
// lone surrogates, values nested at most MaxDepth deep. The first fault stops the reading;
// every later call then fails too.

#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <optional>

namespace planfile {

class JsonReader {
public:
    // Objects and arrays skipped within each other at most this deep.
    static constexpr int MaxDepth = 64;

    enum class Fault {
        None,
        Syntax, // something that is not JSON, or not the value asked for
        End,    // the bytes ended before the value did
    };

    explicit JsonReader(QByteArrayView bytes);

    // The next character after white space, without taking it; 0 at the end.
    char peek();
    // Takes the character c after white space; false (a fault) when another comes.
    bool take(char c);

    bool readString(QString &text);
    // A number: whole is set when it is written as a whole number without sign, fraction or
    // exponent (beyond 2^63 it reads as 2^63).
    bool readNumber(std::optional<std::uint64_t> &whole);
    bool readBool(bool &value);
    // Any value, read and forgotten.
    bool skipValue();

    // Reads an object, calling member(key) for each member with the reader at its value; the
    // member reads the value and returns false to stop with a fault of its own.
    template <typename Member>
    bool readObject(Member member)
    {
        if (!take('{'))
            return false;
        if (peek() == '}')
            return take('}');
        // One key's room for all the members.
        QString key;
        for (;;) {
            if (!readString(key) || !take(':') || !member(key))
                return false;
            if (peek() != ',')
                return take('}');
            take(',');
        }
    }

    // Reads an array, calling element() for each element with the reader at it.
    template <typename Element>
    bool readArray(Element element)
    {
        if (!take('['))
            return false;
        if (peek() == ']')
            return take(']');
        for (;;) {
            if (!element())
                return false;
            if (peek() != ',')
                return take(']');
            take(',');
        }
    }

    // Nothing but white space is left.
    bool finish();

    // Stops the reading as the caller found the value wrong.
    void stop();

    Fault fault() const { return m_fault; }
    bool failed() const { return m_fault != Fault::None || m_stopped; }
    // The line (from 1) of the place where reading stopped or now stands.
    int line() const;

private:
    bool fail();
    void skipSpace();
    bool readLiteral(const char *literal);
    bool scanString(QString *text);
    bool readEscape(QString *text);
    bool readUtf8(QString *text);
    bool skipValue(int depth);

    const char *m_begin;
    const char *m_at;
    const char *m_end;
    Fault m_fault = Fault::None;
    bool m_stopped = false;
};

} // namespace planfile
