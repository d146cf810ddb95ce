// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The version file's numbers as the update check of this build reads them, taken from the
// build's version (-DQINGSHU_VERSION) so that the tests pass for any version.

#include "net/versionfile.h"

#include <QByteArray>

namespace testversions {

// The build's own number: the check finds nothing new.
inline QByteArray same()
{
    return QByteArray::number(net::currentVersion());
}

// One above the build's number: a new version.
inline QByteArray newer()
{
    return QByteArray::number(net::currentVersion() + 1);
}

// One below: a new version too, as any other number is.
inline QByteArray older()
{
    return QByteArray::number(net::currentVersion() - 1);
}

} // namespace testversions
