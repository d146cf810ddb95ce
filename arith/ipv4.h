// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The address core every plan builds on: an IPv4 address, a prefix with the mask it stands
// for, and a network (an address whose host bits are all 0, with its prefix) with its
// broadcast, its usable hosts and its k-th subnet of a longer prefix. Each conversion between
// the forms is written here once; the classful plan, the list, the details, find, the mask
// converter and the host-count planner all use these.

#include "arith/octettext.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace arith {

inline constexpr int AddressBits = 32;
inline constexpr int OctetBits = 8;
inline constexpr int AddressOctets = 4;
inline constexpr std::uint32_t LargestOctet = 255;
// The longest dotted-decimal address, "255.255.255.255".
inline constexpr std::size_t MaxDottedQuadSize = 15;

// An IPv4 address as its 32-bit value, the first octet in the most significant bits.
class Ipv4Address {
public:
    constexpr Ipv4Address() = default;
    constexpr explicit Ipv4Address(std::uint32_t value)
        : m_value(value)
    {
    }
    static constexpr Ipv4Address fromOctets(
        std::uint8_t first, std::uint8_t second, std::uint8_t third, std::uint8_t fourth)
    {
        return Ipv4Address(std::uint32_t(first) << 24 | std::uint32_t(second) << 16 | std::uint32_t(third) << 8
            | std::uint32_t(fourth));
    }

    constexpr std::uint32_t value() const { return m_value; }
    // Octet index 0 to 3, 0 the first (most significant).
    constexpr std::uint8_t octet(int index) const
    {
        return std::uint8_t(m_value >> ((AddressOctets - 1 - index) * OctetBits));
    }

    // Plain dotted decimal, "192.168.1.0".
    std::string text() const;
    // The same text written to out, which has room for MaxDottedQuadSize characters; returns
    // the end of the text. Characters past the end within that room may be overwritten.
    template <typename Char>
    Char *write(Char *out) const
    {
        return writeOctets(0, out);
    }
    // The octets from index first (0 to 3) to the last, in decimal with dots between them, as
    // write writes them; out has room for three digits and a dot per octet. The list writes
    // its lines with this, so it is kept inline.
    template <typename Char>
    Char *writeOctets(int first, Char *out) const
    {
        for (int shift = (AddressOctets - 1 - first) * OctetBits; shift >= 0; shift -= OctetBits) {
            // Three digits are always copied; the ones past a shorter octet are overwritten
            // by what follows it.
            const OctetText &text = OctetTexts256[(m_value >> shift) & LargestOctet];
            out[0] = Char(text.digits[0]);
            out[1] = Char(text.digits[1]);
            out[2] = Char(text.digits[2]);
            out += text.size;
            if (shift > 0)
                *out++ = Char('.');
        }
        return out;
    }
    // The number of characters writeOctets(first, ...) writes.
    constexpr std::size_t octetsTextSize(int first) const
    {
        std::size_t size = std::size_t(AddressOctets - 1 - first);
        for (int shift = (AddressOctets - 1 - first) * OctetBits; shift >= 0; shift -= OctetBits)
            size += OctetTexts256[(m_value >> shift) & LargestOctet].size;
        return size;
    }
    // Four groups of decimal digits separated by dots, each worth at most 255 (leading zeros
    // allowed, as in the octet boxes), white space around the whole allowed.
    static std::optional<Ipv4Address> parse(std::string_view text);

    friend constexpr bool operator==(Ipv4Address a, Ipv4Address b) { return a.m_value == b.m_value; }
    friend constexpr bool operator!=(Ipv4Address a, Ipv4Address b) { return a.m_value != b.m_value; }
    friend constexpr bool operator<(Ipv4Address a, Ipv4Address b) { return a.m_value < b.m_value; }
    friend constexpr bool operator<=(Ipv4Address a, Ipv4Address b) { return a.m_value <= b.m_value; }
    friend constexpr bool operator>(Ipv4Address a, Ipv4Address b) { return a.m_value > b.m_value; }
    friend constexpr bool operator>=(Ipv4Address a, Ipv4Address b) { return a.m_value >= b.m_value; }

private:
    std::uint32_t m_value = 0;
};

// An octet as typed in the boxes: a non-empty run of decimal digits worth at most 255,
// leading zeros allowed, however many; none for any other text.
std::optional<std::uint8_t> parseOctet(std::string_view text);

// A prefix length from 0 to 32 and the mask it stands for: that many 1 bits from the top,
// then only 0 bits.
class Prefix {
public:
    // /0.
    constexpr Prefix() = default;
    // None outside 0 to 32.
    static constexpr std::optional<Prefix> fromLength(int length)
    {
        if (length < 0 || length > AddressBits)
            return std::nullopt;
        return Prefix(length);
    }
    // The prefix of a mask made of a run of 1 bits from the top and then only 0 bits; none
    // for any other mask (255.0.255.0, say).
    static std::optional<Prefix> fromMask(Ipv4Address mask);

