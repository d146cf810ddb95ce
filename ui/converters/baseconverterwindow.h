#pragma once

// The decimal/binary converter: a whole number typed in one base is shown in the other by
// 转换. Each input box lies in front of the locked result box of its row; a conversion hides
// the other row's input so that its result shows.

#include "ui/converters/converterwindow.h"

#include <QStringView>
#include <QWidget>
#include <memory>

class Desktop;
class QLineEdit;
class QRadioButton;

namespace Ui {
class Form3;
}

class BaseConverterWindow : public QWidget {
    Q_OBJECT
public:
    explicit BaseConverterWindow(Desktop &desktop, QWidget *parent = nullptr);
    ~BaseConverterWindow() override;

signals:
    // The user closed the window.
    void closed();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void selectFirstRow();
    void setUpDecimalRow();
    void setUpBinaryRow();
    void convert();
    // Shows the message, then empties the row's input and puts the focus there, selecting the
    // row first when it is not the chosen one (a disabled box cannot take the focus).
    void rejectInput(QRadioButton *option, QLineEdit *input, QStringView message);
    void clearAll();

    std::unique_ptr<Ui::Form3> ui;
    Desktop &m_desktop;
    ConverterWindow::ActivationTracker m_activation;
};
