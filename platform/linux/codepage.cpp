#include "platform/platform.h"

#include <QStringEncoder>

namespace platform {

QByteArray toSystemCodePage(QStringView text)
{
    QStringEncoder encoder("windows-936");
    return encoder.encode(text);
}

} // namespace platform
