// SPDX-License-Identifier: GPL-3.0-or-later
// Every text of every window stands out from its background by a contrast of at least 4.5:1
// (WCAG), measured from rendered pixels, under a light and under a dark desktop theme: the
// theme's colours are the application palette the program finds when it installs its look.
// Every control that takes the focus shows it with a mark of at least 3:1 against what was
// there before, the mark runs round a caption on all four sides and leaves its text as it was.

#include "tests/support/mainwindowfixture.h"
#include "tests/support/toplevels.h"
#include "ui/about/aboutbox.h"
#include "ui/about/newversionprompt.h"
#include "ui/about/updatechecker.h"
#include "ui/converters/baseconverterwindow.h"
#include "ui/converters/maskconverterwindow.h"
#include "ui/kit/classicstyle.h"
#include "ui/steps/stepswindow.h"
#include "ui/subnetlist/subnetdetailsdialog.h"
#include "ui/subnetlist/subnetfinddialog.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

#include <cmath>
#include <functional>
#include <memory>

namespace {

double luminance(QColor colour)
{
    const auto channel = [](double value) {
        value /= 255.0;
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.red()) + 0.7152 * channel(colour.green()) + 0.0722 * channel(colour.blue());
}

double contrast(QColor a, QColor b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QPalette darkTheme()
{
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(53, 53, 53));
    dark.setColor(QPalette::WindowText, QColor(238, 238, 236));
    dark.setColor(QPalette::Base, QColor(45, 45, 45));
    dark.setColor(QPalette::AlternateBase, QColor(53, 53, 53));
    dark.setColor(QPalette::Text, QColor(238, 238, 236));
    dark.setColor(QPalette::Button, QColor(60, 60, 60));
    dark.setColor(QPalette::ButtonText, QColor(238, 238, 236));
    dark.setColor(QPalette::Highlight, QColor(53, 132, 228));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    dark.setColor(QPalette::Disabled, QPalette::Text, QColor(128, 128, 128));
    dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 128));
    return dark;
}

// Takes a control's text away, so that what changes on the screen is that text alone.
std::function<void()> blanking(QWidget *control)
{
    if (auto *label = qobject_cast<QLabel *>(control); label && !label->text().isEmpty())
        return [label] { label->clear(); };
    if (auto *button = qobject_cast<QAbstractButton *>(control); button && !button->text().isEmpty())
        return [button] { button->setText(QString()); };
    if (auto *box = qobject_cast<QLineEdit *>(control); box && !box->text().isEmpty())
        return [box] { box->setText(QString()); };
    if (auto *frame = qobject_cast<QGroupBox *>(control); frame && !frame->title().isEmpty())
        return [frame] { frame->setTitle(QString()); };
    if (auto *list = qobject_cast<SubnetListView *>(control); list && !list->isEmpty())
        return [list] { list->clear(); };
    return {};
}

// The colour a run of a text box's document is drawn in.
QColor runColour(const QTextEdit *box, const QTextCharFormat &format)
{
    return format.hasProperty(QTextFormat::ForegroundBrush) ? format.foreground().color()
                                                            : box->palette().color(QPalette::Text);
}

// For a text box of runs in several colours, one blanking per colour, each making the runs
// of that colour transparent; so every colour is measured on its own.
QList<std::function<void()>> colourBlankings(QTextEdit *box)
{
    QList<QColor> colours;
    for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next()) {
        for (auto run = block.begin(); !run.atEnd(); ++run) {
            const QColor colour = runColour(box, run.fragment().charFormat());
            if (!run.fragment().text().trimmed().isEmpty() && !colours.contains(colour))
                colours << colour;
        }
    }
    QList<std::function<void()>> blankings;
    for (const QColor &colour : colours) {
        blankings << [box, colour] {
            // The runs first: a change of format splits and joins the runs being walked.
            QList<std::pair<int, int>> runs;
            for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next()) {
                for (auto run = block.begin(); !run.atEnd(); ++run) {
                    if (runColour(box, run.fragment().charFormat()) == colour)
                        runs.append({ run.fragment().position(), run.fragment().length() });
                }
            }
            QTextCharFormat hidden;
            hidden.setForeground(QColor(Qt::transparent));
            for (const auto &[position, length] : runs) {
                QTextCursor cursor(box->document());
                cursor.setPosition(position);
                cursor.setPosition(position + length, QTextCursor::KeepAnchor);
                cursor.mergeCharFormat(hidden);
            }
        };
    }
    return blankings;
}

QList<std::function<void()>> blankings(QWidget *control)
{
    if (auto *box = qobject_cast<QTextEdit *>(control); box && !box->document()->isEmpty())
        return colourBlankings(box);
    if (std::function<void()> blank = blanking(control))
        return { blank };
    return {};
}

} // namespace

