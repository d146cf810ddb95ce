#pragma once

// The subnet list on the clipboard as plain text that is made only when a program asks for
// it. The clipboard keeps a copy of the list model (the typed octets and a few numbers), so
// copying four million lines costs nothing until they are pasted, and what is pasted is the
// list as it stood at the copy, whatever the window shows by then.

#include "arith/subnetlist.h"

#include <QMimeData>

class SubnetListMimeData : public QMimeData {
    Q_OBJECT
public:
    explicit SubnetListMimeData(arith::SubnetList list);

    bool hasFormat(const QString &mimeType) const override;
    QStringList formats() const override;

protected:
    // Every line followed by CR LF, as UTF-8 bytes when bytes are asked for (as a paste
    // into another program on X11 does) and as a string otherwise.
    QVariant retrieveData(const QString &mimeType, QMetaType type) const override;

private:
    arith::SubnetList m_list;
};
