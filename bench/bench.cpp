// SPDX-License-Identifier: GPL-3.0-or-later
// Times the main window's 计算, 复制结果 (and a paste by another program), 保存结果 and
// 导出表格 on 10.0.0.0 with 4194304 subnets, against references that format the same lines
// (and the same table rows) by hand and stream them to the file through one reused 64 KiB
// buffer, and reads the process's peak memory after each step. Checks that the report's
// list, the pasted text and the exported table are the references' bytes. Prints a table
// and exits with 1 when a target is missed.

#include "report/reportfile.h"
#include "report/tablefile.h"
#include "resources/texts.h"
#include "startup/language/qttranslations.h"
#include "ui/kit/classicstyle.h"
#include "ui/kit/desktop.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/subnetlist/subnetlistview.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

namespace {

constexpr int Runs = 5;
constexpr int LargestCount = 4194304;

// Answers Yes to the listing question and No to opening the report; shows nothing.
class BenchDesktop final : public Desktop {
public:
    bool showMessage(QWidget *, const MessageRequest &request) override
    {
        return request.text == Texts::MainWindow::ListAllQuestion.toString();
    }
    bool openUrl(const QUrl &) override { return false; }
    bool openTextFile(const QString &) override { return false; }
};

double milliseconds(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

// The fastest of several runs, each after a fresh setup.
double fastest(const std::function<void()> &setup, const std::function<void()> &work)
{
    double best = 1e300;
    for (int run = 0; run < Runs; ++run) {
        setup();
        best = std::min(best, milliseconds(work));
    }
    return best;
}

double statusMegabytes(const QByteArray &field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ').first().toDouble() / 1024;
    }
    return -1;
}

// Peak resident memory of the process since the start or the last resetPeak(), in MB.
double peakMegabytes()
{
    return statusMegabytes("VmHWM:");
}

double residentMegabytes()
{
    return statusMegabytes("VmRSS:");
}

// Lets the peak start again from the present resident memory (Linux 4.0 and later).
bool resetPeak()
{
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    return clearRefs.open(QIODevice::WriteOnly) && clearRefs.write("5") == 1;
}

// What work adds to the resident memory of the moment, at its peak, and that peak.
struct PeakOf {
    double added;
    double peak;
};
PeakOf measurePeak(const std::function<void()> &work)
{
    const double before = residentMegabytes();
    if (!resetPeak())
        return { -1, -1 };
    work();
    const double peak = peakMegabytes();
    return { peak - before, peak };
}

char *appendOctet(char *out, std::uint32_t value)
{
    if (value >= 100)
        *out++ = char('0' + value / 100);
    if (value >= 10)
        *out++ = char('0' + value / 10 % 10);
    *out++ = char('0' + value % 10);
    return out;
}

// Line i of 10.0.0.0 with 22 subnet bits, by hand.
char *appendLine(char *out, std::uint32_t i)
{
    const std::uint32_t bits = i << 2;
    *out++ = '1';
    *out++ = '0';
    *out++ = '.';
    out = appendOctet(out, (bits >> 16) & 255);
    *out++ = '.';
    out = appendOctet(out, (bits >> 8) & 255);
    *out++ = '.';
    out = appendOctet(out, bits & 255);
    *out++ = '\r';
    *out++ = '\n';
    return out;
}

constexpr std::size_t LongestLine = 16;

char *appendNumber(char *out, std::uint32_t value)
{
    char digits[10];
    int size = 0;
    do {
        digits[size++] = char('0' + value % 10);
        value /= 10;
    } while (value > 0);
    while (size > 0)
        *out++ = digits[--size];
    return out;
}

char *appendAddress(char *out, std::uint32_t address)
{
    for (int shift = 24; shift >= 0; shift -= 8) {
        out = appendOctet(out, (address >> shift) & 255);
        if (shift > 0)
            *out++ = '.';
    }
    return out;
}

// Table row i of 10.0.0.0 with 22 subnet bits, by hand: number, network, first and last
// host, broadcast, mask.
char *appendTableRow(char *out, std::uint32_t i)
{
    const std::uint32_t network = (10u << 24) | (i << 2);
    out = appendNumber(out, i + 1);
    for (std::uint32_t address = network; address <= network + 3; ++address) {
        *out++ = ',';
        out = appendAddress(out, address);
    }
    for (const char c : std::string_view(",255.255.255.252\r\n"))
        *out++ = c;
    return out;
}

constexpr std::size_t LongestTableRow = 96;

// A reference: the header, then the lines formatted by hand into one reused 64 KiB buffer,
// written out whenever it is nearly full; with flush, also flushed to the disk at the end,
// as a save through a temporary file does before it replaces the old file.
template <typename AppendLine>
void writeStreamed(const char *path, bool flush, QByteArrayView header, std::size_t longestLine, AppendLine appendLine)
{
    std::FILE *file = std::fopen(path, "wb");
    if (!file)
        return;
    if (!header.isEmpty())
        std::fwrite(header.data(), 1, std::size_t(header.size()), file);
    std::vector<char> buffer(64 * 1024);
    char *out = buffer.data();
    char *const last = buffer.data() + buffer.size() - longestLine;
    for (std::uint32_t i = 0; i < std::uint32_t(LargestCount); ++i) {
        out = appendLine(out, i);
        if (out > last) {
            std::fwrite(buffer.data(), 1, std::size_t(out - buffer.data()), file);
            out = buffer.data();
        }
    }
    std::fwrite(buffer.data(), 1, std::size_t(out - buffer.data()), file);
    if (flush) {
        std::fflush(file);
        ::fdatasync(::fileno(file));
    }
    std::fclose(file);
}

// The report's reference: the list's lines.
void writeStreamedReference(const char *path, bool flush = false)
{
    writeStreamed(path, flush, {}, LongestLine, appendLine);
}

// The table's reference: the same bytes 导出表格 writes.
void writeStreamedTable(const char *path, bool flush)
{
    writeStreamed(path, flush, report::renderTableHeader(), LongestTableRow, appendTableRow);
}

// The former reference: every line formatted into one buffer of the whole list, then one fwrite.
void writeOneBufferReference(const char *path)
{
    std::vector<char> buffer(std::size_t(LargestCount) * LongestLine);
    char *out = buffer.data();
    for (std::uint32_t i = 0; i < std::uint32_t(LargestCount); ++i)
        out = appendLine(out, i);
    std::FILE *file = std::fopen(path, "wb");
    if (!file)
        return;
    std::fwrite(buffer.data(), 1, std::size_t(out - buffer.data()), file);
    std::fclose(file);
}

// True when the file at path holds, from offset on, exactly the bytes of the file at
// expectedPath; read a MiB at a time, so the check adds nothing to the peak memory.
bool sameBytesAt(const QString &path, qint64 offset, qint64 size, const QString &expectedPath)
{
    QFile file(path);
    QFile expected(expectedPath);
    if (!file.open(QIODevice::ReadOnly) || !expected.open(QIODevice::ReadOnly) || expected.size() != size
        || !file.seek(offset))
        return false;
    constexpr qint64 Piece = 1024 * 1024;
    for (qint64 done = 0; done < size; done += Piece) {
        const qint64 piece = std::min(Piece, size - done);
        if (file.read(piece) != expected.read(piece))
            return false;
    }
    return true;
}

bool sameBytes(const QByteArray &bytes, const QString &expectedPath)
{
    QFile expected(expectedPath);
    if (!expected.open(QIODevice::ReadOnly) || expected.size() != bytes.size())
        return false;
    constexpr qint64 Piece = 1024 * 1024;
    for (qint64 done = 0; done < bytes.size(); done += Piece) {
        if (expected.read(Piece) != QByteArrayView(bytes).sliced(done, std::min(Piece, bytes.size() - done)))
            return false;
    }
    return true;
}

struct Row {
    const char *what;
    double value;
    const char *unit;
    std::string target;
    bool met;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The application as the program sets it up: Qt's Chinese texts and the classic look,
    // whose default face decides which font pages the windows read.
    const QtTranslations qtTranslations;
    installClassicLook();
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());

