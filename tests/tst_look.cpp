// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/appinfo.h"
#include "tests/support/controls.h"
#include "tests/support/fakedesktop.h"
#include "ui/converters/baseconverterwindow.h"
#include "ui/converters/maskconverterwindow.h"
#include "ui/kit/classicstyle.h"
#include "ui/mainwindow/mainwindow.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QApplication>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTest>

#include <memory>

// The windows as the program shows them: the classic look installed, under the C locale.
class TestLook : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void frameCaptionSitsInItsTopBorder();
    void framesShowTheWindowFace();
    void labelsPutTheirTextAtTheTop();
    void linesAreSingleAtTheirPlaces();
    void addressLeavesAGapBeforeIs();
    void overLongAddressStopsAtTheNextLabel();
    void chineseTextUsesTheSimplifiedFace_data();
    void chineseTextUsesTheSimplifiedFace();
    void chineseFacesFallBackToAnyInstalledOne_data();
    void chineseFacesFallBackToAnyInstalledOne();
    void boxesAreNamedForScreenReaders_data();
    void boxesAreNamedForScreenReaders();
    void everyBoxHasANameOfItsOwn();
    void innerFrameIsAnnouncedByItsOwnTitle();

private:
    // Looks up a descendant of the main window by object name, with QWidget as the type when none
    // is given, so tests can reach controls by the names the forms give them.
    template <typename T = QWidget>
    T *control(const char *name) const
    {
        return findControl<T>(m_form1.get(), QLatin1String(name));
    }
    // The palette's Window colour is the background against which every pixel test here is judged:
    // a pixel counts as ink only if it differs from this exact colour.
    QColor face() const { return m_form1->palette().color(QPalette::Window); }

    // Declared before the window so the window, which is built on the desktop, is destroyed first
    // if cleanup has not already destroyed it.
    FakeDesktop m_desktop;
    std::unique_ptr<MainWindow> m_form1;
};

namespace {

// The first row, from the top, in which the picture has a pixel other than the face colour.
int firstInkRow(const QImage &image, const QColor &face, int left, int right)
{
    // Scans rows top-down and, within each row, columns left to right with both ends inclusive.
    // When left equals right, only that one column is scanned. It returns -1 when every pixel in
    // the band is the face colour.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = left; x <= right; ++x) {
            if (image.pixelColor(x, y) != face)
                return y;
        }
    }
    return -1;
}

QString accessibleName(QWidget *widget)
{
    // With no accessible interface the name is an empty string, which the callers' isEmpty and
    // comparison checks then treat as a failure.
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

} // namespace

void TestLook::init()
{
    // The desktop is reset before a new window is built on it, so each test starts with a reset
    // desktop and a new window.
    m_desktop.reset();
    m_form1 = std::make_unique<MainWindow>(m_desktop);
    m_form1->show();
    // grab() paints from the widget's current state, so the window must be exposed first; a
    // timeout fails init, and QTest then skips the test body.
    QVERIFY(QTest::qWaitForWindowExposed(m_form1.get()));
}

void TestLook::cleanup()
{
    // Destroying the window here keeps it from outliving the test into the next init's desktop
    // reset.
    m_form1.reset();
}

