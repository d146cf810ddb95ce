// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The plan by hosts as others take it: tab-separated text for the clipboard, a table for
// spreadsheets, a text report, and comma-separated lines for scripts. The copy, the table
// and the report have one row per subnet, by address, with the need's name, the hosts
// needed and available, the network, its prefix length and mask, the first and last usable
// address, the broadcast (none for a /31 or /32), the spare hosts and the note; then one row
// for each unused block.
//
// Names and notes are the user's text: in the copy and the table, one that begins with =, +,
// - or @ gets an apostrophe in front, so that a spreadsheet shows it as text instead of
// running it as a formula. The rows go into a file a run at a time.

#include "arith/hostplan.h"
#include "planfile/plandocument.h"
#include "report/savefile.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <optional>
#include <vector>

namespace report {

// A plan and its result; the result was made from the plan.
struct HostPlanResult {
    const planfile::PlanDocument &plan;
    const arith::HostPlan &result;
};

// The text as a cell of a spreadsheet takes it: an apostrophe before =, +, - or @.
QString spreadsheetText(const QString &text);

// The copy: a header line and the rows, tab-separated, CR LF after each line.
QString hostPlanClipboardText(const HostPlanResult &plan);

// The table: UTF-8 with a byte-order mark, a header row and the rows, comma-separated and
// quoted where a cell holds a comma, a quotation mark or a line end, CR LF after each row.
bool writeHostPlanTable(QIODevice &device, const HostPlanResult &plan);
QByteArray renderHostPlanTable(const HostPlanResult &plan);
std::optional<SaveError> saveHostPlanTable(const QString &path, const HostPlanResult &plan);

// The report: the program's title lines, the base, the option and the totals, then the
// rows tab-separated, then the unused blocks; in the system's code page (or codePage, as
// in reportfile.h) with CR LF line ends.
bool writeHostPlanReport(QIODevice &device, const HostPlanResult &plan, const char *codePage = nullptr);
QByteArray renderHostPlanReport(const HostPlanResult &plan, const char *codePage = nullptr);
std::optional<SaveError> saveHostPlanReport(
    const QString &path, const HostPlanResult &plan, const char *codePage = nullptr);

// For scripts: the header "name,hosts needed,hosts available,network,prefix,mask,first
// usable,last usable,broadcast", a line for each subnet, then "unused,<network>/<prefix>"
// for each unused block; LF line ends. names (one per need, as the command line gave them)
// pass through as bytes, quoted where needed.
QByteArray renderHostPlanForScripts(const std::vector<QByteArray> &names, const arith::HostPlan &result);

// The share of the base the plan uses, in percent with one decimal, rounded down ("46.8").
QString usedShare(const arith::HostPlan &result);

} // namespace report
