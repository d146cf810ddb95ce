#pragma once

// A label that opens a web address in the browser when clicked, as the maker's site lines
// of the main window and the About box do.

#include <QStringView>

class Desktop;
class QLabel;

// From now on a left click released over label opens url through desktop.
void makeSiteLink(QLabel *label, Desktop &desktop, QStringView url);
