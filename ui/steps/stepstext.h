// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// An explanation of arith/plansteps as lines of Chinese text: headings, sentences, and the
// bit rows with a row of marks (N, S, H) under each. A run of a line may carry a bit role,
// which the window shows by its colour; the marks say the same without colour. The plain
// text of the lines is what the window shows and what it copies.

#include "arith/plansteps.h"

#include <QColor>
#include <QList>
#include <QString>

#include <optional>

class QFont;
class QTextDocument;

struct StepsRun {
    QString text;
    std::optional<arith::BitRole> role;
};

struct StepsLine {
    enum class Kind { Heading, Text, Bits, Blank };
    Kind kind = Kind::Text;
    QList<StepsRun> runs;

    QString text() const;
};

// The bits, then the steps, numbered.
QList<StepsLine> stepsLines(const arith::Explanation &explanation);

// The lines' text, a line feed between lines.
QString stepsPlainText(const QList<StepsLine> &lines);

// The colour of a role's bits and marks; each stands out from the white of a text box by more
// than 4.5:1, and blue, vermilion and bluish green stay apart for colour-blind eyes too.
QColor roleColour(arith::BitRole role);

// Replaces the document's content with the lines: headings in bold, bit rows set in and in a face of
// fixed pitch of the size of textFont, the runs of a role in its colour.
void writeSteps(QTextDocument &document, const QList<StepsLine> &lines, const QFont &textFont);
