// Times the main window's 计算, copy and save on 10.0.0.0 with 4194304 subnets, against a
// reference that formats the same lines by hand and writes them with one fwrite, and reads
// the process's peak memory. Prints a table and exits with 1 when a target is missed.

#include "resources/texts.h"
#include "ui/desktop.h"
#include "ui/form1.h"
#include "ui/subnetlistview.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int Runs = 5;
constexpr int LargestCount = 4194304;

// Answers Yes to the listing question and No to opening the report; shows nothing.
class BenchDesktop final : public Desktop {
public:
    bool showMessage(QWidget *, const MessageRequest &request) override
    {
        return request.text == Texts::Form1::ListAllQuestion;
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

// Peak resident memory of the process so far, in MB.
double peakMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    }
    return -1;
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

// The reference: the same lines formatted by hand into one buffer and written with one fwrite.
void writeReference(const char *path)
{
    std::vector<char> buffer(std::size_t(LargestCount) * 17);
    char *out = buffer.data();
    for (std::uint32_t i = 0; i < std::uint32_t(LargestCount); ++i) {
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
    }
    std::FILE *file = std::fopen(path, "wb");
    if (!file)
        return;
    std::fwrite(buffer.data(), 1, std::size_t(out - buffer.data()), file);
    std::fclose(file);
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
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());

    BenchDesktop desktop;
    Form1 form(desktop);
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
    if (list->list().count() != LargestCount || list->firstVisibleLine() + list->visibleLineCount() != LargestCount) {
        std::fprintf(stderr, "the list does not show its last line\n");
        return 2;
    }
    const double peakAfterListing = peakMegabytes();

    const double wholeText = fastest(nothing, [&] { (void)list->text().size(); });
    const auto clearClipboard = [] { QGuiApplication::clipboard()->clear(); };
    const double copy = fastest(clearClipboard, [&] { copyButton->click(); });
    const QString reportPath = QDir::current().absoluteFilePath(Texts::Report::FileName.toString());
    const auto removeReport = [&] { QFile::remove(reportPath); };
    const double save = fastest(removeReport, [&] { saveButton->click(); });
    const qint64 reportSize = QFileInfo(reportPath).size();
    clearClipboard();
    const double peakWhileCopyingAndSaving = peakMegabytes();

    const QByteArray referencePath = QDir::current().absoluteFilePath(QStringLiteral("reference.txt")).toLocal8Bit();
    const double reference
        = fastest([&] { std::remove(referencePath.constData()); }, [&] { writeReference(referencePath.constData()); });
    const qint64 referenceSize = QFileInfo(QString::fromLocal8Bit(referencePath)).size();

    char buffer[64];
    const auto limit = [&buffer](const char *format, double value) {
        std::snprintf(buffer, sizeof buffer, format, value);
        return std::string(buffer);
    };
    const std::vector<Row> rows {
        { "calculate to list in view, 4 subnets", smallListing, "ms", "-", true },
        { "calculate to list in view, 4194304 subnets", largeListing, "ms", "< 50 ms", largeListing < 50 },
        { "reference: format + one fwrite", reference, "ms", "-", true },
        { "whole list's text (QString)", wholeText, "ms", limit("< %.1f ms (2x)", 2 * reference),
            wholeText < 2 * reference },
        { "copy button (text to clipboard)", copy, "ms", "-", true },
        { "save button (report written)", save, "ms", limit("< %.1f ms (3x)", 3 * reference), save < 3 * reference },
        { "peak memory after listing", peakAfterListing, "MB", "< 150 MB", peakAfterListing < 150 },
        { "peak memory after copy and save", peakWhileCopyingAndSaving, "MB", "< 400 MB",
            peakWhileCopyingAndSaving < 400 },
    };

    std::printf("10.0.0.0, 4194304 subnets; fastest of %d runs; report %lld bytes, reference %lld bytes\n\n", Runs,
        static_cast<long long>(reportSize), static_cast<long long>(referenceSize));
    std::printf("%-44s %12s  %-22s %s\n", "measure", "value", "target", "met");
    bool allMet = true;
    for (const Row &row : rows) {
        std::printf(
            "%-44s %9.1f %s  %-22s %s\n", row.what, row.value, row.unit, row.target.c_str(), row.met ? "yes" : "NO");
        allMet = allMet && row.met;
    }
    return allMet ? 0 : 1;
}