void TestLook::frameCaptionSitsInItsTopBorder()
{
    auto *frame = control<QGroupBox>("Frame4");
    auto *heading = control<QLabel>("Label1");
    const QImage picture = frame->grab().toImage();
    // A group box centres its title on the top border, so the border line is expected at about
    // half the font's line height. For example, a height of 16 puts it at row 8, and the check
    // accepts rows 7 to 9.
    const int captionHeight = frame->fontMetrics().height();

    // The border, seen where no caption covers it: right of the heading.
    const int border = firstInkRow(picture, face(), heading->geometry().right() + 8, heading->geometry().right() + 8);
    // The single column 8 px right of the heading's right edge must show the border, and above the
    // heading, or the caption is not in the border.
    QVERIFY(border >= 0);
    QVERIFY2(border < heading->y(), qPrintable(QStringLiteral("border at %1").arg(border)));
    QVERIFY2(qAbs(border - captionHeight / 2) <= 1, qPrintable(QStringLiteral("border at %1").arg(border)));

    // The caption's letters reach above and below the border line, which stops short of them.
    const int captionWidth = frame->fontMetrics().horizontalAdvance(frame->title());
    // top and bottom become the first and last rows within one caption line height where any pixel
    // from column 12 up to captionWidth is ink.
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < captionHeight; ++y) {
        for (int x = 12; x < captionWidth; ++x) {
            if (picture.pixelColor(x, y) != face()) {
                top = top < 0 ? y : top;
                bottom = y;
            }
        }
    }
    // The caption's ink must straddle the border row, reaching rows both above and below it.
    QVERIFY2(top < border && bottom > border, qPrintable(QStringLiteral("caption %1 to %2").arg(top).arg(bottom)));
    // Column 7 of the border row must be background, so the line is broken there before the
    // caption.
    QCOMPARE(picture.pixelColor(7, border), face());
}

void TestLook::framesShowTheWindowFace()
{
    const QImage window = m_form1->grab().toImage();
    // pos() is relative to the parent; Frame3 sits inside Frame4, so its window position is the
    // sum of both offsets.
    const QPoint frame4 = control("Frame4")->pos();
    const QPoint frame3 = frame4 + control("Frame3")->pos();
    const QPoint frame1 = control("Frame1")->pos();
    // Fixed points inside the window and inside each frame must all be the window face, so no
    // frame paints a fill of its own.
    QCOMPARE(window.pixelColor(4, 100), face());
    QCOMPARE(window.pixelColor(frame1 + QPoint(205, 70)), face());
    QCOMPARE(window.pixelColor(frame4 + QPoint(440, 40)), face());
    QCOMPARE(window.pixelColor(frame3 + QPoint(200, 30)), face());
}

void TestLook::labelsPutTheirTextAtTheTop()
{
    // Label13 is taller than its line; Label11 holds the same kind of text in a box of one line.
    auto *tall = control<QLabel>("Label13");
    auto *oneLine = control<QLabel>("Label11");
    // The tall label must exceed the one-line label by at least 7 px, enough that text centred
    // vertically would start visibly lower than text placed at the top.
    QVERIFY(tall->height() > oneLine->height() + 6);
    const int tallTop = firstInkRow(tall->grab().toImage(), face(), 0, tall->width() - 1);
    const int oneLineTop = firstInkRow(oneLine->grab().toImage(), face(), 0, oneLine->width() - 1);
    QVERIFY(tallTop >= 0);
    // Equal first-ink rows mean both labels start their text at the same distance from the top.
    QCOMPARE(tallTop, oneLineTop);
}

