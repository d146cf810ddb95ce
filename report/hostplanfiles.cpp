// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/hostplanfiles.h"

#include "platform/platform.h"
#include "resources/siteconfig.h"
#include "resources/texts.h"

#include <QBuffer>

namespace report {

namespace {

constexpr char16_t EmDash = u'\u2014';
constexpr int LongRuleLength = 32;
constexpr int ShortRuleLength = 8;
constexpr QLatin1String CrLf("\r\n");
// Rows are formatted and written this many characters at a time, at most.
constexpr qsizetype RunCharacters = 128 * 1024;

enum class Form {
    Copy,   // tab-separated, user text kept from spreadsheet formulas
    Table,  // comma-separated and quoted, user text kept from formulas
    Report, // tab-separated, user text as it is
};

QChar separator(Form form)
{
    return form == Form::Table ? u',' : u'\t';
}

// write fills the buffer and returns the number of characters, which bounds the view.
void appendAddress(QString &out, arith::Ipv4Address address)
{
    char16_t text[arith::MaxDottedQuadSize];
    out.append(QStringView(text, address.write(text)));
}

void appendNumber(QString &out, std::uint64_t value)
{
    out.append(QString::number(qulonglong(value)));
}

// A cell of the user's text.
void appendUserText(QString &out, const QString &text, Form form)
{
    if (form == Form::Report) {
        out.append(text);
        return;
    }
    // A table cell is quoted only when needed, with inner quotes doubled: a,"b" becomes "a,""b""".
    // The copy is never quoted.
    const QString cell = spreadsheetText(text);
    if (form == Form::Table
        && (cell.contains(u',') || cell.contains(u'"') || cell.contains(u'\r') || cell.contains(u'\n'))) {
        out.append(u'"');
        out.append(QString(cell).replace(u'"', QLatin1String("\"\"")));
        out.append(u'"');
    } else {
        out.append(cell);
    }
}

// The cells from the network on: network, prefix length, mask, first and last usable,
// broadcast.
void appendNetwork(QString &out, const arith::Network &network, QChar separator)
{
    // Six cells joined by five separators. The broadcast cell stays empty for a network without
    // one, so the row keeps its column count.
    appendAddress(out, network.address());
    out.append(separator);
    appendNumber(out, std::uint64_t(network.prefix().length()));
    out.append(separator);
    appendAddress(out, network.prefix().mask());
    out.append(separator);
    appendAddress(out, network.firstHost());
    out.append(separator);
    appendAddress(out, network.lastHost());
    out.append(separator);
    if (arith::hasBroadcast(network))
        appendAddress(out, network.broadcast());
}

// Separators go only between columns, never before the first one.
void appendHeader(QString &out, Form form)
{
    bool first = true;
    for (const Texts::Text &column : Texts::PlanTable::Columns) {
        if (!first)
            out.append(separator(form));
        out.append(column.toString());
        first = false;
    }
    out.append(CrLf);
}

// allocation.row indexes the plan's need rows, which supply the name and the note. The row has
// eleven cells: name, hosts needed, available, the six network cells, spare and note.
void appendAllocation(QString &out, const HostPlanResult &plan, const arith::Allocation &allocation, Form form)
{
    const QChar between = separator(form);
    const planfile::NeedRow &need = plan.plan.rows[allocation.row];
    appendUserText(out, need.name, form);
    out.append(between);
    appendNumber(out, allocation.hosts);
    out.append(between);
    appendNumber(out, allocation.available());
    out.append(between);
    appendNetwork(out, allocation.network, between);
    out.append(between);
    appendNumber(out, allocation.spare());
    out.append(between);
    appendUserText(out, need.note, form);
    out.append(CrLf);
}

// Keeps the eleven-cell shape of a subnet row: the hosts-needed, spare and note cells are left
// empty, and the block's usable hosts fill the available column.
void appendUnused(QString &out, const arith::Network &block, Form form)
{
    const QChar between = separator(form);
    out.append(Texts::PlanTable::UnusedName.toString());
    out.append(between);
    out.append(between);
    appendNumber(out, block.usableHosts());
    out.append(between);
    appendNetwork(out, block, between);
    out.append(between);
    out.append(between);
    out.append(CrLf);
}

// Formats every row into runs of text and hands each run to flush; false when a flush failed.
template <typename Flush>
bool formatRows(const HostPlanResult &plan, Form form, Flush flush)
{
    QString run;
    // The extra 4096 characters leave room for the row that carries a run past the threshold.
    run.reserve(RunCharacters + 4096);
    for (const arith::Allocation &allocation : plan.result.allocations) {
        appendAllocation(run, plan, allocation, form);
        // At about 100 characters a row, a run is handed over roughly every 1,311 rows, so a large
        // plan is never held as one string.
        if (run.size() >= RunCharacters) {
            if (!flush(run))
                return false;
            run.clear();
        }
    }
    // The report lists the unused blocks apart, after the rows.
    if (form != Form::Report) {
        for (const arith::Network &block : plan.result.unused)
            appendUnused(run, block, form);
    }
    // The last flush always happens, even for an empty run, so the unused rows and any rows left
    // over are not lost.
    return flush(run);
}

QByteArray encode(QStringView text, const char *codePage)
{
    // A null codePage means the system's code page.
    return codePage ? platform::toCodePage(text, codePage) : platform::toSystemCodePage(text);
}

void appendLine(QString &text, std::initializer_list<QString> parts)
{
    for (const QString &part : parts)
        text += part;
    text += CrLf;
}

// Ends with the column header in Report form, so that the rows written next line up beneath it.
QString reportHeader(const HostPlanResult &plan)
{
    namespace T = Texts::PlanReport;
    const QString longRule(LongRuleLength, QChar(EmDash));
    const QString shortRule(ShortRuleLength, QChar(EmDash));
    const arith::HostPlan &result = plan.result;
    QString header;
    appendLine(header, { longRule });
    appendLine(header, { longRule });
    appendLine(header, { Texts::Report::Title.toString().arg(Texts::Version::Number, SiteConfig::HomeUrl) });
    appendLine(header, { longRule });
    appendLine(header, { longRule });
    appendLine(header, { T::Heading.toString() });
    // The base line holds the caption, the base in text form and its address count.
    appendLine(header,
        { T::Base.toString(), QString::fromStdString(result.base.text()),
            T::BaseAddresses.toString().arg(qulonglong(result.base.addressCount())) });
    appendLine(header, { T::PointToPoint.toString(), (plan.plan.pointToPointLinks ? T::Yes : T::No).toString() });
    appendLine(header, { T::Subnets.toString(), QString::number(result.allocations.size()) });
    appendLine(header, { T::Used.toString(), QString::number(qulonglong(result.usedAddresses)) });
    appendLine(header, { T::Unused.toString(), QString::number(qulonglong(result.unusedAddresses())) });
    appendLine(header, { T::Share.toString(), usedShare(result), QStringLiteral("%") });
    appendLine(header, { longRule });
    appendLine(header, { shortRule });
    appendLine(header, { T::AllSubnets.toString() });
    appendLine(header, { shortRule });
    appendHeader(header, Form::Report);
    return header;
}

// The opening empty line follows the last row's CR LF. Each unused block is listed by its text, or
// one line says that there are none.
QString reportFooter(const HostPlanResult &plan)
{
    namespace T = Texts::PlanReport;
    const QString shortRule(ShortRuleLength, QChar(EmDash));
    QString footer;
    appendLine(footer, {});
    appendLine(footer, { shortRule });
    appendLine(footer, { T::UnusedBlocks.toString() });
    appendLine(footer, { shortRule });
    for (const arith::Network &block : plan.result.unused)
        appendLine(footer, { QString::fromStdString(block.text()) });
    if (plan.result.unused.empty())
        appendLine(footer, { T::NoUnusedBlocks.toString() });
    appendLine(footer, {});
    appendLine(footer, { shortRule });
    return footer;
}

// Fields for scripts are quoted CSV-style when needed, but they get no apostrophe against
// formulas.
void appendScriptField(QByteArray &out, const QByteArray &field)
{
    if (field.contains(',') || field.contains('"') || field.contains('\r') || field.contains('\n'))
        out.append('"').append(QByteArray(field).replace("\"", "\"\"")).append('"');
    else
        out.append(field);
}

} // namespace

QString spreadsheetText(const QString &text)
{
    // Only the first character counts: "-vlan" becomes "'-vlan", while "a=b" and an empty text are
    // left unchanged.
    if (!text.isEmpty() && QStringView(u"=+-@").contains(text.front()))
        return u'\'' + text;
    return text;
}

QString hostPlanClipboardText(const HostPlanResult &plan)
{
    QString text;
    appendHeader(text, Form::Copy);
    // Here the flush only appends and never fails, so the result can be ignored.
    formatRows(plan, Form::Copy, [&](const QString &run) {
        text.append(run);
        return true;
    });
    return text;
}

bool writeHostPlanTable(QIODevice &device, const HostPlanResult &plan)
{
    QString header;
    appendHeader(header, Form::Table);
    // EF BB BF is the UTF-8 byte-order mark. It goes out together with the header row in one
    // write; each run is then converted and written separately.
    if (!writeAll(device, "\xEF\xBB\xBF" + header.toUtf8()))
        return false;
    return formatRows(plan, Form::Table, [&](const QString &run) { return writeAll(device, run.toUtf8()); });
}

QByteArray renderHostPlanTable(const HostPlanResult &plan)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // The write result is not checked; the buffer holds whatever was written.
    writeHostPlanTable(buffer, plan);
    return buffer.data();
}

