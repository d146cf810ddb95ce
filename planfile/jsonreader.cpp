// SPDX-License-Identifier: GPL-3.0-or-later
#include "planfile/jsonreader.h"

#include <algorithm>
#include <cstring>

namespace planfile {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The value of a hex digit in either case, or -1 for anything else, which the escape's unit reader
// takes as a fault; 'B' gives 11.
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool isHighSurrogate(char32_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isLowSurrogate(char32_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

} // namespace

JsonReader::JsonReader(QByteArrayView bytes)
    : m_begin(bytes.data())
    , m_at(bytes.data())
    , m_end(bytes.data() + bytes.size())
{
}

// Records only the first fault, and none after stop(), so the unwinding that follows cannot
// overwrite it. The position decides the kind: at or past the end is End, anywhere else Syntax. It
// always returns false, so callers can write return fail().
bool JsonReader::fail()
{
    if (m_fault == Fault::None && !m_stopped)
        m_fault = m_at >= m_end ? Fault::End : Fault::Syntax;
    return false;
}

void JsonReader::stop()
{
    m_stopped = true;
}

void JsonReader::skipSpace()
{
    while (m_at < m_end && (*m_at == ' ' || *m_at == '\t' || *m_at == '\n' || *m_at == '\r'))
        ++m_at;
}

// After a fault it answers 0 without moving; 0 also marks the end, and skipValue sends it to
// readNumber, which fails there.
char JsonReader::peek()
{
    if (failed())
        return 0;
    skipSpace();
    return m_at < m_end ? *m_at : 0;
}

bool JsonReader::take(char c)
{
    if (failed())
        return false;
    skipSpace();
    if (m_at >= m_end || *m_at != c)
        return fail();
    ++m_at;
    return true;
}

bool JsonReader::readString(QString &text)
{
    // scanString only appends, so the string is emptied first; readObject relies on this to reuse
    // one key for every member.
    text.resize(0);
    return scanString(&text);
}

// A string's characters go to text, or are only checked when text is null.
bool JsonReader::scanString(QString *text)
{
    if (!take('"'))
        return false;
    for (;;) {
        // A run of plain ASCII characters goes in at once.
        const char *run = m_at;
        while (m_at < m_end) {
            const auto byte = static_cast<unsigned char>(*m_at);
            if (byte < 0x20 || byte >= 0x80 || byte == '"' || byte == '\\')
                break;
            ++m_at;
        }
        if (text && m_at > run)
            text->append(QLatin1String(run, m_at - run));
        if (m_at >= m_end)
            return fail();
        const auto byte = static_cast<unsigned char>(*m_at);
        if (byte == '"') {
            ++m_at;
            return true;
        }
        // A raw control character, such as a literal tab or newline, is refused: it must be
        // escaped.
        if (byte < 0x20)
            return fail();
        if (byte == '\\') {
            if (!readEscape(text))
                return false;
        } else if (!readUtf8(text)) {
            return false;
        }
    }
}

// One escape: \" \\ \/ \b \f \n \r \t, or \uXXXX, a surrogate pair as two of them.
bool JsonReader::readEscape(QString *text)
{
    ++m_at;
    if (m_at >= m_end)
        return fail();
    const char kind = *m_at++;
    const char *simple = std::strchr("\"\\/bfnrt", kind);
    // strchr also finds the terminating NUL, so a NUL byte after the backslash would match without
    // the kind != 0 test.
    if (kind != 0 && simple) {
        static constexpr char16_t Meaning[] = u"\"\\/\b\f\n\r\t";
        if (text)
            text->append(QChar(Meaning[simple - "\"\\/bfnrt"]));
        return true;
    }
    if (kind != 'u')
        return fail();
    const auto readUnit = [this](char32_t &unit) {
        // Too few bytes for four hex digits: moving to the end makes the fault End, so a file cut
        // inside an escape reads as truncated.
        if (m_end - m_at < 4)
            return (m_at = m_end, fail());
        unit = 0;
        for (int i = 0; i < 4; ++i) {
            const int value = hexValue(*m_at);
            if (value < 0)
                return fail();
            unit = unit << 4 | char32_t(value);
            ++m_at;
        }
        return true;
    };
    char32_t unit = 0;
    if (!readUnit(unit))
        return false;
    if (isLowSurrogate(unit))
        return fail();
    if (isHighSurrogate(unit)) {
        char32_t low = 0;
        if (m_end - m_at < 2)
            return (m_at = m_end, fail());
        if (m_at[0] != '\\' || m_at[1] != 'u')
            return fail();
        m_at += 2;
        if (!readUnit(low))
            return false;
        if (!isLowSurrogate(low))
            return fail();
        if (text) {
            text->append(QChar(char16_t(unit)));
            text->append(QChar(char16_t(low)));
        }
        return true;
    }
    if (text)
        text->append(QChar(char16_t(unit)));
    return true;
}

// One character of two to four bytes: no overlong form, no surrogate, nothing past U+10FFFF.
bool JsonReader::readUtf8(QString *text)
{
    const auto lead = static_cast<unsigned char>(*m_at);
    int length = 0;
    char32_t value = 0;
    char32_t least = 0;
    // Lead bytes C0 and C1 could only begin overlong forms, and F5 and above only values past
    // U+10FFFF, so they fail like continuation bytes; least is the smallest value each length may
    // encode.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1F;
        least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0F;
        least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07;
        least = 0x10000;
    } else {
        return fail();
    }
    if (m_end - m_at < length)
        return (m_at = m_end, fail());
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(m_at[i]);
        if ((next & 0xC0) != 0x80)
            return fail();
        value = value << 6 | (next & 0x3F);
    }
    // E0 80 80 decodes to 0, below 0x800, so it is overlong; ED A0 80 decodes to 0xD800, a
    // surrogate; F4 90 80 80 decodes to 0x110000, too large.
    if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return fail();
    m_at += length;
    if (!text)
        return true;
    if (value >= 0x10000) {
        // Beyond the BMP a pair is written: U+1F600 leaves 0xF600, giving 0xD800 + 0x3D and 0xDC00
        // + 0x200.
        text->append(QChar(char16_t(0xD800 + ((value - 0x10000) >> 10))));
        text->append(QChar(char16_t(0xDC00 + ((value - 0x10000) & 0x3FF))));
    } else {
        text->append(QChar(char16_t(value)));
    }
    return true;
}