void TestLook::linesAreSingleAtTheirPlaces()
{
    const QImage window = m_form1->grab().toImage();
    // Three columns: near the left edge, the middle and near the right edge. At each, rows 8 and
    // 40 must be ink and the rows directly above and below them background, so each line is one
    // pixel thick.
    for (const int x : { 2, m_form1->width() / 2, m_form1->width() - 3 }) {
        for (const int y : { 8, 40 })
            QVERIFY2(window.pixelColor(x, y) != face(), qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
        for (const int y : { 7, 9, 39, 41 })
            QCOMPARE(window.pixelColor(x, y), face());
    }
}

void TestLook::addressLeavesAGapBeforeIs()
{
    // Fills the octet boxes and the count, then clicks Command1; the resulting address text is the
    // precondition for the spacing check.
    QTest::keyClicks(control("Text1"), QStringLiteral("223"));
    QTest::keyClicks(control("Text2"), QStringLiteral("255"));
    QTest::keyClicks(control("Text3"), QStringLiteral("255"));
    QTest::keyClicks(control("Text5"), QStringLiteral("2"));
    QTest::mouseClick(control<QPushButton>("Command1"), Qt::LeftButton);
    auto *address = control<QLineEdit>("Label2");
    QCOMPARE(address->text(), QStringLiteral("223.255.255.0"));

    auto *frame = control("Frame2");
    auto *is = control<QLabel>("Label3");
    // The two pictures differ only where the address glyphs are drawn, which isolates them from
    // the box and from the label beside them.
    const QImage withAddress = frame->grab().toImage();
    address->clear();
    const QImage without = frame->grab().toImage();

    // addressEnd is the rightmost column that changed when the address was cleared; isStart is the
    // leftmost ink in the cleared picture, within the address's rows, taken as where the next
    // label's text begins.
    int addressEnd = -1;
    int isStart = frame->width();
    for (int y = address->y(); y <= address->geometry().bottom(); ++y) {
        for (int x = address->x(); x < is->geometry().right(); ++x) {
            if (withAddress.pixelColor(x, y) != without.pixelColor(x, y))
                addressEnd = std::max(addressEnd, x);
            if (without.pixelColor(x, y) != face())
                isStart = std::min(isStart, x);
        }
    }
    QVERIFY(addressEnd > address->x());
    // Requires at least two background columns between them: with addressEnd at 100, isStart must
    // be 103 or more.
    QVERIFY2(
        addressEnd + 2 < isStart, qPrintable(QStringLiteral("address to %1, 是 from %2").arg(addressEnd).arg(isStart)));
}

void TestLook::overLongAddressStopsAtTheNextLabel()
{
    auto *frame = control("Frame2");
    auto *address = control<QLineEdit>("Label2");
    auto *is = control<QLabel>("Label3");
    const QImage without = frame->grab().toImage();
    // Text longer than any computed address is set directly, without a calculation, so it overruns
    // the box's width.
    address->setText(QStringLiteral("0223.0255.0255.0"));
    const QImage withAddress = frame->grab().toImage();

    bool drawn = false;
    for (int y = 0; y < frame->height(); ++y) {
        for (int x = 0; x < frame->width(); ++x) {
            // Every pixel anywhere in Frame2 that the long text changed must lie left of Label3's
            // x.
            if (withAddress.pixelColor(x, y) == without.pixelColor(x, y))
                continue;
            drawn = true;
            QVERIFY2(x < is->x(), qPrintable(QStringLiteral("drawn at %1, %2").arg(x).arg(y)));
        }
    }
    // Without this check the test would pass if nothing was drawn at all.
    QVERIFY(drawn);
}

void TestLook::chineseTextUsesTheSimplifiedFace_data()
{
    QTest::addColumn<QString>("name");
    // Each row gives the control's object name and the point size its font must resolve to; only
    // the heading differs, at 10.5.
    QTest::addColumn<double>("pointSize");
    QTest::newRow("a box in the default face") << "Text1" << 9.0;
    QTest::newRow("the address in the default face") << "Label2" << 9.0;
    QTest::newRow("an option in the default face") << "Option2" << 9.0;
    QTest::newRow("the about button in the default face") << "Command6" << 9.0;
    QTest::newRow("a frame in the form's face") << "Frame1" << 9.0;
    QTest::newRow("the heading in the form's face") << "Label1" << 10.5;
}

void TestLook::chineseTextUsesTheSimplifiedFace()
{
#ifdef Q_OS_WIN
    QSKIP("Windows has the forms' own faces 微软雅黑 and 宋体; the Noto face stands in for them on Linux");
#endif
    QFETCH(QString, name);
    QFETCH(double, pointSize);
    // QFontInfo reports the font actually matched, not the family requested, so this checks which
    // face the system resolved the forms' font to.
    const QFontInfo font(findControl<QWidget>(m_form1.get(), name)->font());
    QCOMPARE(font.family(), QStringLiteral("Noto Sans CJK SC"));
    QCOMPARE(font.pointSizeF(), pointSize);
}

void TestLook::chineseFacesFallBackToAnyInstalledOne_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<QStringList>("standIns"); // Qt keeps the names in lower case
    const QStringList wenQuanYi { QStringLiteral("wenquanyi micro hei"), QStringLiteral("文泉驿微米黑"),
        QStringLiteral("wenquanyi zen hei"), QStringLiteral("文泉驿正黑") };
    // Expected substitution lists, in order: the sans face leads with the Noto sans face and the
    // serif face with the Noto serif face, each followed by the WenQuanYi names, while the default
    // face falls back to the WenQuanYi names alone. QCOMPARE compares the lists element by
    // element, so order matters.
    QTest::newRow("微软雅黑") << QStringLiteral("微软雅黑")
                              << QStringList { QStringLiteral("noto sans cjk sc") } + wenQuanYi;
    QTest::newRow("宋体") << QStringLiteral("宋体") << QStringList { QStringLiteral("noto serif cjk sc") } + wenQuanYi;
    QTest::newRow("the default face") << QStringLiteral("Noto Sans CJK SC") << wenQuanYi;
}

