#pragma once

// Opening the window settings on the page of one window, as the designer's menu "窗体设置" and
// the design popups of the main, end, system-settings and about windows do: every page is filled
// from the interface file, the page is brought to the front and "浏览窗体" is offered for the
// windows that can be designed (not for the start-up window and the backdrop).

// The tab indices of the pages; they count the visible tabs only.
namespace windowsettingspage {
constexpr int Startup = 0;
constexpr int Backdrop = 1;
constexpr int Main = 2;
constexpr int End = 3;
constexpr int SystemSettings = 4;
constexpr int About = 5;
}  // namespace windowsettingspage

void openWindowSettings(int tab);
// The sub window's page, which has no tab of its own; "浏览窗体" stays as the fill leaves it.
void openSubWindowSettings();
