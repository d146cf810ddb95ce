// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The subnet table for spreadsheets, "子网划分结果.csv": UTF-8 with a byte-order mark (so a
// spreadsheet in a Chinese locale does not take it for the locale's code page), CR LF line
// ends, a header row and one row per subnet with its number (from 1), network address,
// first and last usable host, broadcast address and mask, in plain dotted decimal. The rows
// go from the list model into the file a run at a time.

#include "arith/subnetlist.h"
#include "report/savefile.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <optional>

namespace report {

// The byte-order mark and the header row.
QByteArray renderTableHeader();

// Writes the rows of every subnet of list; false when a write failed.
bool writeTableRows(QIODevice &device, const arith::SubnetList &list);

// The whole table's bytes, as writeTable writes them.
QByteArray renderTable(const arith::SubnetList &list);

// Saves the table at path through saveFile.
std::optional<SaveError> writeTable(const QString &path, const arith::SubnetList &list);

} // namespace report
