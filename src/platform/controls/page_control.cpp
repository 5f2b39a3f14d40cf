/*
 * A TabSheet keeps no index of its own; each accessor looks up its current position in the owner,
 * so they follow the page if tabs move. PageControl forwards tab changes to onChange only when the
 * user made them.
 */
#include "platform/controls/page_control.h"

TabSheet::TabSheet(PageControl* owner, const QString& caption) : owner_(owner)
{
    // The page adds itself to the owner, so it is a tab from the moment it is created.
    owner->addTab(this, caption);
}

QString TabSheet::caption() const
{
    return owner_->tabText(owner_->indexOf(const_cast<TabSheet*>(this)));
}

void TabSheet::setCaption(const QString& text)
{
    owner_->setTabText(owner_->indexOf(this), text);
}

bool TabSheet::tabVisible() const
{
    return owner_->isTabVisible(owner_->indexOf(const_cast<TabSheet*>(this)));
}

void TabSheet::setTabVisible(bool on)
{
    owner_->setTabVisible(owner_->indexOf(this), on);
}

PageControl::PageControl(QWidget* parent) : VclControl<QTabWidget>(parent)
{
    resize(289, 193);
    QObject::connect(this, &QTabWidget::currentChanged, this, [this] {
        if (!settingByProgram_ && onChange)
            runGuarded(onChange);
    });
}

TabSheet* PageControl::activePage() const
{
    return static_cast<TabSheet*>(currentWidget());
}

void PageControl::setActivePage(TabSheet* page)
{
    // The flag mutes onChange for the currentChanged that setCurrentWidget emits during this call.
    settingByProgram_ = true;
    setCurrentWidget(page);
    settingByProgram_ = false;
}
