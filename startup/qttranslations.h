// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Qt's own texts (the buttons of message boxes, the editing menu of text boxes) in Chinese,
// whatever the locale, since the whole interface is Chinese. They come from the zh_CN
// catalogue of Qt's base module; where it is missing, the standard buttons and the editing
// menu still read as the classic Chinese toolkit has them.

#include <QString>
#include <QTranslator>

class QtTranslations {
public:
    // Installs the texts in the application until this object is destroyed; directory is
    // where the catalogue lies.
    explicit QtTranslations(const QString &directory = defaultDirectory());
    QtTranslations(const QtTranslations &) = delete;
    QtTranslations &operator=(const QtTranslations &) = delete;

    // False when the catalogue could not be loaded and only the built-in texts are in use.
    bool catalogueLoaded() const { return m_catalogueLoaded; }

    // Where Qt keeps its translations on this system.
    static QString defaultDirectory();

    // One text of Qt's, by its context and source text, in Chinese.
    struct Text;

private:
    // Texts of a table of the program's own.
    class BuiltIn : public QTranslator {
    public:
        BuiltIn(const Text *begin, const Text *end)
            : m_begin(begin)
            , m_end(end)
        {
        }
        QString translate(
            const char *context, const char *sourceText, const char *disambiguation, int n) const override;
        bool isEmpty() const override { return false; }

    private:
        const Text *m_begin;
        const Text *m_end;
    };

    // The few texts that the program shows itself, for a system without the catalogue.
    BuiltIn m_builtIn;
    QTranslator m_catalogue;
    // Asked before the catalogue: the editing menu's entries that it leaves without an
    // access key get one, as every entry of the classic toolkit's menu has.
    BuiltIn m_accessKeys;
    bool m_catalogueLoaded = false;
};
