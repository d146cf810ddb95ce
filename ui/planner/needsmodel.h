// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The needs of the plan by hosts as the user types them: a name, the hosts and a note, each
// the text as entered, checked only when the plan is made. Rows are numbered from 1 in the
// vertical header, as the messages name them. Any change is told by changed().

#include <QAbstractTableModel>
#include <QString>

#include <vector>

struct NeedEntry {
    QString name;
    QString hosts;
    QString note;
};

class NeedsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { NameColumn, HostsColumn, NoteColumn, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    const std::vector<NeedEntry> &entries() const { return m_entries; }
    // Replaces every row.
    void setEntries(std::vector<NeedEntry> entries);
    // Puts entries before row (0 to rowCount()).
    void insertEntries(int row, std::vector<NeedEntry> entries);
    // Removes the rows first to first + count - 1.
    void removeEntries(int first, int count);
    // Moves the rows first to first + count - 1 one place up (by -1) or down (by 1); false
    // when they are already at that end.
    bool moveEntries(int first, int count, int by);

signals:
    // A row was added, removed, moved or edited.
    void changed();

private:
    std::vector<NeedEntry> m_entries;
};
