// SPDX-License-Identifier: GPL-3.0-or-later
#include "arith/subnetlist.h"

#include <algorithm>
#include <iterator>
#include <limits>

namespace arith {

namespace {

// A column past the end of any line.
constexpr int ToLineEnd = std::numeric_limits<int>::max();

} // namespace

Network classNetworkOf(const OctetTexts &octets, AddressClass addressClass)
{
    const auto value = [](const std::string &text) { return parseOctet(text).value_or(0); };
    const Ipv4Address typed
        = Ipv4Address::fromOctets(value(octets.first), value(octets.second), value(octets.third), 0);
    return Network::containing(typed, classfulPrefix(addressClass));
}

SubnetList::SubnetList(OctetTexts octets, AddressClass addressClass, int subnetBits)
    : m_octets(std::move(octets))
    , m_listed(true)
{
    m_classNetwork = classNetworkOf(m_octets, addressClass);
    // The optional is dereferenced unchecked, so the class prefix plus subnetBits must be a valid
    // length; planSubnets refuses more than largestSubnetBits.
    m_subnetPrefix = *Prefix::fromLength(m_classNetwork.prefix().length() + subnetBits);
    const std::string *const typedTexts[] = { &m_octets.first, &m_octets.second, &m_octets.third };
    // Only the network octets are kept, exactly as typed, leading zeros included: class B with
    // "172" and "016" gives "172.016.".
    for (int octet = 0; octet < std::min(firstHostOctet(), int(std::size(typedTexts))); ++octet)
        m_typedOctets += *typedTexts[octet] + '.';
}

std::size_t SubnetList::maxLineSize() const
{
    if (!m_listed)
        return 0;
    const int hostOctets = AddressOctets - firstHostOctet();
    // Each host octet takes at most three digits and a dot, less the last dot. Class C with
    // "192.168.1." gives 10 + 3 + 2 = 15.
    return m_typedOctets.size() + std::size_t(hostOctets) * 4 - 1 + LineEndSize;
}

std::int32_t SubnetList::count() const
{
    // subnetBits is at most 22 for a planned list, so the shift stays inside int32_t.
    return m_listed ? std::int32_t(1) << subnetBits() : 0;
}

std::string SubnetList::line(std::int32_t i) const
{
    // One line is written into a buffer of the largest size. The string is then cut to the written
    // length less CR LF.
    std::string text(maxLineSize(), '\0');
    const char *end = writeText(i, i + 1, text.data());
    text.resize(std::size_t(end - text.data()) - LineEndSize);
    return text;
}

std::optional<std::int32_t> SubnetList::subnetIndexOf(Ipv4Address address) const
{
    if (isEmpty() || !m_classNetwork.contains(address))
        return std::nullopt;
    return std::int32_t(m_classNetwork.subnetIndexOf(address, m_subnetPrefix));
}

std::size_t SubnetList::textSize(std::int32_t first, std::int32_t end) const
{
    if (end <= first)
        return 0;
    // The typed octets and the line end are the same on every line.
    std::size_t size = std::size_t(end - first) * (m_typedOctets.size() + LineEndSize);
    const int hostOctet = firstHostOctet();
    const std::uint32_t step = subnetStep();
    // Only the first subnet is worked out. The loop then adds the step, so class C with 2 subnet
    // bits and step 64 visits .0, .64, .128 and .192.
    std::uint32_t address = subnet(first).address().value();
    for (std::int32_t i = first; i < end; ++i, address += step)
        size += Ipv4Address(address).octetsTextSize(hostOctet);
    return size;
}

template <typename Char>
Char *SubnetList::writeText(std::int32_t first, std::int32_t end, Char *out) const
{
    const char *typed = m_typedOctets.data();
    const std::size_t typedSize = m_typedOctets.size();
    const int hostOctet = firstHostOctet();
    const std::uint32_t step = subnetStep();
    // subnet(first) is only called when the range holds a line, so an empty range may start at
    // count().
    std::uint32_t address = first < end ? subnet(first).address().value() : 0;
    for (std::int32_t i = first; i < end; ++i, address += step) {
        // Nothing here checks bounds; out must hold textSize(first, end) characters.
        out = std::copy(typed, typed + typedSize, out);
        // The spare characters the octets' writer may leave are overwritten by the line end.
        out = Ipv4Address(address).writeOctets(hostOctet, out);
        *out++ = Char('\r');
        *out++ = Char('\n');
    }
    return out;
}

// These explicit instantiations let the header's template link for char and char16_t, the only two
// kinds provided.
template char *SubnetList::writeText<char>(std::int32_t, std::int32_t, char *) const;
template char16_t *SubnetList::writeText<char16_t>(std::int32_t, std::int32_t, char16_t *) const;

std::string SubnetList::linePart(std::int32_t i, int from, int to) const
{
    // Line count(), the empty line after the last CR LF, falls here too and has no characters.
    if (i < 0 || i >= count())
        return {};
    const std::string whole = line(i);
    // A negative column counts as 0, and a column past the end counts as the line's size, so
    // ToLineEnd takes the rest of the line.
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
    // Here from.line < to.line. The lines strictly between come whole from the line-range
    // textSize. When to.line is count(), its tail is empty.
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
    // This writes lines from.line + 1 to to.line - 1, each with its CR LF, matching the sizing
    // above.
    out = writeText(from.line + 1, to.line, out);
    const std::string tail = linePart(to.line, 0, to.column);
    return std::copy(tail.begin(), tail.end(), out);
}

template char *SubnetList::writeText<char>(TextPosition, TextPosition, char *) const;
template char16_t *SubnetList::writeText<char16_t>(TextPosition, TextPosition, char16_t *) const;

std::string SubnetList::text() const
{
    // The size is computed before the same lines are written, so the string is filled exactly. An
    // empty list gives an empty string.
    std::string text(textSize(0, count()), '\0');
    writeText(0, count(), text.data());
    return text;
}

} // namespace arith
