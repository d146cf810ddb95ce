// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A text of the program as the windows show it in the language the test runs in
// (QINGSHU_TEST_LANGUAGE), by its translation context and its Simplified Chinese source. In
// the source language it is the source itself, so a test written with shown() still checks
// the texts character for character there, and checks their translations in the others.

#include <QCoreApplication>
#include <QString>

inline QString shown(const char *context, const char *source)
{
    return QCoreApplication::translate(context, source);
}
