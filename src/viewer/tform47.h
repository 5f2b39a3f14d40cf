#pragma once

#include "platform/controls/buttons.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/edits.h"
#include "platform/controls/form.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"
#include "platform/controls/progress_bar.h"
#include "platform/controls/timer.h"

#include <QStringList>

#include <functional>

// The format converter "图片格式转换": converts pictures chosen in one folder into one kind
// (JPG, BMP, PTT or PST), either in place, replacing each picture by its converted form, or into
// another folder chosen in TForm48, one picture per timer tick.
class TForm47 : public Form {
public:
    TForm47();

    Label* Label3;            // 图像浏览：, then the batch line
    Image* Image1;            // the picture being converted
    Button* XP_Button1;       // 打     开
    Button* XP_Button2;       // 保     存: save in place
    Button* XP_Button3;       // 另存为...: save as
    Button* XP_Button6;       // 退    出
    Label* Label2;            // 保存类型：
    ComboBox* FlatComboBox1;  // the target type: Jpg, Bmp, Ptt, Pst
    CheckBox* XP_CheckBox1;   // 设置密码 (PTT)
    Edit* Edit1;              // the password: at most 8 characters, shown as "#"
    Label* Label4;            // the progress text
    ProgressBar* FlatProgressBar1;

    // Hidden: the opened file names, one a line, relative to the source folder; the PTT row
    // count of the picture read last; the procedure that starts a save as.
    Memo* Memo2;
    // The same names as the disk holds them (file_name_bytes.h), which the runs open.
    QStringList ConverterNames;
    Label* Label1;
    Button* Button1;  // 另存为
    Timer* Timer1;    // save in place, one file per tick
    Timer* Timer2;    // save as, one file per tick

    void XP_Button1Click();
    void FlatComboBox1Change();
    void XP_CheckBox1Click();
    void XP_Button2Click();
    void XP_Button3Click();
    void Button1Click();
    void Timer1Timer();
    void Timer2Timer();
    void XP_Button6Click();
    void FormClose(CloseAction& action);

    // Shows the converter from the designer's tools menu: the album windows are disabled and
    // the designer and the palette give way until the converter closes.
    void ShowFromDesigner();

    // The pictures of the current run that were not converted, each with the reason, reported
    // when the run ends; and whether a file of the run found no target type.
    QStringList NotConverted;
    bool NoTargetType = false;

    // A picture converted in place whose original waits for the end of the run: the original,
    // the converted file as written, and its place, the original's own path when the names
    // agree (written beside it until the original is gone).
    struct ConvertedInPlace {
        QString original;
        QString written;
        QString place;
    };
    QList<ConvertedInPlace> ConvertedOriginals;

private:
    void convertStep(Timer* timer, bool inPlace);
    // Converts one file; false when the run must stop (the password box holds no number).
    bool convertFile(Timer* timer, const QString& entry, bool inPlace);
    void endRun(Timer* timer, bool inPlace);
    // At the end of a save in place, or when the window closes during one: one question whether
    // the originals of the pictures converted go to the trash; the converted pictures then take
    // their places. Without a yes every original stays.
    void settleOriginals();
    void reportRun();
    QString batchLine() const;
    // The prompts and messages of a tick pause the run's own timer while they are open.
    std::function<void(bool open)> pauseDuringDialogs(Timer* timer);
    void showPausedMessage(Timer* timer, const QString& text);

    bool runStopped_ = true;
    bool pausedTimerWasOn_ = false;
};

extern TForm47* Form47;