    BenchDesktop desktop;
    MainWindow form(desktop);
    form.show();
    QApplication::processEvents();

    auto *first = form.findChild<QLineEdit *>(QStringLiteral("Text1"));
    auto *second = form.findChild<QLineEdit *>(QStringLiteral("Text2"));
    auto *third = form.findChild<QLineEdit *>(QStringLiteral("Text3"));
    auto *count = form.findChild<QLineEdit *>(QStringLiteral("Text5"));
    auto *calculateButton = form.findChild<QPushButton *>(QStringLiteral("Command1"));
    auto *copyButton = form.findChild<QPushButton *>(QStringLiteral("Command4"));
    auto *saveButton = form.findChild<QPushButton *>(QStringLiteral("Command5"));
    auto *list = form.findChild<SubnetListView *>(QStringLiteral("Text12"));
    if (!first || !second || !third || !count || !calculateButton || !copyButton || !saveButton || !list) {
        std::fprintf(stderr, "the main window lacks a control the benchmark uses\n");
        return 2;
    }

    const auto enter = [&](const char *a, const char *b, const char *c, const char *n) {
        first->setText(QString::fromLatin1(a));
        second->setText(QString::fromLatin1(b));
        third->setText(QString::fromLatin1(c));
        count->setText(QString::fromLatin1(n));
    };
    // 计算, then the list drawn with its last line in view.
    const auto calculateAndShow = [&] {
        calculateButton->click();
        list->viewport()->repaint();
    };
    const auto nothing = [] {};

