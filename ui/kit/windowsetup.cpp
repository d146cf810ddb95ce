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
        // Noto CJK first, then the WenQuanYi faces, by their English and their Chinese
        // names (fontconfig may know a face by either): a system with any one of the three
        // font packages shows Chinese.
        const QStringList wenQuanYi { QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("文泉驿微米黑"),
            QStringLiteral("WenQuanYi Zen Hei"), QStringLiteral("文泉驿正黑") };
        QFont::insertSubstitutions(
            QStringLiteral("微软雅黑"), QStringList { QStringLiteral("Noto Sans CJK SC") } + wenQuanYi);
        QFont::insertSubstitutions(
            QStringLiteral("宋体"), QStringList { QStringLiteral("Noto Serif CJK SC") } + wenQuanYi);
        QFont::insertSubstitutions(QStringLiteral("Noto Sans CJK SC"), wenQuanYi);
        QFont::insertSubstitutions(QStringLiteral("Noto Serif CJK SC"), wenQuanYi);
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
