// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/planner/resultmodel.h"

#include "resources/texts.h"

namespace {

QString addressText(arith::Ipv4Address address)
{
    // write returns the end of what it wrote into the buffer, so the address length is the end
    // minus the start.
    char16_t text[arith::MaxDottedQuadSize];
    return QString(reinterpret_cast<const QChar *>(text), address.write(text) - text);
}

QString number(std::uint64_t value)
{
    return QString::number(qulonglong(value));
}

} // namespace

int ResultModel::rowCount(const QModelIndex &parent) const
{
    // The table is flat: no rows under any parent, and none before a result is set.
    return parent.isValid() || !m_result ? 0 : int(m_result->allocations.size());
}

int ResultModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ResultModel::data(const QModelIndex &index, int role) const
{
    // Rows past the count give nothing; this also covers a null result, where rowCount is 0.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (role == Qt::DisplayRole)
        return cellText(m_result->allocations[std::size_t(index.row())], index.column());
    if (role == Qt::TextAlignmentRole) {
        const int column = index.column();
        // The three number columns are right-aligned and the rest left-aligned.
        const bool number = column == NeededColumn || column == AvailableColumn || column == SpareColumn;
        return QVariant::fromValue((number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    return {};
}

QString ResultModel::cellText(const arith::Allocation &allocation, int column) const
{
    const arith::Network &network = allocation.network;
    switch (column) {
    case NameColumn:
        // allocation.row indexes the plan's rows; the name and the note come from the plan, not
        // from the result.
        return m_plan->rows[allocation.row].name;
    case NeededColumn:
        return number(allocation.hosts);
    case AvailableColumn:
        return number(allocation.available());
    case NetworkColumn:
        return addressText(network.address()) + u'/' + QString::number(network.prefix().length());
    case MaskColumn:
        return addressText(network.prefix().mask());
    case FirstColumn:
        return addressText(network.firstHost());
    case LastColumn:
        return addressText(network.lastHost());
    case BroadcastColumn:
        // The cell is empty for a block for which hasBroadcast is false.
        return arith::hasBroadcast(network) ? addressText(network.broadcast()) : QString();
    case SpareColumn:
        return number(allocation.spare());
    case NoteColumn:
        return m_plan->rows[allocation.row].note;
    default:
        return {};
    }
}

QVariant ResultModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Only horizontal display headers come from the texts; every other request goes to the base
    // class.
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    return Texts::Planner::ResultColumns[section].toString();
}

void ResultModel::setResult(const planfile::PlanDocument *plan, const arith::HostPlan *result)
{
    // The reset makes views drop cached rows before the pointers change.
    beginResetModel();
    m_plan = plan;
    m_result = result;
    endResetModel();
}

void ResultModel::clear()
{
    // With nothing shown, no reset is emitted.
    if (!m_result)
        return;
    setResult(nullptr, nullptr);
}
