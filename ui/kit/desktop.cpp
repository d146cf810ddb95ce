// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/kit/desktop.h"

#include "platform/platform.h"
#include "resources/texts.h"
#include "ui/kit/windowframe.h"

#include <QEvent>
#include <QFontMetrics>
#include <QMessageBox>
#include <QUrl>

#include <algorithm>

void Desktop::openInBrowser(QStringView url)
{
    openUrl(QUrl(url.toString()));
}

void Desktop::inform(QWidget *parent, MessageIcon icon, QStringView title, QStringView text)
{
    showMessage(parent, { icon, title.toString(), text.toString(), MessageButtons::Ok });
}

bool Desktop::ask(QWidget *parent, QStringView text)
{
    return showMessage(
        parent, { MessageIcon::None, Texts::ApplicationTitle.toString(), text.toString(), MessageButtons::YesNo });
}

namespace {

// A message box of the classic look. It is wide enough for a window manager to show its
// whole title beside the title bar's icon and buttons, which Qt's own width does not allow
// for.
class ClassicMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent *event) override
    {
        QMessageBox::showEvent(event);
        widenForTitle();
    }
    bool event(QEvent *event) override
    {
        const bool handled = QMessageBox::event(event);
        if (event->type() == QEvent::LayoutRequest)
            widenForTitle();
        return handled;
    }

private:
    void widenForTitle()
    {
        QFont titleFont = font();
        titleFont.setBold(true);
        const QFontMetrics metrics(titleFont);
        // Room for the title bar's icon and three buttons on either side of the title.
        const int buttons = 6 * std::max(20, metrics.height() + 4);
        const int needed = metrics.horizontalAdvance(windowTitle()) + buttons;
        if (width() < needed)
            setFixedSize(needed, height());
    }
};

} // namespace

bool SystemDesktop::showMessage(QWidget *parent, const MessageRequest &request)
{
    ClassicMessageBox box(parent);
    keepShownWithOwner(&box);
    box.setWindowTitle(request.title);
    box.setText(request.text);
    switch (request.icon) {
    case MessageIcon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case MessageIcon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case MessageIcon::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    }
    if (request.buttons == MessageButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    return box.exec() == QMessageBox::Yes;
}

bool SystemDesktop::openUrl(const QUrl &url)
{
    return platform::openUrl(url);
}

bool SystemDesktop::openTextFile(const QString &path)
{
    return platform::openTextFile(path);
}

bool SystemDesktop::openDocument(const QString &path)
{
    return platform::openDocument(path);
}
