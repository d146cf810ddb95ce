// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Everything that makes the program speak one language: its own catalogue (compiled into it
// from translations/), Qt's texts in that language and, for 繁體中文, the Traditional faces.

#include "startup/language/language.h"
#include "startup/language/qttranslations.h"

#include <QString>
#include <QTranslator>

#include <optional>

class InterfaceLanguage {
public:
    // Loads the program's catalogue of the language. Its texts are in use from here on, before
    // the application exists too, so the command line answers in the same language.
    explicit InterfaceLanguage(Startup::Language language);
    ~InterfaceLanguage();
    InterfaceLanguage(const InterfaceLanguage &) = delete;
    InterfaceLanguage &operator=(const InterfaceLanguage &) = delete;

    // Puts the catalogue and Qt's texts into the application and chooses the glyphs of the
    // language; once the application exists, before the classic look and the first window.
    void install(const QString &qtDirectory = QtTranslations::defaultDirectory());

    Startup::Language language() const { return m_language; }
    // False when the language's catalogue could not be read (the source language has none).
    bool catalogueLoaded() const { return m_catalogueLoaded; }

    // Where the program's catalogue of a language lies among its resources.
    static QString cataloguePath(Startup::Language language);

private:
    Startup::Language m_language;
    QTranslator m_catalogue;
    bool m_catalogueLoaded = false;
    std::optional<QtTranslations> m_qtTexts;
};
