// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/kit/keyfilters.h"

#include <QInputMethodQueryEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace KeyFilters {

namespace {

// Tells the input method that the box takes no composed text, and drops any that comes.
class InputMethodBlocker : public QObject {
public:
    using QObject::QObject;

protected:
    // Dropping InputMethod events throws away any composed text, and answering ImEnabled with
    // false tells the input method not to compose in this box.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::InputMethod)
            return true;
        if (event->type() == QEvent::InputMethodQuery) {
            auto *query = static_cast<QInputMethodQueryEvent *>(event);
            // Only a query that asks about ImEnabled is answered here; every other query goes on
            // to the box.
            if (query->queries().testFlag(Qt::ImEnabled)) {
                query->setValue(Qt::ImEnabled, false);
                query->accept();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

// Gives the classic character code of a key press: 8, 13 and 27 for Backspace, Enter and Escape, 1
// to 26 for Ctrl with a letter, and otherwise the first UTF-16 unit of the text. It gives nothing
// when the key types nothing.
std::optional<int> typedCharacterCode(const QKeyEvent &event)
{
    constexpr int Backspace = 8;
    constexpr int CarriageReturn = 13;
    constexpr int EscapeCode = 27;

    switch (event.key()) {
    case Qt::Key_Backspace:
        return Backspace;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return CarriageReturn;
    case Qt::Key_Escape:
        return EscapeCode;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete: // some platforms give it the text DEL (127), but it types nothing
        return std::nullopt;
    default:
        break;
    }
    // Ctrl together with Alt does not count as a control key, so that key falls through to its
    // text.
    const bool control
        = event.modifiers().testFlag(Qt::ControlModifier) && !event.modifiers().testFlag(Qt::AltModifier);
    // For example, Ctrl+C gives Key_C - Key_A + 1 = 3.
    if (control && event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z)
        return event.key() - Qt::Key_A + 1;
    const QString text = event.text();
    // A key with no text, such as a modifier pressed alone, types nothing.
    if (text.isEmpty() || text.front().isNull())
        return std::nullopt;
    return text.front().unicode();
}

void filterTypedCharacters(QLineEdit *box, QObject *filter)
{
    box->installEventFilter(filter);
    // Both the attribute and the blocker are set, so the input method is refused however it asks.
    box->setAttribute(Qt::WA_InputMethodEnabled, false);
    box->installEventFilter(new InputMethodBlocker(box));
}

bool decimalDigits(int code)
{
    // Backspace (8) is allowed beside the digits so typed text can still be deleted.
    return code == 8 || (code >= '0' && code <= '9');
}

bool binaryDigits(int code)
{
    return code == '0' || code == '1' || code == '`' || code == 'a';
}

} // namespace KeyFilters
