// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/texts.h"

#include <QTranslator>

namespace Texts {

namespace {

// Null until a catalogue is given; toString then skips straight to Qt's installed translators.
const QTranslator *programCatalogue = nullptr;

} // namespace

void translateBeforeApplicationWith(const QTranslator *catalogue)
{
    programCatalogue = catalogue;
}

QString Text::toString() const
{
    if (programCatalogue) {
        QString translated = programCatalogue->translate(context, source);
        // A null result means the catalogue lacks this text, so the lookup falls through.
        if (!translated.isNull())
            return translated;
    }
    // Qt returns the source text itself when no translator has it.
    return QCoreApplication::translate(context, source);
}

} // namespace Texts
