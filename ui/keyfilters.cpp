/*
 * Turns a key press into one character code, or into none, and tests such codes against the
 * allowed sets of characters.
 */
#include "ui/keyfilters.h"

#include <QKeyEvent>

namespace KeyFilters {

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
        // Tab and Backtab give no code, so focus movement is never treated as typing.
        return std::nullopt;
    default:
        break;
    }
    const bool control = event.modifiers().testFlag(Qt::ControlModifier)
        && !event.modifiers().testFlag(Qt::AltModifier);
    // Control without Alt gives the control code, for example Ctrl+C gives 'C' - 'A' + 1 = 3.
    if (control && event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z)
        return event.key() - Qt::Key_A + 1;
    const QString text = event.text();
    // A key with no text, such as a lone modifier, gives no code.
    if (text.isEmpty() || text.front().isNull())
        return std::nullopt;
    return text.front().unicode();
}

bool decimalDigits(int code)
{
    // Code 8 is Backspace, so editing stays allowed among the digits.
    return code == 8 || (code >= '0' && code <= '9');
}

bool binaryDigits(int code)
{
    return code == '0' || code == '1' || code == '`' || code == 'a';
}

} // namespace KeyFilters
