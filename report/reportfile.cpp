// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/reportfile.h"

#include "platform/platform.h"

#include "resources/siteconfig.h"
#include "resources/texts.h"

#include <QBuffer>

#include <algorithm>

namespace report {

namespace {

constexpr char16_t EmDash = u'\u2014';
constexpr int LongRuleLength = 32;
constexpr int ShortRuleLength = 8;
constexpr int ZoneWidth = 14;
constexpr char LineEnd[] = "\r\n";
// The list is formatted and written this many bytes at a time, at most.
constexpr std::size_t RunBytes = 256 * 1024;

bool isAscii(std::string_view bytes)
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

QByteArray encode(QStringView text, const char *codePage)
{
    return codePage ? platform::toCodePage(text, codePage) : platform::toSystemCodePage(text);
}

void appendLine(QString &text, std::initializer_list<QStringView> parts)
{
    for (QStringView part : parts)
        text += part;
    text += QLatin1String(LineEnd);
}

} // namespace

QByteArray renderReportHeader(const ReportFields &fields, const char *codePage)
{
    namespace T = Texts::Report;
    const QString maxSubnetsCaption = T::MaxSubnets.toString();
    const QString longRule(LongRuleLength, QChar(EmDash));
    const QString shortRule(ShortRuleLength, QChar(EmDash));

    QString header;
    appendLine(header, { longRule });
    appendLine(header, { longRule });
    appendLine(header, { T::Title.toString().arg(Texts::Version::Number, SiteConfig::HomeUrl) });
    appendLine(header, { longRule });
    appendLine(header, { longRule });
    appendLine(header, { T::NetworkClass.toString().arg(fields.networkText, fields.classLetter) });
    appendLine(header, { T::RequestedCount.toString(), fields.requestedCount });
    appendLine(header, { T::Mask.toString(), fields.mask });
    appendLine(header, { T::HostsPerSubnet.toString(), fields.hostsPerSubnet });
    appendLine(header, { T::SubnetBits.toString(), fields.subnetBits });
    // The note starts at the next zone of 14 columns after the largest number of subnets.
    const qsizetype column = columns(maxSubnetsCaption) + columns(fields.maxSubnets);
    const QString zoneGap(ZoneWidth - column % ZoneWidth, u' ');
    appendLine(header, { maxSubnetsCaption, fields.maxSubnets, zoneGap, T::NotMinusTwo.toString() });
    appendLine(header, { T::HostBits.toString(), fields.hostBits });
    appendLine(header, { T::MaxHosts.toString(), fields.maxHosts });
    appendLine(header, { longRule });
    appendLine(header, { shortRule });
    appendLine(header, { shortRule });
    appendLine(header, { T::AllSubnets.toString() });
    appendLine(header, { shortRule });
    return encode(header, codePage);
}

QByteArray renderReportFooter(const char *codePage)
{
    // The list already ends every subnet with CR LF; one more leaves an empty line before the rule.
    QString footer;
    appendLine(footer, {});
    appendLine(footer, { QString(ShortRuleLength, QChar(EmDash)) });
    return encode(footer, codePage);
}

bool writeSubnetLines(QIODevice &device, const arith::SubnetList &list, const char *codePage)
{
    if (list.isEmpty())
        return true;
    // The plan lets only decimal digits into the octets, so the lines are ASCII, which is
    // the same single bytes in every code page a system writes text files in (UTF-8,
    // GB18030, 936); a list made from other texts is converted.
    const arith::OctetTexts &octets = list.octets();
    const bool ascii = isAscii(octets.first) && isAscii(octets.second) && isAscii(octets.third);

    const std::int32_t runLines = std::max<std::int32_t>(1, std::int32_t(RunBytes / list.maxLineSize()));
    QByteArray run(qsizetype(std::size_t(runLines) * list.maxLineSize()), Qt::Uninitialized);
    for (std::int32_t first = 0; first < list.count(); first += runLines) {
        const std::int32_t end = std::min(list.count(), first + runLines);
        const QByteArrayView lines(run.constData(), list.writeText(first, end, run.data()));
        const bool written
            = ascii ? writeAll(device, lines) : writeAll(device, encode(QString::fromUtf8(lines), codePage));
        if (!written)
            return false;
    }
    return true;
}

QByteArray renderReport(const ReportFields &fields, const char *codePage)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    buffer.write(renderReportHeader(fields, codePage));
    writeSubnetLines(buffer, fields.subnetList, codePage);
    buffer.write(renderReportFooter(codePage));
    return buffer.data();
}

std::optional<SaveError> writeReport(const QString &path, const ReportFields &fields, const char *codePage)
{
    const QByteArray header = renderReportHeader(fields, codePage);
    const QByteArray footer = renderReportFooter(codePage);
    return saveFile(path, [&](QIODevice &file) {
        return writeAll(file, header) && writeSubnetLines(file, fields.subnetList, codePage) && writeAll(file, footer);
    });
}

} // namespace report
