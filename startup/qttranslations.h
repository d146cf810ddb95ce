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

private:
    // The few texts that the program shows itself, for a system without the catalogue.
    class BuiltIn : public QTranslator {
    public:
        QString translate(
            const char *context, const char *sourceText, const char *disambiguation, int n) const override;
        bool isEmpty() const override { return false; }
    };

    BuiltIn m_builtIn;
    QTranslator m_catalogue;
    bool m_catalogueLoaded = false;
};
