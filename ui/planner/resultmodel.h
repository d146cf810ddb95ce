// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The result of the plan by hosts as a table: one row per subnet, by address. A cell's text
// is made only when a view asks for it, so a plan of a hundred thousand subnets costs a view
// what its visible rows cost.

#include "arith/hostplan.h"
#include "planfile/plandocument.h"

#include <QAbstractTableModel>

class ResultModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column {
        NameColumn,
        NeededColumn,
        AvailableColumn,
        NetworkColumn, // address/prefix
        MaskColumn,
        FirstColumn,
        LastColumn,
        BroadcastColumn,
        SpareColumn,
        NoteColumn,
        ColumnCount
    };

    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Shows result, made from plan; both must outlive the model's showing them (until the
    // next setResult or clear).
    void setResult(const planfile::PlanDocument *plan, const arith::HostPlan *result);
    void clear();

private:
    QString cellText(const arith::Allocation &allocation, int column) const;

    const planfile::PlanDocument *m_plan = nullptr;
    const arith::HostPlan *m_result = nullptr;
};
