// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The subnet report file: the main window's results and subnet list as lines of text in
// the system's code page (the locale's character set on Linux, code page 936 on a Chinese
// Windows), each ended by CR LF, without a byte-order mark. The lines before and after
// the list are rendered to bytes apart from writing, so they can be checked without a file;
// the list goes from its model into the file a run of lines at a time, so the largest list
// is never held as one text.

#include "arith/subnetlist.h"
#include "report/savefile.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringView>

#include <optional>

namespace report {

// The window's fields at the moment of saving, as their texts, and the listed subnets.
struct ReportFields {
    QString networkText;          // Label2
    QString classLetter;          // Label7
    QString requestedCount;       // Text5
    QString mask;                 // Text6
    QString hostsPerSubnet;       // Text7
    QString subnetBits;           // Text8
    QString maxSubnets;           // Text9
    QString hostBits;             // Text10
    QString maxHosts;             // Text11
    arith::SubnetList subnetList; // Text12
};

// Each function writes in codePage, a name Qt's converters know ("GB18030", "UTF-8"), or
// by default (null) in the system's code page.

// The lines before the list, and the lines after it.
QByteArray renderReportHeader(const ReportFields &fields, const char *codePage = nullptr);
QByteArray renderReportFooter(const char *codePage = nullptr);

// Writes every line of list, each followed by CR LF, a run of lines at a time; false when a
// write failed.
bool writeSubnetLines(QIODevice &device, const arith::SubnetList &list, const char *codePage = nullptr);

// The whole report's bytes, as writeReport writes them.
QByteArray renderReport(const ReportFields &fields, const char *codePage = nullptr);

// Saves the report at path through saveFile.
std::optional<SaveError> writeReport(const QString &path, const ReportFields &fields, const char *codePage = nullptr);

} // namespace report
