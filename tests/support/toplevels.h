#pragma once

#include <QApplication>
#include <QList>
#include <QWidget>

// The open top-level windows of one class.
template <typename Window>
QList<Window *> openWindows()
{
    QList<Window *> found;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *typed = qobject_cast<Window *>(window))
            found.append(typed);
    }
    return found;
}
