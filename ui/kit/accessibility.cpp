// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/kit/accessibility.h"

#include "ui/kit/sitelink.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

namespace {

// These property names mark widgets for the factory below; presentAsDialog and presentAsAlert set
// them.
const char DialogProperty[] = "qingshuDialog";
const char AlertProperty[] = "qingshuAlert";

// A label whose appearing is an alert; it is named by its text, as a label is.
class AlertAccessible : public QAccessibleWidget {
public:
    explicit AlertAccessible(QLabel *label)
        : QAccessibleWidget(label, QAccessible::AlertMessage)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        // The accessible name is the label's current text, so the alert reads its message.
        if (t == QAccessible::Name)
            return static_cast<const QLabel *>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

// The first class of Qt's own that the object's class derives from.
const char *qtClassOf(const QObject *object)
{
    const QMetaObject *meta = object->metaObject();
    // Walks up the superclasses until a name starts with 'Q'; a form class derived from QWidget
    // yields "QWidget", and no such ancestor yields "".
    while (meta && meta->className()[0] != 'Q')
        meta = meta->superClass();
    return meta ? meta->className() : "";
}

// The program's windows are plain widgets, which Qt would present as a filler.
QAccessibleInterface *windowAccessible(QWidget *widget)
{
    const Qt::WindowType type = widget->windowType();
    if (type != Qt::Window && type != Qt::Dialog && type != Qt::Tool)
        return nullptr;
    // Only windows whose nearest Qt class is QWidget get this interface; any other window keeps
    // Qt's own.
    if (qstrcmp(qtClassOf(widget), "QWidget") != 0)
        return nullptr;
    // Dialog and Tool windows always read as dialogs; a plain Window reads as one only once
    // presentAsDialog has marked it.
    const bool dialog = type != Qt::Window || widget->property(DialogProperty).toBool();
    return new QAccessibleWidget(widget, dialog ? QAccessible::Dialog : QAccessible::Window);
}

QAccessibleInterface *programAccessible(const QString &className, QObject *object)
{
    // Asked once per object, for its own class.
    if (!object || !object->isWidgetType() || className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (widget->isWindow())
        return windowAccessible(widget);
    // Only horizontal and vertical lines become separators; other frames return nullptr and keep
    // Qt's default.
    if (className == QLatin1String("QFrame")) {
        const QFrame::Shape shape = static_cast<QFrame *>(widget)->frameShape();
        if (shape == QFrame::HLine || shape == QFrame::VLine)
            return new QAccessibleWidget(widget, QAccessible::Separator);
        return nullptr;
    }
    if (className == QLatin1String("QLabel")) {
        if (widget->property(AlertProperty).toBool())
            return new AlertAccessible(static_cast<QLabel *>(widget));
        // An unmarked label gets whatever siteLinkAccessible makes of it.
        return siteLinkAccessible(object);
    }
    return nullptr;
}

} // namespace

void installProgramAccessibility()
{
    // The comma expression installs the factory once, when the static is first initialised.
    static const bool installed = (QAccessible::installFactory(programAccessible), true);
    Q_UNUSED(installed);
}

void presentAsDialog(QWidget *window)
{
    window->setProperty(DialogProperty, true);
}

void presentAsAlert(QLabel *label)
{
    label->setProperty(AlertProperty, true);
    // An interface made before, as a plain label's, gives way to the alert's.
    if (QAccessibleInterface *made = QAccessible::queryAccessibleInterface(label))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void setValueText(QLineEdit *box, const QString &text)
{
    QPalette face = box->palette();
    // The base takes the window colour, so the box looks like text on the window's face.
    face.setColor(QPalette::Base, face.color(QPalette::Window));
    box->setPalette(face);
    box->setText(text);
    // Cursor at 0 keeps the start of a long value in view.
    box->setCursorPosition(0);
    // An empty value takes no focus, so Tab skips it.
    box->setFocusPolicy(text.isEmpty() ? Qt::NoFocus : Qt::StrongFocus);
}

void showHint(QLabel *hint, QWidget *box, bool shown)
{
    // Computed before setVisible: only a change from hidden to shown is announced, and repeated
    // calls with shown true stay silent.
    const bool appears = shown && hint->isHidden();
    hint->setVisible(shown);
    // Hiding the hint clears the description, so a stale hint is never read.
    box->setAccessibleDescription(shown ? hint->text() : QString());
    if (appears) {
        QAccessibleEvent alert(hint, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    }
}
