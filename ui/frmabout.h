#pragma once

// The About box: name, version, description and the maker's contact lines, with the
// on-demand update check and a link to the maker's web site. It stays where it opened and
// has no taskbar button of its own.

#include "ui_frmabout.h"

#include <QPoint>
#include <QWidget>

class Desktop;
class UpdateChecker;

class FrmAbout : public QWidget {
    Q_OBJECT
public:
    FrmAbout(Desktop &desktop, UpdateChecker &updateChecker, QWidget *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private:
    void showMakerDetails();
    void checkForUpdate();

    Ui::frmAbout ui;
    Desktop &m_desktop;
    UpdateChecker &m_updateChecker;
    QPoint m_place;
};
