// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Qt's own texts (the buttons of message boxes, the editing menu of text boxes) in the
// interface's language. They come from the catalogue of Qt's base module for that language
// (qtbase_zh_CN, qtbase_zh_TW; English is Qt's own); where it is missing, the standard
// buttons and the editing menu still read as the classic toolkit has them in that language.

#include "startup/language/language.h"

#include <QString>
#include <QTranslator>

class QtTranslations {
public:
    // Installs the texts in the application until this object is destroyed; directory is
    // where the catalogue lies.
    explicit QtTranslations(const QString &directory = defaultDirectory());
    explicit QtTranslations(Startup::Language language, const QString &directory = defaultDirectory());
    QtTranslations(const QtTranslations &) = delete;
    QtTranslations &operator=(const QtTranslations &) = delete;

    // False when the language has a catalogue but it could not be loaded, and only the
    // built-in texts are in use.
    bool catalogueLoaded() const { return m_catalogueLoaded; }

    // Where Qt keeps its translations on this system.
    static QString defaultDirectory();

    // One text of Qt's, by its context and source text, in the interface's language.
    struct Text;
    // The texts of one language.
    struct Table {
        const Text *begin;
        const Text *end;
    };

private:
    // Texts of a table of the program's own.
    class BuiltIn : public QTranslator {
    public:
        explicit BuiltIn(Table table)
            : m_table(table)
        {
        }
        QString translate(
            const char *context, const char *sourceText, const char *disambiguation, int n) const override;
        bool isEmpty() const override { return m_table.begin == m_table.end; }

    private:
        Table m_table;
    };

    // The few texts that the program shows itself, for a system without the catalogue.
    BuiltIn m_builtIn;
    QTranslator m_catalogue;
    // Asked before the catalogue: the editing menu's entries that it leaves without an
    // access key get one, as every entry of the classic toolkit's menu has.
    BuiltIn m_accessKeys;
    bool m_catalogueLoaded = false;
};
