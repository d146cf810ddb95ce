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

bool isAscii(QByteArrayView bytes)
{
    unsigned char bits = 0;
    for (const char c : bytes)
        bits |= static_cast<unsigned char>(c);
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

void appendLine(QString &text, std::initializer_list<QStringView> parts)
{
    for (QStringView part : parts)
        text += part;
    text += QLatin1String(LineEnd);
}

} // namespace

QByteArray toCodePage936(QStringView text)
{
    QStringEncoder encoder("windows-936");
    return encoder.encode(text);
}

QByteArrayList renderReport(const ReportFields &fields)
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

    // ASCII is the same single bytes in code page 936.
    const QByteArray list
        = isAscii(fields.subnetList) ? fields.subnetList : toCodePage936(QString::fromUtf8(fields.subnetList));
    return { toCodePage936(header), list, toCodePage936(footer) };
}

std::optional<SaveError> writeReport(const QString &path, const QByteArrayList &parts)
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
    for (const QByteArray &part : parts) {
        if (file.write(part) != part.size()) {
            file.cancelWriting();
            return SaveError::CannotWrite;
        }
    }
    if (!file.commit())
        return SaveError::CannotWrite;
    return std::nullopt;
}

} // namespace report
