// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/planner/needsmodel.h"

#include "resources/texts.h"

#include <algorithm>
#include <iterator>

namespace {

// Any column other than hosts and note, one out of range too, maps to the name, so data and
// setData always get a member to read or write.
QString NeedEntry::*fieldOf(int column)
{
    switch (column) {
    case NeedsModel::HostsColumn:
        return &NeedEntry::hosts;
    case NeedsModel::NoteColumn:
        return &NeedEntry::note;
    default:
        return &NeedEntry::name;
    }
}

} // namespace

int NeedsModel::rowCount(const QModelIndex &parent) const
{
    // A flat table: no index has children.
    return parent.isValid() ? 0 : int(m_entries.size());
}

int NeedsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant NeedsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    // Display and edit both give the text as typed, so the editor opens on exactly what is shown.
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return m_entries[std::size_t(index.row())].*fieldOf(index.column());
    if (role == Qt::TextAlignmentRole && index.column() == HostsColumn)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

bool NeedsModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // Only edits are taken; the row check keeps the vector index in range.
    if (role != Qt::EditRole || !index.isValid() || index.row() >= rowCount())
        return false;
    QString &field = m_entries[std::size_t(index.row())].*fieldOf(index.column());
    const QString text = value.toString();
    // An edit that leaves the text as it was reports success but sends neither dataChanged nor
    // changed.
    if (field == text)
        return true;
    field = text;
    emit dataChanged(index, index);
    emit changed();
    return true;
}

Qt::ItemFlags NeedsModel::flags(const QModelIndex &index) const
{
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

QVariant NeedsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    // The vertical header counts from 1, matching the row labels in the messages.
    if (orientation == Qt::Vertical)
        return section + 1;
    namespace T = Texts::Planner;
    switch (section) {
    case NameColumn:
        return T::NameColumn.toString();
    case HostsColumn:
        return T::HostsColumn.toString();
    case NoteColumn:
        return T::NoteColumn.toString();
    default:
        return {};
    }
}

void NeedsModel::setEntries(std::vector<NeedEntry> entries)
{
    beginResetModel();
    m_entries = std::move(entries);
    endResetModel();
    // changed follows endResetModel, so listeners already see the new rows.
    emit changed();
}

void NeedsModel::insertEntries(int row, std::vector<NeedEntry> entries)
{
    if (entries.empty())
        return;
    // Inserting 3 entries before row 2 announces rows 2 to 4; row is not checked here and must lie
    // in 0 to rowCount().
    beginInsertRows({}, row, row + int(entries.size()) - 1);
    m_entries.insert(
        m_entries.begin() + row, std::make_move_iterator(entries.begin()), std::make_move_iterator(entries.end()));
    endInsertRows();
    emit changed();
}

void NeedsModel::removeEntries(int first, int count)
{
    // A count of zero or less changes nothing and sends no signal.
    if (count <= 0)
        return;
    beginRemoveRows({}, first, first + count - 1);
    m_entries.erase(m_entries.begin() + first, m_entries.begin() + first + count);
    endRemoveRows();
    emit changed();
}

bool NeedsModel::moveEntries(int first, int count, int by)
{
    // The block must stay inside the table: rows 0 to 1 moved up give first + by = -1 and are
    // refused, and the last rows moved down overrun rowCount().
    if (count <= 0 || first + by < 0 || first + count + by > rowCount())
        return false;
    // Qt names the destination as the row before which the rows go, counted before the move.
    const int destination = by < 0 ? first + by : first + count + by;
    // Moving rows 2 to 3 down by 1 gives destination 5, before the old row 5; moving them up by 1
    // gives destination 1.
    beginMoveRows({}, first, first + count - 1, {}, destination);
    const auto begin = m_entries.begin() + first;
    // Up: the range from the row above to the block's end is rotated so the block comes first and
    // the displaced row follows it; down: the block is rotated past the rows below it.
    if (by < 0)
        std::rotate(begin + by, begin, begin + count);
    else
        std::rotate(begin, begin + count, begin + count + by);
    endMoveRows();
    emit changed();
    return true;
}
