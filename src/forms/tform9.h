#pragma once

#include "platform/controls/buttons.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/edits.h"
#include "platform/controls/form.h"
#include "platform/controls/group_box.h"
#include "platform/controls/label.h"
#include "platform/controls/shape.h"

#include <optional>

// The frame settings dialog "框架设置窗体": the look of a frame of the main window or of a
// window border. Its caption names the target ("Shape1" .. "Shape5", "Form3Shape",
// "Form14Shape", "Form15Shape") and keeps the last one after the dialog closes. The openers
// fill it from the live shape; CheckBox1 "移动" is the frames' moving switch on the canvas, kept
// for the run and never stored.
class TForm9 : public Form {
public:
    TForm9();

    GroupBox* GroupBox1;  // "框架设置"
    Label* Label1;        // "高度："
    Label* Label2;        // "宽度："
    Label* Label3;        // "顶距："
    Label* Label4;        // "左距："
    Edit* Edit1;          // height
    Edit* Edit2;          // width
    Edit* Edit3;          // top
    Edit* Edit4;          // left
    Label* Label5;        // "内框颜色:"
    Shape* Shape1;        // the inner colour: its brush colour becomes the target's brush colour
    Label* Label6;        // "外框颜色:"
    Shape* Shape2;        // the outer colour: its brush colour becomes the target's pen colour
    Label* Label7;        // "边线粗度:"
    Edit* Edit5;          // pen width
    Label* Label8;        // "形状:"
    ComboBox* ComboBox4;  // figure
    Label* Label9;        // "样式:"
    ComboBox* ComboBox3;  // pen mode
    Label* Label10;       // "花式:"
    ComboBox* ComboBox2;  // brush style
    Label* Label11;       // "位置:"
    ComboBox* ComboBox1;  // alignment
    CheckBox* CheckBox1;  // "移动"
    Button* BitBtn3;      // "确  定"
    Button* BitBtn1;      // "删  除"
    Button* BitBtn2;      // "取  消"

    // The swatches pick their colour in the colour dialog; nothing is written until OK. OK
    // writes the caption's target and applies it; Delete resets a border or a frame (frames
    // from the highest number down) and hides it; Cancel writes nothing; every close gives the
    // designed window back to the user.
    void Shape1MouseDown();
    void Shape2MouseDown();
    void BitBtn3Click();
    void BitBtn1Click();
    void BitBtn2Click();
    void FormClose();

    // The row of each list that names a shape's figure, pen mode, brush style or alignment; -1
    // for a value that no row names. The lists are in alphabetical order and their rows are the
    // numbers the frame section stores.
    static int shapeRow(Shape::Kind kind);
    static int penModeRow(Shape::PenMode mode);
    static int brushStyleRow(Shape::BrushStyle style);
    static int alignRow(Align align);
    // The way back: the value a row stands for; nothing for a number that is no row.
    static std::optional<Shape::Kind> shapeOfRow(int row);
    static std::optional<Shape::PenMode> penModeOfRow(int row);
    static std::optional<Shape::BrushStyle> brushStyleOfRow(int row);
    static std::optional<Align> alignOfRow(int row);
};

extern TForm9* Form9;