    enter("192", "168", "1", "4");
    const double smallListing = fastest(nothing, calculateAndShow);
    enter("10", "0", "0", "4194304");
    const double largeListing = fastest(nothing, calculateAndShow);
    // The last subnet's line and the empty line after it, where the caret is, both in view.
    const int firstShown = list->firstVisibleLine();
    const int endShown = firstShown + list->visibleLineCount();
    if (list->list().count() != LargestCount || firstShown > LargestCount - 1 || endShown < LargestCount + 1) {
        std::fprintf(stderr, "the list does not show its last line and the caret's line\n");
        return 2;
    }
    const double peakAfterListing = peakMegabytes();

    // The references first: they set the measure for all that follows.
    const QString referencePath = QDir::current().absoluteFilePath(QStringLiteral("reference.txt"));
    const QByteArray referenceName = referencePath.toLocal8Bit();
    const auto removeReference = [&] { std::remove(referenceName.constData()); };
    const double reference = fastest(removeReference, [&] { writeStreamedReference(referenceName.constData()); });
    const double flushedReference
        = fastest(removeReference, [&] { writeStreamedReference(referenceName.constData(), true); });
    const qint64 referenceSize = QFileInfo(referencePath).size();
    const QString tableReferencePath = QDir::current().absoluteFilePath(QStringLiteral("table-reference.csv"));
    const QByteArray tableReferenceName = tableReferencePath.toLocal8Bit();
    const auto removeTableReference = [&] { std::remove(tableReferenceName.constData()); };
    const double tableReference
        = fastest(removeTableReference, [&] { writeStreamedTable(tableReferenceName.constData(), false); });
    const double flushedTableReference
        = fastest(removeTableReference, [&] { writeStreamedTable(tableReferenceName.constData(), true); });
    const qint64 tableReferenceSize = QFileInfo(tableReferencePath).size();

    QClipboard *clipboard = QGuiApplication::clipboard();
    double copy = 0;
    const PeakOf copyPeak
        = measurePeak([&] { copy = fastest([&] { clipboard->clear(); }, [&] { copyButton->click(); }); });

    const QString reportPath = QDir::current().absoluteFilePath(Texts::Report::FileName.toString());
    double save = 0;
    const PeakOf savePeak
        = measurePeak([&] { save = fastest([&] { QFile::remove(reportPath); }, [&] { saveButton->click(); }); });
    const qint64 reportSize = QFileInfo(reportPath).size();

    const QString tablePath = QDir::current().absoluteFilePath(Texts::Table::FileName.toString());
    double exportTable = 0;
    const PeakOf exportPeak = measurePeak(
        [&] { exportTable = fastest([&] { QFile::remove(tablePath); }, [&] { emit list->exportTableRequested(); }); });
    const qint64 tableSize = QFileInfo(tablePath).size();
    const bool tableIsReference = sameBytesAt(tablePath, 0, tableSize, tableReferencePath);

    // A paste by another program: on X11 the clipboard hands over the text/plain bytes.
    double pasteBytes = 0;
    const PeakOf pastePeak = measurePeak([&] {
        pasteBytes = fastest(nothing, [&] { (void)clipboard->mimeData()->data(QStringLiteral("text/plain")).size(); });
    });
    const bool pastedIsReference = sameBytes(clipboard->mimeData()->data(QStringLiteral("text/plain")), referencePath);
    const double peakOverAll = std::max({ peakAfterListing, copyPeak.peak, savePeak.peak, pastePeak.peak });
    // Where the platform takes the text as a string (Windows), it is UTF-16, twice the bytes;
    // not part of the memory budget above.
    const double pasteString = fastest(nothing, [&] { (void)clipboard->mimeData()->text().size(); });

