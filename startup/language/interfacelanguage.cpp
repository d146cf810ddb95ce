// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/language/interfacelanguage.h"

#include "resources/texts.h"
#include "ui/kit/chinesefaces.h"

#include <QCoreApplication>

using Startup::Language;

InterfaceLanguage::InterfaceLanguage(Language language)
    : m_language(language)
{
    // Simplified Chinese loads no catalogue, so m_catalogueLoaded stays false and the destructor
    // leaves the early translation alone.
    if (language == Language::SimplifiedChinese)
        return;
    m_catalogueLoaded = m_catalogue.load(cataloguePath(language));
    if (m_catalogueLoaded)
        Texts::translateBeforeApplicationWith(&m_catalogue);
}

InterfaceLanguage::~InterfaceLanguage()
{
    // The catalogue is unhooked only if the constructor hooked it, since m_catalogue dies with
    // this object.
    if (m_catalogueLoaded)
        Texts::translateBeforeApplicationWith(nullptr);
}

void InterfaceLanguage::install(const QString &qtDirectory)
{
    if (m_catalogueLoaded)
        QCoreApplication::installTranslator(&m_catalogue);
    // Qt's texts are set up on each call for every language; the glyphs are Traditional only for
    // Traditional Chinese.
    m_qtTexts.emplace(m_language, qtDirectory);
    setChineseGlyphs(
        m_language == Language::TraditionalChinese ? ChineseGlyphs::Traditional : ChineseGlyphs::Simplified);
}

QString InterfaceLanguage::cataloguePath(Language language)
{
    // Example: a language named "en" gives ":/i18n/qingshu_en.qm".
    return QStringLiteral(":/i18n/qingshu_") + Startup::languageName(language) + QStringLiteral(".qm");
}
