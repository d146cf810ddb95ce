// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/kit/windowsetup.h"

#include "platform/platform.h"
#include "ui/kit/keyboardmenu.h"

#include <QFont>
#include <QGuiApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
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
    installShiftF10ContextMenus();
}

namespace {

// Repeats the requests whenever the window is about to be shown: Qt may have made its
// native window anew since.
class PlaceKeeper : public QObject {
public:
    explicit PlaceKeeper(QWidget *window)
        : QObject(window)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            QWindow *window = static_cast<QWidget *>(watched)->windowHandle();
            platform::forbidWindowMoves(window);
            platform::keepOutOfTaskbar(window);
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void keepPlaceWithoutTaskbarButton(QWidget *window)
{
    new PlaceKeeper(window);
}

void centreOnScreen(QWidget *window)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // A top-level's place is that of its frame; before the window is first shown the frame
    // is as large as the window.
    const QSize frame = window->frameGeometry().size();
    const QPoint centred = area.center() - QRect(QPoint(), frame).center();
    // Fully on the area where it fits; where it does not, its title bar still is.
    const int x = std::max(area.left(), std::min(centred.x(), area.right() + 1 - frame.width()));
    const int y = std::max(area.top(), std::min(centred.y(), area.bottom() + 1 - frame.height()));
    window->move(x, y);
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
