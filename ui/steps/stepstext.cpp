// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/steps/stepstext.h"

#include "arith/binarydigits.h"
#include "resources/texts.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QStringList>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <variant>

namespace {

namespace T = Texts::Steps;
using arith::BitRole;

QString number(std::uint64_t value)
{
    return QString::number(value);
}

QString fromStd(const std::string &text)
{
    return QString::fromStdString(text);
}

QString address(arith::Ipv4Address value)
{
    return fromStd(value.text());
}

// The symbol written under each bit of a role; a value outside the three gives an empty string.
QString mark(BitRole role)
{
    switch (role) {
    case BitRole::Network:
        return T::NetworkMark.toString();
    case BitRole::Subnet:
        return T::SubnetMark.toString();
    case BitRole::Host:
        return T::HostMark.toString();
    }
    return {};
}

// The legend's name for a role, falling back to an empty string like mark.
QString roleName(BitRole role)
{
    switch (role) {
    case BitRole::Network:
        return T::NetworkBits.toString();
    case BitRole::Subnet:
        return T::SubnetBits.toString();
    case BitRole::Host:
        return T::HostBits.toString();
    }
    return {};
}

StepsLine textLine(const QString &text)
{
    // A line of one uncoloured run.
    return { StepsLine::Kind::Text, { { text, std::nullopt } } };
}

// Runs of one role each: the characters for bits first to last of the address, a dot between
// octets, each bit written by write.
template <typename Write>
QList<StepsRun> bitRuns(const arith::BitRow &row, Write write)
{
    QList<StepsRun> runs;
    for (int bit = 0; bit < arith::AddressBits; ++bit) {
        const BitRole role = row.roles[std::size_t(bit)];
        // A dot run goes before bits 8, 16 and 24; it has no role, so a role's run never spans a
        // dot.
        if (bit > 0 && bit % arith::OctetBits == 0)
            runs.append({ QStringLiteral("."), std::nullopt });
        // Neighbouring bits of one role share a run: for a /26 with 2 subnet bits the runs are 8
        // network, dot, 8 network, dot, 8 network, dot, 2 subnet, 6 host.
        if (runs.isEmpty() || runs.last().role != role)
            runs.append({ QString(), role });
        runs.last().text += write(bit, role);
    }
    return runs;
}

// The caption above a row of bits, chosen by the row's kind; an unknown kind gives the bare
// address.
QString rowLabel(const arith::BitRow &row)
{
    const QString value = address(row.address);
    switch (row.kind) {
    case arith::BitRowKind::ClassNetwork:
        return T::RowClassNetwork.toString().arg(value);
    case arith::BitRowKind::BaseNetwork:
        return T::RowBaseNetwork.toString().arg(value);
    case arith::BitRowKind::Mask:
        return T::RowMask.toString().arg(value);
    case arith::BitRowKind::SubnetNetwork:
        return T::RowSubnetNetwork.toString().arg(value);
    case arith::BitRowKind::Broadcast:
        return T::RowBroadcast.toString().arg(value);
    case arith::BitRowKind::FirstHost:
        return T::RowFirstHost.toString().arg(value);
    case arith::BitRowKind::LastHost:
        return T::RowLastHost.toString().arg(value);
    }
    return value;
}

QList<StepsLine> bitsLines(const arith::Explanation &explanation)
{
    QList<StepsLine> lines;
    // The section is a heading, a legend with each role's item coloured by its role, the division
    // sentence, then three lines for each bit row: caption, bits and marks.
    lines.append({ StepsLine::Kind::Heading, { { T::BitsHeading.toString(), std::nullopt } } });
    StepsLine legend { StepsLine::Kind::Text, { { T::LegendStart.toString(), std::nullopt } } };
    for (const BitRole role : { BitRole::Network, BitRole::Subnet, BitRole::Host }) {
        if (role != BitRole::Network)
            legend.runs.append({ T::ListSeparator.toString(), std::nullopt });
        legend.runs.append({ T::LegendItem.toString().arg(mark(role), roleName(role)), role });
    }
    legend.runs.append({ T::SentenceEnd.toString(), std::nullopt });
    lines.append(legend);
    const arith::BitDivision &division = explanation.division;
    // With no subnet bits, the two-part sentence is used instead of the three-part one.
    lines.append(textLine(division.subnetBits == 0
            ? T::DivisionWithoutSubnet.toString().arg(division.networkBits).arg(division.hostBits())
            : T::Division.toString().arg(division.networkBits).arg(division.subnetBits).arg(division.hostBits())));
    for (const arith::BitRow &row : explanation.bits) {
        lines.append(textLine(rowLabel(row)));
        // The index skips one character per completed octet; bit 8, for example, reads character
        // 9, past the dot at 8.
        const std::string bits = arith::bitsText(row.address);
        lines.append({ StepsLine::Kind::Bits, bitRuns(row, [&bits](int bit, BitRole) {
                          // Each octet's dot comes before the octet's bits.
                          return QChar::fromLatin1(bits[std::size_t(bit) + std::size_t(bit / arith::OctetBits)]);
                      }) });
        // The marks line is built by the same bitRuns, so its runs and colours line up under the
        // bits.
        lines.append({ StepsLine::Kind::Bits, bitRuns(row, [](int, BitRole role) { return mark(role); }) });
    }
    return lines;
}

// An offset from a network, with its dotted form where that helps: + 16777212（即 0.255.255.252）.
QString offsetText(std::uint64_t offset)
{
    if (offset <= arith::LargestOctet)
        return number(offset);
    // Larger offsets also show the offset as a dotted address.
    return T::Namely.toString().arg(number(offset), address(arith::Ipv4Address(std::uint32_t(offset))));
}

// The mask octet by octet: 11111111 = 255，...，11000000 = 192.
QString maskOctets(arith::Prefix prefix)
{
    QStringList octets;
    const arith::Ipv4Address mask = prefix.mask();
    // Each octet of the mask gives its binary digits with its decimal value, and the octets are
    // joined by the list separator.
    for (int octet = 0; octet < arith::AddressOctets; ++octet) {
        octets << T::MaskOctet.toString()
                      .arg(fromStd(arith::toBinaryOctet(mask.octet(octet))))
                      .arg(int(mask.octet(octet)));
    }
    return octets.join(T::ListSeparator.toString());
}

// One overload per step type; std::visit in stepsLines picks the one matching the step and takes
// its text as the line.
class StepWriter {
public:
    QString operator()(const arith::ClassStep &step) const
    {
        QString typed = fromStd(step.typedFirstOctet);
        // When the typed first octet is not the plain number, for example "010" against 10, both
        // are shown.
        if (typed != QString::number(step.firstOctet))
            typed = T::Namely.toString().arg(typed).arg(int(step.firstOctet));
        QString line = T::Class.toString().arg(typed, fromStd(arith::toBinaryOctet(step.firstOctet)),
            QString::fromLatin1(step.range.leadingBits.data(), int(step.range.leadingBits.size())),
            QString::number(step.range.first), QString::number(step.range.last), QChar::fromLatin1(step.range.letter));
        // The class mask sentence is added only when the step carries a class prefix.
        if (step.classPrefix) {
            line += T::ClassMask.toString().arg(QChar::fromLatin1(step.range.letter), address(step.classPrefix->mask()),
                QString::number(step.classPrefix->length()), QString::number(step.classPrefix->hostBits()));
        }
        return line;
    }
    QString operator()(const arith::ClassNetworkStep &step) const
    {
        QString line = T::ClassNetwork.toString().arg(QLatin1String(arith::classLetter(step.addressClass)),
            QString::number(step.classNetwork.prefix().length() / arith::OctetBits), fromStd(step.classNetwork.text()));
        // The typed host part is added only when host octets were typed.
        if (!step.typedHostOctets.empty())
            line += T::TypedHostPart.toString().arg(fromStd(step.typedNetwork), fromStd(step.typedHostOctets));
        return line;
    }
    QString operator()(const arith::SubnetBitsStep &step) const
    {
        // With 0 subnet bits, a single fixed sentence replaces the comparison.
        if (step.subnetBits == 0)
            return T::SubnetBitsOne.toString();
        QString line = T::SubnetBitsNeeded.toString().arg(number(step.requested), QString::number(step.subnetBits - 1),
            number(step.below), QString::number(step.subnetBits), number(step.subnetCount));
        // The sentence about the borrowed bits is added only when the bits were granted.
        if (step.granted)
            line += T::SubnetBitsBorrowed.toString().arg(QString::number(step.subnetBits), number(step.subnetCount));
        return line;
    }
    QString operator()(const arith::MaskStep &step) const
    {
        return T::Mask.toString().arg(QString::number(step.classPrefix.length()), QString::number(step.subnetBits),
            QString::number(step.subnetPrefix.length()), maskOctets(step.subnetPrefix),
            address(step.subnetPrefix.mask()));
    }
    QString operator()(const arith::HostsStep &step) const
    {
        return T::Hosts.toString().arg(QString::number(step.subnetPrefix.length()), QString::number(step.hostBits),
            number(step.addressCount), number(step.usableHosts));
    }
    QString operator()(const arith::SubnetAddressStep &step) const
    {
        QString line = T::SubnetAddress.toString().arg(QString::number(step.number), QString::number(step.hostBits),
            address(step.base.address()), offsetText(step.offset), address(step.subnet.address()));
        // The subnet field is added only when there are subnet bits; its binary digits are padded
        // on the left with zeros to subnetBits digits.
        if (step.subnetBits > 0) {
            const std::string field = arith::toBinaryDigits(std::int32_t(step.subnetField));
            const QString padded = fromStd(field).rightJustified(step.subnetBits, u'0');
            line += T::SubnetField.toString().arg(
                padded, QString::number(step.number), number(step.subnetField), QString::number(step.subnetBits));
        }
        return line + T::SentenceEnd.toString();
    }
    QString operator()(const arith::BroadcastStep &step) const
    {
        const QString broadcast = address(step.broadcast);
        // With no next address, the broadcast is described as lying at the end of the block.
        if (!step.next)
            return T::BroadcastAtEnd.toString().arg(QString::number(step.subnet.prefix().hostBits()), broadcast);
        // nextIsSubnet chooses the sentence used when the following address is itself a subnet.
        return (step.nextIsSubnet ? T::Broadcast : T::BroadcastAfter).toString().arg(address(*step.next), broadcast);
    }
    QString operator()(const arith::UsableHostsStep &step) const
    {
        // The two longest prefixes, 31 and 32 for IPv4's 32 bits, get their own wording.
        if (step.subnet.prefix().length() >= arith::AddressBits - 1)
            return T::UsablePointToPoint.toString().arg(address(step.first), address(step.last));
        return T::UsableHosts.toString().arg(address(step.first), address(step.last));
    }
    QString operator()(const arith::ExcludedEndsAside &step) const
    {
        // A request for at most one subnet gives a single fixed sentence.
        if (step.requested <= 1)
            return T::AsideNoSubnets.toString();
        const QString bits = QString::number(step.subnetBits);
        const QString usable = number(step.usableSubnets);
        const QString requested = number(step.requested);
        const QString needed = QString::number(step.neededBits);
        const QString neededUsable = number(step.neededUsableSubnets);
        QString middle;
        // Three cases: the subnet bits already fit, more bits would fit, or the class cannot hold
        // the request.
        if (step.fits()) {
            middle = T::AsideFits.toString().arg(bits, usable, requested);
        } else if (step.possible()) {
            // The prefix that would fit is the class prefix plus the needed bits; class B with 6
            // needed bits gives 22.
            const int prefix = arith::classfulPrefix(step.addressClass).length() + step.neededBits;
            middle = T::AsideNeedsMore.toString().arg(
                bits, usable, requested, needed, neededUsable, QString::number(prefix));
        } else {
            middle = T::AsideImpossible.toString().arg(bits, usable, requested, needed, neededUsable,
                QLatin1String(arith::classLetter(step.addressClass)), QString::number(step.largestSubnetBits));
        }
        return T::AsideStart.toString() + middle + T::AsideEnd.toString();
    }
    QString operator()(const arith::OctetTooLargeStep &step) const
    {
        return T::OctetTooLarge.toString().arg(QString::number(step.octet), fromStd(step.typed));
    }
    QString operator()(const arith::ClassNotDividedStep &step) const
    {
        // 'D' gives the class D sentence, and any other letter the class E one.
        return (step.letter == 'D' ? T::ClassD : T::ClassE).toString();
    }
    QString operator()(const arith::TooManySubnetsStep &step) const
    {
        return T::TooManyLimit.toString().arg(QLatin1String(arith::classLetter(step.addressClass)),
                   QString::number(step.classHostBits), QString::number(step.largestSubnetBits),
                   number(step.largestCount))
            + T::TooManyResult.toString().arg(fromStd(step.requestedDigits), number(step.largestCount));
    }
    QString operator()(const arith::HostBitsStep &step) const
    {
        // With point-to-point links only the host count is shown.
        if (step.pointToPoint)
            return T::HostBitsPointToPoint.toString().arg(number(step.hosts));
        QString line = T::HostBitsNeeded.toString().arg(number(step.hosts), QString::number(step.hostBits - 1),
            number(step.smallerUsable), QString::number(step.hostBits), number(step.usable));
        // The note about the smallest block is added when hostBits equals FewestHostBits.
        if (step.hostBits == arith::FewestHostBits)
            line += T::SmallestBlock.toString();
        return line;
    }
    QString operator()(const arith::BlockPrefixStep &step) const
    {
        return T::BlockPrefix.toString().arg(QString::number(step.hostBits), QString::number(step.prefix.length()),
            maskOctets(step.prefix), address(step.prefix.mask()));
    }
    QString operator()(const arith::BlockPlaceStep &step) const
    {
        // The block number is shown both as itself and less one.
        return T::BlockPlace.toString().arg(QString::number(step.block.prefix().hostBits()),
            number(step.block.addressCount()), fromStd(step.block.text()), fromStd(step.base.text()),
            offsetText(step.offset), number(step.offset), number(step.blockNumber - 1), number(step.blockNumber),
            QString::number(step.block.prefix().length()));
    }
};

} // namespace