void TestLook::chineseFacesFallBackToAnyInstalledOne()
{
    QFETCH(QString, face);
    QFETCH(QStringList, standIns);
    // The forms still name the Windows face first.
    QCOMPARE(
        findControl<QWidget>(m_form1.get(), QStringLiteral("Label1"))->font().family(), QStringLiteral("微软雅黑"));
    // Reads the substitutions registered in the running application, after installClassicLook has
    // been called in main.
    QCOMPARE(QFont::substitutes(face), standIns);
}

void TestLook::boxesAreNamedForScreenReaders_data()
{
    // window selects the form: Form1 is the main window built in init, while Form2 and Form3 are
    // built for the row below.
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("first octet") << "Form1"
                                 << "Text1"
                                 << "第一段";
    QTest::newRow("second octet") << "Form1"
                                  << "Text2"
                                  << "第二段";
    QTest::newRow("third octet") << "Form1"
                                 << "Text3"
                                 << "第三段";
    QTest::newRow("fourth octet") << "Form1"
                                  << "Text4"
                                  << "第四段";
    QTest::newRow("count") << "Form1"
                           << "Text5"
                           << "子网数";
    QTest::newRow("mask") << "Form1"
                          << "Text6"
                          << "子网掩码";
    QTest::newRow("hosts per subnet") << "Form1"
                                      << "Text7"
                                      << "每网段最多主机数";
    QTest::newRow("subnet bits") << "Form1"
                                 << "Text8"
                                 << "子网位数";
    QTest::newRow("largest number of subnets") << "Form1"
                                               << "Text9"
                                               << "子网最多";
    QTest::newRow("host bits") << "Form1"
                               << "Text10"
                               << "主机位数";
    QTest::newRow("most hosts") << "Form1"
                                << "Text11"
                                << "主机最多";
    QTest::newRow("subnet list") << "Form1"
                                 << "Text12"
                                 << "子网列表";
    QTest::newRow("calculate keeps its caption") << "Form1"
                                                 << "Command1"
                                                 << "计算";
    QTest::newRow("about keeps its caption") << "Form1"
                                             << "Command6"
                                             << "关  于";
    QTest::newRow("tool option keeps its caption") << "Form1"
                                                   << "Option2"
                                                   << "子网掩码转换器";
    QTest::newRow("decimal mask, first octet") << "Form2"
                                               << "Text1"
                                               << "十进制掩码第一段";
    QTest::newRow("decimal mask, fourth octet") << "Form2"
                                                << "Text4"
                                                << "十进制掩码第四段";
    QTest::newRow("binary mask, first octet") << "Form2"
                                              << "Text5"
                                              << "二进制掩码第一段";
    QTest::newRow("binary mask, third octet") << "Form2"
                                              << "Text7"
                                              << "二进制掩码第三段";
    QTest::newRow("prefix length") << "Form2"
                                   << "Text9"
                                   << "掩码1的位数";
    QTest::newRow("decimal mask result, second octet") << "Form2"
                                                       << "Text11"
                                                       << "十进制掩码第二段结果";
    QTest::newRow("binary mask result, fourth octet") << "Form2"
                                                      << "Text17"
                                                      << "二进制掩码第四段结果";
    QTest::newRow("prefix length result") << "Form2"
                                          << "Text18"
                                          << "掩码1的位数结果";
    QTest::newRow("mask row option keeps its caption") << "Form2"
                                                       << "Option3"
                                                       << "子网掩码1的位数：";
    QTest::newRow("decimal number") << "Form3"
                                    << "Text1"
                                    << "十进制数";
    QTest::newRow("binary number") << "Form3"
                                   << "Text2"
                                   << "二进制数";
    QTest::newRow("decimal result") << "Form3"
                                    << "Text3"
                                    << "十进制数结果";
    QTest::newRow("binary result") << "Form3"
                                   << "Text4"
                                   << "二进制数结果";
    QTest::newRow("convert keeps its caption") << "Form3"
                                               << "Command1"
                                               << "转换";
}

