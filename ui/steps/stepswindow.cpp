// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/steps/stepswindow.h"

#include "ui_stepswindow.h"

#include "ui/kit/windowframe.h"
#include "ui/steps/stepstext.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QScrollBar>
#include <QShortcut>
#include <QTextCursor>

StepsWindow::StepsWindow(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::StepsWindow>())
{
    ui->setupUi(this);
    // Escape closes the window the same way the close button does.
    connect(ui->CopyButton, &QPushButton::clicked, this, &StepsWindow::copyAll);
    connect(ui->CloseButton, &QPushButton::clicked, this, &QWidget::close);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
    // A window for reading: unlike the forms, it may be made larger.
    WindowSetup setup;
    setup.buttons = Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;
    setup.resizable = true;
    setUpWindow(this, setup);
    // The text box takes the focus at once, so the keys scroll and select in it as soon as the
    // window opens.
    ui->StepsText->setFocus();
}

StepsWindow::~StepsWindow() = default;

void StepsWindow::showPage(const StepsPage &page)
{
    setWindowTitle(page.title);
    // Each call rebuilds the whole document from the page's explanation; the text box's font gives
    // the size that writeSteps matches for the fixed-pitch bit rows.
    writeSteps(*ui->StepsText->document(), stepsLines(page.explanation), ui->StepsText->font());
    ui->StepsText->setAccessibleDescription(page.title);
    // A reused window may still be scrolled down on the previous page, so both the caret and the
    // scroll bar go back to the top.
    ui->StepsText->moveCursor(QTextCursor::Start);
    ui->StepsText->verticalScrollBar()->setValue(0);
}

QString StepsWindow::text() const
{
    return ui->StepsText->toPlainText();
}

void StepsWindow::copyAll()
{
    QGuiApplication::clipboard()->setText(text());
}

StepsWindow *showStepsPage(QPointer<StepsWindow> &window, const StepsPage &page)
{
    // The QPointer turns null once the window is deleted, and WA_DeleteOnClose deletes it on
    // close, so a closed window is made anew here; without a parent it is a top-level window.
    if (!window) {
        window = new StepsWindow;
        window->setAttribute(Qt::WA_DeleteOnClose);
    }
    // An open window is reused and simply shows the newest page.
    window->showPage(page);
    bringToFront(window);
    return window;
}