QString StepsLine::text() const
{
    // Joins the runs' text, dropping their colours.
    QString joined;
    for (const StepsRun &run : runs)
        joined += run.text;
    return joined;
}

QList<StepsLine> stepsLines(const arith::Explanation &explanation)
{
    QList<StepsLine> lines;
    // The bits section and a blank line come first, only when the explanation has bit rows.
    if (!explanation.bits.empty()) {
        lines = bitsLines(explanation);
        lines.append({ StepsLine::Kind::Blank, {} });
    }
    lines.append({ StepsLine::Kind::Heading, { { T::StepsHeading.toString(), std::nullopt } } });
    int number = 0;
    for (const arith::Step &step : explanation.steps)
        lines.append(textLine(T::StepNumber.toString().arg(++number) + std::visit(StepWriter {}, step)));
    return lines;
}

QString stepsPlainText(const QList<StepsLine> &lines)
{
    QStringList texts;
    for (const StepsLine &line : lines)
        texts << line.text();
    // One line of text per StepsLine, joined by newlines, with no colours or fonts.
    return texts.join(u'\n');
}

QColor roleColour(BitRole role)
{
    // A fixed colour for each role's runs; black for a value outside the three.
    switch (role) {
    case BitRole::Network:
        return QColor(0, 84, 147);
    case BitRole::Subnet:
        return QColor(178, 68, 0);
    case BitRole::Host:
        return QColor(0, 112, 80);
    }
    return Qt::black;
}

