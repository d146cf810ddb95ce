#include "ui/subnetlistview.h"

SubnetListView::SubnetListView(QWidget *parent)
    : QAbstractScrollArea(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void SubnetListView::clear()
{
    m_text.clear();
    viewport()->update();
}

bool SubnetListView::isEmpty() const
{
    return m_text.isEmpty();
}

QString SubnetListView::text() const
{
    return m_text;
}