bool JsonReader::readNumber(std::optional<std::uint64_t> &whole)
{
    if (failed())
        return false;
    skipSpace();
    whole.reset();
    const bool negative = m_at < m_end && *m_at == '-';
    if (negative)
        ++m_at;
    if (m_at >= m_end || !isDigit(*m_at))
        return fail();
    // No leading zeros: "0" alone, or a digit from 1 and any digits.
    if (*m_at == '0' && m_at + 1 < m_end && isDigit(m_at[1]))
        return (++m_at, fail());
    constexpr std::uint64_t Ceiling = std::uint64_t(1) << 63;
    std::uint64_t value = 0;
    while (m_at < m_end && isDigit(*m_at)) {
        const auto digit = std::uint64_t(*m_at++ - '0');
        // Saturates instead of overflowing. For 9223372036854775808 the last step has value
        // 922337203685477580 and digit 8, equal to the limit, so it lands exactly on 2^63; any
        // further digit keeps it there.
        value = value > (Ceiling - digit) / 10 ? Ceiling : value * 10 + digit;
    }
    // A minus sign makes it not plain, so -0 and -5 leave whole empty although they read without
    // fault.
    bool plain = !negative;
    if (m_at < m_end && *m_at == '.') {
        ++m_at;
        if (m_at >= m_end || !isDigit(*m_at))
            return fail();
        while (m_at < m_end && isDigit(*m_at))
            ++m_at;
        plain = false;
    }
    if (m_at < m_end && (*m_at == 'e' || *m_at == 'E')) {
        ++m_at;
        if (m_at < m_end && (*m_at == '+' || *m_at == '-'))
            ++m_at;
        if (m_at >= m_end || !isDigit(*m_at))
            return fail();
        while (m_at < m_end && isDigit(*m_at))
            ++m_at;
        plain = false;
    }
    // A number is ended by a delimiter; digits run into a letter are no number.
    if (m_at < m_end && std::strchr(" \t\r\n,]}", *m_at) == nullptr)
        return fail();
    if (plain)
        whole = value;
    return true;
}

bool JsonReader::readLiteral(const char *literal)
{
    if (failed())
        return false;
    skipSpace();
    for (const char *c = literal; *c; ++c) {
        if (m_at >= m_end || *m_at != *c)
            return fail();
        ++m_at;
    }
    if (m_at < m_end && std::strchr(" \t\r\n,]}", *m_at) == nullptr)
        return fail();
    return true;
}

bool JsonReader::readBool(bool &value)
{
    const char next = peek();
    // Any other next character is tried as false, so null or 1 fails as a malformed false; value
    // is written first and changes even on a fault.
    value = next == 't';
    return readLiteral(next == 't' ? "true" : "false");
}

bool JsonReader::skipValue()
{
    return skipValue(0);
}

// depth counts only containers entered by skipping, from 0 at skipValue(); one nested MaxDepth
// deep inside a skipped value fails as Syntax, bounding the recursion.
bool JsonReader::skipValue(int depth)
{
    switch (peek()) {
    case '{':
        if (depth >= MaxDepth)
            return fail();
        return readObject([this, depth](const QString &) { return skipValue(depth + 1); });
    case '[':
        if (depth >= MaxDepth)
            return fail();
        return readArray([this, depth] { return skipValue(depth + 1); });
    case '"':
        return scanString(nullptr);
    case 't':
        return readLiteral("true");
    case 'f':
        return readLiteral("false");
    case 'n':
        return readLiteral("null");
    // Anything else, including the 0 that peek gives at the end, goes to readNumber, which reports
    // the fault with its kind.
    default: {
        std::optional<std::uint64_t> ignored;
        return readNumber(ignored);
    }
    }
}

bool JsonReader::finish()
{
    if (failed())
        return false;
    skipSpace();
    return m_at == m_end || fail();
}

int JsonReader::line() const
{
    return 1 + int(std::count(m_begin, std::min(m_at, m_end), '\n'));
}

} // namespace planfile
