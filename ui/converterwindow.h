#pragma once

// What the two converter windows share: each input box lies in front of a read-only result
// box, the chosen row's inputs are enabled on the window-background colour and the others
// greyed on the button-face colour, and each window selects its first row whenever it
// becomes the active window.

#include <QEvent>

class QLineEdit;

namespace ConverterWindow {

// Enables the box on the system's window-background colour, or disables it on the
// button-face colour.
void setInputEnabled(QLineEdit *box, bool enabled);

// Tells the window's own activations apart from those that only end one of its message
// boxes: a message box takes the activation while it is open and hands it back when it
// closes, and that return is no new visit to the window.
class ActivationTracker {
public:
    template <typename ShowMessage>
    void showMessage(ShowMessage show)
    {
        m_inMessage = true;
        show();
        m_inMessage = false;
    }

    // Call with every event of the window; true for an activation that is a new visit.
    bool isNewVisit(const QEvent *event)
    {
        if (event->type() == QEvent::WindowDeactivate)
            m_lostToMessage = m_inMessage;
        if (event->type() != QEvent::WindowActivate)
            return false;
        const bool returning = m_lostToMessage;
        m_lostToMessage = false;
        return !returning;
    }

private:
    bool m_inMessage = false;
    bool m_lostToMessage = false;
};

} // namespace ConverterWindow
