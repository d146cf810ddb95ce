// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/kit/desktop.h"

#include "platform/platform.h"
#include "resources/texts.h"

#include <QEvent>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QUrl>

void Desktop::openInBrowser(QStringView url)
{
    openUrl(QUrl(url.toString()));
}

QString Desktop::chooseFileToOpen(QWidget *, const FileRequest &)
{
    return {};
}

QString Desktop::chooseFileToSave(QWidget *, const FileRequest &)
{
    return {};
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

// A message box has no minimize button. A window manager that minimizes it all the same
// (openbox minimizes the window it belongs to along with it) gets both shown again.
class StayShown : public QObject {
public:
    StayShown(QWidget *box, QWidget *owner)
        : QObject(box)
        , m_box(box)
        , m_owner(owner ? owner->window() : nullptr)
    {
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_box && event->type() == QEvent::WindowStateChange && m_box->isMinimized())
            QTimer::singleShot(0, this, &StayShown::restore);
        return QObject::eventFilter(watched, event);
    }

private:
    void restore()
    {
        if (m_owner && m_owner->isMinimized())
            m_owner->showNormal();
        m_box->showNormal();
        m_box->raise();
        m_box->activateWindow();
    }

    QWidget *m_box;
    QPointer<QWidget> m_owner;
};

} // namespace

bool SystemDesktop::showMessage(QWidget *parent, const MessageRequest &request)
{
    QMessageBox box(parent);
    new StayShown(&box, parent);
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

namespace {

QString chooseFile(QWidget *parent, const FileRequest &request, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(parent, request.title, request.suggestedPath, request.filter);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setDefaultSuffix(request.defaultSuffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

QString SystemDesktop::chooseFileToOpen(QWidget *parent, const FileRequest &request)
{
    return chooseFile(parent, request, QFileDialog::AcceptOpen);
}

QString SystemDesktop::chooseFileToSave(QWidget *parent, const FileRequest &request)
{
    return chooseFile(parent, request, QFileDialog::AcceptSave);
}
