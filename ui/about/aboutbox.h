// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The About box: name, version, description and the maker's contact lines, with the
// on-demand update check and a link to the maker's web site. It stays where it opened and
// has no taskbar button of its own.

#include <QWidget>
#include <memory>

class Desktop;
class UpdateChecker;

namespace Ui {
class frmAbout;
}

class AboutBox : public QWidget {
    Q_OBJECT
public:
    AboutBox(Desktop &desktop, UpdateChecker &updateChecker, QWidget *parent = nullptr);
    ~AboutBox() override;

private:
    void showMakerDetails();
    void checkForUpdate();

    std::unique_ptr<Ui::frmAbout> ui;
    Desktop &m_desktop;
    UpdateChecker &m_updateChecker;
};
