#pragma once

#include <QString>

class Image;
class Label;
class SpeedButton;

// The elements the general settings dialog edits, found by the target name its opener wrote
// into the caption: "Sbutton1", "Button1", "PageButton1", "Pic1" and "Slabel1" for the numbered
// families of the main window, "标题栏设置：" for the title bar, and the section name itself for
// every other element of the main, system-settings and about windows. The caption must equal a
// target name exactly, letter case included ("sbutton1" names nothing).
struct GeneralSettingsTarget {
    enum Kind { None, Picture, TitleBar, Title, Button };

    Kind kind = None;
    QString section;
    Image* image = nullptr;         // Picture, TitleBar
    Label* label = nullptr;         // Title
    SpeedButton* button = nullptr;  // Button
};

GeneralSettingsTarget generalSettingsTarget(const QString& caption);
