// SPDX-License-Identifier: GPL-3.0-or-later
#include "arith/maskconversion.h"

#include "arith/binarydigits.h"
#include "arith/ipv4.h"
#include "arith/numberconversion.h"

#include <algorithm>
#include <tuple>

namespace arith {

namespace {

using Row = std::array<std::string, AddressOctets>;

const std::string NonStandardMask = "非标准子网掩码";
const std::string ZeroOctet = "00000000";

// A step that failed leaves the field as it was.
void write(std::string &field, const std::optional<std::string> &text)
{
    if (text)
        field = *text;
}

// A number read from a field, 0 when the field does not hold one.
std::int16_t readNumber(const std::string &text)
{
    return readInt16(text).value_or(0);
}

std::optional<std::string> binaryOfDecimal(const std::string &decimal)
{
    const std::optional<std::int16_t> value = readInt16(decimal);
    if (!value)
        return std::nullopt;
    return toBinaryDigits(*value);
}

std::optional<std::string> decimalOfBinary(const std::string &binary)
{
    const std::optional<std::int32_t> value = fromBinaryDigits(binary);
    if (!value)
        return std::nullopt;
    return displayNumber(*value);
}

bool allEmpty(const Row &row)
{
    return std::all_of(row.begin(), row.end(), [](const std::string &field) { return field.empty(); });
}

void showPrefixLengthOf(MaskFields &fields, const Row &decimal)
{
    const std::optional<int> length = standardPrefixLength(
        { readNumber(decimal[0]), readNumber(decimal[1]), readNumber(decimal[2]), readNumber(decimal[3]) });
    fields.result.prefixLength = length ? displayNumber(*length) : NonStandardMask;
}

void convertDecimal(MaskFields &fields)
{
    for (std::size_t octet = 0; octet < AddressOctets; ++octet)
        write(fields.result.binary[octet], binaryOfDecimal(fields.input.decimal[octet]));
    // A first octet of 0 leaves its binary result empty; only the other three are filled.
    for (std::size_t octet = 1; octet < AddressOctets; ++octet) {
        if (fields.result.binary[octet].empty())
            fields.result.binary[octet] = ZeroOctet;
    }
    showPrefixLengthOf(fields, fields.input.decimal);
}

void convertBinary(MaskFields &fields)
{
    for (std::size_t octet = 0; octet < AddressOctets; ++octet)
        write(fields.result.decimal[octet], decimalOfBinary(fields.input.binary[octet]));
    // The octets are read back from the results as they now stand.
    showPrefixLengthOf(fields, fields.result.decimal);
}

void convertPrefixLength(MaskFields &fields)
{
    const int length = readNumber(fields.input.prefixLength);

    // The binary octets of the mask. Above 32 none is written; below 0 the first octet keeps
    // its text and the others are zeros.
    if (const std::optional<Prefix> prefix = Prefix::fromLength(length)) {
        for (int octet = 0; octet < AddressOctets; ++octet)
            fields.result.binary[std::size_t(octet)] = toBinaryOctet(prefix->mask().octet(octet));
    } else if (length < 0) {
        std::fill(fields.result.binary.begin() + 1, fields.result.binary.end(), ZeroOctet);
    }

    // For every length, the decimal octets follow whatever the binary results now hold.
    for (std::size_t octet = 0; octet < AddressOctets; ++octet)
        write(fields.result.decimal[octet], decimalOfBinary(fields.result.binary[octet]));
}

} // namespace

bool MaskRows::operator==(const MaskRows &other) const
{
    return std::tie(decimal, binary, prefixLength) == std::tie(other.decimal, other.binary, other.prefixLength);
}

std::optional<int> standardPrefixLength(const std::array<std::int16_t, 4> &octets)
{
    const auto isOctet = [](std::int16_t value) { return value >= 0 && value <= std::int16_t(LargestOctet); };
    if (!std::all_of(octets.begin(), octets.end(), isOctet))
        return std::nullopt;
    const Ipv4Address mask = Ipv4Address::fromOctets(
        std::uint8_t(octets[0]), std::uint8_t(octets[1]), std::uint8_t(octets[2]), std::uint8_t(octets[3]));
    const std::optional<Prefix> prefix = Prefix::fromMask(mask);
    // The mask of /0, 0.0.0.0, is not among the converter's standard masks.
    if (!prefix || prefix->length() == 0)
        return std::nullopt;
    return prefix->length();
}

MaskConversionOutcome convertMask(MaskConverterMode mode, MaskFields &fields)
{
    if (mode == MaskConverterMode::Decimal && allEmpty(fields.input.decimal))
        return MaskConversionOutcome::NothingToConvert;
    if (mode == MaskConverterMode::Binary && allEmpty(fields.input.binary))
        return MaskConversionOutcome::NothingToConvert;
    if (mode == MaskConverterMode::PrefixLength && fields.input.prefixLength.empty())
        return MaskConversionOutcome::PrefixLengthMissing;

    for (std::string &field : fields.input.decimal) {
        if (field.empty())
            field = "0";
    }

    switch (mode) {
    case MaskConverterMode::Decimal:
        convertDecimal(fields);
        break;
    case MaskConverterMode::Binary:
        convertBinary(fields);
        break;
    case MaskConverterMode::PrefixLength:
        convertPrefixLength(fields);
        break;
    }
    return MaskConversionOutcome::Converted;
}

} // namespace arith
