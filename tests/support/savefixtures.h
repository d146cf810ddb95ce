// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the tests of saving need from the system they run on, one file per system
// (savefixtures_linux.cpp, savefixtures_windows.cpp), so that the tests themselves read the
// same on both.

#include "report/savefile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

Q_DECLARE_METATYPE(std::optional<report::SaveError>)

namespace SaveFixtures {

QByteArray readFile(const QString &path);
bool writeFile(const QString &path, const QByteArray &bytes);
// Saves bytes at path through the save policy.
std::optional<report::SaveError> saveBytes(const QString &path, const QByteArray &bytes);
// Every name in the directory, hidden ones too (a leftover new file would be hidden).
QStringList entries(const QString &directory);

// Makes directory refuse new files while its files may still be written: by its permission
// bits, and where they do not hold (as for root on Linux) by the immutable flag. False where
// the system lets this user create files in any directory.
bool refuseNewFiles(const QString &directory);
void allowNewFiles(const QString &directory);

// Keeps the file at path open as a spreadsheet keeps its document: others may read it but
// neither write nor replace it, until release() or the end of the holder. Not open where the
// system has no such rule (Linux).
class OpenElsewhere {
public:
    explicit OpenElsewhere(const QString &path);
    ~OpenElsewhere();
    OpenElsewhere(const OpenElsewhere &) = delete;
    OpenElsewhere &operator=(const OpenElsewhere &) = delete;
    bool isOpen() const;
    void release();

private:
    void *m_handle;
};

// The report in code page 936 decoded, as a Chinese Windows shows it.
QString fromCodePage936(const QByteArray &bytes);
// Whether the named locale can be used here (never on Windows, whose code page is not a locale's).
bool localeInstalled(const QByteArray &name);
// The rows of the report's code-page table that only this system has: a name, the code page
// (empty: the system's), LC_ALL while rendering (empty: as it is) and which fixture it matches.
struct CodePageRow {
    const char *name;
    QByteArray codePage;
    QByteArray locale;
    bool inCodePage936; // else the UTF-8 fixture
};
QList<CodePageRow> systemCodePageRows();

} // namespace SaveFixtures