class TestContrast : public QObject, private MainWindowFixture {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void everyTextStandsOut_data();
    void everyTextStandsOut();
    void everyControlShowsItsFocus_data();
    void everyControlShowsItsFocus();

private:
    QWidget *prepare(const QString &window);
    QWidget *prepareInTheme(bool dark, const QString &window);
    // The lowest contrast of any text in the window, with the control it belongs to.
    void measure(QWidget *window);
    // The focus mark of one control.
    void measureFocus(QWidget *window, QWidget *control);

    UpdateChecker m_checker { m_desktop };
    std::unique_ptr<QWidget> m_other;
};

void TestContrast::init()
{
    openWindow(WindowOnly);
}

void TestContrast::cleanup()
{
    m_other.reset();
    closeWindow();
}

void TestContrast::everyTextStandsOut_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QString>("window");
    for (const bool dark : { false, true }) {
        const char *theme = dark ? "dark theme" : "light theme";
        for (const char *window : { "Form1", "Form2", "Form3", "frmAbout", "Form4", "details", "steps" })
            QTest::addRow("%s, %s", theme, window) << dark << QString::fromLatin1(window);
    }
}

// Each window with as much text as it shows: results, a greyed row holding text, the hint.
QWidget *TestContrast::prepare(const QString &window)
{
    if (window == QLatin1String("steps")) {
        calculate(QStringLiteral("192"), QStringLiteral("168"), QStringLiteral("1"), QStringLiteral("4"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        const QList<StepsWindow *> shown = openWindows<StepsWindow>();
        if (shown.isEmpty())
            return nullptr;
        // The text's blinking caret would change pixels between two pictures; the button's
        // focus mark stays.
        findControl<QPushButton>(shown.first(), QStringLiteral("CloseButton"))->setFocus();
        return shown.first();
    }
    if (window == QLatin1String("Form1") || window == QLatin1String("details") || window == QLatin1String("find")) {
        calculate(QStringLiteral("192"), QStringLiteral("168"), QStringLiteral("1"), QStringLiteral("4"));
        control("Text1")->clear();
        QTest::keyClicks(control("Text5"), QStringLiteral("4"));
        QTest::keyClick(control("Text5"), Qt::Key_Backspace);
        if (window == QLatin1String("Form1"))
            return m_form;
        list()->setFocus();
        if (window == QLatin1String("find")) {
            QTest::keyClick(list(), Qt::Key_F, Qt::ControlModifier);
            return m_form->findChild<SubnetFindDialog *>();
        }
        QTest::keyClick(list(), Qt::Key_Return);
        return m_form->findChild<SubnetDetailsDialog *>();
    }
    if (window == QLatin1String("Form2")) {
        m_other = std::make_unique<MaskConverterWindow>(m_desktop);
        m_other->show();
        QTest::keyClicks(
            findControl<QLineEdit>(m_other.get(), QStringLiteral("Text1")), QStringLiteral("255255240000"));
        QTest::mouseClick(findControl<QPushButton>(m_other.get(), QStringLiteral("Command1")), Qt::LeftButton);
    } else if (window == QLatin1String("Form3")) {
        m_other = std::make_unique<BaseConverterWindow>(m_desktop);
        m_other->show();
        QTest::mouseClick(findControl<QRadioButton>(m_other.get(), QStringLiteral("Option2")), Qt::LeftButton);
        QTest::keyClicks(findControl<QLineEdit>(m_other.get(), QStringLiteral("Text2")), QStringLiteral("101"));
        QTest::mouseClick(findControl<QRadioButton>(m_other.get(), QStringLiteral("Option1")), Qt::LeftButton);
        QTest::keyClicks(findControl<QLineEdit>(m_other.get(), QStringLiteral("Text1")), QStringLiteral("12"));
    } else if (window == QLatin1String("frmAbout")) {
        m_other = std::make_unique<AboutBox>(m_desktop, m_checker);
    } else {
        m_other = std::make_unique<NewVersionPrompt>(m_desktop);
    }
    m_other->show();
    return m_other.get();
}

QWidget *TestContrast::prepareInTheme(bool dark, const QString &window)
{
    closeWindow();
    QApplication::setPalette(dark ? darkTheme() : QPalette());
    installClassicLook();
    openWindow(WindowOnly);
    QWidget *shown = prepare(window);
    if (shown && !QTest::qWaitForWindowExposed(shown))
        return nullptr;
    return shown;
}

void TestContrast::everyTextStandsOut()
{
    QFETCH(bool, dark);
    QFETCH(QString, window);
    QWidget *shown = prepareInTheme(dark, window);
    QVERIFY(shown);
    measure(shown);
}

void TestContrast::everyControlShowsItsFocus_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QString>("window");
    for (const bool dark : { false, true }) {
        const char *theme = dark ? "dark theme" : "light theme";
        for (const char *window : { "Form1", "Form2", "Form3", "frmAbout", "Form4", "details", "find" })
            QTest::addRow("%s, %s", theme, window) << dark << QString::fromLatin1(window);
    }
}

void TestContrast::everyControlShowsItsFocus()
{
    QFETCH(bool, dark);
    QFETCH(QString, window);
    QWidget *shown = prepareInTheme(dark, window);
    QVERIFY(shown);
    shown->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(shown));
    int measured = 0;
    for (QWidget *control : shown->findChildren<QWidget *>()) {
        if (control->focusPolicy() == Qt::NoFocus || !control->isVisible() || !control->isEnabled()
            || control->focusProxy() || qobject_cast<QAbstractScrollArea *>(control->parentWidget()))
            continue;
        // A box behind another is not seen.
        QWidget *seen = shown->childAt(control->mapTo(shown, control->rect().center()));
        if (seen != control && !control->isAncestorOf(seen))
            continue;
        measureFocus(shown, control);
        if (QTest::currentTestFailed())
            return;
        ++measured;
    }
    QVERIFY(measured >= 1);
}

