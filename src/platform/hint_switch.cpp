/*
 * Keeps an on/off tool-tip switch for each control in a dynamic property of the widget. The first
 * setShowHint on a control installs one shared event filter, which swallows that control's ToolTip
 * events while the property reads false.
 */
#include "platform/hint_switch.h"

#include <QEvent>
#include <QVariant>
#include <QWidget>

namespace {

constexpr const char* kShowHintProperty = "vclShowHint";

// Swallows the tool-tip request of a control whose switch is off.
class HintFilter : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ToolTip) {
            if (auto* w = qobject_cast<QWidget*>(watched); w && !showHint(w))
                return true;
        }
        return false;
    }
};

HintFilter& hintFilter()
{
    static HintFilter filter;
    return filter;
}

}  // namespace

void setShowHint(QWidget* control, bool on)
{
    if (!control)
        return;
    // The property is invalid only before the first call, so the filter is installed once per
    // control.
    if (!control->property(kShowHintProperty).isValid())
        control->installEventFilter(&hintFilter());
    control->setProperty(kShowHintProperty, on);
}

bool showHint(const QWidget* control)
{
    const QVariant value = control->property(kShowHintProperty);
    return !value.isValid() || value.toBool();
}
