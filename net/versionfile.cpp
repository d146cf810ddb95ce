// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/versionfile.h"

#include "arith/numberconversion.h"
#include "resources/appinfo.h"

#include <string>
#include <string_view>

namespace net {

namespace {

// The program's version as the version file writes it: without its dots, "1.8" as "18".
std::string currentVersionText()
{
    std::string text;
    for (const char c : std::string_view(QINGSHU_VERSION)) {
        if (c != '.')
            text += c;
    }
    return text;
}

} // namespace

std::int16_t currentVersion()
{
    return arith::readInt16(currentVersionText()).value_or(0);
}

std::int16_t publishedVersion(QByteArrayView fileBytes)
{
    // Only ASCII digits and blanks make a number, so the lines are converted as the bytes
    // they are; a line in another encoding fails the conversion as it would after decoding.
    const std::string_view bytes(fileBytes.data(), static_cast<std::size_t>(fileBytes.size()));
    std::int16_t published = 0;
    std::size_t lineStart = 0;
    while (lineStart < bytes.size()) {
        std::size_t lineEnd = bytes.find_first_of("\r\n", lineStart);
        if (lineEnd == std::string_view::npos)
            lineEnd = bytes.size();
        if (const auto value = arith::readInt16(bytes.substr(lineStart, lineEnd - lineStart)))
            published = *value;
        lineStart = lineEnd + 1;
        if (lineEnd < bytes.size() && bytes[lineEnd] == '\r' && lineStart < bytes.size() && bytes[lineStart] == '\n')
            ++lineStart;
    }
    return published;
}

UpdateOutcome compareVersions(std::optional<std::int16_t> published)
{
    if (!published)
        return UpdateOutcome::NoNetwork;
    return *published == currentVersion() ? UpdateOutcome::SameVersion : UpdateOutcome::NewVersion;
}

} // namespace net
