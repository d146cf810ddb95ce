#pragma once

#include <QAbstractScrollArea>
#include <QString>

// The read-only list of subnets in the main window.
class SubnetListView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit SubnetListView(QWidget *parent = nullptr);

    void clear();
    bool isEmpty() const;
    // Every line followed by CR LF; empty when nothing is listed.
    QString text() const;

private:
    QString m_text;
};
