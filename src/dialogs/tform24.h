#pragma once

#include "platform/controls/buttons.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/edits.h"
#include "platform/controls/file_dialog_component.h"
#include "platform/controls/flat_group_box.h"
#include "platform/controls/form.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"
#include "platform/controls/popup_menu.h"
#include "platform/controls/speed_button.h"

#include <QFrame>

// The bulk settings dialog "快捷控件设置": one setting for every element of a kind at once. Its
// commands read the dialog's controls when they run, write the element sections of the working
// interface file and apply what shows to the main window's components; none takes the undo copy.
// The kind lists (ComboBox1, ComboBox3, ComboBox6) hold the six bulk kinds by item index: main
// and sub buttons, images and titles; ComboBox4 holds the three bulk types (buttons, images,
// titles), whose property list fills ComboBox5.
class TForm24 : public Form {
public:
    TForm24();

    // "属性设置：": showing the first N elements of a kind, and one property for a whole type.
    FlatGroupBox* GroupBox3;
    Label* Label1;        // "显示："
    ComboBox* ComboBox1;  // the kind to show
    ComboBox* ComboBox2;  // how many
    Label* Label20;       // "个"
    Button* Button1;      // "OK": show
    QFrame* Bevel1;
    ComboBox* ComboBox4;  // the type
    ComboBox* ComboBox5;  // the type's property
    CheckBox* CheckBox1;  // "反值": the opposite value
    Button* Button2;      // "OK": property
    SpeedButton* SpeedButton3;

    // "大小设置：": one height and width for every element of a kind.
    FlatGroupBox* GroupBox4;
    Label* Label6;        // "大小："
    ComboBox* ComboBox3;  // the kind
    Label* Label2;        // "高度："
    Label* Label3;        // "宽度："
    Edit* Edit1;          // height
    Edit* Edit2;          // width
    Button* Button3;      // "OK": size
    SpeedButton* SpeedButton4;

    // "排列设置：": every element of a kind in a grid.
    FlatGroupBox* GroupBox2;
    Label* Label7;        // "所有"
    ComboBox* ComboBox6;  // the kind
    Label* Label8;        // "在"
    Label* Label10;       // "顶距:"
    Edit* Edit6;          // the first element's top
    Label* Label19;       // "像素"
    Label* Label9;        // "左距:"
    Edit* Edit5;          // the first element's left
    Label* Label18;       // "像素"
    Label* Label11;       // "开始每行显示"
    ComboBox* ComboBox8;  // elements per row
    Label* Label13;       // "各控件间隔"
    Label* Label15;       // "顶距:"
    Edit* Edit8;          // vertical gap
    Label* Label17;       // "像素"
    Label* Label14;       // "左距:"
    Edit* Edit7;          // horizontal gap
    Label* Label16;       // "像素"
    Button* Button4;      // "OK": arrange
    SpeedButton* SpeedButton1;

    // Hidden: the fonts last chosen for the buttons (SpeedButton2's) and for the titles
    // (Label4's); the font dialog starts from them.
    SpeedButton* SpeedButton2;
    Label* Label4;
    Image* Image1;

    FileDialog OpenDialog1{FileDialog::Open};

    // The layout menu of the ">>" buttons.
    PopupMenu* PopupMenu1;
    MenuItem* N1;  // "属性设置"
    MenuItem* N2;  // "大小设置"
    MenuItem* N3;  // "排列设置"
    MenuItem* N5;  // "全部显示"

    // The lists fill and enable each other.
    void ComboBox1Change();
    void ComboBox3Change();
    void ComboBox6Change();
    void ComboBox4Change();
    void ComboBox5Change();
    // The commands: show, property, size, arrangement.
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    // The layout menu: one group or all three.
    void SpeedButton1Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void N1Click();
    void N2Click();
    void N3Click();
    void N5Click();
    void FormClose();
};

extern TForm24* Form24;
