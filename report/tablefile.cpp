// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/tablefile.h"

#include "resources/texts.h"

#include <QBuffer>

#include <algorithm>
#include <cstring>

namespace report {

namespace {

constexpr char ByteOrderMark[] = "\xEF\xBB\xBF";
constexpr char LineEnd[] = "\r\n";
// A row's number (at most 10 digits), five addresses of at most 15 characters, the commas
// and the line end, with room for the last address's spare characters.
constexpr std::size_t MaxRowSize = 10 + 5 * 15 + 5 + 2 + 2;
// The rows are formatted and written this many bytes at a time, at most.
constexpr std::size_t RunBytes = 256 * 1024;

char *writeNumber(std::uint32_t value, char *out)
{
    char digits[10];
    char *start = std::end(digits);
    do {
        *--start = char('0' + value % 10);
        value /= 10;
    } while (value != 0);
    return std::copy(start, std::end(digits), out);
}

// Rows [first, end) of list; out holds (end - first) * MaxRowSize characters. The subnets
// follow each other at a fixed step and their ranges all have the same shape, so only the
// first one's range is computed.
char *writeRows(const arith::SubnetList &list, std::int32_t first, std::int32_t end, char *out)
{
    // Every row ends with the same mask.
    const arith::Network firstSubnet = list.subnet(first);
    char mask[MaxRowSize];
    char *maskEnd = firstSubnet.prefix().mask().write(mask);
    maskEnd = std::copy(LineEnd, LineEnd + 2, maskEnd);
    const std::size_t maskSize = std::size_t(maskEnd - mask);
    const std::uint32_t firstNetwork = firstSubnet.address().value();
    const std::uint32_t step = std::uint32_t(firstSubnet.addressCount());
    const std::uint32_t toFirstHost = firstSubnet.firstHost().value() - firstNetwork;
    const std::uint32_t toLastHost = firstSubnet.lastHost().value() - firstNetwork;
    const std::uint32_t toBroadcast = firstSubnet.broadcast().value() - firstNetwork;

    std::uint32_t network = firstNetwork;
    for (std::int32_t index = first; index < end; ++index, network += step) {
        out = writeNumber(std::uint32_t(index) + 1, out);
        *out++ = ',';
        out = arith::Ipv4Address(network).write(out);
        *out++ = ',';
        out = arith::Ipv4Address(network + toFirstHost).write(out);
        *out++ = ',';
        out = arith::Ipv4Address(network + toLastHost).write(out);
        *out++ = ',';
        out = arith::Ipv4Address(network + toBroadcast).write(out);
        *out++ = ',';
        std::memcpy(out, mask, maskSize);
        out += maskSize;
    }
    return out;
}

} // namespace

QByteArray renderTableHeader()
{
    return QByteArray(ByteOrderMark) + Texts::Table::HeaderRow.toString().toUtf8() + LineEnd;
}

bool writeTableRows(QIODevice &device, const arith::SubnetList &list)
{
    constexpr std::int32_t RunRows = std::int32_t(RunBytes / MaxRowSize);
    QByteArray run(qsizetype(RunRows * MaxRowSize), Qt::Uninitialized);
    for (std::int32_t first = 0; first < list.count(); first += RunRows) {
        const std::int32_t end = std::min(list.count(), first + RunRows);
        const char *written = writeRows(list, first, end, run.data());
        if (!writeAll(device, QByteArrayView(run.constData(), written)))
            return false;
    }
    return true;
}

QByteArray renderTable(const arith::SubnetList &list)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    buffer.write(renderTableHeader());
    writeTableRows(buffer, list);
    return buffer.data();
}

std::optional<SaveError> writeTable(const QString &path, const arith::SubnetList &list)
{
    const QByteArray header = renderTableHeader();
    return saveFile(path, [&](QIODevice &file) { return writeAll(file, header) && writeTableRows(file, list); });
}

} // namespace report
