// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the two converter windows share: each input box lies in front of a read-only result
// box, the chosen row's inputs are enabled on the window-background colour and the others
// greyed on the button-face colour, and each window selects its first row whenever the user
// comes to it from another of the program's windows.

#include <QEvent>
#include <QList>
#include <QObject>
#include <QStringView>
#include <QWidget>

class Desktop;
class QLineEdit;
class QWindow;

namespace ConverterWindow {

// Enables the box on the system's window-background colour, or disables it on the
// button-face colour.
void setInputEnabled(QLineEdit *box, bool enabled);

// Tells which activations of a window are visits: those that follow the activation of
// another window of the program (the main window, the About box, the new-version prompt,
// the other converter). Coming back from another application is no visit, and neither is
// the return from one of the window's own message boxes.
class ActivationTracker {
public:
    explicit ActivationTracker(QWidget *window);

    template <typename ShowMessage>
    void showMessage(ShowMessage show)
    {
        m_inMessage = true;
        show();
        m_inMessage = false;
    }

    // Call with every event of the window; true for an activation that is a new visit.
    bool isNewVisit(const QEvent *event);

private:
    void noteActiveWindow(QWindow *active);
    bool isOwnWindow(const QWindow *active) const;

    QWidget *m_window;
    bool m_inMessage = false;
    // The window's first activation, on opening, is a visit.
    bool m_leftForOwnWindow = true;
    // Ends the watch on the application's active window together with the tracker.
    QObject m_watch;
};

} // namespace ConverterWindow

// The base of both converter windows: it selects the window's first row on every visit and
// tells the main window when the user closes it.
class ConverterBase : public QWidget {
    Q_OBJECT
public:
    explicit ConverterBase(QWidget *parent = nullptr);

signals:
    // The user closed the window.
    void closed();

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    // Chooses the first row, as on every visit from another of the program's windows.
    virtual void selectFirstRow() = 0;
    // Bounds the boxes' texts (BoundedText::ConverterLength); a longer paste is cut and the
    // user told under title.
    void boundTexts(const QList<QLineEdit *> &boxes, Desktop &desktop, const QString &title);
    // Shows a message of the window's own; coming back from it is no visit.
    template <typename ShowMessage>
    void showOwnMessage(ShowMessage show)
    {
        m_activation.showMessage(show);
    }

private:
    ConverterWindow::ActivationTracker m_activation;
};
