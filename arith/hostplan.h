// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The plan by hosts (variable-length subnet masks), as the textbooks teach it: each need gets
// the smallest block whose usable hosts (its size less the network and broadcast addresses)
// cover it, at least a /30, or a /31 for a need of one or two hosts when point-to-point links
// are asked for (RFC 3021); the blocks go largest first, ties in the order the needs stand,
// each at the lowest free address of the base network. What is left is given as the fewest
// CIDR blocks.
//
// Blocks placed largest first are each aligned to their own size at the first free address,
// so the used space is one run from the base's start and the free space one run to its end:
// a counting sort by prefix length and one pass place any number of needs, with no work per
// address.

#include "arith/ipv4.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace arith {

// The most needs a plan holds.
inline constexpr std::size_t MaxNeeds = 200000;
// The longest name and note of a need, in characters.
inline constexpr std::size_t MaxNeedNameLength = 64;
inline constexpr std::size_t MaxNeedNoteLength = 256;
// The most hosts one need may ask: a whole /0 but its network and broadcast addresses.
inline constexpr std::uint64_t MaxHostsPerNeed = (std::uint64_t(1) << AddressBits) - 2;

struct HostPlanOptions {
    // Needs of one or two hosts take a /31 instead of a /30.
    bool pointToPointLinks = false;
};

// The smallest block for hosts (1 to MaxHostsPerNeed).
Prefix blockFor(std::uint64_t hosts, HostPlanOptions options);

// Whether the network has an address of its own for broadcasts: a /31 (RFC 3021) and a /32
// have none.
constexpr bool hasBroadcast(const Network &network)
{
    return network.prefix().length() < AddressBits - 1;
}

// One need's block.
struct Allocation {
    std::uint32_t row; // the need's place among the needs, from 0
    std::uint64_t hosts;
    Network network;

    std::uint64_t available() const { return network.usableHosts(); }
    std::uint64_t spare() const { return available() - hosts; }
};

struct HostPlan {
    Network base;
    // By address, which is the order in which they were placed.
    std::vector<Allocation> allocations;
    // The free space as the fewest blocks, by address.
    std::vector<Network> unused;
    std::uint64_t usedAddresses = 0;

    std::uint64_t unusedAddresses() const { return base.addressCount() - usedAddresses; }
};

// Why a plan does not fit its base.
struct PlanDoesNotFit {
    // The first need, in the order of placing, for which no room was left, and its block.
    std::uint32_t row;
    Prefix block;
    // The addresses of all the blocks together, and how many more than the base has.
    std::uint64_t neededAddresses;
    std::uint64_t missingAddresses;
    // The longest prefix whose network would hold every block; none beyond a /0.
    std::optional<Prefix> smallestBase;
};

struct HostPlanOutcome {
    std::optional<HostPlan> plan;
    std::optional<PlanDoesNotFit> doesNotFit;
};

// Places one block for each of hosts (each 1 to MaxHostsPerNeed, at most MaxNeeds of them)
// in base. Either the whole plan or why it does not fit; never a part of a plan.
HostPlanOutcome planByHosts(Network base, const std::vector<std::uint64_t> &hosts, HostPlanOptions options = {});

// The fewest CIDR blocks that cover the count addresses from first exactly, by address.
// first + count is at most 2^32.
std::vector<Network> fewestBlocks(Ipv4Address first, std::uint64_t count);

// What can be wrong with one need as typed.
enum class NeedProblem {
    NameTooLong,    // more than MaxNeedNameLength characters
    NameHasControl, // a tab, a line break or another control character
    HostsMissing,   // nothing but blanks
    HostsNotWholeNumber,
    HostsZero,
    HostsTooMany, // more than the limit given
    NoteTooLong,
    NoteHasControl,
};

struct NeedReading {
    std::uint64_t hosts = 0;
    std::optional<NeedProblem> problem;
};

// A need's texts: a name and a note of free text within their lengths, without control
// characters; the hosts a whole decimal number from 1 to mostHosts, blanks around it
// allowed. Checked in that order; the first problem found is given. The texts are UTF-16
// (the windows') or UTF-8 (the command line's).
NeedReading readNeed(std::u16string_view name, std::u16string_view hosts, std::u16string_view note,
    std::uint64_t mostHosts = MaxHostsPerNeed);
NeedReading readNeed(
    std::string_view name, std::string_view hosts, std::string_view note, std::uint64_t mostHosts = MaxHostsPerNeed);

// A name or a note of a need as a plan keeps it: within its length, without control
// characters.
bool isValidNeedName(std::u16string_view name);
bool isValidNeedNote(std::u16string_view note);

// The number of a hosts text, or none when it is not a whole decimal number; a number
// beyond MaxHostsPerNeed reads as MaxHostsPerNeed + 1.
std::optional<std::uint64_t> readHostCount(std::u16string_view text);
std::optional<std::uint64_t> readHostCount(std::string_view text);

} // namespace arith
