/*
 * Shows message boxes and hands URLs and files to the desktop. Desktop's inform and ask turn a
 * title, text and icon into a MessageRequest and pass it to showMessage. SystemDesktop's
 * showMessage shows that request as a modal QMessageBox and reports whether Yes was clicked. Its
 * open methods pass URLs and local files to the desktop's handlers and return whether the handler
 * could be started.
 */
#include "ui/desktop.h"

#include "resources/texts.h"

#include <QDesktopServices>
#include <QDir>
#include <QMessageBox>
#include <QProcess>
#include <QUrl>

void Desktop::inform(QWidget *parent, MessageIcon icon, QStringView title, QStringView text)
{
    // The result is dropped: an Ok box never yields Yes.
    showMessage(parent, { icon, title.toString(), text.toString(), MessageButtons::Ok });
}

bool Desktop::ask(QWidget *parent, QStringView text)
{
    // A question always carries the application's title and no icon; true only when the user picks
    // Yes.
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
        // Exclamation is shown with Qt's warning icon.
        box.setIcon(QMessageBox::Warning);
        break;
    }
    if (request.buttons == MessageButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        // Yes is the default, so Enter answers yes.
        box.setDefaultButton(QMessageBox::Yes);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    // Closing the box, or pressing Escape, ends with a button other than Yes, so the answer is
    // false.
    return box.exec() == QMessageBox::Yes;
}

bool SystemDesktop::openUrl(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

bool SystemDesktop::openTextFile(const QString &path)
{
#ifdef Q_OS_WIN
    // The path is one argument of its own, so blanks in it cannot split it.
    return QProcess::startDetached(QStringLiteral("notepad.exe"), { QDir::toNativeSeparators(path) });
#else
    // On other systems the file goes to whatever application the desktop associates with it.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
#endif
}

bool SystemDesktop::openDocument(const QString &path)
{
    // The desktop's own file association, never a command line.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}
