// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A desktop whose message boxes take the activation from their window while they are open,
// as a modal box does; the window gets it back once the box has closed. For windows that
// react to being activated.

#include "ui/kit/desktop.h"

#include <QList>

class ActivatingDesktop final : public Desktop {
public:
    bool showMessage(QWidget *parent, const MessageRequest &request) override;
    bool openUrl(const QUrl &) override { return false; }
    bool openTextFile(const QString &) override { return false; }

    QList<MessageRequest> messages;
};
