// SPDX-License-Identifier: GPL-3.0-or-later
// The interface's language: which one a locale, the system and the command line ask for, and
// that choosing it makes every window, message, file and Qt's own texts speak it.

#include "platform/platform.h"
#include "report/reportfile.h"
#include "report/tablefile.h"
#include "resources/siteconfig.h"
#include "resources/texts.h"
#include "startup/language/interfacelanguage.h"
#include "startup/language/language.h"
#include "tests/support/fakedesktop.h"
#include "ui/about/aboutbox.h"
#include "ui/about/newversionprompt.h"
#include "ui/about/updatechecker.h"
#include "ui/converters/baseconverterwindow.h"
#include "ui/converters/maskconverterwindow.h"
#include "ui/kit/classicstyle.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/subnetlist/subnetdetailsdialog.h"
#include "ui/subnetlist/subnetfinddialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

using Startup::Language;

// Registering the enum and its optional lets QTest data columns and QFETCH carry them.
Q_DECLARE_METATYPE(Language)
Q_DECLARE_METATYPE(std::optional<Language>)

namespace {

constexpr auto Simplified = Language::SimplifiedChinese;
constexpr auto Traditional = Language::TraditionalChinese;
constexpr auto English = Language::English;

// True when any character belongs to the Han script. Used on English texts, where a single Han
// character fails the check.
bool hasHan(QStringView text)
{
    for (const QChar c : text) {
        if (c.script() == QChar::Script_Han)
            return true;
    }
    return false;
}

// Simplified forms that the program's texts use, each of which Traditional writing spells
// otherwise; none may show in 繁體中文.
const QString SimplifiedOnly = QStringLiteral("网络码转换进类划录关设检复删选项计机结为过时间长无开启认这条个发现载软"
                                              "枢输请将续数统级围错误击访权邮编辑终显详导储态图");

// Returns each SimplifiedOnly character found in text, once each, in the order first met. Empty
// means none; failure messages print it to name the culprits.
QString simplifiedOnlyIn(QStringView text)
{
    QString found;
    for (const QChar c : text) {
        if (SimplifiedOnly.contains(c) && !found.contains(c))
            found += c;
    }
    return found;
}

// Every text of a window a user reads or hears: captions, titles, tooltips, names for
// screen readers, placeholders.
QStringList textsOf(const QWidget *window)
{
    // The window itself is checked along with every widget below it, since findChildren searches
    // recursively.
    QStringList texts { window->windowTitle() };
    QList<const QWidget *> widgets { window };
    for (const QWidget *child : window->findChildren<QWidget *>())
        widgets.append(child);
    for (const QWidget *widget : widgets) {
        texts << widget->toolTip() << widget->accessibleName() << widget->accessibleDescription();
        if (const auto *label = qobject_cast<const QLabel *>(widget))
            texts << label->text();
        if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            texts << button->text();
        if (const auto *frame = qobject_cast<const QGroupBox *>(widget))
            texts << frame->title();
        if (const auto *box = qobject_cast<const QLineEdit *>(widget))
            texts << box->placeholderText();
    }
    // Empty strings are dropped, so the size counts only texts that hold something.
    texts.removeAll(QString());
    return texts;
}

} // namespace

class TestLanguage : public QObject {
    Q_OBJECT
private slots:
    // Runs after each test and clears the locale variables that systemPreferences and
    // optionOverridesTheSystem set, so later tests do not read them.
    void cleanup();

    void localeNames_data();
    void localeNames();
    void firstSpokenLanguage_data();
    void firstSpokenLanguage();
    void optionNames();
    void requestedLanguage_data();
    void requestedLanguage();
#ifndef Q_OS_WIN
    void systemPreferences_data();
    void systemPreferences();
#endif
    void optionOverridesTheSystem_data();
    void optionOverridesTheSystem();
    void textsBeforeTheApplication_data();
    void textsBeforeTheApplication();
    void qtTexts_data();
    void qtTexts();
    void windowsSpeakTheLanguage_data();
    void windowsSpeakTheLanguage();
    void reportAndTableSpeakTheLanguage_data();
    void reportAndTableSpeakTheLanguage();
    void traditionalGlyphs_data();
    void traditionalGlyphs();

private:
    // Adds one row per language, each named in that language.
    void addLanguages();
    std::unique_ptr<QWidget> openWindow(const QString &name);

