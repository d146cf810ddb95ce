// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/kit/focushelpers.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>

#include <vector>

namespace {

// Parented to the first option given, so it lives as long as that option. It watches key presses
// on every option and keeps the Tab stop on whichever one is checked.
class OptionGroup : public QObject {
public:
    explicit OptionGroup(std::initializer_list<QRadioButton *> options)
        : QObject(options.size() ? *options.begin() : nullptr)
        , m_options(options)
    {
        for (QRadioButton *option : m_options) {
            option->installEventFilter(this);
            QObject::connect(option, &QRadioButton::toggled, this, &OptionGroup::updateTabStop);
        }
        // Sets the Tab stops once at the start, because toggled only fires on later changes.
        updateTabStop();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto &key = static_cast<const QKeyEvent &>(*event);
        // Any modifier except the keypad flag lets the key pass, so Shift or Ctrl with an arrow
        // keeps its usual meaning.
        if (key.modifiers() & ~Qt::KeypadModifier)
            return QObject::eventFilter(watched, event);
        switch (key.key()) {
        case Qt::Key_Left:
        case Qt::Key_Up:
            return move(watched, -1);
        case Qt::Key_Right:
        case Qt::Key_Down:
            return move(watched, 1);
        default:
            return QObject::eventFilter(watched, event);
        }
    }

private:
    void updateTabStop()
    {
        // Only a checked option takes Tab focus; the others take only clicks. With none checked,
        // the group has no Tab stop at all.
        for (QRadioButton *option : m_options)
            option->setFocusPolicy(option->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    }

    // The next usable option in direction step from the one that has the key, round the group.
    bool move(QObject *from, int step)
    {
        const int count = int(m_options.size());
        int index = 0;
        while (index < count && m_options[std::size_t(index)] != from)
            ++index;
        if (index == count)
            return false;
        for (int tried = 1; tried < count; ++tried) {
            // The added count keeps the index from going negative, since % can give a negative
            // result. For example, with count 3, index 0 and step -1: ((0 - 1) % 3 + 3) % 3 = 2,
            // which wraps to the last option.
            QRadioButton *next = m_options[std::size_t(((index + step * tried) % count + count) % count)];
            // Disabled or hidden options are passed over. If every other option is passed over,
            // the key is still consumed and the focus stays where it is.
            if (!next->isEnabled() || next->isHidden())
                continue;
            next->setFocus(step < 0 ? Qt::BacktabFocusReason : Qt::TabFocusReason);
            // Uses click() rather than setChecked(), so clicked fires as it does for the mouse.
            if (!next->isChecked())
                next->click();
            return true;
        }
        return true;
    }

    std::vector<QRadioButton *> m_options;
};

} // namespace

void makeOptionGroup(std::initializer_list<QRadioButton *> group)
{
    // No pointer is kept, since the first option owns the group.
    new OptionGroup(group);
}

void selectToEnd(QLineEdit *box)
{
    // The selection starts at the caret and is given the whole text's length, which reaches at
    // least to the end.
    box->setSelection(box->cursorPosition(), box->text().size());
}