    // The report's list is the reference's lines, followed by the empty line and the short rule.
    const QByteArray footer = report::renderReportFooter();
    const qint64 listStart = reportSize - footer.size() - referenceSize;
    QFile reportFile(reportPath);
    const bool reportIsReference = sameBytesAt(reportPath, listStart, referenceSize, referencePath)
        && reportFile.open(QIODevice::ReadOnly) && reportFile.seek(reportSize - footer.size())
        && reportFile.readAll() == footer;

    // The former reference holds the whole list at once; last, as it raises the peak.
    const double oneBuffer = fastest(removeReference, [&] { writeOneBufferReference(referenceName.constData()); });

    char buffer[64];
    const auto limit = [&buffer](const char *format, double value) {
        std::snprintf(buffer, sizeof buffer, format, value);
        return std::string(buffer);
    };
    const auto check = [](bool met) { return met ? 1.0 : 0.0; };
    const std::vector<Row> rows {
        { "calculate to list in view, 4 subnets", smallListing, "ms", "-", true },
        { "calculate to list in view, 4194304 subnets", largeListing, "ms", "< 1 ms", largeListing < 1 },
        { "reference: streamed through 64 KiB", reference, "ms", "-", true },
        { "reference, flushed to the disk at the end", flushedReference, "ms", "-", true },
        { "table reference: streamed through 64 KiB", tableReference, "ms", "-", true },
        { "table reference, flushed to the disk", flushedTableReference, "ms", "-", true },
        { "one buffer of the whole list, one fwrite", oneBuffer, "ms", "-", true },
        { "copy button (nothing formatted)", copy, "ms", "< 5 ms", copy < 5 },
        { "paste by another program (UTF-8 bytes)", pasteBytes, "ms", limit("< %.1f ms (2x)", 2 * reference),
            pasteBytes < 2 * reference },
        { "paste as a string (UTF-16)", pasteString, "ms", "-", true },
        { "save button (report written)", save, "ms", limit("< %.1f ms (2x)", 2 * reference), save < 2 * reference },
        // The table is over five times the report's bytes, and the export saves it through
        // QSaveFile, which flushes it to the disk before it replaces the old file; so its
        // measure is the same bytes streamed and flushed. Its ratio to the report's reference
        // stays on record.
        { "export table (4194304 rows)", exportTable, "ms", limit("< %.1f ms (3x)", 3 * flushedTableReference),
            exportTable < 3 * flushedTableReference },
        { "export table / report reference", exportTable / reference, "x", "-", true },
        { "report's list is the reference's lines", check(reportIsReference), "", "1 (yes)", reportIsReference },
        { "pasted text is the reference's lines", check(pastedIsReference), "", "1 (yes)", pastedIsReference },
        { "exported table is the table reference", check(tableIsReference), "", "1 (yes)", tableIsReference },
        { "peak memory after listing", peakAfterListing, "MB", "-", true },
        { "copy adds to the peak", copyPeak.added, "MB", "< 1 MB", copyPeak.added < 1 },
        { "save adds to the peak", savePeak.added, "MB", "< 16 MB", savePeak.added < 16 },
        { "export adds to the peak", exportPeak.added, "MB", "< 16 MB", exportPeak.added < 16 },
        { "paste adds to the peak (the text itself)", pastePeak.added, "MB", "-", true },
        { "peak memory: list + copy + paste + save", peakOverAll, "MB", "< 100 MB", peakOverAll < 100 },
    };

    std::printf("10.0.0.0, 4194304 subnets; fastest of %d runs; report %lld bytes, reference %lld bytes, table %lld "
                "bytes, table reference %lld bytes\n\n",
        Runs, static_cast<long long>(reportSize), static_cast<long long>(referenceSize),
        static_cast<long long>(tableSize), static_cast<long long>(tableReferenceSize));
    std::printf("%-44s %12s  %-22s %s\n", "measure", "value", "target", "met");
    bool allMet = true;
    for (const Row &row : rows) {
        std::printf(
            "%-44s %9.2f %s  %-22s %s\n", row.what, row.value, row.unit, row.target.c_str(), row.met ? "yes" : "NO");
        allMet = allMet && row.met;
    }
    return allMet ? 0 : 1;
}