    // m_desktop is given to every window made here. m_emptyDirectory holds no Qt catalogue, which
    // forces the built-in Qt texts.
    FakeDesktop m_desktop;
    QTemporaryDir m_emptyDirectory;
};

void TestLanguage::cleanup()
{
    for (const char *name : { "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG" })
        qunsetenv(name);
}

void TestLanguage::addLanguages()
{
    QTest::addColumn<Language>("language");
    QTest::newRow("简体中文") << Simplified;
    QTest::newRow("繁體中文") << Traditional;
    QTest::newRow("English") << English;
}

// Names come in the glibc form language_REGION.codeset@modifier and in the hyphenated form
// language-Script-REGION. zh with TW, HK, MO or Hant gives Traditional, any other zh gives
// Simplified, en gives English, and C or POSIX give Simplified.
void TestLanguage::localeNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<std::optional<Language>>("language");
    const std::optional<Language> none;
    QTest::newRow("zh_CN.UTF-8") << "zh_CN.UTF-8" << std::optional(Simplified);
    QTest::newRow("zh_SG") << "zh_SG" << std::optional(Simplified);
    QTest::newRow("zh") << "zh" << std::optional(Simplified);
    QTest::newRow("zh_CN.GB18030") << "zh_CN.GB18030" << std::optional(Simplified);
    QTest::newRow("zh_TW.UTF-8") << "zh_TW.UTF-8" << std::optional(Traditional);
    QTest::newRow("zh_TW.Big5") << "zh_TW.Big5" << std::optional(Traditional);
    QTest::newRow("zh_HK") << "zh_HK" << std::optional(Traditional);
    QTest::newRow("zh_MO.UTF-8") << "zh_MO.UTF-8" << std::optional(Traditional);
    QTest::newRow("zh-TW (Windows)") << "zh-TW" << std::optional(Traditional);
    QTest::newRow("zh-Hant") << "zh-Hant" << std::optional(Traditional);
    QTest::newRow("zh-Hant-SG") << "zh-Hant-SG" << std::optional(Traditional);
    // Hans with region HK gives Simplified, so the script outranks the region.
    QTest::newRow("zh-Hans-HK: the script decides") << "zh-Hans-HK" << std::optional(Simplified);
    QTest::newRow("zh_Hant_TW") << "zh_Hant_TW" << std::optional(Traditional);
    QTest::newRow("ZH_tw in capitals") << "ZH_tw" << std::optional(Traditional);
    QTest::newRow("en_US.UTF-8") << "en_US.UTF-8" << std::optional(English);
    QTest::newRow("en_GB@euro") << "en_GB@euro" << std::optional(English);
    QTest::newRow("en") << "en" << std::optional(English);
    QTest::newRow("en-TW is English") << "en-TW" << std::optional(English);
    QTest::newRow("C") << "C" << std::optional(Simplified);
    QTest::newRow("C.UTF-8") << "C.UTF-8" << std::optional(Simplified);
    QTest::newRow("POSIX") << "POSIX" << std::optional(Simplified);
    QTest::newRow("de_DE.UTF-8") << "de_DE.UTF-8" << none;
    QTest::newRow("ja_JP") << "ja_JP" << none;
    QTest::newRow("a region without language: TW") << "TW" << none;
    // Only two-letter language codes count, so "eng" and "zht" are refused.
    QTest::newRow("eng is no English") << "eng" << none;
    QTest::newRow("zht is no Chinese") << "zht_TW" << none;
    QTest::newRow("empty") << "" << none;
    QTest::newRow(".UTF-8 alone") << ".UTF-8" << none;
}

void TestLanguage::localeNames()
{
    QFETCH(QString, name);
    QFETCH(std::optional<Language>, language);
    QCOMPARE(Startup::languageOfLocale(name), language);
}

