// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/kit/sitelink.h"

#include "ui/kit/desktop.h"
#include "ui/kit/focusmarks.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QString>

#include <algorithm>

namespace {

// The room between a link's text and its focus dots.
constexpr int FocusRoom = 2;

class SiteLinkFilter : public QObject {
public:
    SiteLinkFilter(QLabel *label, Desktop &desktop, QStringView url)
        : QObject(label)
        , m_label(label)
        , m_desktop(desktop)
        , m_url(url.toString())
    {
        label->installEventFilter(this);
        // Reached with Tab, not taken by a click; Enter or Space opens it as a click does.
        label->setFocusPolicy(Qt::TabFocus);
        // Room for the focus dots before the text, and below it where the label is lower
        // than a line.
        label->setContentsMargins(FocusRoom, 0, FocusRoom, 0);
        // Wide enough for its text and the dots after it, whatever face the system draws it
        // in, so that all of the text answers a click.
        const int lineHeight = label->fontMetrics().height() + FocusRoom;
        const int lineWidth = label->sizeHint().width() + FocusRoom;
        label->resize(std::max(label->width(), lineWidth), std::max(label->height(), lineHeight));
    }

    void open() { m_desktop.openInBrowser(m_url); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_label)
            return QObject::eventFilter(watched, event);
        switch (event->type()) {
        case QEvent::MouseButtonRelease: {
            const auto &mouse = static_cast<const QMouseEvent &>(*event);
            if (mouse.button() == Qt::LeftButton && m_label->rect().contains(mouse.position().toPoint()))
                open();
            break;
        }
        case QEvent::KeyPress: {
            const int key = static_cast<const QKeyEvent &>(*event).key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
                open();
                return true;
            }
            break;
        }
        case QEvent::Paint:
            if (m_label->hasFocus()) {
                // The label paints itself first; the dots go round its text, inside it.
                static_cast<QObject *>(m_label)->event(event);
                QPainter painter(m_label);
                drawFocusDots(&painter, focusRect(), m_label->palette());
                return true;
            }
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // The focused link shows dots around its text, as the classic toolkit's links do: clear of
    // the text, and inside the label so that no neighbour covers them.
    QRect focusRect() const
    {
        const QRect contents = m_label->contentsRect();
        return focusRectAroundText(m_label->fontMetrics(), contents, Qt::AlignLeft | Qt::AlignTop, m_label->text(),
            m_label->rect().adjusted(0, 0, -FocusRoom, 0));
    }

    QLabel *m_label;
    Desktop &m_desktop;
    QString m_url;
};

SiteLinkFilter *siteLinkOf(QObject *label)
{
    for (QObject *child : label->children()) {
        if (auto *link = dynamic_cast<SiteLinkFilter *>(child))
            return link;
    }
    return nullptr;
}

// A screen reader announces the line as a link, by its text, and can follow it.
class SiteLinkAccessible : public QAccessibleWidget {
public:
    explicit SiteLinkAccessible(QLabel *label)
        : QAccessibleWidget(label, QAccessible::Link)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        const auto *label = static_cast<const QLabel *>(widget());
        switch (t) {
        case QAccessible::Name:
            return label->text();
        case QAccessible::Description:
            return label->toolTip();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QStringList actionNames() const override { return QStringList(pressAction()) + QAccessibleWidget::actionNames(); }

    void doAction(const QString &actionName) override
    {
        if (actionName == pressAction()) {
            if (SiteLinkFilter *link = siteLinkOf(widget()))
                link->open();
            return;
        }
        QAccessibleWidget::doAction(actionName);
    }
};

} // namespace

void makeSiteLink(QLabel *label, Desktop &desktop, QStringView url)
{
    new SiteLinkFilter(label, desktop, url);
    // An interface made before, as a plain label's, gives way to the link's.
    if (QAccessibleInterface *made = QAccessible::queryAccessibleInterface(label))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

QAccessibleInterface *siteLinkAccessible(QObject *object)
{
    auto *label = qobject_cast<QLabel *>(object);
    return label && siteLinkOf(label) ? new SiteLinkAccessible(label) : nullptr;
}
