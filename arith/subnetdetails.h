// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the details of one subnet of a list show: its place in the list, its addresses in
// plain dotted decimal, the mask with its prefix length, the wildcard mask and the number of
// usable hosts. Finding a subnet reads the user's text as an IPv4 address or a 1-based
// subnet number and gives the index of the subnet it names, or why there is none; both are
// computed from the plan, so a list of four million subnets answers at once.

#include "arith/subnetlist.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace arith {

struct SubnetDetails {
    std::int32_t number; // 1-based
    std::int32_t count;
    std::string network;
    std::string firstHost;
    std::string lastHost;
    std::string broadcast;
    std::string mask;
    int prefixLength;
    std::string wildcard;
    std::uint32_t hostCount;
};

// Subnet index of list, 0 <= index < list.count().
SubnetDetails subnetDetails(const SubnetList &list, std::int32_t index);

enum class FindOutcome { Found, OutsideNetwork, NumberOutOfRange, NotAddressOrNumber };

struct FindResult {
    FindOutcome outcome;
    std::int32_t index = -1; // the subnet's index when found
};

// text is an address as Ipv4Address::parse reads it (the subnet that holds it) or a subnet
// number from 1 to list.count().
FindResult findSubnet(const SubnetList &list, std::string_view text);

} // namespace arith
