// Event handling shared by the host's widgets: What's This texts only carry help
// topics, and tooltips come from the host's assistance registry when it has an entry.
#pragma once

#include "ZkxUiAssistance.h"

#include <QHelpEvent>
#include <QRect>
#include <QToolTip>
#include <QWidget>

// The tooltip shown for `plain`, the widget's own tooltip text.
inline QString zkxTooltipText(const ZkxUiAssistance& assistance, const QString& plain)
{
    const QStringList* entry = assistance.getTooltip(plain);
    if (!entry || entry->size() < 3)
        return plain;
    return QStringLiteral("<p><b>") + entry->at(1).toUpper() + QStringLiteral("</b></p><p><b>")
        + entry->at(0) + QStringLiteral("</b></p><p>") + entry->at(2) + QStringLiteral("</p>");
}

template <class T>
class TZkxUiWidget : public T {
public:
    using T::T;

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::WhatsThis)
            return true;
        if (event->type() != QEvent::ToolTip)
            return QWidget::event(event);
        const ZkxUiAssistance* assistance = ZkxUiAssistance::getInstance();
        if (!assistance)
            return true;
        const auto* help = static_cast<QHelpEvent*>(event);
        QToolTip::showText(help->globalPos(), zkxTooltipText(*assistance, this->toolTip()), nullptr,
                           QRect(), -1);
        return true;
    }
};
