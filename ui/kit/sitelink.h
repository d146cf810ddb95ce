// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A label that opens a web address in the browser when clicked, as the maker's site lines
// of the main window and the About box do. It is reached with Tab and opened with Enter or
// Space too, and screen readers announce it as a link.

#include <QStringView>

class Desktop;
class QAccessibleInterface;
class QLabel;
class QObject;

// From now on a left click released over label opens url through desktop.
void makeSiteLink(QLabel *label, Desktop &desktop, QStringView url);

// The accessible interface of a site link, or null when object is none.
QAccessibleInterface *siteLinkAccessible(QObject *object);
