// SPDX-License-Identifier: GPL-3.0-or-later
#include "arith/subnetplan.h"

#include "arith/numberconversion.h"

#include <iterator>

namespace arith {

namespace {

// The value of a count's text of decimal digits, held at CountReadLimit + 1, far above any
// count that matters here.
std::uint64_t countValue(std::string_view digits)
{
    // Any count above the limit reads as CountReadLimit + 1, which needs more than 22 subnet bits
    // and is refused.
    return saturatingDigitValue(digits, CountReadLimit);
}

} // namespace

const FirstOctetClass &firstOctetClass(std::uint8_t firstOctet)
{
    // The rows are ordered by ascending last value, so the first row whose last is at least the
    // octet holds it: 172 passes A (last 127) and stops at B (last 191).
    for (const FirstOctetClass &entry : FirstOctetClasses) {
        if (firstOctet <= entry.last)
            return entry;
    }
    return FirstOctetClasses[std::size(FirstOctetClasses) - 1];
}

const FirstOctetClass &firstOctetClass(AddressClass addressClass)
{
    // The class's integer value is used as the row, so the enumerators must follow the table's
    // order.
    return FirstOctetClasses[int(addressClass)];
}

Classification classify(std::uint32_t firstOctet)
{
    // Values above 255 are caught before narrowing to uint8_t, which would wrap 256 to 0.
    if (firstOctet > LargestOctet)
        return { std::nullopt, PlanRejection::FirstOctetInvalid };
    switch (firstOctetClass(std::uint8_t(firstOctet)).letter) {
    case 'A':
        return { AddressClass::A, std::nullopt };
    case 'B':
        return { AddressClass::B, std::nullopt };
    case 'C':
        return { AddressClass::C, std::nullopt };
    case 'D':
        return { std::nullopt, PlanRejection::ClassD };
    // Every letter other than A to D here is E.
    default:
        return { std::nullopt, PlanRejection::ClassE };
    }
}

int subnetBitsFor(std::uint64_t count)
{
    int bits = 0;
    // For count 5, the powers 1, 2 and 4 stay below it, giving 3 bits. Counts 0 and 1 give 0. The
    // cap of 63 keeps the shift defined, so any count above 2^63 gives 63.
    while (bits < 63 && (std::uint64_t(1) << bits) < count)
        ++bits;
    return bits;
}

Prefix SubnetPlan::subnetPrefix() const
{
    return *Prefix::fromLength(classfulPrefix(addressClass).length() + subnetBits);
}

std::int32_t SubnetPlan::hostsPerSubnet() const
{
    return std::int32_t(subnetPrefix().usableHosts());
}

RejectionResponse responseTo(PlanRejection rejection)
{
    // CountEmpty has no message and changes nothing. Class D, class E and an invalid first octet
    // empty all three octet boxes. An invalid or too large count empties only the count box.
    switch (rejection) {
    case PlanRejection::CountEmpty:
        return { false, false, false, std::nullopt };
    case PlanRejection::FirstOctetEmpty:
        return { true, false, false, InputBox::FirstOctet };
    case PlanRejection::SecondOctetEmpty:
        return { true, false, false, InputBox::SecondOctet };
    case PlanRejection::ThirdOctetEmpty:
        return { true, false, false, InputBox::ThirdOctet };
    case PlanRejection::ClassD:
    case PlanRejection::ClassE:
    case PlanRejection::FirstOctetInvalid:
        return { true, true, false, InputBox::FirstOctet };
    case PlanRejection::SecondOctetInvalid:
        return { true, false, false, InputBox::SecondOctet };
    case PlanRejection::ThirdOctetInvalid:
        return { true, false, false, InputBox::ThirdOctet };
    case PlanRejection::CountInvalid:
    case PlanRejection::TooManySubnets:
        return { true, false, true, InputBox::Count };
    }
    // Only a value outside the enumerators reaches this return.
    return { false, false, false, std::nullopt };
}

PlanOutcome planSubnets(const PlanInput &input)
{
    PlanOutcome outcome;
    // The lambda returns a copy of the outcome so far, so fields set before the rejection stay
    // set.
    const auto reject = [&outcome](PlanRejection rejection) {
        outcome.rejection = rejection;
        return outcome;
    };

    // The empty checks come first and in box order, so the earliest empty box is reported even
    // when later boxes hold errors.
    if (input.count.empty())
        return reject(PlanRejection::CountEmpty);
    if (input.firstOctet.empty())
        return reject(PlanRejection::FirstOctetEmpty);
    if (input.secondOctet.empty())
        return reject(PlanRejection::SecondOctetEmpty);
    if (input.thirdOctet.empty())
        return reject(PlanRejection::ThirdOctetEmpty);

    const std::optional<std::uint8_t> first = parseOctet(input.firstOctet);
    if (!first)
        return reject(PlanRejection::FirstOctetInvalid);
    // The class is checked before the other two octets, so class D or E is reported even when the
    // second octet is invalid.
    const Classification classification = classify(*first);
    if (classification.rejection)
        return reject(*classification.rejection);
    const AddressClass addressClass = *classification.addressClass;

    // Only validity matters here; the parsed values are dropped and the texts are kept as typed.
    if (!parseOctet(input.secondOctet))
        return reject(PlanRejection::SecondOctetInvalid);
    if (!parseOctet(input.thirdOctet))
        return reject(PlanRejection::ThirdOctetInvalid);

    // The address is shown even when the count is refused below.
    const std::string networkText = std::string(input.firstOctet) + '.' + std::string(input.secondOctet) + '.'
        + std::string(input.thirdOctet) + ".0";
    outcome.networkText = networkText;
    outcome.addressClass = addressClass;

    // The digit check comes first, so "0" or "000" is CountInvalid, and so is a count with any
    // other character.
    if (!isDigitText(input.count) || countValue(input.count) < 1)
        return reject(PlanRejection::CountInvalid);
    const std::uint64_t requestedCount = countValue(input.count);
    const int subnetBits = subnetBitsFor(requestedCount);
    outcome.requestedCount = requestedCount;
    outcome.subnetBits = subnetBits;
    // Class C allows 6 subnet bits, so a count of 100 (7 bits) is refused. requestedCount and
    // subnetBits are still reported.
    if (subnetBits > largestSubnetBits(addressClass))
        return reject(PlanRejection::TooManySubnets);

    // The plan stores the count as read, not the 2^subnetBits subnets it yields: 5 asked for gives
    // 8 subnets.
    outcome.plan = SubnetPlan { networkText, addressClass, subnetBits, requestedCount };
    return outcome;
}

} // namespace arith
