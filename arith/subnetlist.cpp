// SPDX-License-Identifier: GPL-3.0-or-later
#include "arith/subnetlist.h"

#include "arith/octettext.h"

#include <algorithm>
#include <limits>

namespace arith {

namespace {

constexpr int OctetBits = 8;
constexpr std::size_t LineEndSize = 2;
// A column past the end of any line.
constexpr int ToLineEnd = std::numeric_limits<int>::max();

} // namespace

SubnetList::SubnetList(OctetTexts octets, int classHostBits, int subnetBits)
    : m_octets(std::move(octets))
    , m_classHostBits(classHostBits)
    , m_subnetBits(subnetBits)
    , m_listed(true)
{
    m_prefix = m_octets.first + '.';
    if (classHostBits <= 16)
        m_prefix += m_octets.second + '.';
    if (classHostBits <= 8)
        m_prefix += m_octets.third + '.';
}

std::size_t SubnetList::maxLineSize() const
{
    if (!m_listed)
        return 0;
    const int octets = m_classHostBits / OctetBits;
    return m_prefix.size() + std::size_t(octets) * 4 - 1 + LineEndSize;
}

std::int32_t SubnetList::count() const
{
    return m_listed ? std::int32_t(1) << m_subnetBits : 0;
}

std::string SubnetList::line(std::int32_t i) const
{
    std::string text(maxLineSize(), '\0');
    const char *end = writeText(i, i + 1, text.data());
    text.resize(std::size_t(end - text.data()) - LineEndSize);
    return text;
}

// Subnet i's bits followed by the host bits, all zero: the octets after the network part.
std::uint32_t SubnetList::addressBits(std::int32_t i) const
{
    return std::uint32_t(i) << (m_classHostBits - m_subnetBits);
}

std::size_t SubnetList::textSize(std::int32_t first, std::int32_t end) const
{
    if (end <= first)
        return 0;
    const int octets = m_classHostBits / OctetBits;
    // The prefix, the dots between the octets and the line end are the same on every line.
    std::size_t size = std::size_t(end - first) * (m_prefix.size() + std::size_t(octets - 1) + LineEndSize);
    for (std::int32_t i = first; i < end; ++i) {
        const std::uint32_t bits = addressBits(i);
        for (int octet = octets - 1; octet >= 0; --octet)
            size += OctetTexts256[(bits >> (octet * OctetBits)) & 0xFF].size;
    }
    return size;
}

template <typename Char>
Char *SubnetList::writeText(std::int32_t first, std::int32_t end, Char *out) const
{
    const int octets = m_classHostBits / OctetBits;
    const char *prefix = m_prefix.data();
    const std::size_t prefixSize = m_prefix.size();
    for (std::int32_t i = first; i < end; ++i) {
        out = std::copy(prefix, prefix + prefixSize, out);
        const std::uint32_t bits = addressBits(i);
        for (int octet = octets - 1; octet >= 0; --octet) {
            const OctetText &text = OctetTexts256[(bits >> (octet * OctetBits)) & 0xFF];
            // Three digits are always copied; the ones past a shorter octet are overwritten
            // by what follows it, at the latest by the line end.
            out[0] = Char(text.digits[0]);
            out[1] = Char(text.digits[1]);
            out[2] = Char(text.digits[2]);
            out += text.size;
            if (octet > 0)
                *out++ = Char('.');
        }
        *out++ = Char('\r');
        *out++ = Char('\n');
    }
    return out;
}

template char *SubnetList::writeText<char>(std::int32_t, std::int32_t, char *) const;
template char16_t *SubnetList::writeText<char16_t>(std::int32_t, std::int32_t, char16_t *) const;

std::string SubnetList::linePart(std::int32_t i, int from, int to) const
{
    if (i < 0 || i >= count())
        return {};
    const std::string whole = line(i);
    const std::size_t begin = std::min(whole.size(), std::size_t(std::max(0, from)));
    const std::size_t end = std::min(whole.size(), std::size_t(std::max(0, to)));
    return end > begin ? whole.substr(begin, end - begin) : std::string();
}

std::size_t SubnetList::textSize(TextPosition from, TextPosition to) const
{
    if (!(from < to))
        return 0;
    if (from.line == to.line)
        return linePart(from.line, from.column, to.column).size();
    return linePart(from.line, from.column, ToLineEnd).size() + LineEndSize + textSize(from.line + 1, to.line)
        + linePart(to.line, 0, to.column).size();
}

template <typename Char>
Char *SubnetList::writeText(TextPosition from, TextPosition to, Char *out) const
{
    if (!(from < to))
        return out;
    if (from.line == to.line) {
        const std::string part = linePart(from.line, from.column, to.column);
        return std::copy(part.begin(), part.end(), out);
    }
    // The head of from's line, the whole lines between, the start of to's line.
    const std::string head = linePart(from.line, from.column, ToLineEnd);
    out = std::copy(head.begin(), head.end(), out);
    *out++ = Char('\r');
    *out++ = Char('\n');
    out = writeText(from.line + 1, to.line, out);
    const std::string tail = linePart(to.line, 0, to.column);
    return std::copy(tail.begin(), tail.end(), out);
}

template char *SubnetList::writeText<char>(TextPosition, TextPosition, char *) const;
template char16_t *SubnetList::writeText<char16_t>(TextPosition, TextPosition, char16_t *) const;

std::string SubnetList::text() const
{
    std::string text(textSize(0, count()), '\0');
    writeText(0, count(), text.data());
    return text;
}

} // namespace arith
