// SPDX-License-Identifier: GPL-3.0-or-later
#include "arith/subnetplan.h"

#include "arith/numberconversion.h"

namespace arith {

namespace {

constexpr int LargestOctet = 255;

NetworkClass makeClass(const char *letter, std::int16_t hostBits)
{
    return NetworkClass { letter, hostBits, std::string(static_cast<std::size_t>(hostBits), '0') };
}

// The value of a text of decimal digits, saturating at 2^60, far above any value that
// matters here.
std::uint64_t digitValue(std::string_view digits)
{
    return saturatingDigitValue(digits, (std::uint64_t(1) << 60) - 1);
}

std::optional<std::uint64_t> octetValue(std::string_view text)
{
    if (!isDigitText(text))
        return std::nullopt;
    return digitValue(text);
}

} // namespace

Classification classify(double firstOctet)
{
    if (firstOctet <= 127)
        return { makeClass("A", 24), std::nullopt };
    if (firstOctet <= 191)
        return { makeClass("B", 16), std::nullopt };
    if (firstOctet <= 223)
        return { makeClass("C", 8), std::nullopt };
    if (firstOctet <= 239)
        return { std::nullopt, PlanRejection::ClassD };
    if (firstOctet <= 255)
        return { std::nullopt, PlanRejection::ClassE };
    return { std::nullopt, PlanRejection::FirstOctetInvalid };
}

int subnetBitsFor(std::uint64_t count)
{
    int bits = 0;
    while (bits < 63 && (std::uint64_t(1) << bits) < count)
        ++bits;
    return bits;
}

std::uint8_t binToByte(std::string_view eightDigits)
{
    int sum = 0;
    for (std::size_t i = 0; i < eightDigits.size() && i < 8; ++i)
        sum += numericValue(eightDigits[i]) << (7 - i);
    return static_cast<std::uint8_t>(sum);
}

std::string maskText(const NetworkClass &networkClass, int subnetBits)
{
    const std::string bits = (std::string(static_cast<std::size_t>(subnetBits), '1') + networkClass.hostZeros)
                                 .substr(0, static_cast<std::size_t>(networkClass.classHostBits));
    std::string text;
    switch (networkClass.classHostBits) {
    case 24:
        text = "255.";
        break;
    case 16:
        text = "255.255.";
        break;
    default:
        text = "255.255.255.";
        break;
    }
    for (std::size_t group = 0; group < bits.size(); group += 8) {
        if (group > 0)
            text += '.';
        text += displayNumber(binToByte(std::string_view(bits).substr(group, 8)));
    }
    return text;
}

RejectionResponse responseTo(PlanRejection rejection)
{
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
    return { false, false, false, std::nullopt };
}

PlanOutcome planSubnets(const PlanInput &input)
{
    PlanOutcome outcome;
    const auto reject = [&outcome](PlanRejection rejection) {
        outcome.rejection = rejection;
        return outcome;
    };

    if (input.count.empty())
        return reject(PlanRejection::CountEmpty);
    if (input.firstOctet.empty())
        return reject(PlanRejection::FirstOctetEmpty);
    if (input.secondOctet.empty())
        return reject(PlanRejection::SecondOctetEmpty);
    if (input.thirdOctet.empty())
        return reject(PlanRejection::ThirdOctetEmpty);

    const std::optional<std::uint64_t> first = octetValue(input.firstOctet);
    if (!first)
        return reject(PlanRejection::FirstOctetInvalid);
    const Classification classification = classify(double(*first));
    if (classification.rejection)
        return reject(*classification.rejection);
    const NetworkClass &networkClass = *classification.networkClass;

    const std::optional<std::uint64_t> second = octetValue(input.secondOctet);
    if (!second || *second > LargestOctet)
        return reject(PlanRejection::SecondOctetInvalid);
    const std::optional<std::uint64_t> third = octetValue(input.thirdOctet);
    if (!third || *third > LargestOctet)
        return reject(PlanRejection::ThirdOctetInvalid);

    // The address is shown even when the count is refused below.
    const std::string networkText = std::string(input.firstOctet) + '.' + std::string(input.secondOctet) + '.'
        + std::string(input.thirdOctet) + ".0";
    outcome.networkText = networkText;
    outcome.networkClass = networkClass;

    if (!isDigitText(input.count) || digitValue(input.count) < 1)
        return reject(PlanRejection::CountInvalid);
    const int subnetBits = subnetBitsFor(digitValue(input.count));
    if (subnetBits >= networkClass.classHostBits - 1)
        return reject(PlanRejection::TooManySubnets);

    const int hostBits = networkClass.classHostBits - subnetBits;
    outcome.plan = SubnetPlan {
        networkText,
        networkClass.classLetter,
        maskText(networkClass, subnetBits),
        (std::int32_t(1) << hostBits) - 2,
        subnetBits,
        std::int32_t(1) << subnetBits,
        hostBits,
    };
    return outcome;
}

} // namespace arith
