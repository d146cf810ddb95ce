#include "report/reportfile.h"

#include "resources/siteconfig.h"
#include "resources/texts.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QStringEncoder>

namespace report {

namespace {

constexpr char16_t EmDash = u'\u2014';
constexpr int LongRuleLength = 32;
constexpr int ShortRuleLength = 8;
constexpr int ZoneWidth = 14;
constexpr char LineEnd[] = "\r\n";

bool isAscii(QStringView text)
{
    char16_t bits = 0;
    for (const QChar c : text)
        bits |= c.unicode();
    return bits < 0x80;
}

// Columns of a line: one per character, whatever it takes in the file.
qsizetype columns(QStringView text)
{
    qsizetype count = 0;
    for (const QChar c : text)
        count += c.isLowSurrogate() ? 0 : 1;
    return count;
}

// ASCII is the same single bytes in code page 936, so the long subnet list, which is all
// ASCII, skips the converter and goes straight into the report's buffer.
void appendCodePage936(QByteArray &bytes, QStringView text)
{
    if (!isAscii(text)) {
        QStringEncoder encoder("windows-936");
        bytes += encoder.encode(text);
        return;
    }
    const qsizetype at = bytes.size();
    bytes.resize(at + text.size());
    char *out = bytes.data() + at;
    for (const QChar c : text)
        *out++ = char(c.unicode());
}

void appendLine(QString &text, std::initializer_list<QStringView> parts)
{
    for (QStringView part : parts)
        text += part;
    text += QLatin1String(LineEnd);
}

} // namespace

QByteArray toCodePage936(QStringView text)
{
    QByteArray bytes;
    appendCodePage936(bytes, text);
    return bytes;
}

QByteArray renderReport(const ReportFields &fields)
{
    namespace T = Texts::Report;
    const QString longRule(LongRuleLength, QChar(EmDash));
    const QString shortRule(ShortRuleLength, QChar(EmDash));

    QString header;
    appendLine(header, { longRule });
    appendLine(header, { longRule });
    appendLine(header, { T::Title, SiteConfig::HomeUrl });
    appendLine(header, { longRule });
    appendLine(header, { longRule });
    appendLine(header, { fields.networkText, T::Is, fields.classLetter, T::ClassSuffix });
    appendLine(header, { T::RequestedCount, fields.requestedCount });
    appendLine(header, { T::Mask, fields.mask });
    appendLine(header, { T::HostsPerSubnet, fields.hostsPerSubnet });
    appendLine(header, { T::SubnetBits, fields.subnetBits });
    // The note starts at the next zone of 14 columns after the largest number of subnets.
    const qsizetype column = columns(T::MaxSubnets) + columns(fields.maxSubnets);
    const QString zoneGap(ZoneWidth - column % ZoneWidth, u' ');
    appendLine(header, { T::MaxSubnets, fields.maxSubnets, zoneGap, T::NotMinusTwo });
    appendLine(header, { T::HostBits, fields.hostBits });
    appendLine(header, { T::MaxHosts, fields.maxHosts });
    appendLine(header, { longRule });
    appendLine(header, { shortRule });
    appendLine(header, { shortRule });
    appendLine(header, { T::AllSubnets });
    appendLine(header, { shortRule });

    // The list already ends every subnet with CR LF; one more leaves an empty line before the rule.
    QString footer;
    appendLine(footer, {});
    appendLine(footer, { shortRule });

    QByteArray bytes;
    bytes.reserve(2 * (header.size() + footer.size()) + fields.subnetList.size());
    appendCodePage936(bytes, header);
    appendCodePage936(bytes, fields.subnetList);
    appendCodePage936(bytes, footer);
    return bytes;
}

std::optional<SaveError> writeReport(const QString &path, QByteArrayView bytes)
{
    const QFileInfo target(path);
    if (target.isDir())
        return SaveError::CannotCreate;
    // The owner's write bit, not access rights, so a read-only report stays read-only even
    // for an administrator.
    if (target.exists() && !target.permissions().testFlag(QFileDevice::WriteOwner))
        return SaveError::ReadOnlyFile;

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return SaveError::CannotCreate;
    if (file.write(bytes.data(), bytes.size()) != bytes.size()) {
        file.cancelWriting();
        return SaveError::CannotWrite;
    }
    if (!file.commit())
        return SaveError::CannotWrite;
    return std::nullopt;
}

} // namespace report
