// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The classful subnet plan: from the three typed octets and the requested number of
// subnets to the class, the mask and the counts, or to the reason the input is refused.
// The window empties boxes, moves the focus and shows the message; this module only
// decides which.

#include "arith/ipv4.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace arith {

// The classes by the first octet: the range of its values and the bits every value of the
// range begins with. Only A, B and C are divided into subnets.
struct FirstOctetClass {
    char letter;
    std::uint8_t first;
    std::uint8_t last;
    std::string_view leadingBits;
};
inline constexpr FirstOctetClass FirstOctetClasses[] = {
    { 'A', 0, 127, "0" },
    { 'B', 128, 191, "10" },
    { 'C', 192, 223, "110" },
    { 'D', 224, 239, "1110" },
    { 'E', 240, 255, "1111" },
};
// The entry of the table that holds firstOctet.
const FirstOctetClass &firstOctetClass(std::uint8_t firstOctet);
const FirstOctetClass &firstOctetClass(AddressClass addressClass);

// Every subnet keeps this many host bits at least: with fewer, no address would be left
// for a host besides the network and the broadcast address.
inline constexpr int FewestHostBits = 2;
// The most subnet bits the class's host bits allow: 22, 14 or 6.
constexpr int largestSubnetBits(AddressClass addressClass)
{
    return classfulPrefix(addressClass).hostBits() - FewestHostBits;
}

// A count is read exactly up to this value; any larger count reads as CountReadLimit + 1.
inline constexpr std::uint64_t CountReadLimit = (std::uint64_t(1) << 60) - 1;

struct SubnetPlan {
    std::string networkText; // the typed octets and ".0", leading zeros kept
    AddressClass addressClass;
    int subnetBits;                   // between the class's prefix and the subnets' prefix
    std::uint64_t requestedCount = 0; // the subnets asked for, N

    // The subnets' prefix, whose mask the plan shows; it leaves at least 2 host bits.
    Prefix subnetPrefix() const;
    std::string maskText() const { return subnetPrefix().mask().text(); }
    std::int32_t hostsPerSubnet() const;
    std::int32_t subnetCount() const { return std::int32_t(1) << subnetBits; }
    int hostBits() const { return subnetPrefix().hostBits(); }
};

enum class PlanRejection {
    CountEmpty, // silently ignored
    FirstOctetEmpty,
    SecondOctetEmpty,
    ThirdOctetEmpty,
    ClassD,
    ClassE,
    FirstOctetInvalid, // above 255, or not a whole decimal number
    SecondOctetInvalid,
    ThirdOctetInvalid,
    CountInvalid,   // not a whole decimal number of at least 1
    TooManySubnets, // fewer than 2 host bits would remain
};

enum class InputBox { FirstOctet, SecondOctet, ThirdOctet, Count };

// What the window does about a rejection, after showing its message.
struct RejectionResponse {
    bool hasMessage;
    bool emptiesOctets; // the three octet boxes
    bool emptiesCount;
    std::optional<InputBox> focus;
};

RejectionResponse responseTo(PlanRejection rejection);

struct PlanInput {
    std::string_view firstOctet;
    std::string_view secondOctet;
    std::string_view thirdOctet;
    std::string_view count;
};

struct PlanOutcome {
    // Set once the address itself is accepted, even when the count is refused afterwards.
    std::optional<std::string> networkText;
    std::optional<AddressClass> addressClass;
    std::optional<SubnetPlan> plan;
    std::optional<PlanRejection> rejection;
    // Set once the count reads as a whole number of at least 1, also when it asks for more
    // subnets than the class allows: the count as read and the smallest n with 2^n >= it.
    std::optional<std::uint64_t> requestedCount;
    std::optional<int> subnetBits;
};

PlanOutcome planSubnets(const PlanInput &input);

// The class of a first octet's value, or the rejection for classes D and E and values above 255.
struct Classification {
    std::optional<AddressClass> addressClass;
    std::optional<PlanRejection> rejection;
};
Classification classify(std::uint32_t firstOctet);

// Smallest b >= 0 with 2^b >= count (count >= 1).
int subnetBitsFor(std::uint64_t count);

} // namespace arith
