// SPDX-License-Identifier: GPL-3.0-or-later
#include "planfile/planfile.h"

#include "planfile/jsonreader.h"

#include <QFile>
#include <QFileInfo>

namespace planfile {

namespace {

// The UTF-8 form of U+FEFF; parsePlan drops it from the front before both readings.
constexpr QByteArrayView ByteOrderMark("\xEF\xBB\xBF");
// The longest base text read: a network with a mask and blanks to spare.
constexpr qsizetype MaxBaseText = 64;

std::u16string_view utf16(const QString &text)
{
    // A view over the string's own UTF-16 storage, valid only while text lives unchanged.
    return std::u16string_view(QStringView(text).utf16(), std::size_t(text.size()));
}

ReadResult failure(ReadError error, int row = 0)
{
    // No line: these failures concern the file or a value, located by row if at all.
    return { std::nullopt, ReadFailure { error, 0, row, 0 } };
}

// A fault of the reader: the bytes ended too soon, or are not a plan's JSON.
ReadResult readerFailure(const JsonReader &reader)
{
    // A fault left by stop() has kind None and would read as Corrupt, so PlanReader reports its
    // own m_failure first.
    const ReadError error = reader.fault() == JsonReader::Fault::End ? ReadError::Truncated : ReadError::Corrupt;
    return { std::nullopt, ReadFailure { error, reader.line(), 0, 0 } };
}

struct Header {
    QString format;
    std::optional<std::uint64_t> version;
    // Set for any version member, so one present but not a plain whole number (a string, -1 or
    // 1.0) leaves version empty and is refused as Corrupt.
    bool hasVersion = false;
};

// The first reading: only the format's name and version, every other value skipped, so a
// newer file is recognised whatever shape the rest of it has taken.
std::optional<ReadResult> readHeader(QByteArrayView bytes)
{
    JsonReader reader(bytes);
    // An empty file, or one not starting with an object, is not a plan file rather than a corrupt
    // one.
    if (reader.peek() != '{')
        return failure(ReadError::NotPlanFile);
    Header header;
    const bool read = reader.readObject([&](const QString &key) {
        // A format that is not a string is skipped and leaves the name empty, so the file is
        // refused as not a plan file.
        if (key == QLatin1String("format") && reader.peek() == '"')
            return reader.readString(header.format);
        if (key == QLatin1String("version")) {
            header.hasVersion = true;
            return reader.peek() == '"' ? reader.skipValue() : reader.readNumber(header.version);
        }
        return reader.skipValue();
    });
    // A JSON fault anywhere comes before the name check, so a broken file starting with a brace is
    // Corrupt or Truncated.
    if (!read || !reader.finish())
        return readerFailure(reader);
    if (header.format != QLatin1String(FormatName))
        return failure(ReadError::NotPlanFile);
    if (!header.hasVersion || !header.version || *header.version < 1)
        return failure(ReadError::Corrupt);
    // Version 2, for example, is refused as NewerVersion and carries 2 for the message.
    if (*header.version > std::uint64_t(FormatVersion))
        return ReadResult { std::nullopt, ReadFailure { ReadError::NewerVersion, 0, 0, qint64(*header.version) } };
    // No refusal: the header passed, and the plan is read in full.
    return std::nullopt;
}

// The second reading: the whole plan, each value checked as it is read.
class PlanReader {
public:
    explicit PlanReader(QByteArrayView bytes)
        : m_reader(bytes)
    {
    }

    ReadResult read()
    {
        bool seenBase = false;
        bool seenOption = false;
        bool seenRows = false;
        const bool read = m_reader.readObject([&](const QString &key) {
            if (key == QLatin1String("base"))
                return once(seenBase) && readBase();
            if (key == QLatin1String("pointToPointLinks"))
                return once(seenOption) && m_reader.readBool(m_plan.pointToPointLinks);
            if (key == QLatin1String("rows"))
                return once(seenRows) && m_reader.readArray([this] { return readRow(); });
            // Unknown members are skipped whatever their shape; only the three known ones are
            // checked.
            return m_reader.skipValue();
        });
        // Checked before the reader's state, since stop() leaves its fault None and readerFailure
        // would lose the specific error.
        if (m_failure)
            return { std::nullopt, m_failure };
        if (!read || !m_reader.finish())
            return readerFailure(m_reader);
        // pointToPointLinks may be absent and then stays false; the base and the rows may not.
        if (!seenBase || !seenRows)
            return failure(ReadError::MissingValue);
        return { std::move(m_plan), std::nullopt };
    }

private:
    // A member given twice makes the file ambiguous.
    bool once(bool &seen)
    {
        if (seen)
            return stop(ReadError::Corrupt);
        seen = true;
        return true;
    }

    bool stop(ReadError error, int row = 0)
    {
        // Only Corrupt carries a line; the value errors are located by row, 0 for the base.
        m_failure = ReadFailure { error, error == ReadError::Corrupt ? m_reader.line() : 0, row, 0 };
        m_reader.stop();
        return false;
    }

    bool readBase()
    {
        QString text;
        if (m_reader.peek() != '"')
            return stop(ReadError::BadBase);
        if (!m_reader.readString(text))
            return false;
        const arith::ParsedNetwork parsed
            = text.size() <= MaxBaseText ? arith::parseNetwork(text.toStdString()) : arith::ParsedNetwork {};
        if (!parsed.network)
            return stop(ReadError::BadBase);
        m_plan.base = *parsed.network;
        return true;
    }

