// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/language/qttranslations.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Qt's own texts under the C locale: Chinese from the catalogue, or from the built-in texts
// where the catalogue is missing.
class TestQtTranslations : public QObject {
    Q_OBJECT
private slots:
    // Each test runs twice, on the rows addDirectories adds. One row uses Qt's catalogue directory
    // and the other an empty temporary directory. That way the catalogue and the built-in fallback
    // must both give the same Chinese texts.
    void standardButtonsAreChinese_data();
    void standardButtonsAreChinese();
    void textBoxMenuIsChinese_data();
    void textBoxMenuIsChinese();
    void textsEndWithTheObject();

private:
    void addDirectories();
    std::unique_ptr<QtTranslations> installFrom(bool catalogue);

    QTemporaryDir m_emptyDirectory;
};

void TestQtTranslations::addDirectories()
{
    QTest::addColumn<bool>("catalogue");
    QTest::newRow("from Qt's catalogue") << true;
    QTest::newRow("without the catalogue") << false;
}

// Loads from Qt's default directory or from the empty one. If the catalogue's presence does not
// match the row, qFatal ends the whole run, because a passing comparison could not show which
// source gave the texts. The translations stay in effect for as long as the returned pointer
// lives.
std::unique_ptr<QtTranslations> TestQtTranslations::installFrom(bool catalogue)
{
    auto translations
        = std::make_unique<QtTranslations>(catalogue ? QtTranslations::defaultDirectory() : m_emptyDirectory.path());
    if (translations->catalogueLoaded() != catalogue)
        qFatal("the catalogue was %s", catalogue ? "not found" : "found in an empty directory");
    return translations;
}

void TestQtTranslations::standardButtonsAreChinese_data()
{
    addDirectories();
}

void TestQtTranslations::standardButtonsAreChinese()
{
    QFETCH(bool, catalogue);
    const std::unique_ptr<QtTranslations> translations = installFrom(catalogue);
    QMessageBox box(QMessageBox::Question, QStringLiteral("Tamrell"), QStringLiteral("?"),
        QMessageBox::Ok | QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(box.button(QMessageBox::Ok)->text(), QStringLiteral("确定"));
    QCOMPARE(box.button(QMessageBox::Yes)->text(), QStringLiteral("是(&Y)"));
    QCOMPARE(box.button(QMessageBox::No)->text(), QStringLiteral("否(&N)"));
}

void TestQtTranslations::textBoxMenuIsChinese_data()
{
    addDirectories();
}

void TestQtTranslations::textBoxMenuIsChinese()
{
    QFETCH(bool, catalogue);
    const std::unique_ptr<QtTranslations> translations = installFrom(catalogue);
    QLineEdit box;
    // The caller owns the menu that createStandardContextMenu returns, so it is held by a
    // unique_ptr and freed with the test.
    const std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
    QStringList texts;
    for (const QAction *action : menu->actions()) {
        if (!action->isSeparator())
            texts.append(action->text().section(u'\t', 0, 0));
    }
    QCOMPARE(texts,
        QStringList({ QStringLiteral("撤消(&U)"), QStringLiteral("重做(&R)"), QStringLiteral("剪切(&T)"),
            QStringLiteral("复制(&C)"), QStringLiteral("粘贴(&P)"), QStringLiteral("删除(&D)"),
            QStringLiteral("全选(&A)") }));
}

void TestQtTranslations::textsEndWithTheObject()
{
    // The translations are destroyed at once. A box built afterwards must then show Qt's
    // untranslated "&Yes", which proves the Chinese texts last only as long as the object.
    installFrom(true).reset();
    QMessageBox box(QMessageBox::Question, QStringLiteral("Tamrell"), QStringLiteral("?"), QMessageBox::Yes);
    QCOMPARE(box.button(QMessageBox::Yes)->text(), QStringLiteral("&Yes"));
}

// The main function is written by hand instead of using QTEST_MAIN, so the locale and platform
// variables are set before the application object is constructed.
int main(int argc, char *argv[])
{
    // Chinese whatever the locale: the test runs under the C locale.
    qputenv("LC_ALL", "C");
    qputenv("LANG", "C");
    // LANGUAGE is emptied as well, so no language list from the caller's environment reaches the
    // run.
    qputenv("LANGUAGE", "");
#ifndef Q_OS_WIN
    // Headless unless asked otherwise; on Windows the platform the program picks itself.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    // Constructed only after the environment is set, so that the platform and locale it reads are
    // the ones chosen above.
    QApplication app(argc, argv);
    TestQtTranslations test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_qttranslations.moc"
