#include "ui/kit/windowsetup.h"

#include <QFont>
#include <QGuiApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QWidget>

#include <vector>

void registerFontFallbacks()
{
    static const bool registered = [] {
        QFont::insertSubstitution(QStringLiteral("微软雅黑"), QStringLiteral("Noto Sans CJK SC"));
        QFont::insertSubstitution(QStringLiteral("宋体"), QStringLiteral("Noto Serif CJK SC"));
        return true;
    }();
    Q_UNUSED(registered);
}

void fixWindowFrame(QWidget *window, Qt::WindowFlags type, Qt::WindowFlags buttons)
{
    window->setWindowFlags(type | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | buttons);
    window->setFixedSize(window->size());
}

void centreOnScreen(QWidget *window)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    window->move(screen->availableGeometry().center() - window->rect().center());
}

void bringToFront(QWidget *window)
{
    window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window->show();
    window->raise();
    window->activateWindow();
}

void tabToCheckedOptionOnly(std::initializer_list<QRadioButton *> group)
{
    const auto update = [options = std::vector<QRadioButton *>(group)] {
        for (QRadioButton *option : options)
            option->setFocusPolicy(option->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    };
    for (QRadioButton *option : group)
        QObject::connect(option, &QRadioButton::toggled, option, update);
    update();
}

void selectToEnd(QLineEdit *box)
{
    box->setSelection(box->cursorPosition(), box->text().size());
}
