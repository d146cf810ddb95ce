// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/mainwindow/mainwindow.h"

#include "ui_mainwindow.h"

#include "arith/numberconversion.h"
#include "report/reportfile.h"
#include "report/tablefile.h"
#include "resources/siteconfig.h"
#include "resources/texts.h"
#include "ui/about/aboutbox.h"
#include "ui/converters/baseconverterwindow.h"
#include "ui/converters/maskconverterwindow.h"
#include "ui/kit/accessibility.h"
#include "ui/kit/boundedtext.h"
#include "ui/kit/desktop.h"
#include "ui/kit/focushelpers.h"
#include "ui/kit/keyfilters.h"
#include "ui/kit/sitelink.h"
#include "ui/kit/windowframe.h"
#include "ui/mainwindow/savedfilemessages.h"
#include "ui/steps/stepswindow.h"
#include "ui/subnetlist/subnetlistmimedata.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QShortcut>
#include <QUrl>

#include <algorithm>
#include <functional>

namespace {

// Three is the most digits an octet of 0 to 255 can have, so an octet box that reaches three
// characters hands the focus on (see advanceWhenFull). For example, typing "192" in the first box
// moves to the second, while "19" stays put.
constexpr int OctetAdvanceLength = 3;
// Listing more subnets than this asks the user first.
constexpr double AskAboveCount = 500;

// Gives the text of the error box for each refusal. The three empty-octet cases share one prompt,
// the second and third invalid octets share another, and an empty count gives empty text. Whether
// a message is shown at all is decided in reject by responseTo's hasMessage, not here.
QString rejectionMessage(arith::PlanRejection rejection)
{
    using arith::PlanRejection;
    namespace T = Texts::MainWindow;
    switch (rejection) {
    case PlanRejection::CountEmpty:
        return {};
    case PlanRejection::FirstOctetEmpty:
    case PlanRejection::SecondOctetEmpty:
    case PlanRejection::ThirdOctetEmpty:
        return T::EnterAddress.toString();
    case PlanRejection::ClassD:
        return T::ClassDNotSupported.toString();
    case PlanRejection::ClassE:
        return T::ClassENotSupported.toString();
    case PlanRejection::FirstOctetInvalid:
        return T::EnterValidAddress.toString();
    case PlanRejection::SecondOctetInvalid:
    case PlanRejection::ThirdOctetInvalid:
        return T::AddressInvalid.toString();
    case PlanRejection::CountInvalid:
        return T::CountAboveZero.toString();
    case PlanRejection::TooManySubnets:
        return T::TooManySubnets.toString();
    }
    // Reached only for a value that no case names; the switch has no default, so this return
    // covers it with empty text.
    return {};
}

// Decimal text for the result boxes, for example 254 becomes "254".
QString number(long long value)
{
    return QString::number(value);
}

// The class letter's box grows to its text where the form's is too small for it.
void fitToText(QLineEdit *box)
{
    // The box only ever grows. Its width becomes the larger of its current width and the text's
    // advance plus six pixels, and its height the larger of its current height and the font's line
    // height plus two. For example, a 20-pixel box whose text advances 18 pixels becomes 24 wide.
    const QFontMetrics metrics = box->fontMetrics();
    constexpr int Margins = 6;
    box->resize(std::max(box->width(), metrics.horizontalAdvance(box->text()) + Margins),
        std::max(box->height(), metrics.height() + 2));
}

} // namespace