void writeSteps(QTextDocument &document, const QList<StepsLine> &lines, const QFont &textFont)
{
    // The fixed-width font takes the text font's point size, so the bits lines match the text in
    // size while their digits stand in columns.
    QFont fixedFont = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixedFont.setStyleHint(QFont::Monospace);
    fixedFont.setPointSizeF(textFont.pointSizeF());

    // The document is cleared so each call writes the page from scratch.
    document.clear();
    QTextCursor cursor(&document);
    bool first = true;
    for (const StepsLine &line : lines) {
        QTextCharFormat lineFormat;
        lineFormat.setFont(line.kind == StepsLine::Kind::Bits ? fixedFont : textFont);
        if (line.kind == StepsLine::Kind::Heading)
            lineFormat.setFontWeight(QFont::Bold);
        QTextBlockFormat blockFormat;
        // The bits stand under their row's caption, set in by two characters.
        if (line.kind == StepsLine::Kind::Bits)
            blockFormat.setLeftMargin(2 * QFontMetricsF(fixedFont).horizontalAdvance(u'0'));
        // The first line reuses the block left empty by clear, so the page does not start with a
        // blank line.
        if (first)
            cursor.setBlockFormat(blockFormat);
        else
            cursor.insertBlock(blockFormat, lineFormat);
        first = false;
        for (const StepsRun &run : line.runs) {
            QTextCharFormat format = lineFormat;
            // Runs that have a role are coloured; the others keep the line's format.
            if (run.role)
                format.setForeground(roleColour(*run.role));
            cursor.insertText(run.text, format);
        }
    }
}
