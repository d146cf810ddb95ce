// SPDX-License-Identifier: GPL-3.0-or-later
// Times 可变长子网规划 with 100,000 needs in 10.0.0.0/8 through the real window: 规划 to the
// result laid out and drawn, a paste of the needs, a plan file opened (read, checked, shown
// and planned) and saved (written the safe way, flushed to the disk), and the largest plan
// file the program accepts. Compares each with a reference written for the one job: the
// allocation by hand on plain arrays, a bare table of as many rows, Qt's own JSON reader, and
// the file's bytes written and flushed with stdio. Reads the peak memory each step adds,
// prints a table and exits with 1 when a target is missed.

#include "arith/hostplan.h"
#include "planfile/planfile.h"
#include "report/savefile.h"
#include "startup/language/qttranslations.h"
#include "ui/kit/classicstyle.h"
#include "ui/kit/desktop.h"
#include "ui/planner/plannerwindow.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

constexpr int Runs = 5;
constexpr int Needs = 100000;

// Saves where it is told and answers every question with No; shows nothing.
class BenchDesktop final : public Desktop {
public:
    bool showMessage(QWidget *, const MessageRequest &request) override
    {
        messages.append(request.text);
        return false;
    }
    bool openUrl(const QUrl &) override { return false; }
    bool openTextFile(const QString &) override { return false; }
    QString chooseFileToSave(QWidget *, const FileRequest &) override { return savePath; }

    QString savePath;
    QStringList messages;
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

// What work adds to the resident memory of the moment, at its peak (Linux 4.0 and later can
// start the peak again from the present).
double addedPeakMegabytes(const std::function<void()> &work)
{
    const double before = statusMegabytes("VmRSS:");
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    if (!clearRefs.open(QIODevice::WriteOnly) || clearRefs.write("5") != 1)
        return -1;
    clearRefs.close();
    work();
    return statusMegabytes("VmHWM:") - before;
}

std::uint64_t hostsOf(int row)
{
    return 1 + std::uint64_t(row) * 37 % 120;
}

QString pastedNeeds()
{
    QString text = QStringLiteral("名称\t主机数\t备注\n");
    for (int row = 0; row < Needs; ++row)
        text += QStringLiteral("子网%1\t%2\t\n").arg(row + 1).arg(hostsOf(row));
    return text;
}

planfile::PlanDocument planOfNeeds(int count, int noteLength, const char *base = "10.0.0.0/8")
{
    planfile::PlanDocument plan;
    plan.base = *arith::parseNetwork(base).network;
    plan.rows.reserve(std::size_t(count));
    for (int row = 0; row < count; ++row)
        plan.rows.push_back({ QStringLiteral("子网%1").arg(row + 1), hostsOf(row), QString(noteLength, u'x') });
    return plan;
}

// The allocation written for this one case on plain arrays: block sizes by a counting sort,
// the addresses by one pass, no checks.
std::vector<std::uint32_t> handAllocation(const std::vector<std::uint64_t> &hosts, std::uint32_t base)
{
    std::vector<std::uint8_t> bits(hosts.size());
    std::array<std::uint32_t, 34> next {};
    for (std::size_t i = 0; i < hosts.size(); ++i) {
        std::uint8_t b = 2;
        while ((std::uint64_t(1) << b) - 2 < hosts[i])
            ++b;
        bits[i] = b;
        ++next[std::size_t(32 - b) + 1];
    }
    for (std::size_t i = 1; i < next.size(); ++i)
        next[i] += next[i - 1];
    std::vector<std::uint32_t> order(hosts.size());
    for (std::size_t i = 0; i < hosts.size(); ++i)
        order[next[32 - bits[i]]++] = std::uint32_t(i);
    std::vector<std::uint32_t> addresses(hosts.size());
    std::uint32_t at = base;
    for (const std::uint32_t row : order) {
        addresses[row] = at;
        at += std::uint32_t(1) << bits[row];
    }
    return addresses;
}

// A bare table of that many rows whose cells are one constant text.
class BareModel final : public QAbstractTableModel {
public:
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : m_rows; }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : 10; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        return role == Qt::DisplayRole && index.isValid() ? QVariant(QStringLiteral("10.255.255.255")) : QVariant();
    }
    void setRows(int rows)
    {
        beginResetModel();
        m_rows = rows;
        endResetModel();
    }

private:
    int m_rows = 0;
};

// Qt's own JSON reader on the same file, the rows made from its tree.
std::size_t rowsByQtJson(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    std::vector<planfile::NeedRow> rows;
    for (const QJsonValue &row : document.object().value(QStringLiteral("rows")).toArray()) {
        const QJsonObject need = row.toObject();
        rows.push_back({ need.value(QStringLiteral("name")).toString(),
            std::uint64_t(need.value(QStringLiteral("hosts")).toDouble()),
            need.value(QStringLiteral("note")).toString() });
    }
    return rows.size();
}