// setupUi must come first, since every later step touches the form's controls. setUpWindow follows
// right after, as it is meant to run once the form is built.
MainWindow::MainWindow(Desktop &desktop, QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::Form1>())
    , m_desktop(desktop)
{
    ui->setupUi(this);
    ui->Text12->setDesktop(&m_desktop);
    // A plain top-level window that has a minimize button besides the title bar, system menu and
    // close box.
    setUpWindow(this, { Qt::Window, Qt::WindowMinimizeButtonHint });
    // Designer stores whole point sizes only.
    QFont headingFont = ui->Label1->font();
    headingFont.setPointSizeF(10.5);
    ui->Label1->setFont(headingFont);
    // The frames' face is meant for their titles, labels and buttons; these keep the platform's.
    for (QWidget *control :
        std::initializer_list<QWidget *> { ui->Text1, ui->Text2, ui->Text3, ui->Text4, ui->Text5, ui->Text6, ui->Text7,
            ui->Text8, ui->Text9, ui->Text10, ui->Text11, ui->Text12, ui->Label2, ui->Label7, ui->Command6 })
        control->setFont(QApplication::font(control));
    makeOptionGroup({ ui->Option1, ui->Option2, ui->Option3 });
    presentAsAlert(ui->Label10);
    showMakerDetails();
    // The version texts are the build's; the form's are only for the designer.
    namespace V = Texts::Version;
    // QString::arg fills the title's placeholder with the version number, and the label's two
    // placeholders with the number and the build.
    setWindowTitle(V::MainWindowTitle.toString().arg(V::Number));
    ui->Label15->setText(V::MainWindowLabel.toString().arg(V::Number, V::Build));
    connectInputBoxes();

    connect(ui->Command1, &QPushButton::clicked, this, &MainWindow::calculate);
    connect(ui->Command2, &QPushButton::clicked, this, &MainWindow::clearInput);
    connect(ui->Command3, &QPushButton::clicked, this, &MainWindow::showNote);
    connect(ui->Command4, &QPushButton::clicked, this, &MainWindow::copyList);
    // The About box is created on the first click from the desktop and the update checker. Later
    // clicks bring the same open instance to the front instead of making another.
    connect(ui->Command6, &QPushButton::clicked, this, [this] { showSideWindow(m_about, m_desktop, m_updateChecker); });
    // Choosing either converter option opens its window. When that window closes, selectOwnTool
    // gives the first option back its check and the focus.
    connect(ui->Option2, &QRadioButton::clicked, this, &MainWindow::openMaskConverter);
    connect(ui->Option3, &QRadioButton::clicked, this, &MainWindow::openBaseConverter);
    makeSiteLink(ui->Label17, m_desktop, SiteConfig::HomeUrl);
    // The link, reached by Tab, comes after the form's last stop.
    setTabOrder(ui->Command6, ui->Label17);
    connect(ui->Command5, &QPushButton::clicked, this, &MainWindow::saveReport);
    connect(ui->Text12, &SubnetListView::exportTableRequested, this, &MainWindow::exportTable);
    connect(ui->Text12, &SubnetListView::planByHostsRequested, this, &MainWindow::openPlanner);
    // The planner's key works wherever the focus is in the window, as the list's menu shows it.
    connect(new QShortcut(planByHostsShortcut(), this), &QShortcut::activated, this, &MainWindow::openPlanner);
    connect(ui->Text12, &SubnetListView::stepsRequested, this, &MainWindow::showSteps);
    connect(ui->Text12, &SubnetListView::subnetStepsRequested, this, &MainWindow::showSubnetSteps);
    connect(new QShortcut(stepsShortcut(), this), &QShortcut::activated, this, &MainWindow::showSteps);

    // The first octet box holds the focus when the window opens.
    ui->Text1->setFocus();
}

MainWindow::~MainWindow()
{
    // Deletes every side window still open so that none outlives the main window. closeEvent may
    // already have done this; the list is cleared each time, so a second call deletes nothing.
    closeSideWindows();
}

void MainWindow::showMakerDetails()
{
    // Only the host of the home URL is shown and named in the tooltip, without its scheme or path.
    const QString home = SiteConfig::HomeUrl.toString();
    const QString shownAddress = QUrl(home).host();
    // The credit text's first placeholder takes the version number and its second the maker.
    ui->Frame3->setTitle(Texts::Maker::Credit.toString().arg(Texts::Version::Number, SiteConfig::Maker));
    // Without a name of its own a frame inside a frame is announced by the outer one's title.
    ui->Frame3->setAccessibleName(ui->Frame3->title());
    ui->Label18->setText(Texts::Maker::EmailLabel.toString().arg(SiteConfig::Email));
    ui->Label17->setText(shownAddress);
    ui->Label17->setToolTip(Texts::Maker::VisitTooltip.toString().arg(shownAddress));
}