// The first entry with a known language wins; Simplified is chosen when no entry has one.
void TestLanguage::firstSpokenLanguage_data()
{
    QTest::addColumn<QStringList>("preferences");
    QTest::addColumn<Language>("language");
    QTest::newRow("none") << QStringList() << Simplified;
    QTest::newRow("German only") << QStringList { "de_DE" } << Simplified;
    QTest::newRow("English first") << QStringList { "en_US", "zh_TW" } << English;
    QTest::newRow("Traditional first") << QStringList { "zh_TW", "en_US" } << Traditional;
    QTest::newRow("German, then English") << QStringList { "de", "en" } << English;
    QTest::newRow("French, then Hong Kong") << QStringList { "fr_FR", "zh_HK" } << Traditional;
    QTest::newRow("Simplified before English") << QStringList { "zh_CN", "en" } << Simplified;
}

void TestLanguage::firstSpokenLanguage()
{
    QFETCH(QStringList, preferences);
    QFETCH(Language, language);
    QCOMPARE(Startup::firstSpokenLanguage(preferences), language);
}

// Each language's option name maps back to it. Region variants such as zh_HK, upper-case EN and
// the empty name give no language.
void TestLanguage::optionNames()
{
    for (const Language language : { Simplified, Traditional, English })
        QCOMPARE(Startup::languageNamed(Startup::languageName(language).latin1()), std::optional(language));
    QCOMPARE(Startup::languageName(Traditional), QLatin1String("zh_TW"));
    for (const char *unknown : { "zh", "zh_HK", "en_US", "EN", "fr", "" })
        QCOMPARE(Startup::languageNamed(unknown), std::optional<Language>());
}

// --language takes its value from the next argument or from after '='. The last occurrence wins,
// '--' ends the scan, and the next argument is taken as the value even when it starts with '--'.
void TestLanguage::requestedLanguage_data()
{
    QTest::addColumn<QByteArrayList>("arguments");
    QTest::addColumn<QByteArray>("requested"); // "-": none
    QTest::newRow("no option") << QByteArrayList { "--help" } << QByteArray("-");
    QTest::newRow("two arguments") << QByteArrayList { "--language", "en" } << QByteArray("en");
    QTest::newRow("one argument") << QByteArrayList { "--language=zh_TW" } << QByteArray("zh_TW");
    QTest::newRow("the last one counts") << QByteArrayList { "--language=en", "--language", "zh_CN" }
                                         << QByteArray("zh_CN");
    QTest::newRow("an unknown one is still asked for") << QByteArrayList { "--language", "fr" } << QByteArray("fr");
    QTest::newRow("without its value") << QByteArrayList { "--language" } << QByteArray("-");
    // An empty value after '=' still counts as a request, which differs from asking for none.
    QTest::newRow("empty after =") << QByteArrayList { "--language=" } << QByteArray();
    QTest::newRow("after --, an argument") << QByteArrayList { "--", "--language", "en" } << QByteArray("-");
    QTest::newRow("a value that looks like an option")
        << QByteArrayList { "--language", "--help" } << QByteArray("--help");
}

void TestLanguage::requestedLanguage()
{
    QFETCH(QByteArrayList, arguments);
    QFETCH(QByteArray, requested);
    // "-" becomes nullopt so the data column can express "no request".
    const std::optional<QByteArray> expected = requested == "-" ? std::nullopt : std::optional(requested);
    QCOMPARE(Startup::requestedLanguage(arguments), expected);
}

