// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The list of every subnet of a plan, one network address per line. The list is a model:
// it keeps the octet texts as they stood when the plan was made, the classful network and
// the subnets' prefix, and builds line i only when it is asked for. The whole text, a run
// of lines or any run of characters is formatted straight into one buffer, each line
// followed by CR LF.

#include "arith/ipv4.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace arith {

// The characters of a line's end, CR LF.
inline constexpr std::size_t LineEndSize = 2;

// The first three octets exactly as typed; a line uses only those of the class's network part.
struct OctetTexts {
    std::string first;
    std::string second;
    std::string third;
};

// The classful network of the typed octets: the class's network octets as typed, the rest 0.
// An octet the plan refuses counts as 0.
Network classNetworkOf(const OctetTexts &octets, AddressClass addressClass);

// A place in the list's text: before character column of line. Line count() is the empty
// line after the last CR LF, so {0, 0} to {count(), 0} is the whole text.
struct TextPosition {
    std::int32_t line = 0;
    int column = 0;
    friend bool operator==(TextPosition a, TextPosition b) { return a.line == b.line && a.column == b.column; }
    friend bool operator!=(TextPosition a, TextPosition b) { return !(a == b); }
    friend bool operator<(TextPosition a, TextPosition b)
    {
        return a.line < b.line || (a.line == b.line && a.column < b.column);
    }
};

class SubnetList {
public:
    // The empty list: nothing listed.
    SubnetList() = default;
    // All 2^subnetBits subnets of the classful network of the typed octets. The octets are
    // those the plan accepted; a text it refuses counts as 0 in the addresses.
    SubnetList(OctetTexts octets, AddressClass addressClass, int subnetBits);

    bool isEmpty() const { return count() == 0; }
    std::int32_t count() const;
    // Line i (0 <= i < count()) without its line end.
    std::string line(std::int32_t i) const;

    // Characters of lines [first, end), each followed by CR LF. The lines are ASCII, as the
    // plan accepts only decimal digits in the octets, so this is also their size in UTF-8
    // and in UTF-16 code units.
    std::size_t textSize(std::int32_t first, std::int32_t end) const;
    // Writes lines [first, end), each followed by CR LF, to out, which holds at least
    // textSize(first, end) characters; returns the end of what was written. Char is char
    // or char16_t.
    template <typename Char>
    Char *writeText(std::int32_t first, std::int32_t end, Char *out) const;
    // The most characters one line and its CR LF take, so a buffer of n * maxLineSize()
    // holds any n lines: a writer of a long list formats it a run of lines at a time.
    std::size_t maxLineSize() const;
    // The characters from one place to another (nothing unless from < to): the rest of
    // from's line, the whole lines between, and to's line up to to, CR LF after each line
    // that ends inside the run. A column past its line's end counts as the line's end.
    std::size_t textSize(TextPosition from, TextPosition to) const;
    // Writes those characters to out, which holds at least textSize(from, to) characters;
    // returns the end of what was written. Char is char or char16_t.
    template <typename Char>
    Char *writeText(TextPosition from, TextPosition to, Char *out) const;
    // The place after the last CR LF: the end of the whole text.
    TextPosition textEnd() const { return { count(), 0 }; }
    // Every line followed by CR LF; empty for the empty list.
    std::string text() const;

    // The plan the list was made from: the octets as typed, the classful network (0.0.0.0/0
    // for the empty list), the subnets' prefix and the subnet bits between the two.
    const OctetTexts &octets() const { return m_octets; }
    const Network &classNetwork() const { return m_classNetwork; }
    Prefix subnetPrefix() const { return m_subnetPrefix; }
    int subnetBits() const { return m_subnetPrefix.length() - m_classNetwork.prefix().length(); }

    // Subnet i (0 <= i < count()). Every subnet keeps at least 2 host bits, so its first
    // usable host is the one after its network address.
    Network subnet(std::int32_t i) const { return m_classNetwork.subnet(std::uint32_t(i), m_subnetPrefix); }
    // The index of the subnet that holds address; none when the list is empty or the
    // address lies outside the classful network.
    std::optional<std::int32_t> subnetIndexOf(Ipv4Address address) const;

private:
    // Characters [from, to) of line i, clamped to the line; the empty line after the list
    // has none.
    std::string linePart(std::int32_t i, int from, int to) const;
    // The index of a line's first octet after the typed ones: the class's octet count.
    int firstHostOctet() const { return m_classNetwork.prefix().length() / OctetBits; }
    // The subnets follow each other at the step of their size: subnet i + 1's address is
    // subnet i's plus this, which the writers add instead of working out each subnet anew.
    std::uint32_t subnetStep() const { return std::uint32_t(m_subnetPrefix.addressCount()); }

    OctetTexts m_octets;
    std::string m_typedOctets; // the typed network octets, each followed by "."
    Network m_classNetwork;
    Prefix m_subnetPrefix;
    bool m_listed = false;
};

} // namespace arith
