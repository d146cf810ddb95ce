#pragma once

// The main window's read-only list of subnets. It shows an arith::SubnetList and draws
// only the lines in view, so a list of four million lines costs what four lines cost.
// It behaves like a read-only multi-line text box: it takes the focus, scrolls by wheel
// and keys, selects whole lines with the mouse and Shift, and copies them with CR LF.

#include "arith/subnetlist.h"

#include <QAbstractScrollArea>
#include <QByteArray>
#include <QString>

class SubnetListView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit SubnetListView(QWidget *parent = nullptr);

    void clear();
    bool isEmpty() const;
    // Shows a new list, with its last line in view, nothing selected and the caret after it.
    void setList(arith::SubnetList list);
    const arith::SubnetList &list() const { return m_list; }

    // Every line followed by CR LF; empty when nothing is listed.
    QString text() const;
    // The same text in UTF-8, for files: half the size of text().
    QByteArray textUtf8() const;
    // The selected lines, each followed by CR LF; empty when nothing is selected.
    QString selectedText() const;
    void selectAll();
    // Puts the selected lines on the clipboard; does nothing when nothing is selected.
    void copy() const;

    int firstVisibleLine() const;
    // Lines that fit whole in the view (at least 1).
    int visibleLineCount() const;

signals:
    // The user asked for the list as a table for spreadsheets (导出表格).
    void exportTableRequested();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    bool event(QEvent *event) override;

private:
    int lineCount() const { return m_list.count(); }
    int lineHeight() const;
    int lineAt(int y) const;
    bool hasSelection() const { return m_anchor >= 0; }
    QString linesText(int first, int end) const;
    void updateScrollRange();
    void moveCurrentTo(int line, bool extendSelection);
    void ensureLineVisible(int line);

    arith::SubnetList m_list;
    // The caret's line; after a listing it stands past the last line, where the caret of a
    // text box would be after the last CR LF.
    int m_current = 0;
    // The selection runs from the anchor line to the caret's line, both included, as far
    // as there are lines; -1 when nothing is selected.
    int m_anchor = -1;
};
