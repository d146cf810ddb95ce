#include "ui/subnetlistmimedata.h"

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

} // namespace

SubnetListMimeData::SubnetListMimeData(arith::SubnetList list)
    : m_list(std::move(list))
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
    // The lines are ASCII, so their characters and their UTF-8 bytes are as many.
    const std::int32_t count = m_list.count();
    const qsizetype size = qsizetype(m_list.textSize(0, count));
    if (type.id() == QMetaType::QByteArray) {
        QByteArray bytes(size, Qt::Uninitialized);
        adviseHugePages(bytes.constData(), bytes.size());
        m_list.writeText(0, count, bytes.data());
        return bytes;
    }
    QString text(size, Qt::Uninitialized);
    adviseHugePages(text.constData(), text.size() * qsizetype(sizeof(QChar)));
    m_list.writeText(0, count, reinterpret_cast<char16_t *>(text.data()));
    return text;
}