void TestLook::boxesAreNamedForScreenReaders()
{
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(QString, spoken);
    // side owns a converter window only for Form2 or Form3 and destroys it when the test ends; any
    // other value uses the main window already shown.
    std::unique_ptr<QWidget> side;
    if (window == QLatin1String("Form2"))
        side = std::make_unique<MaskConverterWindow>(m_desktop);
    else if (window == QLatin1String("Form3"))
        side = std::make_unique<BaseConverterWindow>(m_desktop);
    QWidget *shown = side ? side.get() : m_form1.get();
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    // The accessible name must match the expected spoken text exactly, so a caption or label text
    // in its place fails.
    QCOMPARE(accessibleName(findControl<QWidget>(shown, name)), spoken);
}

void TestLook::innerFrameIsAnnouncedByItsOwnTitle()
{
    auto *credit = control<QGroupBox>("Frame3");
    // The title must begin with the program's name, the version macro joined in as adjacent string
    // literals, and two spaces.
    QVERIFY(credit->title().startsWith(QStringLiteral("青枢v" QINGSHU_VERSION "  ")));
    // The frame's accessible name must be its complete title, not some other text.
    QCOMPARE(accessibleName(credit), credit->title());
}

void TestLook::everyBoxHasANameOfItsOwn()
{
    // Both converter windows are built here without being shown; findChildren and accessible names
    // work on them all the same.
    MaskConverterWindow form2(m_desktop);
    BaseConverterWindow form3(m_desktop);
    for (QWidget *window : std::initializer_list<QWidget *> { m_form1.get(), &form2, &form3 }) {
        QList<QWidget *> boxes;
        // Line edits and every scroll area together make up the boxes that must each be named.
        for (QLineEdit *box : window->findChildren<QLineEdit *>())
            boxes.append(box);
        for (QAbstractScrollArea *list : window->findChildren<QAbstractScrollArea *>())
            boxes.append(list);
        // names is rebuilt for each window, so the same name may appear in different windows but
        // not twice in one.
        QSet<QString> names;
        for (QWidget *box : boxes) {
            const QString name = accessibleName(box);
            // An empty name fails and reports the box's object name.
            QVERIFY2(!name.isEmpty(), qPrintable(box->objectName()));
            QVERIFY2(!names.contains(name), qPrintable(window->objectName() + u' ' + name));
            names.insert(name);
        }
    }
}

int main(int argc, char *argv[])
{
    // The look must not depend on a Chinese locale.
    qputenv("LC_ALL", "C");
    // Both variables are set before QApplication is built, which is where the locale is taken up.
    qputenv("LANG", "C");
#ifndef Q_OS_WIN
    // Headless unless asked otherwise; on Windows the platform the program picks itself.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    // QApplication reads QT_QPA_PLATFORM when it is constructed, so the environment must be set up
    // before this line.
    QApplication app(argc, argv);
    // Installed once, before any test builds a window, so every window is built with the classic
    // look.
    installClassicLook();
    TestLook test;
    // Records this source file's directory, which QTest uses to find test data.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_look.moc"
