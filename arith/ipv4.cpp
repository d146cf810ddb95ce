// SPDX-License-Identifier: GPL-3.0-or-later
#include "arith/ipv4.h"

#include "arith/octettext.h"

#include <algorithm>

namespace arith {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view withoutBlanks(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// A non-empty run of digits worth at most limit, leading zeros allowed, however many.
std::optional<std::uint32_t> boundedNumber(std::string_view digits, std::uint32_t limit)
{
    if (digits.empty())
        return std::nullopt;
    std::uint32_t value = 0;
    for (const char c : digits) {
        if (!isDigit(c))
            return std::nullopt;
        value = value * 10 + std::uint32_t(c - '0');
        if (value > limit)
            return std::nullopt;
    }
    return value;
}

} // namespace

std::string Ipv4Address::text() const
{
    char text[MaxDottedQuadSize];
    return std::string(text, write(text));
}

template <typename Char>
Char *Ipv4Address::write(Char *out) const
{
    for (int index = 0; index < AddressOctets; ++index) {
        const OctetText &text = OctetTexts256[octet(index)];
        out[0] = Char(text.digits[0]);
        out[1] = Char(text.digits[1]);
        out[2] = Char(text.digits[2]);
        out += text.size;
        if (index < AddressOctets - 1)
            *out++ = Char('.');
    }
    return out;
}

template char *Ipv4Address::write<char>(char *) const;
template char16_t *Ipv4Address::write<char16_t>(char16_t *) const;

std::optional<Ipv4Address> Ipv4Address::parse(std::string_view text)
{
    text = withoutBlanks(text);
    std::uint32_t value = 0;
    for (int index = 0; index < AddressOctets; ++index) {
        const std::size_t dot = index < AddressOctets - 1 ? text.find('.') : text.size();
        if (dot == std::string_view::npos)
            return std::nullopt;
        const std::optional<std::uint32_t> octet = boundedNumber(text.substr(0, dot), LargestOctet);
        if (!octet)
            return std::nullopt;
        value = value << OctetBits | *octet;
        text.remove_prefix(std::min(text.size(), dot + 1));
    }
    return Ipv4Address(value);
}

std::optional<Prefix> Prefix::fromMask(Ipv4Address mask)
{
    const std::uint32_t inverted = ~mask.value();
    // A run of 1 bits from the top: what is left below it, plus one, is a power of two.
    if ((inverted & (inverted + 1)) != 0)
        return std::nullopt;
    int length = 0;
    while (length < AddressBits && (mask.value() & (std::uint32_t(1) << (AddressBits - 1 - length))))
        ++length;
    return Prefix(length);
}

std::optional<Network> Network::make(Ipv4Address address, Prefix prefix)
{
    const Network network = containing(address, prefix);
    if (network.address() != address)
        return std::nullopt;
    return network;
}

ParsedNetwork parseNetwork(std::string_view text)
{
    text = withoutBlanks(text);
    const std::size_t split = text.find_first_of("/ \t");
    if (split == std::string_view::npos)
        return {};
    const std::optional<Ipv4Address> address = Ipv4Address::parse(text.substr(0, split));
    std::string_view rest = withoutBlanks(text.substr(split));
    if (!rest.empty() && rest.front() == '/')
        rest = withoutBlanks(rest.substr(1));
    if (!address || rest.empty())
        return {};
    std::optional<Prefix> prefix;
    if (rest.find('.') == std::string_view::npos) {
        if (const std::optional<std::uint32_t> length = boundedNumber(rest, AddressBits))
            prefix = Prefix::fromLength(int(*length));
    } else if (const std::optional<Ipv4Address> mask = Ipv4Address::parse(rest)) {
        prefix = Prefix::fromMask(*mask);
    }
    if (!prefix)
        return {};
    if (const std::optional<Network> network = Network::make(*address, *prefix))
        return { network, std::nullopt };
    return { std::nullopt, Network::containing(*address, *prefix) };
}

std::string Network::text() const
{
    return m_address.text() + '/' + std::to_string(m_prefix.length());
}

const char *classLetter(AddressClass addressClass)
{
    switch (addressClass) {
    case AddressClass::A:
        return "A";
    case AddressClass::B:
        return "B";
    case AddressClass::C:
        return "C";
    }
    return "";
}

} // namespace arith
