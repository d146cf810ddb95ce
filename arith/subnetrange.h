// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One subnet of a list as numbers: its network address, first and last usable host,
// broadcast address and mask, and the reverse: which subnet of a list holds an address.
// Computed from the list's plan, so any subnet of four million is found at once. The
// addresses are 32-bit values, most significant octet first; dottedQuad gives their plain
// text, without the leading zeros the octets may have been typed with.

#include "arith/subnetlist.h"

#include <cstdint>
#include <optional>
#include <string>

namespace arith {

struct SubnetRange {
    std::uint32_t network;
    std::uint32_t firstHost;
    std::uint32_t lastHost;
    std::uint32_t broadcast;
    std::uint32_t mask;
};

// Subnet index of list, 0 <= index < list.count(). Every subnet keeps at least 2 host bits,
// so the first usable host is the one after the network and the last the one before the
// broadcast.
SubnetRange subnetRange(const SubnetList &list, std::int32_t index);

// The index of the subnet of list that holds address; none when the list is empty or the
// address lies outside the planned network.
std::optional<std::int32_t> subnetIndexOf(const SubnetList &list, std::uint32_t address);

// "a.b.c.d" in plain decimal.
std::string dottedQuad(std::uint32_t address);
// The same text written to out, which has room for 15 characters (the longest address);
// returns the end of the text. Characters past the end up to that room may be overwritten.
char *writeDottedQuad(std::uint32_t address, char *out);

} // namespace arith
