#pragma once

// The decimal/binary converter: a whole number typed in one base is shown in the other by
// 转换. Each input box lies in front of the locked result box of its row; a conversion hides
// the other row's input so that its result shows.

#include "ui/converterwindow.h"
#include "ui_form3.h"

#include <QStringView>
#include <QWidget>

class Desktop;

class Form3 : public QWidget {
    Q_OBJECT
public:
    explicit Form3(Desktop &desktop, QWidget *parent = nullptr);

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

    Ui::Form3 ui;
    Desktop &m_desktop;
    ConverterWindow::ActivationTracker m_activation;
};
