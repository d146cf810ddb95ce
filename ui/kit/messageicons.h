// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The message boxes' icons of the classic look (a yellow warning triangle, a blue information
// circle, a red error circle, a blue question circle), drawn for the size and pixel ratio
// asked, so they stay sharp at every scale.

#include <QIcon>

enum class MessageIconKind { Information, Warning, Critical, Question };

QIcon classicMessageIcon(MessageIconKind kind);
