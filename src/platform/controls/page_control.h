#pragma once

#include "platform/controls/vcl_control.h"

#include <QTabWidget>

class PageControl;

// One page of a page control, holding the controls of its tab. A page whose tab is not visible
// can be neither seen nor chosen.
class TabSheet : public VclControl<QWidget> {
public:
    TabSheet(PageControl* owner, const QString& caption);

    PageControl* pageControl() const { return owner_; }
    QString caption() const;
    void setCaption(const QString& text);
    bool tabVisible() const;
    void setTabVisible(bool on);

private:
    PageControl* owner_;
};

// Tabbed pages, one shown at a time. onChange runs when the user chooses another tab.
class PageControl : public VclControl<QTabWidget> {
public:
    explicit PageControl(QWidget* parent = nullptr);

    TabSheet* activePage() const;
    void setActivePage(TabSheet* page);

    std::function<void()> onChange;

private:
    bool settingByProgram_ = false;
};
