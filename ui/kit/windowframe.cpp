// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/kit/windowframe.h"

#include "platform/platform.h"
#include "ui/kit/fonts.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace {

// The frame a window manager draws is known only once a window is on the screen; the last
// one seen stands in for a window not shown yet, and a guess for the first of them all.
QMargins &lastFrameMargins()
{
    static QMargins margins;
    return margins;
}

QMargins frameMarginsOf(const QWidget *window)
{
    if (const QWindow *handle = window->windowHandle(); handle && handle->isVisible()) {
        const QMargins margins = handle->frameMargins();
        if (!margins.isNull()) {
            lastFrameMargins() = margins;
            return margins;
        }
    }
    if (!lastFrameMargins().isNull())
        return lastFrameMargins();
    // A border of a few pixels and a title bar a line of text high with some room.
    const int border = 4;
    const int titleBar = std::max(18, window->fontMetrics().height() + 8);
    return { border, border + titleBar, border, border };
}

QRect availableArea(const QWidget *window)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// Where the focus goes inside a form larger than the screen, the form scrolls to show it.
class ScrolledForm : public QObject {
public:
    explicit ScrolledForm(QScrollArea *area)
        : QObject(area)
        , m_area(area)
    {
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
            if (now && m_area->widget() && m_area->widget()->isAncestorOf(now)) {
                // The whole control where it fits, else its start and as much as fits.
                const QSize room = m_area->viewport()->size() - QSize(2, 2);
                const QRect target(now->mapTo(m_area->widget(), QPoint()), now->size().boundedTo(room));
                m_area->ensureVisible(
                    target.center().x(), target.center().y(), target.width() / 2 + 1, target.height() / 2 + 1);
            }
        });
    }

private:
    QScrollArea *m_area;
};

// Moves the form's controls onto a page of a scroll area that fills the window, and makes the
// window as large as the area allows. Controls keep their places on the page, their tab
// order and the focus: they stay in the same window.
void scrollForm(QWidget *window, QSize room)
{
    const QSize form = window->size();
    auto *page = new QWidget(window);
    std::vector<QWidget *> controls;
    for (QObject *child : window->children()) {
        auto *control = qobject_cast<QWidget *>(child);
        if (control && control != page && !control->isWindow())
            controls.push_back(control);
    }
    for (QWidget *control : controls) {
        const bool hidden = control->isHidden();
        control->setParent(page);
        control->setVisible(!hidden);
    }
    page->resize(form);
    auto *area = new QScrollArea(window);
    area->setObjectName(QStringLiteral("qingshuScrollArea"));
    area->setFrameShape(QFrame::NoFrame);
    // The page's controls take the focus; the area only scrolls to them.
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidget(page);
    area->viewport()->setBackgroundRole(QPalette::Window);
    new ScrolledForm(area);

    const int bar = window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area);
    QSize shown = form.boundedTo(room);
    // A scroll bar takes room from the other direction, which may need one in turn.
    for (int pass = 0; pass < 2; ++pass) {
        if (shown.height() < form.height())
            shown.setWidth(std::min(form.width() + bar, room.width()));
        if (shown.width() < form.width())
            shown.setHeight(std::min(form.height() + bar, room.height()));
    }
    area->setGeometry(QRect(QPoint(), shown));
    window->resize(shown);
}

// A form larger than the room its screen leaves for it inside the frame scrolls.
void fitOnScreen(QWidget *window)
{
    const QRect area = availableArea(window);
    if (area.isEmpty())
        return;
    const QSize room = area.marginsRemoved(frameMarginsOf(window)).size();
    if (window->width() > room.width() || window->height() > room.height())
        scrollForm(window, room);
}

// A window the user may resize is made smaller where its screen leaves less room, down to its
// smallest size.
void fitResizableOnScreen(QWidget *window)
{
    const QRect area = availableArea(window);
    if (area.isEmpty())
        return;
    const QSize room = area.marginsRemoved(frameMarginsOf(window)).size();
    window->resize(window->size().boundedTo(room).expandedTo(window->minimumSize()));
}

