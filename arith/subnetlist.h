// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The list of every subnet of a plan, one network address per line. The list is a model:
// it keeps the octet texts as they stood when the plan was made, the class's host bits
// and the subnet bits, and builds line i only when it is asked for. The whole text, a run
// of lines or any run of characters is formatted straight into one buffer, each line
// followed by CR LF.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace arith {

// The first three octets exactly as typed; a line uses only those of the class's network part.
struct OctetTexts {
    std::string first;
    std::string second;
    std::string third;
};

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
    // All 2^subnetBits subnets of a class with classHostBits (24, 16 or 8) host bits.
    SubnetList(OctetTexts octets, int classHostBits, int subnetBits);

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

    // The plan the list was made from: the octets as typed, the class's host bits (24, 16
    // or 8; 0 for the empty list) and the subnet bits.
    const OctetTexts &octets() const { return m_octets; }
    int classHostBits() const { return m_classHostBits; }
    int subnetBits() const { return m_subnetBits; }

private:
    std::uint32_t addressBits(std::int32_t i) const;
    // Characters [from, to) of line i, clamped to the line; the empty line after the list
    // has none.
    std::string linePart(std::int32_t i, int from, int to) const;

    OctetTexts m_octets;
    std::string m_prefix; // the typed network octets, each followed by "."
    int m_classHostBits = 0;
    int m_subnetBits = 0;
    bool m_listed = false;
};

} // namespace arith