#ifndef Q_OS_WIN
void TestLanguage::systemPreferences_data()
{
    // LANGUAGE, LC_ALL, LC_MESSAGES, LANG; "-" leaves a variable unset.
    QTest::addColumn<QByteArrayList>("environment");
    QTest::addColumn<QStringList>("preferences");
    QTest::addColumn<Language>("language");
    // With nothing set, the preference list is just "C", which maps to Simplified.
    QTest::newRow("nothing set: C") << QByteArrayList { "-", "-", "-", "-" } << QStringList { "C" } << Simplified;
    QTest::newRow("LANG") << QByteArrayList { "-", "-", "-", "zh_TW.UTF-8" } << QStringList { "zh_TW.UTF-8" }
                          << Traditional;
    QTest::newRow("LC_MESSAGES before LANG")
        << QByteArrayList { "-", "-", "en_US.UTF-8", "zh_TW.UTF-8" } << QStringList { "en_US.UTF-8" } << English;
    QTest::newRow("LC_ALL before both") << QByteArrayList { "-", "zh_HK.UTF-8", "en_US.UTF-8", "zh_CN.UTF-8" }
                                        << QStringList { "zh_HK.UTF-8" } << Traditional;
    // Variables set to empty strings are treated as unset.
    QTest::newRow("an empty one is not set")
        << QByteArrayList { "", "", "", "en_GB.UTF-8" } << QStringList { "en_GB.UTF-8" } << English;
    // LANGUAGE is split at colons, and its entries come before the locale variable's value.
    QTest::newRow("LANGUAGE before the locale") << QByteArrayList { "en:zh_TW", "-", "-", "zh_CN.UTF-8" }
                                                << QStringList { "en", "zh_TW", "zh_CN.UTF-8" } << English;
    QTest::newRow("LANGUAGE's first spoken language")
        << QByteArrayList { "de:fr:zh_TW", "-", "-", "de_DE.UTF-8" }
        << QStringList { "de", "fr", "zh_TW", "de_DE.UTF-8" } << Traditional;
    // LANGUAGE is ignored when the effective locale is C, C.UTF-8 or POSIX, or when no locale is
    // set, which also counts as C.
    QTest::newRow("LANGUAGE passed over under C")
        << QByteArrayList { "en", "C.UTF-8", "-", "-" } << QStringList { "C.UTF-8" } << Simplified;
    QTest::newRow("LANGUAGE passed over under POSIX")
        << QByteArrayList { "zh_TW", "-", "-", "POSIX" } << QStringList { "POSIX" } << Simplified;
    QTest::newRow("LANGUAGE passed over without a locale")
        << QByteArrayList { "en", "-", "-", "-" } << QStringList { "C" } << Simplified;
    // Empty entries between colons are dropped.
    QTest::newRow("empty entries of LANGUAGE")
        << QByteArrayList { "::en::", "-", "-", "zh_CN.UTF-8" } << QStringList { "en", "zh_CN.UTF-8" } << English;
    // Neither German entry gives a language, so the default Simplified is chosen.
    QTest::newRow("only German") << QByteArrayList { "de", "-", "-", "de_DE.UTF-8" }
                                 << QStringList { "de", "de_DE.UTF-8" } << Simplified;
    // A hostile list: only the first entries are read.
    QByteArray endless;
    for (int i = 0; i < 100000; ++i)
        endless += "de:";
    // Only 15 LANGUAGE entries are read, all "de", followed by LANG: 16 in all. zh_TW at the end
    // of LANGUAGE is never reached, so English from LANG wins.
    QStringList sixteen(15, QStringLiteral("de"));
    sixteen.append(QStringLiteral("en_US.UTF-8"));
    QTest::newRow("an endless LANGUAGE") << QByteArrayList { endless + "zh_TW", "-", "-", "en_US.UTF-8" } << sixteen
                                         << English;
}

void TestLanguage::systemPreferences()
{
    QFETCH(QByteArrayList, environment);
    QFETCH(QStringList, preferences);
    QFETCH(Language, language);
    const char *names[] = { "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG" };
    // Sets or unsets each variable in the same order as the data column; cleanup undoes it
    // afterwards.
    for (int i = 0; i < 4; ++i) {
        if (environment[i] == "-")
            qunsetenv(names[i]);
        else
            qputenv(names[i], environment[i]);
    }
    QCOMPARE(platform::preferredUiLanguages(), preferences);
    // With no arguments, chooseLanguage falls back on the system preferences set above.
    QCOMPARE(Startup::chooseLanguage(QByteArrayList()), language);
}
#endif

// The system asks for Traditional. Only a known --language value overrides it; "fr" is unknown, so
// Traditional stays.
void TestLanguage::optionOverridesTheSystem_data()
{
    QTest::addColumn<QByteArrayList>("arguments");
    QTest::addColumn<Language>("language");
    QTest::newRow("none: the system's") << QByteArrayList() << Traditional;
    QTest::newRow("English") << QByteArrayList { "--language", "en" } << English;
    QTest::newRow("Simplified") << QByteArrayList { "--language=zh_CN" } << Simplified;
    QTest::newRow("an unknown one: the system's") << QByteArrayList { "--language", "fr" } << Traditional;
}