// Opens the window centred when it is first shown, centres it again once the window manager
// has drawn a frame other than the one it was centred with, and keeps a fixed place.
class Placement : public QObject {
public:
    Placement(QWidget *window, const WindowSetup &setup)
        : QObject(window)
        , m_window(window)
        , m_centred(setup.centred)
        , m_fixedPlace(setup.fixedPlace)
        , m_resizable(setup.resizable)
    {
        window->installEventFilter(this);
        if (m_centred)
            place();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_window)
            return QObject::eventFilter(watched, event);
        switch (event->type()) {
        case QEvent::Show:
            // Qt may have made the native window anew since the last time.
            if (m_fixedPlace) {
                platform::forbidWindowMoves(m_window->windowHandle());
                platform::keepOutOfTaskbar(m_window->windowHandle());
            }
            if (m_centred && !m_shown)
                place();
            m_shown = true;
            break;
        case QEvent::Paint:
        case QEvent::Move:
            if (m_shown)
                frameKnown();
            if (event->type() == QEvent::Move && m_fixedPlace && m_placed && m_window->pos() != m_place)
                m_window->move(m_place);
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void place()
    {
        m_frame = frameMarginsOf(m_window);
        centreOnScreen(m_window);
        m_place = m_window->pos();
        m_placed = true;
    }

    // The first frame the window manager draws may differ from the one guessed.
    void frameKnown()
    {
        if (m_frameSeen)
            return;
        const QWindow *handle = m_window->windowHandle();
        if (!handle || handle->frameMargins().isNull())
            return;
        m_frameSeen = true;
        if (frameMarginsOf(m_window) == m_frame)
            return;
        // A window that may be resized is made to fit the room the real frame leaves.
        if (m_resizable)
            fitResizableOnScreen(m_window);
        if (m_centred)
            place();
    }

    QWidget *m_window;
    bool m_centred;
    bool m_fixedPlace;
    bool m_resizable;
    bool m_shown = false;
    bool m_placed = false;
    bool m_frameSeen = false;
    QMargins m_frame;
    QPoint m_place;
};

class StayShown : public QObject {
public:
    explicit StayShown(QWidget *window)
        : QObject(window)
        , m_window(window)
        , m_owner(window->parentWidget() ? window->parentWidget()->window() : nullptr)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::WindowStateChange && m_window->isMinimized())
            QTimer::singleShot(0, this, &StayShown::restore);
        return QObject::eventFilter(watched, event);
    }

private:
    void restore()
    {
        if (m_owner && m_owner->isMinimized())
            m_owner->showNormal();
        m_window->showNormal();
        m_window->raise();
        m_window->activateWindow();
    }

    QWidget *m_window;
    QPointer<QWidget> m_owner;
};

} // namespace

void setUpWindow(QWidget *window, const WindowSetup &setup)
{
    registerFontFallbacks();
    window->setWindowFlags(
        setup.type | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | setup.buttons);
    if (setup.resizable) {
        fitResizableOnScreen(window);
    } else {
        fitOnScreen(window);
        window->setFixedSize(window->size());
    }
    new Placement(window, setup);
    if (window->parentWidget())
        keepShownWithOwner(window);
}

void centreOnScreen(QWidget *window)
{
    const QRect area = availableArea(window);
    if (area.isEmpty())
        return;
    const QSize frame = QRect(QPoint(), window->size()).marginsAdded(frameMarginsOf(window)).size();
    const QPoint centred = area.center() - QRect(QPoint(), frame).center();
    // Fully on the area where it fits; where it does not, its title bar still is.
    const int x = std::max(area.left(), std::min(centred.x(), area.right() + 1 - frame.width()));
    const int y = std::max(area.top(), std::min(centred.y(), area.bottom() + 1 - frame.height()));
    // A top-level's place is that of its frame.
    window->move(x, y);
}

void bringToFront(QWidget *window)
{
    window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window->show();
    window->raise();
    window->activateWindow();
}

void keepShownWithOwner(QWidget *window)
{
    new StayShown(window);
}
