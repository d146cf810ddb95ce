// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/kit/messageicons.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// An icon engine that paints one kind of message icon as shapes in a 32-unit square. Each pixmap
// is drawn afresh at the size asked rather than scaled from a bitmap.
class MessageIconEngine : public QIconEngine {
public:
    explicit MessageIconEngine(MessageIconKind kind)
        : m_kind(kind)
    {
    }

    // save and restore leave the caller's painter as it was around the drawing.
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode, QIcon::State) override
    {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(rect.topLeft());
        // The 32-unit square is stretched onto rect, separately in width and height. A 48 by 48
        // rect scales by 1.5, so the circle from 2 to 30 spans 3 to 45.
        painter->scale(rect.width() / 32.0, rect.height() / 32.0);
        if (m_kind == MessageIconKind::Warning)
            paintWarning(painter);
        else
            paintCircle(painter);
        painter->restore();
    }

    // At a scale of 1, a size in pixels is also a size in device pixels.
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    // size is in device pixels already.
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        // The pixmap starts transparent so that only the shapes show. The painter ends with its
        // block, before the pixmap is handed out.
        QPixmap image(size);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            paint(&painter, QRect(QPoint(), image.size()), mode, state);
        }
        // With the ratio set, a 64-pixel pixmap at scale 2 is laid out as 32 logical pixels.
        image.setDevicePixelRatio(scale);
        return image;
    }

    // Any size can be drawn, so the size asked is the size given.
    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override { return size; }
    // The kind is the engine's whole state, so a copy needs nothing else.
    QIconEngine *clone() const override { return new MessageIconEngine(m_kind); }
    QString key() const override { return QStringLiteral("qingshu-message"); }

private:
    // A yellow triangle with a black edge and a black exclamation mark, in a 32-unit square.
    static void paintWarning(QPainter *painter)
    {
        QPainterPath triangle;
        triangle.moveTo(16, 2);
        triangle.lineTo(30.5, 29);
        triangle.lineTo(1.5, 29);
        triangle.closeSubpath();
        painter->setPen(QPen(Qt::black, 1.2));
        painter->setBrush(QColor(255, 221, 0));
        painter->drawPath(triangle);
        painter->setPen(Qt::NoPen);
        painter->setBrush(Qt::black);
        painter->drawRoundedRect(QRectF(14.4, 10, 3.2, 11), 1.2, 1.2);
        painter->drawEllipse(QRectF(14.3, 22.6, 3.4, 3.4));
    }

    // A circle with a white sign: i (information), ? (question) or x (error).
    void paintCircle(QPainter *painter) const
    {
        // Critical gets red, while Information and Question get blue; the outline is the fill
        // darkened.
        const QColor fill = m_kind == MessageIconKind::Critical ? QColor(204, 0, 0) : QColor(0, 84, 183);
        painter->setPen(QPen(fill.darker(140), 1.2));
        painter->setBrush(fill);
        painter->drawEllipse(QRectF(2, 2, 28, 28));
        painter->setPen(Qt::NoPen);
        painter->setBrush(Qt::white);
        switch (m_kind) {
        case MessageIconKind::Information:
            painter->drawEllipse(QRectF(14.2, 7.5, 3.6, 3.6));
            painter->drawRoundedRect(QRectF(14.4, 13, 3.2, 12), 1, 1);
            break;
        case MessageIconKind::Critical: {
            // The x is two strokes of a thick pen with round caps, not filled shapes.
            painter->setPen(QPen(Qt::white, 3.2, Qt::SolidLine, Qt::RoundCap));
            painter->drawLine(QPointF(11, 11), QPointF(21, 21));
            painter->drawLine(QPointF(21, 11), QPointF(11, 21));
            break;
        }
        case MessageIconKind::Question: {
            // The question mark's hook is two cubic curves drawn with a round-capped pen and no
            // fill, with a filled dot below.
            QPainterPath hook;
            hook.moveTo(11.5, 12.5);
            hook.cubicTo(11.5, 6.5, 20.5, 6.5, 20.5, 12);
            hook.cubicTo(20.5, 15.5, 16, 15.5, 16, 19.5);
            painter->setPen(QPen(Qt::white, 3.2, Qt::SolidLine, Qt::RoundCap));
            painter->setBrush(Qt::NoBrush);
            painter->drawPath(hook);
            painter->setPen(Qt::NoPen);
            painter->setBrush(Qt::white);
            painter->drawEllipse(QRectF(14.2, 22.4, 3.6, 3.6));
            break;
        }
        // Warning is drawn by paintWarning and never reaches here; the case only completes the
        // switch.
        case MessageIconKind::Warning:
            break;
        }
    }

    MessageIconKind m_kind;
};

} // namespace

QIcon classicMessageIcon(MessageIconKind kind)
{
    // The QIcon takes ownership of the engine.
    return QIcon(new MessageIconEngine(kind));
}
