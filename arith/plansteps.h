// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How a result came about, with the numbers of the user's own plan: the addresses as bits,
// each bit with its role (network, subnet or host bit), and the steps from the input to the
// result, each step a kind and its numbers. Every number is read from the objects the
// windows show (the classful plan and its list's networks, a block of the plan by hosts);
// nothing here works a result out a second way. The windows turn this into text.

#include "arith/ipv4.h"
#include "arith/subnetlist.h"
#include "arith/subnetplan.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace arith {

enum class BitRole { Network, Subnet, Host };

// How the 32 bits of the addresses of one explanation divide: network bits first, then
// subnet bits, then host bits.
struct BitDivision {
    int networkBits = 0;
    int subnetBits = 0;

    int hostBits() const { return AddressBits - networkBits - subnetBits; }
    // Bit 0 is the most significant.
    BitRole roleOf(int bit) const;
};

enum class BitRowKind { ClassNetwork, BaseNetwork, Mask, SubnetNetwork, Broadcast, FirstHost, LastHost };

struct BitRow {
    BitRowKind kind;
    Ipv4Address address;
    std::array<BitRole, AddressBits> roles; // from the most significant bit
};

// The address as four octets of binary digits, "11000000.10101000.00000001.00000000".
std::string bitsText(Ipv4Address address);

// The class from the first octet: its value, the range of its class and the bits that range
// begins with; the class's own prefix for A, B and C.
struct ClassStep {
    std::string typedFirstOctet; // as typed, leading zeros kept
    std::uint8_t firstOctet;
    FirstOctetClass range;
    std::optional<Prefix> classPrefix;
};

// The classful network the subnets divide: the class's network octets as typed, the rest 0.
struct ClassNetworkStep {
    AddressClass addressClass;
    Network classNetwork;
    std::string typedNetwork; // as the main window shows it
    // The typed octets of the host part, dotted, when any of them is not 0; else empty.
    std::string typedHostOctets;
};

// The smallest n with 2^n >= N: 2^(n-1) < N <= 2^n.
struct SubnetBitsStep {
    std::uint64_t requested;   // N
    int subnetBits;            // n
    std::uint64_t below;       // 2^(n-1); 0 for n = 0
    std::uint64_t subnetCount; // 2^n
    bool granted;              // false when the class has no room for n subnet bits
};

// The new prefix and its mask, octet by octet.
struct MaskStep {
    Prefix classPrefix;
    int subnetBits;
    Prefix subnetPrefix;
};

// h = 32 - prefix; 2^h addresses, 2^h - 2 hosts.
struct HostsStep {
    Prefix subnetPrefix;
    int hostBits;
    std::uint64_t addressCount;
    std::uint64_t usableHosts;
};

// Subnet k: network = base + (k - 1) x 2^h; its subnet field is k - 1 in binary.
struct SubnetAddressStep {
    std::int32_t number; // k, from 1
    Network base;
    int hostBits;
    std::uint64_t offset; // (k - 1) x 2^h
    Network subnet;
    std::uint32_t subnetField; // k - 1
    int subnetBits;
};

// Broadcast = the next address after the subnet - 1.
struct BroadcastStep {
    Network subnet;
    // The address after the subnet's last one; none after 255.255.255.255.
    std::optional<Ipv4Address> next;
    bool nextIsSubnet; // that address is the next subnet of the same plan
    Ipv4Address broadcast;
};

// First usable = network + 1, last usable = broadcast - 1; a /31 has both of its addresses
// usable and a /32 its one.
struct UsableHostsStep {
    Network subnet;
    Ipv4Address first;
    Ipv4Address last;
};

// The other way of counting as an aside: the subnets whose subnet bits are all 0 or all 1
// left unused, 2^n - 2 subnets of n subnet bits.
struct ExcludedEndsAside {
    AddressClass addressClass;
    std::uint64_t requested;
    int subnetBits;
    std::uint64_t usableSubnets; // 2^n - 2 (0 for n < 2)
    // The smallest n' with 2^n' - 2 >= N, 0 for N = 1 (no subnets at all), and its count.
    int neededBits;
    std::uint64_t neededUsableSubnets;
    int largestSubnetBits;
    bool fits() const { return neededBits == subnetBits; }
    bool possible() const { return neededBits <= largestSubnetBits; }
};

// An octet above 255.
struct OctetTooLargeStep {
    int octet; // 1 to 3
    std::string typed;
};

// Classes D and E have no subnets.
struct ClassNotDividedStep {
    char letter;
};

// N needs more subnet bits than the class has room for.
struct TooManySubnetsStep {
    AddressClass addressClass;
    int classHostBits;
    int largestSubnetBits;
    std::uint64_t largestCount;  // 2^largestSubnetBits
    std::string requestedDigits; // N as typed, without leading zeros (it may be longer than any number)
};

// A block of the plan by hosts: the smallest h with 2^h - 2 >= hosts, or a /31 for one or two
// hosts on a point-to-point link.
struct HostBitsStep {
    std::uint64_t hosts;
    int hostBits;
    std::uint64_t usable;        // of h bits
    std::uint64_t smallerUsable; // of h - 1 bits, 2^(h-1) - 2 (0 below 2 bits)
    bool pointToPoint;
};

// prefix = 32 - h.
struct BlockPrefixStep {
    int hostBits;
    Prefix prefix;
};

// The block's place in the base: its offset from the base network, and which block of its
// size that is.
struct BlockPlaceStep {
    Network base;
    Network block;
    std::uint64_t offset;
    std::uint64_t blockNumber; // from 1: offset / 2^h + 1
};

using Step = std::variant<ClassStep, ClassNetworkStep, SubnetBitsStep, MaskStep, HostsStep, SubnetAddressStep,
    BroadcastStep, UsableHostsStep, ExcludedEndsAside, OctetTooLargeStep, ClassNotDividedStep, TooManySubnetsStep,
    HostBitsStep, BlockPrefixStep, BlockPlaceStep>;

struct Explanation {
    BitDivision division;
    std::vector<BitRow> bits; // empty when there is no address to divide
    std::vector<Step> steps;
};

// The classful plan and subnet subnetIndex (from 0) of its list: the class, N and n, the
// mask, the hosts, that subnet's addresses, and the aside. list is the plan's list (made
// from the plan, listed or not).
Explanation explainPlan(const SubnetPlan &plan, const SubnetList &list, std::int32_t subnetIndex);

// Why the input was refused, where the reason is arithmetic: an octet above 255, a first
// octet of class D or E, more subnets than the class allows. None for any other refusal
// (an empty box, a text that is not a number).
std::optional<Explanation> explainRefusal(const OctetTexts &typed, std::string_view count, const PlanOutcome &outcome);

// The block of the plan by hosts given for a need of hosts in base: from the hosts to the
// host bits, the prefix, and the block's place in base. None when block does not lie in base
// or is not the smallest block for hosts.
std::optional<Explanation> explainHostBlock(Network base, std::uint64_t hosts, bool pointToPointLinks, Network block);

} // namespace arith