    constexpr int length() const { return m_length; }
    constexpr int hostBits() const { return AddressBits - m_length; }
    constexpr Ipv4Address mask() const
    {
        return Ipv4Address(m_length == 0 ? 0 : ~std::uint32_t(0) << (AddressBits - m_length));
    }
    // The mask's complement, 0.0.0.255 for /24.
    constexpr Ipv4Address wildcard() const { return Ipv4Address(~mask().value()); }
    // The number of addresses of a network of this prefix, 2^hostBits.
    constexpr std::uint64_t addressCount() const { return std::uint64_t(1) << hostBits(); }
    // The usable hosts of a network of this prefix: for prefixes up to /30 all addresses but
    // the network and the broadcast; a /31 has both of its addresses usable (RFC 3021,
    // point-to-point links), a /32 its one.
    constexpr std::uint64_t usableHosts() const
    {
        return m_length >= AddressBits - 1 ? addressCount() : addressCount() - 2;
    }

    friend constexpr bool operator==(Prefix a, Prefix b) { return a.m_length == b.m_length; }
    friend constexpr bool operator!=(Prefix a, Prefix b) { return a.m_length != b.m_length; }
    friend constexpr bool operator<(Prefix a, Prefix b) { return a.m_length < b.m_length; }

private:
    constexpr explicit Prefix(int length)
        : m_length(length)
    {
    }
    int m_length = 0;
};

// A network: an address whose host bits (those the prefix leaves) are all 0, and the prefix.
class Network {
public:
    constexpr Network() = default;
    // None when address has a host bit set.
    static std::optional<Network> make(Ipv4Address address, Prefix prefix);
    // The network of that prefix that holds address: its host bits cleared.
    static constexpr Network containing(Ipv4Address address, Prefix prefix)
    {
        return Network(Ipv4Address(address.value() & prefix.mask().value()), prefix);
    }
    constexpr Ipv4Address address() const { return m_address; }
    constexpr Prefix prefix() const { return m_prefix; }
    constexpr std::uint64_t addressCount() const { return m_prefix.addressCount(); }
    constexpr Ipv4Address broadcast() const { return Ipv4Address(m_address.value() | m_prefix.wildcard().value()); }
    constexpr std::uint64_t usableHosts() const { return m_prefix.usableHosts(); }
    constexpr Ipv4Address firstHost() const
    {
        return m_prefix.length() >= AddressBits - 1 ? m_address : Ipv4Address(m_address.value() + 1);
    }
    constexpr Ipv4Address lastHost() const
    {
        return m_prefix.length() >= AddressBits - 1 ? broadcast() : Ipv4Address(broadcast().value() - 1);
    }

    constexpr bool contains(Ipv4Address address) const
    {
        return (address.value() & m_prefix.mask().value()) == m_address.value();
    }
    constexpr bool contains(const Network &other) const
    {
        return !(other.m_prefix < m_prefix) && contains(other.m_address);
    }

    // The index-th (from 0) network of the longer prefix inside this one: its address is
    // this address plus index times the longer network's size. index is below
    // 2^(longer - this prefix).
    constexpr Network subnet(std::uint32_t index, Prefix longer) const
    {
        const int shift = longer.hostBits();
        const std::uint32_t offset = shift >= AddressBits ? 0 : index << shift;
        return Network(Ipv4Address(m_address.value() | offset), longer);
    }
    // The index of the network of the longer prefix that holds address, which this network
    // contains.
    constexpr std::uint32_t subnetIndexOf(Ipv4Address address, Prefix longer) const
    {
        const std::uint32_t offset = address.value() & m_prefix.wildcard().value();
        return longer.hostBits() >= AddressBits ? 0 : offset >> longer.hostBits();
    }

    // "a.b.c.d/len".
    std::string text() const;

    friend constexpr bool operator==(const Network &a, const Network &b)
    {
        return a.m_address == b.m_address && a.m_prefix == b.m_prefix;
    }
    friend constexpr bool operator!=(const Network &a, const Network &b) { return !(a == b); }

private:
    constexpr Network(Ipv4Address address, Prefix prefix)
        : m_address(address)
        , m_prefix(prefix)
    {
    }
    Ipv4Address m_address;
    Prefix m_prefix;
};

// A network as the user types it: "a.b.c.d/len", or "a.b.c.d" followed by blanks or a slash
// and a dotted mask ("192.168.1.0 255.255.255.0", "192.168.1.0/255.255.255.0"), the address
// as Ipv4Address::parse reads it. A mask that is not a run of 1 bits is refused, and so is
// an address with host bits set; that case keeps the network the user probably meant.
struct ParsedNetwork {
    std::optional<Network> network;
    // Set when only the host bits were wrong: the address with them cleared, and the prefix.
    std::optional<Network> withHostBitsCleared;
};
ParsedNetwork parseNetwork(std::string_view text);

// The classful classes of the first octet that can be divided into subnets.
enum class AddressClass { A, B, C };

// The class's prefix: 8, 16 or 24.
constexpr Prefix classfulPrefix(AddressClass addressClass)
{
    switch (addressClass) {
    case AddressClass::A:
        return *Prefix::fromLength(8);
    case AddressClass::B:
        return *Prefix::fromLength(16);
    case AddressClass::C:
        return *Prefix::fromLength(24);
    }
    return {};
}

// "A", "B" or "C".
const char *classLetter(AddressClass addressClass);

} // namespace arith