// What changes when control takes the focus: pixels whose colours before and after differ by
// 3:1 or more, at least as many as the width and height together of the caption where the
// control has one (as a dotted line round it has), else of the control; none of the caption's
// pixels, and some on each side of it.
void TestContrast::measureFocus(QWidget *window, QWidget *control)
{
    const QString name = control->objectName();
    if (QWidget *focused = QApplication::focusWidget())
        focused->clearFocus();
    const QImage unfocused = window->grab().toImage();
    control->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY2(control->hasFocus(), qPrintable(name));
    const QImage focused = window->grab().toImage();

    const QRect area(control->mapTo(window, QPoint()), control->size());
    QRect ink;
    if (const std::function<void()> blank = blanking(control);
        blank && !qobject_cast<QLineEdit *>(control) && !qobject_cast<SubnetListView *>(control)) {
        blank();
        control->clearFocus();
        const QImage blanked = window->grab().toImage();
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if (blanked.pixelColor(x, y) != unfocused.pixelColor(x, y)) {
                    ink |= QRect(x, y, 1, 1);
                    QVERIFY2(unfocused.pixelColor(x, y) == focused.pixelColor(x, y),
                        qPrintable(
                            QStringLiteral("%1: the focus mark covers its text at %2,%3").arg(name).arg(x).arg(y)));
                }
            }
        }
    }
    int strong = 0;
    bool left = false, right = false, above = false, below = false;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (contrast(unfocused.pixelColor(x, y), focused.pixelColor(x, y)) < 3)
                continue;
            ++strong;
            left |= x < ink.left() && y >= ink.top() && y <= ink.bottom();
            right |= x > ink.right() && y >= ink.top() && y <= ink.bottom();
            above |= y < ink.top() && x >= ink.left() && x <= ink.right();
            below |= y > ink.bottom() && x >= ink.left() && x <= ink.right();
        }
    }
    const int needed = ink.isNull() ? control->width() + control->height() : ink.width() + ink.height();
    if (strong < needed && qEnvironmentVariableIsSet("QINGSHU_SAVE_FOCUS")) {
        unfocused.copy(area).save(name + QStringLiteral("-unfocused.png"));
        focused.copy(area).save(name + QStringLiteral("-focused.png"));
    }
    QVERIFY2(strong >= needed,
        qPrintable(QStringLiteral("%1: %2 pixels change by 3:1, %3 needed").arg(name).arg(strong).arg(needed)));
    if (!ink.isNull()) {
        QVERIFY2(left && right && above && below,
            qPrintable(QStringLiteral("%1: the mark beside its text left %2, right %3, above %4, below %5")
                           .arg(name)
                           .arg(left)
                           .arg(right)
                           .arg(above)
                           .arg(below)));
    }
}

// The best contrast between a pixel of before and the same pixel of after within area: the
// text that was taken away against what is seen without it.
double bestContrast(const QImage &before, const QImage &after, const QRect &area)
{
    double best = 1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor text = before.pixelColor(x, y);
            const QColor background = after.pixelColor(x, y);
            if (text != background)
                best = std::max(best, contrast(text, background));
        }
    }
    return best;
}

void TestContrast::measure(QWidget *window)
{
    QImage before = window->grab().toImage();
    int measured = 0;
    for (QWidget *control : window->findChildren<QWidget *>()) {
        if (!control->isVisible())
            continue;
        const QRect area(control->mapTo(window, QPoint()), control->size());
        // A box behind another is not seen.
        QWidget *seen = window->childAt(area.center());
        if (seen != control && !control->isAncestorOf(seen))
            continue;
        for (const std::function<void()> &blank : blankings(control)) {
            blank();
            const QImage after = window->grab().toImage();
            const double best = bestContrast(before, after, area);
            QVERIFY2(best >= 4.5,
                qPrintable(QStringLiteral("%1 in %2: %3:1")
                               .arg(control->objectName(), window->objectName())
                               .arg(best, 0, 'f', 2)));
            before = after;
            ++measured;
        }
    }
    QVERIFY(measured >= 3);
}

int main(int argc, char *argv[])
{
#ifndef Q_OS_WIN
    // Headless unless asked otherwise; on Windows the platform the program picks itself.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    QApplication app(argc, argv);
    TestContrast test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_contrast.moc"
