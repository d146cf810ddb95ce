#pragma once

// The new-version prompt: stays in front of every other window; 下载 opens the download
// page, and either button closes it.

#include "ui_form4.h"

#include <QWidget>

class Desktop;

class Form4 : public QWidget {
    Q_OBJECT
public:
    explicit Form4(Desktop &desktop, QWidget *parent = nullptr);

private:
    void download();

    Ui::Form4 ui;
    Desktop &m_desktop;
};
