/*
 * Helpers for window set-up: one-time font substitutions, a fixed-size frame and selection from
 * the caret.
 */
#include "ui/windowsetup.h"

#include <QFont>
#include <QLineEdit>
#include <QWidget>

void registerFontFallbacks()
{
    // A function-local static is initialised once, so later calls add no substitutions.
    static const bool registered = [] {
        QFont::insertSubstitution(QStringLiteral("微软雅黑"), QStringLiteral("Noto Sans CJK SC"));
        QFont::insertSubstitution(QStringLiteral("宋体"), QStringLiteral("Noto Serif CJK SC"));
        return true;
    }();
    Q_UNUSED(registered);
}

void fixWindowFrame(QWidget *window, Qt::WindowFlags type, Qt::WindowFlags buttons)
{
    window->setWindowFlags(type | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                           | buttons);
    // The size is fixed at its current value, so the window must already have its final size.
    window->setFixedSize(window->size());
}

void selectToEnd(QLineEdit *box)
{
    // With "abcdef" and the caret at 3, this selects "def".
    box->setSelection(box->cursorPosition(), box->text().size());
}
