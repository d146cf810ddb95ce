// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/savefile.h"

namespace report {

// Succeeds only when the device takes every byte; a short write counts as failure.
bool writeAll(QIODevice &device, QByteArrayView bytes)
{
    return device.write(bytes.data(), bytes.size()) == bytes.size();
}

} // namespace report
