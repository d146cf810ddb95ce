// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/kit/boundedtext.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QScopedValueRollback>

#include <algorithm>
#include <new>
#include <optional>

namespace {

qsizetype readLimit = -1;

// At most 4 bytes make a character in UTF-8, and 3 any one of UTF-16's units (a character
// of 4 bytes takes two units).
constexpr qsizetype MaxBytesPerUnit = 3;
constexpr qsizetype LongestCharacterBytes = 4;

// Pastes and drops into one box, read only as far as the box holds.
class PasteLimit : public QObject {
public:
    PasteLimit(QLineEdit *box, std::function<void()> outOfMemory)
        : QObject(box)
        , m_box(box)
        , m_outOfMemory(std::move(outOfMemory))
    {
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_box || m_box->isReadOnly())
            return QObject::eventFilter(watched, event);
        switch (event->type()) {
        case QEvent::KeyPress:
            if (!static_cast<QKeyEvent *>(event)->matches(QKeySequence::Paste))
                break;
            paste(QClipboard::Clipboard);
            return true;
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent *>(event)->button() != Qt::MiddleButton
                || !QGuiApplication::clipboard()->supportsSelection())
                break;
            m_box->deselect();
            paste(QClipboard::Selection);
            return true;
        case QEvent::Drop:
            return drop(static_cast<QDropEvent *>(event));
        case QEvent::ContextMenu:
            return openMenu(event);
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    qsizetype wanted() const { return qsizetype(m_box->maxLength()) + 1; }

    // The start of the data, or nothing when memory ran out (the user is told).
    std::optional<QString> read(const QMimeData &data)
    {
        try {
            return BoundedText::readPrefix(data, wanted());
        } catch (const std::bad_alloc &) {
            if (m_outOfMemory)
                m_outOfMemory();
            return std::nullopt;
        }
    }

    void paste(QClipboard::Mode mode)
    {
        const QMimeData *data = QGuiApplication::clipboard()->mimeData(mode);
        if (!data)
            return;
        if (const std::optional<QString> text = read(*data); text && (!text->isEmpty() || m_box->hasSelectedText()))
            m_box->insert(*text);
    }

    // A drop from another control or program; moving text within the box stays Qt's.
    bool drop(QDropEvent *event)
    {
        if (event->source() == m_box || !event->mimeData() || !event->mimeData()->hasText())
            return false;
        const std::optional<QString> text = read(*event->mimeData());
        if (text) {
            m_box->setCursorPosition(m_box->cursorPositionAt(event->position().toPoint()));
            m_box->insert(*text);
            m_box->setFocus(Qt::OtherFocusReason);
        }
        event->acceptProposedAction();
        return true;
    }

    // Qt's editing menu asks for the whole clipboard text to see whether 粘贴 has anything to
    // paste, and its 粘贴 pastes all of it: the menu is made under a read limit, and its 粘贴
    // is given the bounded paste.
    bool openMenu(QEvent *event)
    {
        if (m_inMenu)
            return false;
        const QList<QMenu *> before = m_box->findChildren<QMenu *>(Qt::FindDirectChildrenOnly);
        {
            const QScopedValueRollback<bool> inMenu(m_inMenu, true);
            const PrefixMimeData::ReadLimit limit(wanted());
            QCoreApplication::sendEvent(m_box, event);
        }
        for (QMenu *menu : m_box->findChildren<QMenu *>(Qt::FindDirectChildrenOnly)) {
            if (!before.contains(menu))
                boundPasteOf(menu);
        }
        return true;
    }

    void boundPasteOf(QMenu *menu)
    {
        for (QAction *action : menu->actions()) {
            // Qt connects its menu by the slot's name.
            const bool wasPaste = QObject::disconnect(action, SIGNAL(triggered()), m_box, SLOT(paste()))
                || QObject::disconnect(action, &QAction::triggered, m_box, &QLineEdit::paste);
            if (wasPaste)
                connect(action, &QAction::triggered, this, [this] { paste(QClipboard::Clipboard); });
        }
    }

    QLineEdit *m_box;
    std::function<void()> m_outOfMemory;
    bool m_inMenu = false;
};

} // namespace

namespace BoundedText {

void bound(QLineEdit *box, int length, std::function<void()> tooLong, std::function<void()> outOfMemory)
{
    // One character more than the bound lets a text that was cut be told from one that fits.
    box->setMaxLength(length + 1);
    limitPastes(box, std::move(outOfMemory));
    QObject::connect(
        box, &QLineEdit::textChanged, box, [box, length, tooLong = std::move(tooLong)](const QString &text) {
            if (text.size() <= length)
                return;
            box->setText(cut(text, length).toString());
            tooLong();
        });
}

void limitPastes(QLineEdit *box, std::function<void()> outOfMemory)
{
    new PasteLimit(box, std::move(outOfMemory));
}

QStringView cut(QStringView text, qsizetype maxCharacters)
{
    if (text.size() <= maxCharacters)
        return text;
    const bool partsPair
        = maxCharacters > 0 && text.at(maxCharacters - 1).isHighSurrogate() && text.at(maxCharacters).isLowSurrogate();
    return text.left(partsPair ? maxCharacters - 1 : maxCharacters);
}

QString readPrefix(const QMimeData &data, qsizetype maxCharacters)
{
    if (const auto *own = qobject_cast<const PrefixMimeData *>(&data))
        return own->textPrefix(maxCharacters);
    for (const QString &format : { QStringLiteral("text/plain;charset=utf-8"), QStringLiteral("text/plain") }) {
        if (!data.hasFormat(format))
            continue;
        // UTF-8 bytes, as the display server hands them over: decoded only as far as needed.
        const QByteArray bytes = data.data(format);
        const qsizetype needed = maxCharacters * MaxBytesPerUnit + LongestCharacterBytes;
        const QString start = QString::fromUtf8(bytes.constData(), std::min(bytes.size(), needed));
        return cut(start, maxCharacters).toString();
    }
    return cut(data.text(), maxCharacters).toString();
}

} // namespace BoundedText

PrefixMimeData::ReadLimit::ReadLimit(qsizetype maxCharacters)
    : m_previous(std::exchange(readLimit, maxCharacters))
{
}

PrefixMimeData::ReadLimit::~ReadLimit()
{
    readLimit = m_previous;
}

qsizetype PrefixMimeData::currentReadLimit()
{
    return readLimit;
}
