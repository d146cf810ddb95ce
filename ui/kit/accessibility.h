// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What screen readers are told beyond what Qt tells them by itself: the program's windows
// read as windows (or dialogs), the separator lines as separators, the site links as links;
// value labels keep their caption as their name and give their value as the description;
// hints that appear are announced.

class QLabel;
class QString;
class QWidget;

// Installs the accessible interfaces above. The program installs it at start; calling it
// again does nothing.
void installProgramAccessibility();

// The window reads as a dialog rather than a window.
void presentAsDialog(QWidget *window);

// Shows text in label, whose accessible name is its caption; readers get text as the label's
// description and are told when it changes.
void setValueText(QLabel *label, const QString &text);

// Shows or hides a hint beside box and tells a screen reader: the hint's text becomes the
// box's description while it shows, and its appearance is announced as an alert.
void showHint(QLabel *hint, QWidget *box, bool shown);
