// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A fresh temporary directory made the current one for as long as this object lives; then
// the previous current directory is current again and the temporary one is removed with
// all that was written there.

#include <QString>
#include <QTemporaryDir>

class TemporaryCurrentDirectory {
public:
    TemporaryCurrentDirectory();
    ~TemporaryCurrentDirectory();
    TemporaryCurrentDirectory(const TemporaryCurrentDirectory &) = delete;
    TemporaryCurrentDirectory &operator=(const TemporaryCurrentDirectory &) = delete;

    // Whether the directory was made and is the current one.
    bool isValid() const { return m_entered; }
    QString path() const { return m_directory.path(); }

private:
    QTemporaryDir m_directory;
    QString m_previous;
    bool m_entered = false;
};