void TestLanguage::optionOverridesTheSystem()
{
    QFETCH(QByteArrayList, arguments);
    QFETCH(Language, language);
#ifdef Q_OS_WIN
    // The display language cannot be set from here; only the option is checked.
    if (arguments.isEmpty() || arguments.contains("fr"))
        QSKIP("the system's language is Windows' own");
#else
    // With the other variables cleared by cleanup, LANG alone gives the system a Traditional
    // preference.
    qputenv("LANG", "zh_TW.UTF-8");
#endif
    QCOMPARE(Startup::chooseLanguage(arguments), language);
}

// catalogue says whether a translation catalogue is expected to load. Simplified has none, since
// its texts are the ones written in the source.
void TestLanguage::textsBeforeTheApplication_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<bool>("catalogue");
    QTest::addColumn<QString>("errorTitle");
    QTest::addColumn<QString>("calculate");
    QTest::newRow("简体中文: no catalogue, the texts as written") << Simplified << false << "错误！"
                                                                  << "计算";
    QTest::newRow("繁體中文") << Traditional << true << "錯誤！"
                              << "計算";
    QTest::newRow("English") << English << true << "Error!"
                             << "Calculate";
}

void TestLanguage::textsBeforeTheApplication()
{
    QFETCH(Language, language);
    QFETCH(bool, catalogue);
    QFETCH(QString, errorTitle);
    QFETCH(QString, calculate);
    {
        // The block limits the object's life, so the checks after it see the state once it is
        // destroyed.
        InterfaceLanguage interfaceLanguage(language);
        QCOMPARE(interfaceLanguage.catalogueLoaded(), catalogue);
        // Not yet installed: only the program's own texts know it, as on the command line.
        QCOMPARE(Texts::MainWindow::ErrorTitle.toString(), errorTitle);
        // Before install, Qt's translate returns the source text unchanged; after install it
        // returns the chosen language's form.
        QCOMPARE(QCoreApplication::translate("Form1", "计算"), QStringLiteral("计算"));
        interfaceLanguage.install();
        QCOMPARE(QCoreApplication::translate("Form1", "计算"), calculate);
    }
    // Gone with the object.
    QCOMPARE(Texts::MainWindow::ErrorTitle.toString(), QStringLiteral("错误！"));
    QCOMPARE(QCoreApplication::translate("Form1", "计算"), QStringLiteral("计算"));
}

void TestLanguage::qtTexts_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<bool>("catalogue");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QStringList>("menu");
    // The Chinese rows expect the same texts whether they come from Qt's catalogue or are built
    // in.
    const QStringList simplifiedButtons { "确定", "是(&Y)", "否(&N)" };
    const QStringList simplifiedMenu { "撤消(&U)", "重做(&R)", "剪切(&T)", "复制(&C)", "粘贴(&P)", "删除(&D)",
        "全选(&A)" };
    const QStringList traditionalButtons { "確定", "是(&Y)", "否(&N)" };
    const QStringList traditionalMenu { "復原(&U)", "重做(&R)", "剪下(&T)", "複製(&C)", "貼上(&P)", "刪除(&D)",
        "全選(&A)" };
    const QStringList englishButtons { "OK", "&Yes", "&No" };
    const QStringList englishMenu { "&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "&Delete", "Select &All" };
    QTest::newRow("简体中文 from Qt's catalogue") << Simplified << true << simplifiedButtons << simplifiedMenu;
    QTest::newRow("简体中文 built in") << Simplified << false << simplifiedButtons << simplifiedMenu;
    QTest::newRow("繁體中文 from Qt's catalogue") << Traditional << true << traditionalButtons << traditionalMenu;
    QTest::newRow("繁體中文 built in") << Traditional << false << traditionalButtons << traditionalMenu;
    QTest::newRow("English") << English << true << englishButtons << englishMenu;
}

