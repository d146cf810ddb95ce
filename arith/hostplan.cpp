// SPDX-License-Identifier: GPL-3.0-or-later
#include "arith/hostplan.h"

#include <algorithm>
#include <array>

namespace arith {

namespace {

// Two host bits give four addresses, two of them usable, so a need of one host still gets a /30
// unless point-to-point links are asked for.
constexpr int ShortestBlockHostBits = 2; // a /30
constexpr std::uint64_t PointToPointHosts = 2;

// A /0 gives 2^32, which is why the size is 64-bit.
std::uint64_t blockSize(int prefixLength)
{
    return std::uint64_t(1) << (AddressBits - prefixLength);
}

// The longest prefix whose block holds count addresses (count at most 2^32).
Prefix prefixHolding(std::uint64_t count)
{
    // The fewest host bits whose block reaches count: 300 stops at 9 (512 addresses), a /23; a
    // count of 0 or 1 gives a /32.
    int hostBits = 0;
    while ((std::uint64_t(1) << hostBits) < count)
        ++hostBits;
    return *Prefix::fromLength(AddressBits - hostBits);
}

// The needs' rows ordered largest block first, ties in row order: a counting sort by prefix
// length, which keeps the rows' order within each length.
std::vector<std::uint32_t> placingOrder(const std::vector<std::uint8_t> &lengths)
{
    // Each length is counted one slot up, then the counts are summed, so next[length] becomes the
    // first position of that length. Lengths 26, 24, 24 give next[24] = 0 and next[26] = 2, and
    // the order 1, 2, 0.
    std::array<std::size_t, AddressBits + 2> next {};
    for (const std::uint8_t length : lengths)
        ++next[std::size_t(length) + 1];
    for (std::size_t length = 1; length < next.size(); ++length)
        next[length] += next[length - 1];
    std::vector<std::uint32_t> order(lengths.size());
    // Rows are taken in ascending order, so rows of the same length keep their order.
    for (std::size_t row = 0; row < lengths.size(); ++row)
        order[next[lengths[row]]++] = std::uint32_t(row);
    return order;
}

bool isBlank(char32_t c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool isControl(char32_t c)
{
    // C0 controls, DEL and the C1 controls.
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// The characters of a UTF-16 text, a surrogate pair counting as one.
template <typename Visit>
void forEachCharacter(std::u16string_view text, Visit visit)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        // Only a high surrogate followed by a low one is joined; a lone surrogate is visited as
        // its own value and does not count as a control.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (char32_t(text[i + 1]) - 0xDC00);
            ++i;
        }
        visit(c);
    }
}

// The characters of a UTF-8 text: each byte that does not continue a sequence starts one.
// Only the control characters matter here, and they are single bytes in UTF-8, except the
// C1 controls (C2 80 to C2 9F).
template <typename Visit>
void forEachCharacter(std::string_view text, Visit visit)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // A continuation byte, even a stray one, starts no character, so each sequence counts
        // once.
        if ((byte & 0xC0) == 0x80)
            continue;
        char32_t c = byte;
        // C2 80 to C2 9F encode U+0080 to U+009F, so the second byte is the code point itself.
        if (byte == 0xC2 && i + 1 < text.size()) {
            const auto next = static_cast<unsigned char>(text[i + 1]);
            if (next >= 0x80 && next <= 0x9F)
                c = next;
        } else if (byte >= 0x80) {
            c = 0xFFFD; // some character beyond the controls; which one does not matter
        }
        visit(c);
    }
}

template <typename Text>
std::optional<std::uint64_t> readCount(Text text)
{
    // Each code unit (UTF-16) or byte (UTF-8) must be an ASCII digit once blanks are trimmed at
    // both ends; leading zeros are allowed.
    std::size_t start = 0;
    std::size_t end = text.size();
    while (start < end && isBlank(char32_t(text[start])))
        ++start;
    while (end > start && isBlank(char32_t(text[end - 1])))
        --end;
    if (start == end)
        return std::nullopt;
    // Clamping keeps value at or below 2^32 - 1, so value * 10 + 9 never leaves 64 bits however
    // many digits follow; "99999999999" reads as MaxHostsPerNeed + 1.
    std::uint64_t value = 0;
    for (std::size_t i = start; i < end; ++i) {
        const char32_t c = char32_t(text[i]);
        if (c < '0' || c > '9')
            return std::nullopt;
        // Past the largest need the exact value no longer matters.
        value = std::min(value * 10 + (c - '0'), MaxHostsPerNeed + 1);
    }
    return value;
}

template <typename Text>
bool isEmptyOrBlank(Text text)
{
    // The empty text counts as blank too, so it gives HostsMissing rather than
    // HostsNotWholeNumber.
    for (const auto c : text) {
        if (!isBlank(char32_t(c)))
            return false;
    }
    return true;
}

enum class FreeTextProblem { TooLong, Control };

template <typename Text>
std::optional<FreeTextProblem> checkFreeText(Text text, std::size_t maxLength)
{
    std::size_t length = 0;
    bool control = false;
    forEachCharacter(text, [&](char32_t c) {
        ++length;
        control = control || isControl(c);
    });
    // Length is checked before controls: a text both too long and with a control reports TooLong.
    if (length > maxLength)
        return FreeTextProblem::TooLong;
    if (control)
        return FreeTextProblem::Control;
    return std::nullopt;
}

