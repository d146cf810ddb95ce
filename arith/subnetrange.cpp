// SPDX-License-Identifier: GPL-3.0-or-later
#include "arith/subnetrange.h"

#include "arith/numberconversion.h"
#include "arith/octettext.h"

#include <algorithm>

namespace arith {

namespace {

constexpr int AddressBits = 32;
constexpr int OctetBits = 8;
constexpr std::uint32_t LargestOctet = 255;
constexpr std::size_t MaxQuadSize = 15;

// The value of an octet as typed: digits, leading zeros allowed. The plan accepts only
// values up to 255; anything larger is held there rather than spilling into the next octet.
std::uint32_t octetValue(const std::string &text)
{
    return std::uint32_t(std::min<std::uint64_t>(saturatingDigitValue(text, LargestOctet), LargestOctet));
}

// The class's network: the typed octets of its network part, zeros after them.
std::uint32_t classNetwork(const SubnetList &list)
{
    const OctetTexts &octets = list.octets();
    std::uint32_t address = octetValue(octets.first) << 24;
    if (list.classHostBits() <= 16)
        address |= octetValue(octets.second) << 16;
    if (list.classHostBits() <= 8)
        address |= octetValue(octets.third) << 8;
    return address;
}

std::uint32_t maskOfLength(int length)
{
    return length == 0 ? 0 : ~std::uint32_t(0) << (AddressBits - length);
}

} // namespace

SubnetRange subnetRange(const SubnetList &list, std::int32_t index)
{
    const int hostBits = list.classHostBits() - list.subnetBits();
    const std::uint32_t mask = maskOfLength(AddressBits - hostBits);
    const std::uint32_t network = classNetwork(list) | (std::uint32_t(index) << hostBits);
    const std::uint32_t broadcast = network | ~mask;
    return { network, network + 1, broadcast - 1, broadcast, mask };
}

std::optional<std::int32_t> subnetIndexOf(const SubnetList &list, std::uint32_t address)
{
    if (list.isEmpty())
        return std::nullopt;
    const std::uint32_t classMask = maskOfLength(AddressBits - list.classHostBits());
    if ((address & classMask) != classNetwork(list))
        return std::nullopt;
    const int hostBits = list.classHostBits() - list.subnetBits();
    return std::int32_t((address & ~classMask) >> hostBits);
}

std::string dottedQuad(std::uint32_t address)
{
    char text[MaxQuadSize];
    return std::string(text, writeDottedQuad(address, text));
}

char *writeDottedQuad(std::uint32_t address, char *out)
{
    for (int octet = 3; octet >= 0; --octet) {
        const OctetText &text = OctetTexts256[(address >> (octet * OctetBits)) & LargestOctet];
        out[0] = text.digits[0];
        out[1] = text.digits[1];
        out[2] = text.digits[2];
        out += text.size;
        if (octet > 0)
            *out++ = '.';
    }
    return out;
}

} // namespace arith
