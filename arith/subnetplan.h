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

struct SubnetPlan {
    std::string networkText; // the typed octets and ".0", leading zeros kept
    AddressClass addressClass;
    int subnetBits; // between the class's prefix and the subnets' prefix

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
