// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/subnetlist/subnetlistmimedata.h"

#include "arith/subnetlistoffsets.h"
#include "platform/platform.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <algorithm>
#include <new>

namespace {

const QString PlainText = QStringLiteral("text/plain");

// The characters from one place to another as a QString (Char char16_t) or as UTF-8 bytes
// in a QByteArray (Char char): the lines are ASCII, so their characters and their UTF-8
// bytes are as many.
template <typename Text, typename Char>
Text formatText(const arith::SubnetList &list, arith::TextPosition from, arith::TextPosition to)
{
    Text text(qsizetype(list.textSize(from, to)), Qt::Uninitialized);
    // Tens of megabytes of fresh memory for a long list, written once from start to end.
    platform::adviseHugePages(text.constData(), text.size() * qsizetype(sizeof(*text.constData())));
    list.writeText(from, to, reinterpret_cast<Char *>(text.data()));
    return text;
}

} // namespace

QString subnetListText(const arith::SubnetList &list, arith::TextPosition from, arith::TextPosition to)
{
    return formatText<QString, char16_t>(list, from, to);
}

QString subnetListText(const arith::SubnetList &list, std::int64_t start, std::int64_t end)
{
    const std::int64_t size = arith::lineStartOffset(list, list.count());
    start = std::clamp<std::int64_t>(start, 0, size);
    end = std::clamp<std::int64_t>(end, 0, size);
    if (start >= end)
        return {};
    const arith::TextOffsetPlace from = arith::textPlace(list, start);
    const arith::TextOffsetPlace to = arith::textPlace(list, end);
    // A place after a CR is taken as the line's end, before the CR.
    QString text = subnetListText(list, from.position, to.position);
    if (from.betweenLineEndCharacters)
        text.remove(0, 1);
    if (to.betweenLineEndCharacters)
        text += u'\r';
    return text;
}

SubnetListMimeData::SubnetListMimeData(arith::SubnetList list)
    : m_to(list.textEnd())
{
    m_list = std::move(list);
}

SubnetListMimeData::SubnetListMimeData(arith::SubnetList list, arith::TextPosition from, arith::TextPosition to)
    : m_list(std::move(list))
    , m_from(from)
    , m_to(to)
{
}

bool SubnetListMimeData::hasFormat(const QString &mimeType) const
{
    return mimeType == PlainText;
}

QStringList SubnetListMimeData::formats() const
{
    return { PlainText };
}

QString SubnetListMimeData::textPrefix(qsizetype maxCharacters) const
{
    const std::int64_t start = arith::textOffset(m_list, m_from);
    const std::int64_t end = std::min<std::int64_t>(arith::textOffset(m_list, m_to), start + maxCharacters);
    return subnetListText(m_list, start, end);
}

QVariant SubnetListMimeData::retrieveData(const QString &mimeType, QMetaType type) const
{
    if (mimeType != PlainText)
        return {};
    const bool bytes = type.id() == QMetaType::QByteArray;
    if (const qsizetype limit = currentReadLimit(); limit >= 0)
        return bytes ? QVariant(textPrefix(limit).toUtf8()) : QVariant(textPrefix(limit));
    try {
        if (bytes)
            return formatText<QByteArray, char>(m_list, m_from, m_to);
        return subnetListText(m_list, m_from, m_to);
    } catch (const std::bad_alloc &) {
        return {};
    }
}
