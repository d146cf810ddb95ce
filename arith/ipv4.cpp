// SPDX-License-Identifier: GPL-3.0-or-later
#include "arith/ipv4.h"

#include "arith/numberconversion.h"

#include <algorithm>

namespace arith {

std::string Ipv4Address::text() const
{
    // The buffer is not terminated; the string is built from its start to the end write returns.
    char text[MaxDottedQuadSize];
    return std::string(text, write(text));
}

std::optional<std::uint8_t> parseOctet(std::string_view text)
{
    if (const std::optional<std::uint64_t> value = digitTextValue(text, LargestOctet))
        return std::uint8_t(*value);
    return std::nullopt;
}

std::optional<Ipv4Address> Ipv4Address::parse(std::string_view text)
{
    text = trimmed(text);
    std::uint32_t value = 0;
    for (int index = 0; index < AddressOctets; ++index) {
        // The first three octets end at a dot and the last takes the rest, so "1.2.3.4.5" fails on
        // "4.5".
        const std::size_t dot = index < AddressOctets - 1 ? text.find('.') : text.size();
        if (dot == std::string_view::npos)
            return std::nullopt;
        const std::optional<std::uint8_t> octet = parseOctet(text.substr(0, dot));
        if (!octet)
            return std::nullopt;
        value = value << OctetBits | *octet;
        // After the last octet dot + 1 passes the end, so it is bounded.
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
    // The address is a network only if clearing its host bits changes nothing.
    if (network.address() != address)
        return std::nullopt;
    return network;
}

ParsedNetwork parseNetwork(std::string_view text)
{
    text = trimmed(text);
    const std::size_t split = text.find_first_of("/ \t");
    // A lone address without a prefix is refused.
    if (split == std::string_view::npos)
        return {};
    const std::optional<Ipv4Address> address = Ipv4Address::parse(text.substr(0, split));
    std::string_view rest = trimmed(text.substr(split));
    if (!rest.empty() && rest.front() == '/')
        rest = trimmed(rest.substr(1));
    if (!address || rest.empty())
        return {};
    std::optional<Prefix> prefix;
    // Without a dot the rest is a decimal length up to 32, otherwise a dotted mask.
    if (rest.find('.') == std::string_view::npos) {
        if (const std::optional<std::uint64_t> length = digitTextValue(rest, AddressBits))
            prefix = Prefix::fromLength(int(*length));
    } else if (const std::optional<Ipv4Address> mask = Ipv4Address::parse(rest)) {
        prefix = Prefix::fromMask(*mask);
    }
    if (!prefix)
        return {};
    if (const std::optional<Network> network = Network::make(*address, *prefix))
        return { network, std::nullopt };
    // Only the host bits were wrong: the network they were cleared to is kept.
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
