// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The version numbers the update check compares: the program's own, and the one that the
// maker's version file publishes. Pure functions of bytes; the fetching is in updatecheck.h.

#include <QByteArrayView>

#include <cstdint>
#include <optional>

namespace net {

// The program's own version number: its version without the dots ("1.8" is 18), converted
// on every call.
std::int16_t currentVersion();

// The number a version file publishes: the last line (ended by CR, LF or CR LF) that
// converts to a 16-bit integer, blanks around it allowed; 0 when no line converts.
std::int16_t publishedVersion(QByteArrayView fileBytes);

enum class UpdateOutcome {
    NoNetwork, // the version file could not be fetched
    SameVersion,
    NewVersion, // any other number, a lower one included
};

// The outcome for a published number, or for none when the download failed.
UpdateOutcome compareVersions(std::optional<std::int16_t> published);

} // namespace net
