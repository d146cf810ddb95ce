// SPDX-License-Identifier: GPL-3.0-or-later
#include "arith/plansteps.h"

#include "arith/binarydigits.h"
#include "arith/numberconversion.h"

#include <algorithm>

namespace arith {

namespace {

// The exponent must lie from 0 to 63, the width of the shifted 64-bit value; callers pass subnet
// and host bit counts.
std::uint64_t powerOfTwo(int exponent)
{
    return std::uint64_t(1) << exponent;
}

// Each of the 32 bits takes its role from the division. For example, {24, 2} marks bits 0 to 23 as
// network, 24 and 25 as subnet, and 26 to 31 as host.
BitRow bitRow(BitRowKind kind, Ipv4Address address, const BitDivision &division)
{
    BitRow row { kind, address, {} };
    for (int bit = 0; bit < AddressBits; ++bit)
        row.roles[std::size_t(bit)] = division.roleOf(bit);
    return row;
}

// The network, its broadcast and its usable hosts as rows.
void addSubnetRows(Explanation &explanation, const Network &subnet, bool withBroadcast)
{
    const BitDivision &division = explanation.division;
    explanation.bits.push_back(bitRow(BitRowKind::SubnetNetwork, subnet.address(), division));
    if (withBroadcast)
        explanation.bits.push_back(bitRow(BitRowKind::Broadcast, subnet.broadcast(), division));
    explanation.bits.push_back(bitRow(BitRowKind::FirstHost, subnet.firstHost(), division));
    explanation.bits.push_back(bitRow(BitRowKind::LastHost, subnet.lastHost(), division));
}

ClassStep classStep(const std::string &typedFirstOctet, std::optional<AddressClass> addressClass)
{
    // A first octet that does not parse as an octet is shown as 0.
    const std::uint8_t value = parseOctet(typedFirstOctet).value_or(0);
    std::optional<Prefix> classPrefix;
    // The class prefix is set only when a class is given; the refusals for D and E pass none.
    if (addressClass)
        classPrefix = classfulPrefix(*addressClass);
    return { typedFirstOctet, value, firstOctetClass(value), classPrefix };
}

ClassNetworkStep classNetworkStep(
    AddressClass addressClass, const Network &classNetwork, const std::string &typedNetwork, const OctetTexts &typed)
{
    // The octets after the class's network octets, as typed.
    const std::string *const octets[] = { &typed.first, &typed.second, &typed.third };
    std::string hostOctets;
    bool anyNonZero = false;
    // The loop starts after the class's network octets. For class A (/8) it takes the second and
    // third typed octets, for B (/16) only the third, and for C (/24) none, so the host text stays
    // empty.
    for (int octet = classNetwork.prefix().length() / OctetBits; octet < 3; ++octet) {
        const std::string &text = *octets[octet];
        hostOctets += (hostOctets.empty() ? "" : ".") + text;
        anyNonZero = anyNonZero || parseOctet(text).value_or(0) != 0;
    }
    // The typed host octets are kept only when one of them reads as non-zero; "0.0" gives an empty
    // text.
    return { addressClass, classNetwork, typedNetwork, anyNonZero ? hostOctets : std::string() };
}

SubnetBitsStep subnetBitsStep(std::uint64_t requested, int subnetBits, bool granted)
{
    // below is 0 for n = 0, so there is no shift by -1. For N = 5 and n = 3, below is 4 and the
    // count is 8.
    return { requested, subnetBits, subnetBits == 0 ? 0 : powerOfTwo(subnetBits - 1), powerOfTwo(subnetBits), granted };
}

// 2^n - 2 subnets when the all-zeros and all-ones subnets are left unused.
std::uint64_t subnetsWithoutEnds(int subnetBits)
{
    // For n = 3 this gives 8 - 2 = 6; one or no subnet bits give 0.
    return subnetBits < 2 ? 0 : powerOfTwo(subnetBits) - 2;
}

ExcludedEndsAside excludedEndsAside(const SubnetPlan &plan)
{
    const std::uint64_t requested = plan.requestedCount;
    int neededBits = 0;
    // N of 0 or 1 needs no bits. Otherwise the search starts at 2 bits. For N = 5, 2 bits give 2
    // subnets and 3 bits give 6, so neededBits is 3.
    if (requested > 1) {
        neededBits = 2;
        while (subnetsWithoutEnds(neededBits) < requested)
            ++neededBits;
    }
    return { plan.addressClass, requested, plan.subnetBits, subnetsWithoutEnds(plan.subnetBits), neededBits,
        subnetsWithoutEnds(neededBits), largestSubnetBits(plan.addressClass) };
}

BroadcastStep broadcastStep(const Network &subnet, bool nextIsSubnet)
{
    const Ipv4Address broadcast = subnet.broadcast();
    std::optional<Ipv4Address> next;
    if (broadcast.value() != ~std::uint32_t(0))
        next = Ipv4Address(broadcast.value() + 1);
    return { subnet, next, nextIsSubnet && next.has_value(), broadcast };
}

std::optional<Explanation> explainOctetTooLarge(int octet, const std::string &typed)
{
    // Only a number can be too large; any other text is no arithmetic.
    if (!isDigitText(typed))
        return std::nullopt;
    Explanation explanation;
    explanation.steps.emplace_back(OctetTooLargeStep { octet, typed });
    return explanation;
}

std::optional<Explanation> explainTooManySubnets(
    const OctetTexts &typed, std::string_view count, const PlanOutcome &outcome)
{
    // All four parts of the outcome are needed; if any is missing, there is no explanation.
    if (!outcome.addressClass || !outcome.networkText || !outcome.requestedCount || !outcome.subnetBits)
        return std::nullopt;
    const AddressClass addressClass = *outcome.addressClass;
    const Network classNetwork = classNetworkOf(typed, addressClass);
    Explanation explanation;
    // The division has no subnet bits, because the requested bits were not granted.
    explanation.division = { classNetwork.prefix().length(), 0 };
    explanation.bits.push_back(bitRow(BitRowKind::ClassNetwork, classNetwork.address(), explanation.division));
    explanation.bits.push_back(bitRow(BitRowKind::Mask, classNetwork.prefix().mask(), explanation.division));

    explanation.steps.emplace_back(classStep(typed.first, addressClass));
    explanation.steps.emplace_back(classNetworkStep(addressClass, classNetwork, *outcome.networkText, typed));
    // A count too long to read exactly has no n worth showing; it is far past any class.
    if (*outcome.requestedCount <= CountReadLimit)
        explanation.steps.emplace_back(subnetBitsStep(*outcome.requestedCount, *outcome.subnetBits, false));
    std::string_view digits = trimmed(count);
    // Leading zeros are removed. When the text is all zeros, find_first_not_of returns npos and
    // min clamps it to the size, so "000" becomes empty.
    digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
    const int largest = largestSubnetBits(addressClass);
    explanation.steps.emplace_back(TooManySubnetsStep {
        addressClass, classNetwork.prefix().hostBits(), largest, powerOfTwo(largest), std::string(digits) });
    return explanation;
}

} // namespace

BitRole BitDivision::roleOf(int bit) const
{
    if (bit < networkBits)
        return BitRole::Network;
    if (bit < networkBits + subnetBits)
        return BitRole::Subnet;
    return BitRole::Host;
}

std::string bitsText(Ipv4Address address)
{
    std::string text;
    for (int octet = 0; octet < AddressOctets; ++octet) {
        if (octet > 0)
            text += '.';
        text += toBinaryOctet(address.octet(octet));
    }
    return text;
}

Explanation explainPlan(const SubnetPlan &plan, const SubnetList &list, std::int32_t subnetIndex)
{
    const Network base = list.classNetwork();
    const Prefix subnetPrefix = plan.subnetPrefix();
    // The index is clamped into the list. An empty list gives a bound of max(-1, 0) = 0, so the
    // index becomes 0.
    const std::int32_t index = std::clamp(subnetIndex, 0, std::max(list.count() - 1, 0));
    const Network subnet = list.subnet(index);

    Explanation explanation;
    explanation.division = { base.prefix().length(), plan.subnetBits };
    explanation.bits.push_back(bitRow(BitRowKind::ClassNetwork, base.address(), explanation.division));
    explanation.bits.push_back(bitRow(BitRowKind::Mask, subnetPrefix.mask(), explanation.division));
    addSubnetRows(explanation, subnet, true);

    std::vector<Step> &steps = explanation.steps;
    steps.emplace_back(classStep(list.octets().first, plan.addressClass));
    steps.emplace_back(classNetworkStep(plan.addressClass, base, plan.networkText, list.octets()));
    steps.emplace_back(subnetBitsStep(plan.requestedCount, plan.subnetBits, true));
    steps.emplace_back(MaskStep { base.prefix(), plan.subnetBits, subnetPrefix });
    steps.emplace_back(
        HostsStep { subnetPrefix, plan.hostBits(), subnetPrefix.addressCount(), std::uint64_t(plan.hostsPerSubnet()) });
    // The step counts subnets from 1. The offset is the distance of the subnet's address from the
    // base address, and the subnet field comes from the base network's own index of that subnet.
    steps.emplace_back(SubnetAddressStep { index + 1, base, subnet.prefix().hostBits(),
        std::uint64_t(subnet.address().value() - base.address().value()), subnet,
        base.subnetIndexOf(subnet.address(), subnet.prefix()), plan.subnetBits });
    // The next address is a subnet of the plan only when this subnet is not the last one in the
    // list.
    steps.emplace_back(broadcastStep(subnet, index + 1 < list.count()));
    steps.emplace_back(UsableHostsStep { subnet, subnet.firstHost(), subnet.lastHost() });
    steps.emplace_back(excludedEndsAside(plan));
    return explanation;
}

std::optional<Explanation> explainRefusal(const OctetTexts &typed, std::string_view count, const PlanOutcome &outcome)
{
    if (!outcome.rejection)
        return std::nullopt;
    // Only the arithmetic refusals yield an explanation: an octet too large, class D or E, or too
    // many subnets. Empty boxes and an invalid count fall through to none.
    switch (*outcome.rejection) {
    case PlanRejection::FirstOctetInvalid:
        return explainOctetTooLarge(1, typed.first);
    case PlanRejection::SecondOctetInvalid:
        return explainOctetTooLarge(2, typed.second);
    case PlanRejection::ThirdOctetInvalid:
        return explainOctetTooLarge(3, typed.third);
    case PlanRejection::ClassD:
    case PlanRejection::ClassE: {
        Explanation explanation;
        // The class is passed as none here, because D and E have no classful prefix; the letter
        // comes from the first-octet range alone.
        const ClassStep step = classStep(typed.first, std::nullopt);
        explanation.steps.emplace_back(step);
        explanation.steps.emplace_back(ClassNotDividedStep { step.range.letter });
        return explanation;
    }
    case PlanRejection::TooManySubnets:
        return explainTooManySubnets(typed, count, outcome);
    case PlanRejection::CountEmpty:
    case PlanRejection::FirstOctetEmpty:
    case PlanRejection::SecondOctetEmpty:
    case PlanRejection::ThirdOctetEmpty:
    case PlanRejection::CountInvalid:
        break;
    }
    return std::nullopt;
}

std::optional<Explanation> explainHostBlock(Network base, std::uint64_t hosts, bool pointToPointLinks, Network block)
{
    // There is none when the block lies outside the base, no hosts are needed, or the block has
    // too few usable hosts.
    if (!base.contains(block) || hosts == 0 || block.usableHosts() < hosts)
        return std::nullopt;
    const int hostBits = block.prefix().hostBits();
    const bool pointToPoint = pointToPointLinks && hosts <= 2;
    // The block must be the smallest that fits. For 50 hosts, a /26 (6 host bits) qualifies, since
    // the next smaller block gives 2^5 - 2 = 30 < 50. A /25 does not, since the next smaller block
    // gives 62 >= 50. On point-to-point links with at most 2 hosts, only a /31 qualifies.
    // Otherwise at least 2 host bits are needed.
    const std::uint64_t smallerUsable = hostBits >= 3 ? powerOfTwo(hostBits - 1) - 2 : 0;
    const bool smallest = pointToPoint ? hostBits == 1 : hostBits >= 2 && smallerUsable < hosts;
    if (!smallest)
        return std::nullopt;

    Explanation explanation;
    // The subnet bits are those between the base and block prefixes. A /24 base with a /26 block
    // divides as 24 and 2.
    explanation.division = { base.prefix().length(), block.prefix().length() - base.prefix().length() };
    explanation.bits.push_back(bitRow(BitRowKind::BaseNetwork, base.address(), explanation.division));
    explanation.bits.push_back(bitRow(BitRowKind::Mask, block.prefix().mask(), explanation.division));
    // A /31 has no address of its own for broadcasts.
    const bool hasBroadcast = block.prefix().length() < AddressBits - 1;
    addSubnetRows(explanation, block, hasBroadcast);

    std::vector<Step> &steps = explanation.steps;
    steps.emplace_back(HostBitsStep { hosts, hostBits, block.usableHosts(), smallerUsable, pointToPoint });
    steps.emplace_back(BlockPrefixStep { hostBits, block.prefix() });
    const std::uint64_t offset = block.address().value() - base.address().value();
    steps.emplace_back(BlockPlaceStep { base, block, offset, offset / block.addressCount() + 1 });
    if (hasBroadcast)
        steps.emplace_back(broadcastStep(block, false));
    steps.emplace_back(UsableHostsStep { block, block.firstHost(), block.lastHost() });
    return explanation;
}

} // namespace arith
