// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The plan file: a plan by hosts as versioned JSON, UTF-8 without a byte-order mark (one is
// passed over when reading), one need to a line:
//
//   {
//     "format": "qingshu-plan",
//     "version": 1,
//     "base": "192.168.10.0/24",
//     "pointToPointLinks": false,
//     "rows": [
//       { "name": "销售部", "hosts": 50, "note": "三楼" },
//       ...
//     ]
//   }
//
// A file is outside input: it is read only when it is a regular file of at most
// MaxFileBytes, it may hold at most MaxRows rows, and every value must be one the window
// could have saved; anything else is refused as a whole, with the reason and where.

#include "planfile/plandocument.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace planfile {

// The largest plan file read or written: 32 MiB.
inline constexpr qint64 MaxFileBytes = 32 * 1024 * 1024;
// The most rows a plan file holds.
inline constexpr std::size_t MaxRows = arith::MaxNeeds;
// The format this program writes and the newest it reads.
inline constexpr int FormatVersion = 1;
// What names the format inside the file.
inline constexpr char FormatName[] = "qingshu-plan";

enum class ReadError {
    CannotOpen,     // missing, unreadable
    NotRegularFile, // a directory, a device, a FIFO
    TooLarge,       // more than MaxFileBytes
    NotPlanFile,    // JSON or not, it does not name itself a plan file
    Corrupt,        // not valid JSON, or not the shape of a plan
    Truncated,      // the bytes end inside the plan
    NewerVersion,   // written by a newer format
    TooManyRows,    // more than MaxRows
    BadBase,        // not a network ("a.b.c.d/len", host bits 0)
    BadName,        // too long, or with a control character
    BadHosts,       // not a whole number from 1 to arith::MaxHostsPerNeed
    BadNote,
    MissingValue, // the base, the rows or a row's hosts is missing
};

struct ReadFailure {
    ReadError error;
    // The line of the file where the fault was found (from 1), for Corrupt and Truncated.
    int line = 0;
    // The row concerned (from 1), for the values of a row.
    int row = 0;
    // The format version of a newer file.
    qint64 version = 0;
};

struct ReadResult {
    std::optional<PlanDocument> plan;
    std::optional<ReadFailure> failure;
};

// The plan in bytes, or why they are not one.
ReadResult parsePlan(QByteArrayView bytes);

// The plan in the file at path, read within MaxFileBytes.
ReadResult readPlanFile(const QString &path);

// The file's bytes for plan.
QByteArray renderPlan(const PlanDocument &plan);

} // namespace planfile