    bool readRow()
    {
        // Checked before each row, so once MaxRows rows are read the next is refused as
        // TooManyRows, without a row number.
        if (m_plan.rows.size() >= MaxRows)
            return stop(ReadError::TooManyRows);
        const int row = int(m_plan.rows.size()) + 1;
        NeedRow need;
        bool seenName = false;
        bool seenHosts = false;
        bool seenNote = false;
        const bool read = m_reader.readObject([&](const QString &key) {
            if (key == QLatin1String("name"))
                return once(seenName) && readText(need.name, ReadError::BadName, row);
            if (key == QLatin1String("note"))
                return once(seenNote) && readText(need.note, ReadError::BadNote, row);
            if (key == QLatin1String("hosts"))
                return once(seenHosts) && readHosts(need.hosts, row);
            return m_reader.skipValue();
        });
        if (!read)
            return false;
        // Name and note may be absent and stay empty; a row without hosts is refused with its
        // number.
        if (!seenHosts)
            return stop(ReadError::MissingValue, row);
        m_plan.rows.push_back(std::move(need));
        return true;
    }

    bool readText(QString &text, ReadError error, int row)
    {
        if (m_reader.peek() != '"')
            return stop(error, row);
        if (!m_reader.readString(text))
            return false;
        const bool valid
            = error == ReadError::BadName ? arith::isValidNeedName(utf16(text)) : arith::isValidNeedNote(utf16(text));
        return valid || stop(error, row);
    }

    bool readHosts(std::uint64_t &hosts, int row)
    {
        const char next = m_reader.peek();
        // A string or true gives BadHosts rather than Corrupt; a minus passes, so -5 reads and is
        // then refused.
        if (next != '-' && (next < '0' || next > '9'))
            return stop(ReadError::BadHosts, row);
        std::optional<std::uint64_t> whole;
        if (!m_reader.readNumber(whole))
            return false;
        // whole is empty for a sign, fraction or exponent, so 2.0 and 1e2 are refused like 0.
        if (!whole || *whole < 1 || *whole > arith::MaxHostsPerNeed)
            return stop(ReadError::BadHosts, row);
        hosts = *whole;
        return true;
    }

    JsonReader m_reader;
    PlanDocument m_plan;
    std::optional<ReadFailure> m_failure;
};

void appendJsonString(QByteArray &out, const QString &text)
{
    out.append('"');
    for (const char c : text.toUtf8()) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out.append('\\').append(c);
        } else if (byte < 0x20) {
            static constexpr char Hex[] = "0123456789abcdef";
            out.append("\\u00").append(Hex[byte >> 4]).append(Hex[byte & 15]);
        } else {
            out.append(c);
        }
    }
    out.append('"');
}

} // namespace

ReadResult parsePlan(QByteArrayView bytes)
{
    if (bytes.startsWith(ByteOrderMark))
        bytes = bytes.sliced(ByteOrderMark.size());
    if (std::optional<ReadResult> refused = readHeader(bytes))
        return std::move(*refused);
    return PlanReader(bytes).read();
}

ReadResult readPlanFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return failure(ReadError::CannotOpen);
    // Only a regular file is opened: a FIFO would wait for a writer, a device never end.
    if (!info.isFile())
        return failure(ReadError::NotRegularFile);
    // The size is checked before opening and again after reading, as the file may change in
    // between.
    if (info.size() > MaxFileBytes)
        return failure(ReadError::TooLarge);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failure(ReadError::CannotOpen);
    // The file may have grown since; never more than the bound plus one byte is read.
    QByteArray bytes;
    bytes.reserve(qsizetype(info.size()));
    constexpr qint64 Piece = 1024 * 1024;
    // At most MaxFileBytes plus one bytes are read. A file of exactly 32 MiB ends with a one-byte
    // read that comes back empty, and it is accepted; a file that grew yields that byte and is
    // refused.
    while (bytes.size() <= MaxFileBytes) {
        const QByteArray piece = file.read(std::min(Piece, MaxFileBytes + 1 - bytes.size()));
        // An empty piece ends the loop at the end or on a read error, which is checked next.
        if (piece.isEmpty())
            break;
        bytes.append(piece);
    }
    if (file.error() != QFileDevice::NoError)
        return failure(ReadError::CannotOpen);
    if (bytes.size() > MaxFileBytes)
        return failure(ReadError::TooLarge);
    return parsePlan(bytes);
}

QByteArray renderPlan(const PlanDocument &plan)
{
    QByteArray out;
    // Only a size hint; the array grows past it as needed.
    out.reserve(256 + qsizetype(plan.rows.size()) * 48);
    out.append("{\n  \"format\": \"").append(FormatName).append("\",\n");
    out.append("  \"version\": ").append(QByteArray::number(FormatVersion)).append(",\n");
    out.append("  \"base\": \"").append(QByteArray::fromStdString(plan.base.text())).append("\",\n");
    out.append("  \"pointToPointLinks\": ").append(plan.pointToPointLinks ? "true" : "false").append(",\n");
    out.append("  \"rows\": [");
    for (std::size_t i = 0; i < plan.rows.size(); ++i) {
        const NeedRow &row = plan.rows[i];
        // Rows after the first are preceded by a comma, each on its own line.
        out.append(i == 0 ? "\n    { \"name\": " : ",\n    { \"name\": ");
        appendJsonString(out, row.name);
        out.append(", \"hosts\": ").append(QByteArray::number(qulonglong(row.hosts))).append(", \"note\": ");
        appendJsonString(out, row.note);
        out.append(" }");
    }
    // No rows give an empty array on the rows line.
    out.append(plan.rows.empty() ? "]\n}\n" : "\n  ]\n}\n");
    return out;
}

} // namespace planfile
