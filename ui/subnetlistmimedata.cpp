#include "ui/subnetlistmimedata.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

namespace {

const QString PlainText = QStringLiteral("text/plain");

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
        m_list.writeText(0, count, bytes.data());
        return bytes;
    }
    QString text(size, Qt::Uninitialized);
    m_list.writeText(0, count, reinterpret_cast<char16_t *>(text.data()));
    return text;
}
