#include "ui/kit/sitelink.h"

#include "ui/kit/desktop.h"

#include <QLabel>
#include <QMouseEvent>
#include <QString>

namespace {

class SiteLinkFilter : public QObject {
public:
    SiteLinkFilter(QLabel *label, Desktop &desktop, QStringView url)
        : QObject(label)
        , m_label(label)
        , m_desktop(desktop)
        , m_url(url.toString())
    {
        label->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_label && event->type() == QEvent::MouseButtonRelease) {
            const auto &mouse = static_cast<const QMouseEvent &>(*event);
            if (mouse.button() == Qt::LeftButton && m_label->rect().contains(mouse.position().toPoint()))
                m_desktop.openInBrowser(m_url);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QLabel *m_label;
    Desktop &m_desktop;
    QString m_url;
};

} // namespace

void makeSiteLink(QLabel *label, Desktop &desktop, QStringView url)
{
    new SiteLinkFilter(label, desktop, url);
}