// The three octet boxes are bounded to OctetLength with a too-long hint, while the count box is
// bounded on pastes only. Both kinds share one out-of-memory message.
void MainWindow::connectInputBoxes()
{
    // An octet's text goes into every line of the list, so it is bounded where it is entered.
    const auto outOfMemory = [this] {
        m_desktop.inform(this, MessageIcon::Exclamation, Texts::MainWindow::ErrorTitle.toString(),
            Texts::Input::OutOfMemory.toString());
    };
    for (QLineEdit *box : { ui->Text1, ui->Text2, ui->Text3 }) {
        BoundedText::bound(
            box, BoundedText::OctetLength,
            [this] {
                m_desktop.inform(this, MessageIcon::Exclamation, Texts::MainWindow::HintTitle.toString(),
                    Texts::Input::TooLong.toString().arg(BoundedText::OctetLength));
            },
            outOfMemory);
    }
    BoundedText::limitPastes(ui->Text5, outOfMemory);
    // After the bounds, so that the typed-character rules see a key first: Ctrl+V types a
    // character the boxes discard, and only a paste they let through is read.
    for (QLineEdit *box : { ui->Text1, ui->Text2, ui->Text3, ui->Text5 })
        KeyFilters::filterTypedCharacters(box, this);

    // Each octet box that fills up moves the focus on. The third passes it to the count box, so an
    // address can be typed without pressing Tab.
    connect(ui->Text1, &QLineEdit::textChanged, this, [this] { advanceWhenFull(ui->Text1, ui->Text2); });
    connect(ui->Text2, &QLineEdit::textChanged, this, [this] { advanceWhenFull(ui->Text2, ui->Text3); });
    connect(ui->Text3, &QLineEdit::textChanged, this, [this] { advanceWhenFull(ui->Text3, ui->Text5); });
    connect(ui->Text5, &QLineEdit::textChanged, this, &MainWindow::countChanged);
}

