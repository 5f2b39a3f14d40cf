#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class Button;
class CheckBox;
class Edit;
class RadioButton;
class RadioGroup;
class Shape;

// The pages of the window settings dialog described alike, so that one fill, one write and one
// set of control handlers serve them all. A page lacks the controls given as nullptr.
struct WindowSettingsTab {
    // Which geometry fields a placement choice uses (enables, and writes on OK).
    enum GeometryRule {
        CustomOnly,   // all four with the first choice only
        MainWindow,   // all four with "自定义", height and width with "自动居中"
        AlbumWindow,  // height and width always, top and left with "相对于软件"
    };

    QString section;
    RadioGroup* placement;
    // The "align" word of each choice; an empty word is a choice that writes none.
    QStringList alignWords;
    GeometryRule rule;
    Edit* height;
    Edit* width;
    Edit* top;
    Edit* left;
    Shape* colour;
    CheckBox* show;           // "显示窗体"
    CheckBox* proportional;   // "背景宿放"
    RadioButton* noPicture;   // "不使用背景"
    RadioButton* usePicture;  // "使用背景"
    Edit* path;
    Button* picker;
    Edit* time;          // "窗体结束时间"
    CheckBox* movable;   // "窗体可移动", [section] "cango"
    CheckBox* follows;   // "跟随主窗体移动", "wecango"
    CheckBox* together;  // "与主窗体同时激活", "checked"

    bool sizeUsed(int choice) const;
    bool placeUsed(int choice) const;
};

// The pages by section: "form1", "form2", "form3", "form4", "form5", "form15", "form14".
WindowSettingsTab windowSettingsTab(const QString& section);
// The tab a control belongs to (a placement group, a "显示窗体" box, a picture choice, a
// picker, a swatch); nullopt for another control.
std::optional<WindowSettingsTab> windowSettingsTabOf(const void* control);

// The start-up page's three start options and their paths, in the order picture, web page,
// video, with the [form1] key each path is stored under.
struct StartOption {
    RadioButton* option;
    Edit* path;
    Button* picker;
    QString key;
};
QList<StartOption> startOptions();
