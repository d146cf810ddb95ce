// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The new-version prompt: stays in front of every other window; 下载 opens the download
// page, and either button closes it.

#include <QWidget>
#include <memory>

class Desktop;

namespace Ui {
class Form4;
}

class NewVersionPrompt : public QWidget {
    Q_OBJECT
public:
    explicit NewVersionPrompt(Desktop &desktop, QWidget *parent = nullptr);
    ~NewVersionPrompt() override;

private:
    void download();

    std::unique_ptr<Ui::Form4> ui;
    Desktop &m_desktop;
};