// Only key presses on line edits are handled here. handleKeyDown runs first, so it may move the
// focus or start a calculation. Then a typed character that is not a decimal digit is swallowed by
// returning true; every other event goes on to QWidget's handler.
bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *box = qobject_cast<QLineEdit *>(watched);
        const auto &keyEvent = static_cast<const QKeyEvent &>(*event);
        if (box) {
            handleKeyDown(box, keyEvent);
            const std::optional<int> code = KeyFilters::typedCharacterCode(keyEvent);
            // For example, 'a' is dropped and '7' reaches the box. Keys that type no character,
            // such as the arrows, give no code and always pass.
            if (code && !KeyFilters::decimalDigits(*code))
                return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Arrow keys, Backspace in an empty box and Enter in the count box. The key still reaches
// the box afterwards, unless the character filter discards it.
void MainWindow::handleKeyDown(QLineEdit *box, const QKeyEvent &event)
{
    // One row per arrow key that leaves a box: the box it starts in, the key, and the box it moves
    // to. Right from the third octet also leads to the count box, and rows that are not listed,
    // such as Left in the first box, do nothing here.
    struct Move {
        QLineEdit *from;
        int key;
        QLineEdit *to;
    };
    const Move moves[] = {
        { ui->Text1, Qt::Key_Right, ui->Text2 },
        { ui->Text1, Qt::Key_Down, ui->Text5 },
        { ui->Text2, Qt::Key_Left, ui->Text1 },
        { ui->Text2, Qt::Key_Right, ui->Text3 },
        { ui->Text2, Qt::Key_Down, ui->Text5 },
        { ui->Text3, Qt::Key_Left, ui->Text2 },
        { ui->Text3, Qt::Key_Down, ui->Text5 },
        { ui->Text3, Qt::Key_Right, ui->Text5 },
        { ui->Text5, Qt::Key_Up, ui->Text1 },
        { ui->Text5, Qt::Key_Left, ui->Text3 },
    };
    // The first matching row moves the focus and ends the handling, so neither Backspace nor Enter
    // is checked afterwards.
    for (const Move &move : moves) {
        if (move.from == box && move.key == event.key()) {
            move.to->setFocus();
            return;
        }
    }

    // Backspace in an empty box steps back one box: from the second octet to the first, the third
    // to the second, the count to the third. The first box has no previous box, so nothing happens
    // there. The box reached gets its text selected from the caret to the end.
    if (event.key() == Qt::Key_Backspace && box->text().isEmpty()) {
        QLineEdit *previous = box == ui->Text2 ? ui->Text1
            : box == ui->Text3                 ? ui->Text2
            : box == ui->Text5                 ? ui->Text3
                                               : nullptr;
        if (previous) {
            previous->setFocus();
            selectToEnd(previous);
            return;
        }
    }

    // Return and Enter start a calculation only in the count box; in the octet boxes they do
    // nothing here.
    if (box == ui->Text5 && (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter))
        calculate();
}

void MainWindow::advanceWhenFull(QLineEdit *box, QWidget *next)
{
    // Any length of three or more moves the focus, not only exactly three.
    if (box->text().size() >= OctetAdvanceLength)
        next->setFocus();
}

// Clearing a "0" emits textChanged again. The second call sees empty text, so the hint shows and
// the count box takes the focus. Only the exact text "0" is compared here.
void MainWindow::countChanged()
{
    showHint(ui->Label10, ui->Text5, ui->Text5->text().isEmpty());
    if (ui->Text5->text().isEmpty())
        ui->Text5->setFocus();
    if (ui->Text5->text() == QLatin1String("0")) {
        m_desktop.inform(this, MessageIcon::Exclamation, Texts::MainWindow::ErrorTitle.toString(),
            Texts::MainWindow::CountAboveZero.toString());
        ui->Text5->clear();
    }
}

void MainWindow::calculate()
{
    // The list is emptied first, so a refused or declined calculation leaves no list from an
    // earlier run.
    ui->Text12->clear();

    const std::string first = ui->Text1->text().toStdString();
    const std::string second = ui->Text2->text().toStdString();
    const std::string third = ui->Text3->text().toStdString();
    const std::string count = ui->Text5->text().toStdString();
    const arith::PlanOutcome outcome = arith::planSubnets({ first, second, third, count });

    // The network and class are shown even when the calculation is then refused. m_classNetwork
    // changes only when the address parses and a class is known; otherwise it keeps the previous
    // network for the planner.
    if (outcome.networkText) {
        const std::optional<arith::Ipv4Address> address = arith::Ipv4Address::parse(*outcome.networkText);
        if (address && outcome.addressClass)
            m_classNetwork = arith::Network::containing(*address, arith::classfulPrefix(*outcome.addressClass));
        setValueText(ui->Label2, QString::fromStdString(*outcome.networkText));
        setValueText(ui->Label7, QString::fromLatin1(arith::classLetter(*outcome.addressClass)));
        fitToText(ui->Label7);
    }
    // The refusal page is rebuilt on each run. m_shownPlan is not cleared on a refusal, so steps
    // stay available for the previous plan when arithmetic does not explain the refusal.
    m_refusalSteps.reset();
    if (outcome.rejection) {
        m_refusalSteps = refusalStepsPage({ first, second, third }, count, outcome);
        ui->Text12->setStepsAvailable(m_refusalSteps || m_shownPlan);
        reject(*outcome.rejection);
        return;
    }
    // The plan and its list are kept for the steps page even if listSubnets later declines to show
    // the list.
    m_shownPlan = *outcome.plan;
    m_shownPlanList = arith::SubnetList({ first, second, third }, outcome.plan->addressClass, outcome.plan->subnetBits);
    ui->Text12->setStepsAvailable(true);
    showPlan(*outcome.plan);
    listSubnets({ first, second, third }, outcome.plan->addressClass, outcome.plan->subnetBits, count);
}

// The list keeps the octets as they are now; editing the boxes later does not change it.
void MainWindow::listSubnets(
    arith::OctetTexts octets, arith::AddressClass addressClass, int subnetBits, std::string_view count)
{
    // A count that does not convert skips the question. For example, "600" is above 500, so the
    // user is asked first; answering no leaves the results shown and the list empty.
    const std::optional<double> requested = arith::toReal(count);
    if (requested && *requested > AskAboveCount && !m_desktop.ask(this, Texts::MainWindow::ListAllQuestion.toString()))
        return;
    ui->Text12->setList(arith::SubnetList(std::move(octets), addressClass, subnetBits));
}

void MainWindow::reject(arith::PlanRejection rejection)
{
    // responseTo decides all three effects. The message comes first, then the boxes are emptied,
    // then the focus is set, so the focus lands in a box that was already cleared.
    const arith::RejectionResponse response = arith::responseTo(rejection);
    if (response.hasMessage)
        m_desktop.inform(
            this, MessageIcon::Exclamation, Texts::MainWindow::ErrorTitle.toString(), rejectionMessage(rejection));
    if (response.emptiesOctets) {
        ui->Text1->clear();
        ui->Text2->clear();
        ui->Text3->clear();
    }
    if (response.emptiesCount)
        ui->Text5->clear();
    if (response.focus)
        inputBox(*response.focus)->setFocus();
}

void MainWindow::showPlan(const arith::SubnetPlan &plan)
{
    // The hosts per subnet value fills two boxes, the seventh and the eleventh.
    ui->Text6->setText(QString::fromStdString(plan.maskText()));
    ui->Text7->setText(number(plan.hostsPerSubnet()));
    ui->Text8->setText(number(plan.subnetBits));
    ui->Text9->setText(number(plan.subnetCount()));
    ui->Text10->setText(number(plan.hostBits()));
    ui->Text11->setText(number(plan.hostsPerSubnet()));
}

// Maps the box that arithmetic names to its line edit. A value that no case names falls back to
// the first octet box.
QLineEdit *MainWindow::inputBox(arith::InputBox box) const
{
    switch (box) {
    case arith::InputBox::FirstOctet:
        return ui->Text1;
    case arith::InputBox::SecondOctet:
        return ui->Text2;
    case arith::InputBox::ThirdOctet:
        return ui->Text3;
    case arith::InputBox::Count:
        return ui->Text5;
    }
    return ui->Text1;
}

// The results and the list are left as they are. Clearing a count box that held text runs
// countChanged, which then puts the focus in the count box.
void MainWindow::clearInput()
{
    ui->Text1->clear();
    ui->Text2->clear();
    ui->Text3->clear();
    ui->Text5->clear();
}

void MainWindow::showNote()
{
    namespace T = Texts::MainWindow;
    m_desktop.inform(this, MessageIcon::Information, T::NoteTitle.toString(), T::Note.toString());
}

void MainWindow::copyList()
{
    namespace T = Texts::MainWindow;
    // An empty list gives a hint instead of clearing the clipboard.
    if (ui->Text12->isEmpty()) {
        m_desktop.inform(this, MessageIcon::Exclamation, T::HintTitle.toString(), T::NothingToCopy.toString());
        return;
    }
    // The clipboard keeps its own copy of the list model; the text is made when pasted.
    QClipboard *clipboard = QGuiApplication::clipboard();
    // The clipboard takes ownership of the new mime data object.
    clipboard->clear();
    clipboard->setMimeData(new SubnetListMimeData(ui->Text12->list()));
    m_desktop.inform(this, MessageIcon::Exclamation, T::SuccessTitle.toString(), T::Copied.toString());
}

void MainWindow::saveReport()
{
    namespace T = Texts::MainWindow;
    // An empty mask box means that nothing has been calculated yet. The fields are read from the
    // boxes as they are now, so a count edited after calculating is saved as edited.
    if (ui->Text6->text().isEmpty()) {
        m_desktop.inform(this, MessageIcon::Exclamation, T::HintTitle.toString(), T::NothingToSave.toString());
        return;
    }
    const report::ReportFields fields {
        ui->Label2->text(),
        ui->Label7->text(),
        ui->Text5->text(),
        ui->Text6->text(),
        ui->Text7->text(),
        ui->Text8->text(),
        ui->Text9->text(),
        ui->Text10->text(),
        ui->Text11->text(),
        ui->Text12->list(),
    };
    // Saved relative to the working directory itself; only the viewer needs its path.
    saveAndOffer(m_desktop, this,
        { reportTexts(), [&](const QString &path) { return report::writeReport(path, fields); },
            [](const QString &path) { return reportQuestion(path); },
            [this](const QString &path) { return m_desktop.openTextFile(path); } });
}

void MainWindow::exportTable()
{
    namespace T = Texts::MainWindow;
    // The table is written from the list that is shown, and the question offering to open the file
    // is given the list's count.
    if (ui->Text12->isEmpty()) {
        m_desktop.inform(this, MessageIcon::Exclamation, T::HintTitle.toString(), T::NothingToSave.toString());
        return;
    }
    const arith::SubnetList &list = ui->Text12->list();
    saveAndOffer(m_desktop, this,
        { tableTexts(), [&](const QString &path) { return report::writeTable(path, list); },
            [&](const QString &path) { return tableQuestion(list.count(), path); },
            [this](const QString &path) { return m_desktop.openDocument(path); } });
}

// A refusal page comes first, then the held plan, then a hint. The caret's subnet index is clamped
// at zero, so no current row, for example -1, explains subnet 0.
void MainWindow::showSteps()
{
    if (m_refusalSteps)
        showStepsPage(*m_refusalSteps);
    else if (m_shownPlan)
        showStepsPage(planStepsPage(*m_shownPlan, m_shownPlanList, std::max(ui->Text12->currentSubnet(), 0)));
    else
        m_desktop.inform(this, MessageIcon::Exclamation, Texts::MainWindow::HintTitle.toString(),
            Texts::MainWindow::NothingToExplain.toString());
}

// Does nothing until a plan has been calculated. The subnet is taken from the list as it is shown.
void MainWindow::showSubnetSteps(int index)
{
    if (m_shownPlan)
        showStepsPage(subnetStepsPage(*m_shownPlan, ui->Text12->list(), index));
}

void MainWindow::showStepsPage(const StepsPage &page)
{
    // The title is the page's before the window is shown, so it is announced with it.
    sideWindow(m_steps)->showPage(page);
    // The steps window is created on first use with no arguments, then shown, raised and
    // activated.
    bringToFront(m_steps);
}