std::optional<SaveError> saveHostPlanTable(const QString &path, const HostPlanResult &plan)
{
    return saveFile(path, [&](QIODevice &file) { return writeHostPlanTable(file, plan); });
}

bool writeHostPlanReport(QIODevice &device, const HostPlanResult &plan, const char *codePage)
{
    // Each part is encoded separately, and writing stops at the first failure, so the footer
    // follows only rows that were all written.
    if (!writeAll(device, encode(reportHeader(plan), codePage)))
        return false;
    const bool rows
        = formatRows(plan, Form::Report, [&](const QString &run) { return writeAll(device, encode(run, codePage)); });
    return rows && writeAll(device, encode(reportFooter(plan), codePage));
}

QByteArray renderHostPlanReport(const HostPlanResult &plan, const char *codePage)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    writeHostPlanReport(buffer, plan, codePage);
    return buffer.data();
}

std::optional<SaveError> saveHostPlanReport(const QString &path, const HostPlanResult &plan, const char *codePage)
{
    return saveFile(path, [&](QIODevice &file) { return writeHostPlanReport(file, plan, codePage); });
}

QByteArray renderHostPlanForScripts(const std::vector<QByteArray> &names, const arith::HostPlan &result)
{
    // Fixed English column names with LF line ends. There is no spare or note column, unlike the
    // other forms.
    QByteArray out = "name,hosts needed,hosts available,network,prefix,mask,first usable,last usable,broadcast\n";
    // About 100 bytes are reserved per line, so most plans never reallocate.
    out.reserve(qsizetype(out.size() + (result.allocations.size() + result.unused.size()) * 100));
    for (const arith::Allocation &allocation : result.allocations) {
        const arith::Network &network = allocation.network;
        // names has to hold an entry for every row index an allocation uses.
        appendScriptField(out, names[allocation.row]);
        out.append(',').append(QByteArray::number(qulonglong(allocation.hosts)));
        out.append(',').append(QByteArray::number(qulonglong(allocation.available())));
        out.append(',').append(QByteArray::fromStdString(network.address().text()));
        out.append(',').append(QByteArray::number(network.prefix().length()));
        out.append(',').append(QByteArray::fromStdString(network.prefix().mask().text()));
        out.append(',').append(QByteArray::fromStdString(network.firstHost().text()));
        out.append(',').append(QByteArray::fromStdString(network.lastHost().text()));
        out.append(',');
        if (arith::hasBroadcast(network))
            out.append(QByteArray::fromStdString(network.broadcast().text()));
        out.append('\n');
    }
    for (const arith::Network &block : result.unused)
        out.append("unused,").append(QByteArray::fromStdString(block.text())).append('\n');
    return out;
}

QString usedShare(const arith::HostPlan &result)
{
    // Rounded down, so that a plan with a single address to spare never reads as 100.0.
    const std::uint64_t tenths = result.usedAddresses * 1000 / result.base.addressCount();
    return QString::number(qulonglong(tenths / 10)) + u'.' + QString::number(qulonglong(tenths % 10));
}

} // namespace report
