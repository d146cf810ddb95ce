// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/temporarycurrentdirectory.h"

#include <QDir>

TemporaryCurrentDirectory::TemporaryCurrentDirectory()
    : m_previous(QDir::currentPath())
{
    // Entered only when the directory exists and could be made current, so the destructor switches
    // back only then.
    m_entered = m_directory.isValid() && QDir::setCurrent(m_directory.path());
}

TemporaryCurrentDirectory::~TemporaryCurrentDirectory()
{
    if (m_entered)
        QDir::setCurrent(m_previous);
}
