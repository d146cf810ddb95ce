/*
 * Enables or disables a converter input box and sets its background from the application palette:
 * the base colour when enabled, the button colour when disabled.
 */
#include "ui/converterwindow.h"

#include <QApplication>
#include <QLineEdit>
#include <QPalette>

namespace ConverterWindow {

void setInputEnabled(QLineEdit *box, bool enabled)
{
    box->setEnabled(enabled);
    const QColor background = QApplication::palette().color(enabled ? QPalette::Base : QPalette::Button);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, background);
    box->setPalette(palette);
}

} // namespace ConverterWindow
