// SPDX-License-Identifier: GPL-3.0-or-later
// Every window in every language, drawn as the program draws it: each text of a control fits
// inside the place the control's form gives it, since the forms keep their sizes and places
// in every language and a translation that does not fit is reworded.

#include "arith/subnetdetails.h"
#include "startup/language/interfacelanguage.h"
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
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOption>
#include <QTest>

#include <memory>
#include <optional>

using Startup::Language;

namespace {

// Where a control's text goes and how large the text is.
struct Fit {
    QString control;
    QString text;
    QSize needed;
    QSize room;
    int wider() const { return needed.width() - room.width(); }
    int taller() const { return needed.height() - room.height(); }
};

// A line of text is as tall in every language: where the forms' places are a pixel or so
// lower than a line of the CJK faces (they were drawn for Windows' faces), a translation may
// be as tall as the source text, not taller. In width every text fits.

QSize textSize(const QWidget *control, const QString &text)
{
    return control->fontMetrics().size(Qt::TextShowMnemonic, text);
}

std::optional<Fit> labelFit(const QLabel *label)
{
    if (label->text().isEmpty())
        return std::nullopt;
    const QSize room = label->contentsRect().size();
    if (label->wordWrap())
        return Fit { label->objectName(), label->text(), { room.width(), label->heightForWidth(label->width()) },
            label->size() };
    return Fit { label->objectName(), label->text(), label->sizeHint(), label->size() };
}

std::optional<Fit> buttonFit(const QAbstractButton *button)
{
    if (button->text().isEmpty())
        return std::nullopt;
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const bool radio = qobject_cast<const QRadioButton *>(button) != nullptr;
    const QRect room = button->style()->subElementRect(
        radio ? QStyle::SE_RadioButtonContents : QStyle::SE_PushButtonContents, &option, button);
    return Fit { button->objectName(), button->text(), textSize(button, button->text()), room.size() };
}

std::optional<Fit> frameFit(const QGroupBox *frame)
{
    if (frame->title().isEmpty())
        return std::nullopt;
    // The caption's place is as wide as its text and no wider than the frame allows; a text
    // longer than any frame shows how wide that is.
    QStyleOptionGroupBox option;
    option.initFrom(frame);
    option.text = frame->title() + QString(1000, u'W');
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect room = frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
    return Fit { frame->objectName(), frame->title(), textSize(frame, frame->title()), room.size() };
}

std::optional<Fit> placeholderFit(const QLineEdit *box)
{
    if (box->placeholderText().isEmpty())
        return std::nullopt;
    QStyleOptionFrame option;
    option.initFrom(box);
    const QRect room = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
    return Fit { box->objectName(), box->placeholderText(), textSize(box, box->placeholderText()), room.size() };
}

QList<Fit> fitsOf(const QWidget *window)
{
    QList<Fit> fits;
    for (const QWidget *control : window->findChildren<QWidget *>()) {
        std::optional<Fit> fit;
        if (const auto *label = qobject_cast<const QLabel *>(control))
            fit = labelFit(label);
        else if (const auto *button = qobject_cast<const QAbstractButton *>(control))
            fit = buttonFit(button);
        else if (const auto *frame = qobject_cast<const QGroupBox *>(control))
            fit = frameFit(frame);
        else if (const auto *box = qobject_cast<const QLineEdit *>(control))
            fit = placeholderFit(box);
        if (fit)
            fits.append(*fit);
    }
    return fits;
}

// The widest values each window shows, so the texts built around them are at their longest.
arith::SubnetDetails widestDetails()
{
    return { 4194304, 4194304, "255.255.255.252", "255.255.255.253", "255.255.255.254", "255.255.255.255",
        "255.255.255.252", 30, "255.255.255.255", 4294967294U };
}

} // namespace

class TestTextsFit : public QObject {
    Q_OBJECT
private slots:
    void textsFitTheirControls_data();
    void textsFitTheirControls();

private:
    std::unique_ptr<QWidget> openWindow(const QString &name);
    // The fits of one window drawn in one language.
    QList<Fit> fitsIn(Language language, const QString &window);

    FakeDesktop m_desktop;
};

std::unique_ptr<QWidget> TestTextsFit::openWindow(const QString &name)
{
    static UpdateChecker checker(m_desktop, false);
    if (name == QLatin1String("Form1")) {
        auto window = std::make_unique<MainWindow>(m_desktop);
        // A network and its class in their labels, the count hint shown.
        const char *boxes[] = { "Text1", "Text2", "Text3" };
        const char *octets[] = { "192", "168", "100" };
        for (int i = 0; i < 3; ++i)
            window->findChild<QLineEdit *>(QLatin1String(boxes[i]))->setText(QLatin1String(octets[i]));
        window->findChild<QLineEdit *>(QStringLiteral("Text5"))->setText(QStringLiteral("4"));
        QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);
        window->findChild<QLineEdit *>(QStringLiteral("Text5"))->clear();
        return window;
    }
    if (name == QLatin1String("Form2"))
        return std::make_unique<MaskConverterWindow>(m_desktop);
    if (name == QLatin1String("Form3"))
        return std::make_unique<BaseConverterWindow>(m_desktop);
    if (name == QLatin1String("frmAbout"))
        return std::make_unique<AboutBox>(m_desktop, checker);
    if (name == QLatin1String("Form4"))
        return std::make_unique<NewVersionPrompt>(m_desktop);
    if (name == QLatin1String("SubnetDetailsDialog"))
        return std::make_unique<SubnetDetailsDialog>(widestDetails());
    if (name == QLatin1String("SubnetFindDialog"))
        return std::make_unique<SubnetFindDialog>();
    qFatal("no window %s", qPrintable(name));
}

QList<Fit> TestTextsFit::fitsIn(Language language, const QString &name)
{
    InterfaceLanguage interfaceLanguage(language);
    interfaceLanguage.install();
    installClassicLook();
    const std::unique_ptr<QWidget> window = openWindow(name);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        qFatal("%s was not shown", qPrintable(name));
    return fitsOf(window.get());
}

void TestTextsFit::textsFitTheirControls_data()
{
    QTest::addColumn<QString>("window");
    for (const char *window :
        { "Form1", "Form2", "Form3", "frmAbout", "Form4", "SubnetDetailsDialog", "SubnetFindDialog" })
        QTest::newRow(window) << QString::fromLatin1(window);
}

void TestTextsFit::textsFitTheirControls()
{
    QFETCH(QString, window);
    QHash<QString, Fit> source;
    for (const Fit &fit : fitsIn(Language::SimplifiedChinese, window))
        source.insert(fit.control, fit);

    QStringList faults;
    for (const Language language : { Language::SimplifiedChinese, Language::TraditionalChinese, Language::English }) {
        for (const Fit &fit : fitsIn(language, window)) {
            const int allowedTaller = std::max(0, source.value(fit.control).taller());
            if (fit.wider() > 0 || fit.taller() > allowedTaller) {
                faults.append(QStringLiteral("%1 %2 \"%3\": needs %4x%5, has %6x%7")
                                  .arg(Startup::languageName(language), fit.control, fit.text)
                                  .arg(fit.needed.width())
                                  .arg(fit.needed.height())
                                  .arg(fit.room.width())
                                  .arg(fit.room.height()));
            }
        }
    }
    if (!faults.isEmpty())
        QFAIL(qPrintable(faults.join(u'\n')));
}

QTEST_MAIN(TestTextsFit)
#include "tst_textsfit.moc"
