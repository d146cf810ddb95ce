// SPDX-License-Identifier: GPL-3.0-or-later
// Built into every test of windows: the test runs in the language QINGSHU_TEST_LANGUAGE names
// (zh_CN, zh_TW or en), set up as the program sets up its own, as soon as the application
// exists; unset, in the source language 简体中文, as the program under the C locale.

#include "startup/language/interfacelanguage.h"

#include <QCoreApplication>

#include <optional>

namespace {

std::optional<InterfaceLanguage> &testLanguage()
{
    static std::optional<InterfaceLanguage> language;
    return language;
}

void installTestLanguage()
{
    const QByteArray name = qgetenv("QINGSHU_TEST_LANGUAGE");
    if (name.isEmpty())
        return;
    const std::optional<Startup::Language> language = Startup::languageNamed(name);
    if (!language)
        qFatal("QINGSHU_TEST_LANGUAGE=%s is none of zh_CN, zh_TW, en", name.constData());
    testLanguage().emplace(*language);
    testLanguage()->install();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installTestLanguage)
