// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/kit/boundedtext.h"

#include <QLineEdit>

namespace BoundedText {

void bound(QLineEdit *box, int length, std::function<void()> tooLong)
{
    // One character more than the bound lets a text that was cut be told from one that fits.
    box->setMaxLength(length + 1);
    QObject::connect(box, &QLineEdit::textChanged, box, [box, length, tooLong = std::move(tooLong)](const QString &text) {
        if (text.size() <= length)
            return;
        box->setText(text.left(length));
        tooLong();
    });
}

} // namespace BoundedText
