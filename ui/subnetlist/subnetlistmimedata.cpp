// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/subnetlist/subnetlistmimedata.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <cstdint>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

namespace {

const QString PlainText = QStringLiteral("text/plain");

// The text of a long list is tens of megabytes of fresh memory, and each page of it costs
// a fault when first written: on a virtual machine that is most of the time a paste takes.
// Huge pages, where the system lends them, take those faults 2 MiB at a time. It is only
// advice, so a refusal changes nothing.
void adviseHugePages(const void *data, qsizetype size)
{
#if defined(Q_OS_LINUX) && defined(MADV_HUGEPAGE)
    constexpr std::uintptr_t HugePage = 2 * 1024 * 1024;
    const std::uintptr_t begin = (std::uintptr_t(data) + HugePage - 1) & ~(HugePage - 1);
    const std::uintptr_t end = (std::uintptr_t(data) + std::uintptr_t(size)) & ~(HugePage - 1);
    if (end > begin)
        ::madvise(reinterpret_cast<void *>(begin), end - begin, MADV_HUGEPAGE);
#else
    Q_UNUSED(data);
    Q_UNUSED(size);
#endif
}

// The characters from one place to another as a QString (Char char16_t) or as UTF-8 bytes
// in a QByteArray (Char char): the lines are ASCII, so their characters and their UTF-8
// bytes are as many.
template <typename Text, typename Char>
Text formatText(const arith::SubnetList &list, arith::TextPosition from, arith::TextPosition to)
{
    Text text(qsizetype(list.textSize(from, to)), Qt::Uninitialized);
    adviseHugePages(text.constData(), text.size() * qsizetype(sizeof(*text.constData())));
    list.writeText(from, to, reinterpret_cast<Char *>(text.data()));
    return text;
}

} // namespace

QString subnetListText(const arith::SubnetList &list, arith::TextPosition from, arith::TextPosition to)
{
    return formatText<QString, char16_t>(list, from, to);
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

QVariant SubnetListMimeData::retrieveData(const QString &mimeType, QMetaType type) const
{
    if (mimeType != PlainText)
        return {};
    if (type.id() == QMetaType::QByteArray)
        return formatText<QByteArray, char>(m_list, m_from, m_to);
    return subnetListText(m_list, m_from, m_to);
}
