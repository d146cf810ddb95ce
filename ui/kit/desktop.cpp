#include "ui/kit/desktop.h"

#include "platform/platform.h"
#include "resources/texts.h"

#include <QMessageBox>
#include <QUrl>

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

bool SystemDesktop::showMessage(QWidget *parent, const MessageRequest &request)
{
    QMessageBox box(parent);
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
