// SPDX-License-Identifier: GPL-3.0-or-later
#include "arith/maskconversion.h"

#include "arith/binarydigits.h"
#include "arith/numberconversion.h"

#include <tuple>

namespace arith {

namespace {

using Field = std::string MaskFields::*;

constexpr std::array<Field, 4> DecimalInputs
    = { &MaskFields::text1, &MaskFields::text2, &MaskFields::text3, &MaskFields::text4 };
constexpr std::array<Field, 4> BinaryInputs
    = { &MaskFields::text5, &MaskFields::text6, &MaskFields::text7, &MaskFields::text8 };
constexpr std::array<Field, 4> DecimalResults
    = { &MaskFields::text10, &MaskFields::text11, &MaskFields::text12, &MaskFields::text13 };
constexpr std::array<Field, 4> BinaryResults
    = { &MaskFields::text14, &MaskFields::text15, &MaskFields::text16, &MaskFields::text17 };

const std::string NonStandardMask = "非标准子网掩码";
const std::string ZeroOctet = "00000000";
const std::string FullOctet = "11111111";

constexpr std::array<StandardMask, 32> standardMasks()
{
    std::array<StandardMask, 32> table {};
    for (int length = 1; length <= 32; ++length) {
        const std::uint32_t mask = length == 32 ? 0xFFFFFFFFu : ~(0xFFFFFFFFu >> length);
        table[length - 1]
            = { length, { int(mask >> 24), int((mask >> 16) & 0xFF), int((mask >> 8) & 0xFF), int(mask & 0xFF) } };
    }
    return table;
}

// A step that failed leaves the field as it was.
void write(std::string &field, const std::optional<std::string> &text)
{
    if (text)
        field = *text;
}

// A number read from a field, 0 when the field does not hold one.
std::int16_t readOctet(const std::string &text)
{
    return toInteger(text).value_or(0);
}

std::optional<std::string> binaryOfDecimal(const std::string &decimal)
{
    const std::optional<std::int16_t> value = toInteger(decimal);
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

// ones(k) zeros(m); no text for a negative count, as a text cannot be repeated that often.
std::optional<std::string> bits(int ones, int zeros)
{
    if (ones < 0 || zeros < 0)
        return std::nullopt;
    return std::string(std::size_t(ones), '1') + std::string(std::size_t(zeros), '0');
}

bool allEmpty(const MaskFields &fields, const std::array<Field, 4> &row)
{
    for (Field field : row) {
        if (!(fields.*field).empty())
            return false;
    }
    return true;
}

void showPrefixLengthOf(MaskFields &fields, const std::array<Field, 4> &octetFields)
{
    const std::optional<int> length = lookupPrefixLength(readOctet(fields.*octetFields[0]),
        readOctet(fields.*octetFields[1]), readOctet(fields.*octetFields[2]), readOctet(fields.*octetFields[3]));
    fields.text18 = length ? displayNumber(*length) : NonStandardMask;
}

void convertDecimal(MaskFields &fields)
{
    for (std::size_t octet = 0; octet < 4; ++octet)
        write(fields.*BinaryResults[octet], binaryOfDecimal(fields.*DecimalInputs[octet]));
    // A first octet of 0 leaves its binary result empty; only the other three are filled.
    for (std::size_t octet = 1; octet < 4; ++octet) {
        if ((fields.*BinaryResults[octet]).empty())
            fields.*BinaryResults[octet] = ZeroOctet;
    }
    showPrefixLengthOf(fields, DecimalInputs);
}

void convertBinary(MaskFields &fields)
{
    for (std::size_t octet = 0; octet < 4; ++octet)
        write(fields.*DecimalResults[octet], decimalOfBinary(fields.*BinaryInputs[octet]));
    // The octets are read back from the results as they now stand.
    showPrefixLengthOf(fields, DecimalResults);
}

void convertPrefixLength(MaskFields &fields)
{
    const int length = toInteger(fields.text9).value_or(0);

    // The binary octets of the mask; above 32 none is written.
    if (length == 32) {
        for (Field field : BinaryResults)
            fields.*field = FullOctet;
    } else if (length >= 24 && length <= 31) {
        fields.text14 = fields.text15 = fields.text16 = FullOctet;
        write(fields.text17, bits(length - 24, 32 - length));
    } else if (length >= 16 && length <= 23) {
        fields.text14 = fields.text15 = FullOctet;
        write(fields.text16, bits(length - 16, 24 - length));
        fields.text17 = ZeroOctet;
    } else if (length >= 8 && length <= 15) {
        fields.text14 = FullOctet;
        write(fields.text15, bits(length - 8, 16 - length));
        fields.text16 = fields.text17 = ZeroOctet;
    } else if (length < 8) {
        write(fields.text14, bits(length, 8 - length));
        fields.text15 = fields.text16 = fields.text17 = ZeroOctet;
    }

    // For every length, the decimal octets follow whatever the binary results now hold.
    for (std::size_t octet = 0; octet < 4; ++octet)
        write(fields.*DecimalResults[octet], decimalOfBinary(fields.*BinaryResults[octet]));
}

} // namespace

const std::array<StandardMask, 32> StandardMaskTable = standardMasks();

bool MaskFields::operator==(const MaskFields &other) const
{
    const auto tied = [](const MaskFields &f) {
        return std::tie(f.text1, f.text2, f.text3, f.text4, f.text5, f.text6, f.text7, f.text8, f.text9, f.text10,
            f.text11, f.text12, f.text13, f.text14, f.text15, f.text16, f.text17, f.text18);
    };
    return tied(*this) == tied(other);
}

std::optional<int> lookupPrefixLength(
    std::int16_t octet1, std::int16_t octet2, std::int16_t octet3, std::int16_t octet4)
{
    const std::array<int, 4> octets = { octet1, octet2, octet3, octet4 };
    for (const StandardMask &mask : StandardMaskTable) {
        if (mask.octets == octets)
            return mask.prefixLength;
    }
    return std::nullopt;
}

MaskConversionOutcome convertMask(MaskConverterMode mode, MaskFields &fields)
{
    if (mode == MaskConverterMode::Decimal && allEmpty(fields, DecimalInputs))
        return MaskConversionOutcome::NothingToConvert;
    if (mode == MaskConverterMode::Binary && allEmpty(fields, BinaryInputs))
        return MaskConversionOutcome::NothingToConvert;
    if (mode == MaskConverterMode::PrefixLength && fields.text9.empty())
        return MaskConversionOutcome::PrefixLengthMissing;

    for (Field field : DecimalInputs) {
        if ((fields.*field).empty())
            fields.*field = "0";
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