void TestLanguage::qtTexts()
{
    QFETCH(Language, language);
    QFETCH(bool, catalogue);
    QFETCH(QStringList, buttons);
    QFETCH(QStringList, menu);
    InterfaceLanguage interfaceLanguage(language);
    interfaceLanguage.install(catalogue ? QtTranslations::defaultDirectory() : m_emptyDirectory.path());

    QMessageBox box(QMessageBox::Question, QStringLiteral("Tamrell"), QStringLiteral("?"),
        QMessageBox::Ok | QMessageBox::Yes | QMessageBox::No);
    QCOMPARE((QStringList { box.button(QMessageBox::Ok)->text(), box.button(QMessageBox::Yes)->text(),
                 box.button(QMessageBox::No)->text() }),
        buttons);
    QLineEdit edit;
    // createStandardContextMenu hands ownership of the menu to the caller, and the unique_ptr
    // deletes it.
    const std::unique_ptr<QMenu> editMenu(edit.createStandardContextMenu());
    QStringList entries;
    for (const QAction *action : editMenu->actions()) {
        if (!action->isSeparator())
            entries.append(action->text().section(u'\t', 0, 0));
    }
    QCOMPARE(entries, menu);
}

std::unique_ptr<QWidget> TestLanguage::openWindow(const QString &name)
{
    // A single checker, built on the first call, is shared by every About box made here and lives
    // until the program ends.
    static UpdateChecker checker(m_desktop, false);
    if (name == QLatin1String("Form1"))
        return std::make_unique<MainWindow>(m_desktop);
    if (name == QLatin1String("Form2"))
        return std::make_unique<MaskConverterWindow>(m_desktop);
    if (name == QLatin1String("Form3"))
        return std::make_unique<BaseConverterWindow>(m_desktop);
    if (name == QLatin1String("frmAbout"))
        return std::make_unique<AboutBox>(m_desktop, checker);
    if (name == QLatin1String("Form4"))
        return std::make_unique<NewVersionPrompt>(m_desktop);
    if (name == QLatin1String("SubnetDetailsDialog"))
        return std::make_unique<SubnetDetailsDialog>(arith::SubnetDetails { 2, 4, "192.168.1.64", "192.168.1.65",
            "192.168.1.126", "192.168.1.127", "255.255.255.192", 26, "0.0.0.63", 62 });
    if (name == QLatin1String("SubnetFindDialog"))
        return std::make_unique<SubnetFindDialog>();
    // Any other name ends the run, so a misspelt row cannot pass silently.
    qFatal("no window %s", qPrintable(name));
}

void TestLanguage::windowsSpeakTheLanguage_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("window");
    // Rows are made for Traditional and English only, each crossed with every window.
    for (const auto &[language, name] : { std::pair(Traditional, "繁體中文"), std::pair(English, "English") }) {
        for (const char *window :
            { "Form1", "Form2", "Form3", "frmAbout", "Form4", "SubnetDetailsDialog", "SubnetFindDialog" })
            QTest::addRow("%s %s", name, window) << language << QString::fromLatin1(window);
    }
}

void TestLanguage::windowsSpeakTheLanguage()
{
    QFETCH(Language, language);
    QFETCH(QString, window);
    InterfaceLanguage interfaceLanguage(language);
    interfaceLanguage.install();
    const std::unique_ptr<QWidget> shown = openWindow(window);
    const QStringList texts = textsOf(shown.get());
    // More than two non-empty texts are required, so a window that showed almost nothing cannot
    // pass for lack of anything to check.
    QVERIFY(texts.size() > 2);
    // The maker's name is the build's, in whatever language it was given.
    const QString maker = SiteConfig::Maker.toString();
    for (QString text : texts) {
        // The maker's name is removed first, since it may be written in any script.
        text.remove(maker);
        // English texts must hold no Han character at all. Traditional texts must hold none of the
        // Simplified-only characters.
        if (language == English)
            QVERIFY2(!hasHan(text), qPrintable(text));
        else
            QVERIFY2(
                simplifiedOnlyIn(text).isEmpty(), qPrintable(text + QStringLiteral(" — ") + simplifiedOnlyIn(text)));
    }
}

