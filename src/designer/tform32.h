#pragma once

#include "platform/controls/buttons.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/edits.h"
#include "platform/controls/file_dialog_component.h"
#include "platform/controls/form.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"
#include "platform/controls/panel.h"
#include "platform/controls/shape.h"
#include "platform/controls/speed_button.h"
#include "platform/controls/timer.h"
#include "platform/core/ini_file.h"

#include <QList>

#include <memory>

// The album wizard "Morphalux-连接向导": builds a simple photo album from one of the samples of
// the wizard list "\data\Guide\link.ini" in four stages shown one after the other on the same
// window: the introduction, the choice of the sample (loaded as the working interface), the
// album's name and pictures (pages of sub images in "\data\spicture1.ini"), and, for samples
// that ask for them, the pictures of the about and the system-settings window.
class TForm32 : public Form {
public:
    TForm32();

    Image* Image1;  // the wizard's picture beside every stage

    // Stage 0: the introduction.
    Label* Label1;  // "1、Morphalux连接向导为您快捷的制作您的电子相册程序。"
    Label* Label2;  // "2、在制作过程序中，请准备好您的材料，以图片为主。"
    Label* Label3;  // "3、当制作成硬盘版相册时，相册只可以在本机上运行。"
    Label* Label4;  // "4、当制作成光盘版相册时，相册可以在其它电脑上运行，"
    Label* Label5;  // "但所有的连接文件必须在本软件目录内。"

    // Stage 1: the sample.
    Label* Label6;        // "请选择介面："
    ComboBox* ComboBox1;  // the names of the samples
    Panel* Panel1;        // the frame of the preview
    Image* Image2;        // the preview of the chosen sample

    // Stage 2: the album's name and pictures.
    Label* Label7;              // "请输入您的相册名称："
    Edit* Edit1;                // the album's name: the caption of main button 1
    Label* Label8;              // "请输入您的相册图片："
    Edit* Edit2;                // the pictures opened last
    SpeedButton* SpeedButton1;  // "打  开"
    SpeedButton* SpeedButton2;  // "添   加"
    Label* Label10;             // "当前共有"
    Label* Label15;             // the number of pictures added
    Label* Label11;             // "张图片，共"
    Label* Label16;             // the number of pages
    Label* Label12;             // "页"
    Shape* Shape1;              // the frame round the pictures
    Shape* Shape2;              // the hatched bar under them

    // Stage 3: the window pictures.
    Label* Label17;             // "请输入您的关于画面："
    Label* Label19;             // the sample's prompt for the about window's picture
    Edit* Edit3;                // the about window's picture, as stored
    SpeedButton* SpeedButton3;  // "打  开"
    Label* Label18;             // "请输入您的系统设置画面："
    Label* Label20;             // the sample's prompt for the system-settings window's picture
    Edit* Edit4;                // the system-settings window's picture, as stored
    SpeedButton* SpeedButton4;  // "打  开"

    Panel* Panel2;    // the rule above the step button
    Button* Button1;  // "下一步", "完  成" before the last step

    // Hidden.
    Edit* Edit5;    // "Orvanel" while the wizard is open, empty after its close
    Label* Label9;  // the full path of the chosen sample's interface file, read by the load
    Memo* Memo1;    // the empty picture page file
    Memo* Memo2;    // the pictures opened last, one full path per line

    Timer* Timer1;  // adds one opened picture per tick
    FileDialog OpenPictureDialog1{FileDialog::Open, true};

    // The wizard list and the picture page file, with their paths.
    std::unique_ptr<IniFile> WizardListIni;
    QString WizardListPath;
    std::unique_ptr<IniFile> WizardPageIni;
    QString WizardPagePath;
    int WizardChoice = 1;           // the chosen sample k of [skins<k>]
    int WizardAbout = 0;            // its "about": 0 skips the window pictures
    int WizardPicturesPerPage = 0;  // its "num"
    int WizardPage = 1;             // the page the pictures go to
    int WizardPagePictures = 0;     // the pictures on that page so far
    int WizardAddIndex = 0;         // the line of Memo2 the next tick adds

    // The controls each stage shows; the frame and the bar of stage 2 are shown and hidden
    // apart from them, and so are the two prompts of stage 3.
    QList<QWidget*> IntroductionControls() const;
    QList<QWidget*> SampleControls() const;
    QList<QWidget*> AlbumControls() const;
    QList<QWidget*> WindowPictureControls() const;

    void FormActivate();
    void ComboBox1Change();
    void Button1Click();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void Timer1Timer();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void FormClose();

private:
    // The steps of the step button, each on the state the one before it left.
    void FinishWindowPictures();
    void FinishAlbumName();
    void LoadChosenSample();
    void LeaveIntroduction();

    void ShowSample(int k);
    // Adds the picture whose full path is picked. One from outside the program folder is first
    // copied in where the user says, by the save-file helper; once the user declines a copy, the
    // adding passes over the other pictures from outside. A picture gone missing is passed over.
    void AddPickedPicture(const QString& picked);
    void AddPicture(const QString& storedPath);
    void PickWindowPicture(Edit* field);
};

extern TForm32* Form32;
