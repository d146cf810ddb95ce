#include "startup/module1.h"

#include "ui/form1.h"

#include <QGuiApplication>
#include <QScreen>

namespace Module1 {

namespace {

void centreOnScreen(QWidget *window)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    window->move(available.center() - window->rect().center());
}

} // namespace

Form1 *start(Desktop &desktop)
{
    auto *form1 = new Form1(desktop);
    centreOnScreen(form1);
    form1->show();
    return form1;
}

} // namespace Module1