void TestLanguage::reportAndTableSpeakTheLanguage_data()
{
    addLanguages();
}

void TestLanguage::reportAndTableSpeakTheLanguage()
{
    QFETCH(Language, language);
    InterfaceLanguage interfaceLanguage(language);
    interfaceLanguage.install();
    const report::ReportFields fields { "192.168.1.0", "C", "4", "255.255.255.192", "62", "2", "4", "6", "62",
        arith::SubnetList({ "192", "168", "1" }, arith::AddressClass::C, 2) };
    // Rendered with the "UTF-8" name and decoded from UTF-8 to match.
    const QString header = QString::fromUtf8(report::renderReportHeader(fields, "UTF-8"));
    const QString table = QString::fromUtf8(report::renderTableHeader());
    const QString names = Texts::Report::FileName.toString() + Texts::Table::FileName.toString();
    // Every language checks its own header and table wording. Traditional and English also scan
    // the header, the table and both file names.
    switch (language) {
    case Language::SimplifiedChinese:
        // The header lines are expected to end in \r\n.
        QVERIFY(header.contains(QStringLiteral("192.168.1.0是C类IP地址\r\n")));
        QVERIFY(table.contains(QStringLiteral("序号,网络地址,")));
        QCOMPARE(names, QStringLiteral("子网划分结果.txt子网划分结果.csv"));
        break;
    case Language::TraditionalChinese:
        QVERIFY(header.contains(QStringLiteral("192.168.1.0是C類IP位址\r\n")));
        QVERIFY(table.contains(QStringLiteral("序號,網路位址,")));
        for (const QString &text : { header, table, names })
            QVERIFY2(simplifiedOnlyIn(text).isEmpty(), qPrintable(simplifiedOnlyIn(text)));
        break;
    case Language::English:
        QVERIFY(header.contains(QStringLiteral("192.168.1.0 is a class C IP address\r\n")));
        QVERIFY(table.contains(QStringLiteral("Number,Network address,")));
        for (const QString &text : { header, table, names })
            QVERIFY2(!hasHan(text), qPrintable(text));
        break;
    }
}

void TestLanguage::traditionalGlyphs_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("sans");
    QTest::addColumn<QString>("serif");
    // Traditional expects the TC faces; Simplified and English both expect the SC faces.
    QTest::newRow("简体中文") << Simplified << "Noto Sans CJK SC"
                              << "Noto Serif CJK SC";
    QTest::newRow("繁體中文") << Traditional << "Noto Sans CJK TC"
                              << "Noto Serif CJK TC";
    QTest::newRow("English") << English << "Noto Sans CJK SC"
                             << "Noto Serif CJK SC";
}

void TestLanguage::traditionalGlyphs()
{
    QFETCH(Language, language);
    QFETCH(QString, sans);
    QFETCH(QString, serif);
    const QStringList families = QFontDatabase::families();
    // Without both TC faces installed, Traditional could not resolve to them, so the test is
    // skipped.
    if (!families.contains(QStringLiteral("Noto Sans CJK TC"))
        || !families.contains(QStringLiteral("Noto Serif CJK TC")))
        QSKIP("needs fonts-noto-cjk");
    InterfaceLanguage interfaceLanguage(language);
    interfaceLanguage.install();
    // Fonts are checked only after both the language and the classic look are installed.
    installClassicLook();
    MainWindow mainWindow(m_desktop);
    mainWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
    // The default face, a form's 微软雅黑 and the About box's 宋体.
    QCOMPARE(QFontInfo(QApplication::font()).family(), sans);
    QCOMPARE(QFontInfo(mainWindow.findChild<QLabel *>(QStringLiteral("Label9"))->font()).family(), sans);
    QCOMPARE(QFontInfo(mainWindow.findChild<QPushButton *>(QStringLiteral("Command1"))->font()).family(), sans);
    // The About box needs an UpdateChecker; this local one is built with the same false argument
    // as the one in openWindow.
    UpdateChecker checker(m_desktop, false);
    AboutBox about(m_desktop, checker);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QCOMPARE(QFontInfo(about.findChild<QLabel *>(QStringLiteral("Label2"))->font()).family(), serif);
}

QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