// The bytes written with stdio and flushed to the disk, as a safe save must before it
// replaces the old file.
void writeFlushed(const QString &path, const QByteArray &bytes)
{
    std::FILE *file = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (!file)
        return;
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), file);
    std::fflush(file);
    ::fdatasync(::fileno(file));
    std::fclose(file);
}

struct Row {
    const char *what;
    double value;
    const char *unit;
    std::string target;
    bool met;
};

std::string limit(const char *format, double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QtTranslations qtTranslations;
    installClassicLook();
    QTemporaryDir directory;
    QDir::setCurrent(directory.path());
    BenchDesktop desktop;

    std::unique_ptr<PlannerWindow> planner;
    QTableView *results = nullptr;
    QTableView *needs = nullptr;
    const auto freshWindow = [&] {
        planner = std::make_unique<PlannerWindow>(desktop);
        planner->show();
        QApplication::processEvents();
        results = planner->findChild<QTableView *>(QStringLiteral("ResultTable"));
        needs = planner->findChild<QTableView *>(QStringLiteral("NeedsTable"));
        planner->setBase(QStringLiteral("10.0.0.0/8"));
    };
    const auto drawn = [&] {
        needs->viewport()->repaint();
        results->viewport()->repaint();
    };

    // A paste of the needs, then 规划 to the result drawn.
    QGuiApplication::clipboard()->setText(pastedNeeds());
    double paste = 0;
    const double pasteAdded = addedPeakMegabytes([&] {
        paste = fastest(freshWindow, [&] {
            needs->setFocus();
            planner->findChild<QPushButton *>(QStringLiteral("PasteButton"))->click();
            drawn();
        });
    });
    auto *planButton = planner->findChild<QPushButton *>(QStringLiteral("PlanButton"));
    const double plan = fastest([] {},
        [&] {
            planButton->click();
            drawn();
        });
    const bool planned = results->model()->rowCount() == Needs && desktop.messages.isEmpty()
        && results->model()->index(0, 3).data().toString().startsWith(QLatin1String("10.0.0.0/"));

    // References: the allocation alone, by the program and by hand; a bare table reset and drawn.
    const planfile::PlanDocument document = planOfNeeds(Needs, 0);
    const std::vector<std::uint64_t> hosts = document.hosts();
    const double allocation = fastest([] {}, [&] { (void)arith::planByHosts(document.base, hosts); });
    const double byHand = fastest([] {}, [&] { (void)handAllocation(hosts, document.base.address().value()); });
    BareModel bare;
    QTableView bareView;
    bareView.resize(results->size());
    bareView.verticalHeader()->hide();
    bareView.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    bareView.setModel(&bare);
    bareView.show();
    const double bareTable = fastest([&] { bare.setRows(0); },
        [&] {
            bare.setRows(Needs);
            bareView.viewport()->repaint();
        });

    // The plan file: saved through 保存规划, then opened into a fresh window.
    const QString path = QDir::current().absoluteFilePath(QStringLiteral("needs.qsplan"));
    desktop.savePath = path;
    auto *saveButton = planner->findChild<QPushButton *>(QStringLiteral("SaveButton"));
    double save = 0;
    const double saveAdded = addedPeakMegabytes([&] { save = fastest([] {}, [&] { saveButton->click(); }); });
    const qint64 fileSize = QFileInfo(path).size();
    const QByteArray fileBytes = planfile::renderPlan(document);
    const double flushedReference = fastest([] {}, [&] { writeFlushed(path + QStringLiteral(".ref"), fileBytes); });
    const double rendering = fastest([] {}, [&] { (void)planfile::renderPlan(document); });
    const double safeSave = fastest([] {},
        [&] {
            (void)report::saveFile(
                path + QStringLiteral(".safe"), [&](QIODevice &file) { return report::writeAll(file, fileBytes); });
        });
    double open = 0;
    const double openAdded = addedPeakMegabytes([&] {
        open = fastest(freshWindow, [&] {
            planner->openPlanFile(path);
            drawn();
        });
    });
    const bool opened = results->model()->rowCount() == Needs && desktop.messages.isEmpty();
    const double readAlone = fastest([] {}, [&] { (void)planfile::readPlanFile(path); });
    std::size_t qtRows = 0;
    const double qtJson = fastest([] {}, [&] { qtRows = rowsByQtJson(path); });

    // The largest plan file accepted: as many rows as allowed, notes filling the byte limit,
    // in a base that holds them.
    planner.reset();
    const int longNote = int((planfile::MaxFileBytes - 256) / qint64(planfile::MaxRows)) - 60;
    const QString largestPath = QDir::current().absoluteFilePath(QStringLiteral("largest.qsplan"));
    {
        QFile largest(largestPath);
        const QByteArray bytes = planfile::renderPlan(planOfNeeds(int(planfile::MaxRows), longNote, "10.0.0.0/7"));
        if (!largest.open(QIODevice::WriteOnly) || largest.write(bytes) != bytes.size()
            || bytes.size() > planfile::MaxFileBytes)
            return 2;
    }
    const qint64 largestSize = QFileInfo(largestPath).size();
    double largestOpen = 0;
    freshWindow();
    const double largestAdded = addedPeakMegabytes([&] {
        largestOpen = milliseconds([&] {
            planner->openPlanFile(largestPath);
            drawn();
        });
    });
    const bool largestOpened = needs->model()->rowCount() == int(planfile::MaxRows)
        && results->model()->rowCount() == int(planfile::MaxRows);
    // A hostile file at the limit: brackets that never close, refused by the depth bound.
    const QString hostilePath = QDir::current().absoluteFilePath(QStringLiteral("hostile.qsplan"));
    {
        QFile hostile(hostilePath);
        if (!hostile.open(QIODevice::WriteOnly))
            return 2;
        hostile.write("{\"format\":\"qingshu-plan\",\"version\":1,\"x\":");
        hostile.write(QByteArray(planfile::MaxFileBytes - hostile.pos(), '['));
    }
    double hostile = 0;
    const double hostileAdded
        = addedPeakMegabytes([&] { hostile = fastest([] {}, [&] { (void)planfile::readPlanFile(hostilePath); }); });

    const auto check = [](bool met) { return met ? 1.0 : 0.0; };
    const std::vector<Row> rows {
        { "paste 100000 needs (for the record)", paste, "ms", "-", true },
        { "paste adds to the peak", pasteAdded, "MB", "-", true },
        { "plan: check, allocate, table reset and drawn", plan, "ms", "< 100 ms", plan < 100 },
        { "reference: arith::planByHosts alone", allocation, "ms", "-", true },
        { "reference: allocation by hand, plain arrays", byHand, "ms", "-", true },
        { "reference: bare table of 100000 rows drawn", bareTable, "ms", "-", true },
        { "the result is the plan of 100000 rows", check(planned), "", "1 (yes)", planned },
        { "save plan file, flushed", save, "ms", "< 500 ms", save < 500 },
        { "reference: its bytes by stdio, flushed", flushedReference, "ms", "-", true },
        { "  of the save: the bytes made", rendering, "ms", "-", true },
        { "  of the save: the bytes saved the safe way", safeSave, "ms", "-", true },
        { "save adds to the peak", saveAdded, "MB", limit("< %.1f MB (2x file)", 2.0 * double(fileSize) / 1048576 + 8),
            saveAdded < 2.0 * double(fileSize) / 1048576 + 8 },
        { "open plan file: read, show, plan, draw", open, "ms", "< 1000 ms", open < 1000 },
        { "reading and checking the file alone", readAlone, "ms", "-", true },
        { "reference: Qt's JSON reader, rows made", qtJson, "ms", "-", true },
        { "open adds to the peak", openAdded, "MB", "< 100 MB", openAdded < 100 },
        { "the opened plan is planned, 100000 rows", check(opened && qtRows == std::size_t(Needs)), "", "1 (yes)",
            opened && qtRows == std::size_t(Needs) },
        { "largest accepted file opened", largestOpen, "ms", "< 5000 ms", largestOpen < 5000 },
        { "largest accepted file adds to the peak", largestAdded, "MB", "< 400 MB", largestAdded < 400 },
        { "largest accepted file is shown whole", check(largestOpened), "", "1 (yes)", largestOpened },
        { "32 MiB of unclosed brackets refused", hostile, "ms", "< 1000 ms", hostile < 1000 },
        { "the refusal adds to the peak", hostileAdded, "MB", "< 40 MB", hostileAdded < 40 },
    };

    std::printf("10.0.0.0/8, %d needs of 1 to 120 hosts; fastest of %d runs; plan file %lld bytes; largest "
                "accepted file %lld bytes, %zu rows\n\n",
        Needs, Runs, static_cast<long long>(fileSize), static_cast<long long>(largestSize), planfile::MaxRows);
    std::printf("%-46s %12s  %-22s %s\n", "measure", "value", "target", "met");
    bool allMet = true;
    for (const Row &row : rows) {
        std::printf(
            "%-46s %9.2f %s  %-22s %s\n", row.what, row.value, row.unit, row.target.c_str(), row.met ? "yes" : "NO");
        allMet = allMet && row.met;
    }
    return allMet ? 0 : 1;
}
