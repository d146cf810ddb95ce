// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/converters/coveredboxes.h"

#include <QEvent>
#include <QLineEdit>

namespace {

// The watch is parented to the input, so it is deleted with the input. That is why
// skipWhileCovered keeps no pointer to it.
class CoverWatch : public QObject {
public:
    CoverWatch(QLineEdit *result, QLineEdit *input)
        : QObject(input)
        , m_result(result)
        , m_input(input)
    {
        input->installEventFilter(this);
        // The starting focus policy is set at once, before any show or hide.
        update();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // ShowToParent and HideToParent follow explicit show and hide calls on the input itself.
        // Minimising or hiding the whole window leaves the policy alone.
        if (watched == m_input && (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent))
            update();
        return QObject::eventFilter(watched, event);
    }

private:
    void update() { m_result->setFocusPolicy(m_input->isHidden() ? Qt::StrongFocus : Qt::NoFocus); }

    QLineEdit *m_result;
    QLineEdit *m_input;
};

} // namespace

namespace ConverterWindow {

void skipWhileCovered(QLineEdit *result, QLineEdit *input)
{
    new CoverWatch(result, input);
}

} // namespace ConverterWindow
