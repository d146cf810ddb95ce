#pragma once

// The subnet report file: the main window's results and subnet list as lines of text in
// code page 936, each ended by CR LF, without a byte-order mark. Rendering the bytes and
// writing them to disk are apart, so the bytes can be checked without a file.

#include <QByteArray>
#include <QByteArrayList>
#include <QString>
#include <QStringView>

#include <optional>

namespace report {

// The window's fields at the moment of saving, as their texts.
struct ReportFields {
    QString networkText;    // Label2
    QString classLetter;    // Label7
    QString requestedCount; // Text5
    QString mask;           // Text6
    QString hostsPerSubnet; // Text7
    QString subnetBits;     // Text8
    QString maxSubnets;     // Text9
    QString hostBits;       // Text10
    QString maxHosts;       // Text11
    QByteArray subnetList;  // Text12 in UTF-8: every subnet followed by CR LF
};

// Characters that code page 936 cannot hold become "?".
QByteArray toCodePage936(QStringView text);

// The report's bytes in the order they go into the file: the lines before the list, the
// list, the lines after it. An ASCII list (as every subnet list is) is passed on as it
// is, so four million lines are not copied again.
QByteArrayList renderReport(const ReportFields &fields);

enum class SaveError {
    ReadOnlyFile, // a file of that name is there and is read-only
    CannotCreate, // no file can be created beside it (directory not writable, or a directory of that name)
    CannotWrite,  // writing or replacing failed, for instance on a full disk
};

// Writes the bytes to a temporary file beside path and renames it over path when complete,
// so a failed save leaves whatever stood at path as it was.
std::optional<SaveError> writeReport(const QString &path, const QByteArrayList &parts);

} // namespace report
