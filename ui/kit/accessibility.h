// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What screen readers are told beyond what Qt tells them by itself: the program's windows
// read as windows (or dialogs), the separator lines as separators, the site links as links;
// values are read-only texts that Tab reaches, named by their caption; hints that appear are
// announced as alerts.

class QLabel;
class QLineEdit;
class QString;
class QWidget;

// Installs the accessible interfaces above. The program installs it at start; calling it
// again does nothing.
void installProgramAccessibility();

// The window reads as a dialog rather than a window.
void presentAsDialog(QWidget *window);

// A read-only box without a frame (whose accessible name is its caption) shows a value as
// text on the window's face: the start of text in view, reached by Tab while it has a value.
// Readers find it as a read-only text and read its value as they read any text box's.
void setValueText(QLineEdit *box, const QString &text);

// The label reads as an alert: its appearing is announced.
void presentAsAlert(QLabel *label);

// Shows or hides a hint beside box and tells a screen reader: the hint's text becomes the
// box's description while it shows, and its appearance is announced as an alert: the hint
// has the alert role, so that it appearing is one, and the alert event is sent too.
void showHint(QLabel *hint, QWidget *box, bool shown);