template <typename Text>
NeedReading readNeedTexts(Text name, Text hosts, Text note, std::uint64_t mostHosts)
{
    // Name, then hosts, then note; the first problem wins and the hosts are then 0.
    if (const auto problem = checkFreeText(name, MaxNeedNameLength))
        return { 0, *problem == FreeTextProblem::TooLong ? NeedProblem::NameTooLong : NeedProblem::NameHasControl };
    if (isEmptyOrBlank(hosts))
        return { 0, NeedProblem::HostsMissing };
    const std::optional<std::uint64_t> count = readCount(hosts);
    if (!count)
        return { 0, NeedProblem::HostsNotWholeNumber };
    if (*count == 0)
        return { 0, NeedProblem::HostsZero };
    // The clamped MaxHostsPerNeed + 1 exceeds any mostHosts up to MaxHostsPerNeed, so an overlong
    // number lands here.
    if (*count > mostHosts)
        return { 0, NeedProblem::HostsTooMany };
    if (const auto problem = checkFreeText(note, MaxNeedNoteLength))
        return { 0, *problem == FreeTextProblem::TooLong ? NeedProblem::NoteTooLong : NeedProblem::NoteHasControl };
    return { *count, std::nullopt };
}

} // namespace

Prefix blockFor(std::uint64_t hosts, HostPlanOptions options)
{
    if (options.pointToPointLinks && hosts <= PointToPointHosts)
        return *Prefix::fromLength(AddressBits - 1);
    // The fewest host bits, from two, whose block less two covers hosts: 50 gives 6 (62 usable), a
    // /26; 63 gives a /25; MaxHostsPerNeed gives a /0.
    int hostBits = ShortestBlockHostBits;
    while (hostBits < AddressBits && (std::uint64_t(1) << hostBits) - 2 < hosts)
        ++hostBits;
    return *Prefix::fromLength(AddressBits - hostBits);
}

HostPlanOutcome planByHosts(Network base, const std::vector<std::uint64_t> &hosts, HostPlanOptions options)
{
    // A first pass fixes every block so the total is known when a block does not fit; MaxNeeds
    // blocks of 2^32 still fit 64 bits.
    std::vector<std::uint8_t> lengths(hosts.size());
    std::uint64_t neededAddresses = 0;
    for (std::size_t row = 0; row < hosts.size(); ++row) {
        lengths[row] = std::uint8_t(blockFor(hosts[row], options).length());
        neededAddresses += blockSize(lengths[row]);
    }

    HostPlan plan { base, {}, {}, 0 };
    plan.allocations.reserve(hosts.size());
    const std::uint64_t room = base.addressCount();
    std::uint64_t offset = 0; // the first free address, from the base's start
    for (const std::uint32_t row : placingOrder(lengths)) {
        const std::uint64_t size = blockSize(lengths[row]);
        const Prefix prefix = *Prefix::fromLength(lengths[row]);
        // Blocks come in falling powers of two, so offset is always a multiple of the current size
        // and the block stays aligned. Here offset + size is at most neededAddresses, so the
        // missing count is positive.
        if (offset + size > room) {
            // Above 2^32 addresses no prefix can hold them all.
            const std::optional<Prefix> smallestBase = neededAddresses <= (std::uint64_t(1) << AddressBits)
                ? std::optional<Prefix>(prefixHolding(neededAddresses))
                : std::nullopt;
            return { std::nullopt,
                PlanDoesNotFit { row, prefix, neededAddresses, neededAddresses - room, smallestBase } };
        }
        // offset is below room, so the address stays inside the base and the cast does not wrap;
        // the base's host bits are 0, so containing changes nothing.
        const Ipv4Address address(base.address().value() + std::uint32_t(offset));
        plan.allocations.push_back({ row, hosts[row], Network::containing(address, prefix) });
        offset += size;
    }
    plan.usedAddresses = offset;
    // What follows the last block is one run to the base's end.
    plan.unused = fewestBlocks(Ipv4Address(base.address().value() + std::uint32_t(offset)), room - offset);
    return { std::move(plan), std::nullopt };
}

std::vector<Network> fewestBlocks(Ipv4Address first, std::uint64_t count)
{
    std::vector<Network> blocks;
    // 64-bit, since the last block can end at 2^32.
    std::uint64_t address = first.value();
    while (count > 0) {
        // The largest block that starts aligned here and does not reach past the end.
        int hostBits = 0;
        while (hostBits < AddressBits && (address & (std::uint64_t(1) << hostBits)) == 0
            && (std::uint64_t(1) << (hostBits + 1)) <= count)
            ++hostBits;
        const Prefix prefix = *Prefix::fromLength(AddressBits - hostBits);
        blocks.push_back(Network::containing(Ipv4Address(std::uint32_t(address)), prefix));
        address += std::uint64_t(1) << hostBits;
        count -= std::uint64_t(1) << hostBits;
    }
    return blocks;
}

NeedReading readNeed(
    std::u16string_view name, std::u16string_view hosts, std::u16string_view note, std::uint64_t mostHosts)
{
    return readNeedTexts(name, hosts, note, mostHosts);
}

NeedReading readNeed(std::string_view name, std::string_view hosts, std::string_view note, std::uint64_t mostHosts)
{
    return readNeedTexts(name, hosts, note, mostHosts);
}

bool isValidNeedName(std::u16string_view name)
{
    // No problem found means the text is valid.
    return !checkFreeText(name, MaxNeedNameLength);
}

bool isValidNeedNote(std::u16string_view note)
{
    return !checkFreeText(note, MaxNeedNoteLength);
}

std::optional<std::uint64_t> readHostCount(std::u16string_view text)
{
    // Neither zero nor an overlong number is refused here; readNeed checks those.
    return readCount(text);
}

std::optional<std::uint64_t> readHostCount(std::string_view text)
{
    return readCount(text);
}

} // namespace arith
