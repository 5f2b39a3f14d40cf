#pragma once

#include "platform/controls/animate.h"
#include "platform/controls/buttons.h"
#include "platform/controls/edits.h"
#include "platform/controls/file_list_box.h"
#include "platform/controls/form.h"
#include "platform/controls/label.h"
#include "platform/controls/progress_bar.h"
#include "platform/controls/timer.h"
#include "platform/core/folder_names.h"
#include "platform/core/held_folder.h"
#include "platform/core/ini_file.h"
#include "platform/core/step_pump.h"

#include <memory>

// The progress window "文件处理中..." of Finish: it writes the album folder one file at a time.
// Seven timers make up the machine: Timer1 the master, which names the fixed files step by
// step, Timer2 the count of a path's folders before its copy, Timer3 the picture and song lists,
// Timer4 a skin, Timer5 the button and image page files, Timer6 the title page files and Timer7
// the data files. Between two steps at most one of them is enabled; the window's pump runs the
// machine tick by tick (tick()), as fast as the work allows while the window keeps painting.
class TForm33 : public Form {
public:
    TForm33();

    Animate* Animate1;          // the copy animation
    Label* Label1;              // "待处理文件...", then the file being copied
    Label* Label2;              // "文件夹位置...", then from where to where
    ProgressBar* FlatGauge1;    // the visible gauge, 0 to 100
    ProgressBar* ProgressBar1;  // hidden: the master's step, up to 2780
    ProgressBar* ProgressBar2;  // hidden: the work done, up to the weight of the run
    Edit* Edit1;                // hidden: the full source path of the copy
    Edit* Edit2;                // hidden: the full target path of the copy
    Edit* Edit3;                // hidden: the album folder
    Edit* Edit4;                // hidden: the file named by the current tick, relative
    Edit* Edit5;                // hidden: "vask" until the CD album's data list is made again
    Label* Label3;              // hidden: hand-back code of the walk in progress, "0" at rest
    Label* Label4;              // hidden: hand-back code inside a skin walk, "0" at rest
    Memo* Memo1;                // hidden: the data list, one file name a line
    FileListBox* FileListBox1;  // hidden: lists the data folder
    Button* Button1;            // hidden: "复制", the copier
    Timer* Timer1;
    Timer* Timer2;
    Timer* Timer3;
    Timer* Timer4;
    Timer* Timer5;
    Timer* Timer6;
    Timer* Timer7;
    StepPump* pump;

    // The state of a run.
    int BuildStep = 0;
    std::unique_ptr<IniFile> BuildSourceIni;  // the interface file or page file walked
    int BuildCdAlbum = 0;
    std::unique_ptr<IniFile> AlbumInterfaceIni;  // the album's "\sys.dat"
    int BuildListIndex = 0;
    int BuildListCount = 0;
    QString PageWalkKind = QStringLiteral("button");
    int PageWalkNumber = 1;
    int PageWalkRow = 0;
    int PageWalkPass = 0;
    QString PageWalkKey;
    QString PageWalkSection;
    int PageWalkCount = 0;
    int PageFileFound = 0;
    int WalkEntryIndex = 0;
    int DataListCount = 0;
    QString CopyPathRest;
    int CopyDepth = 0;
    // The data list as the disk names its files (file_name_bytes.h); Memo1 shows it, but a text
    // control does not keep names that are not valid text.
    QStringList DataList;
    // The data walk's file as the disk names it, which Edit4 (a text control) cannot keep, and the
    // file of the copy in progress.
    QString DataEntry;
    QString CopyRelative;
    // The files of the design that were not copied, each with why, for the end of the run.
    QStringList LeftOut;

    // The program folder and the album folder, held open for the run: every file of the run is
    // read and written from them, through no link (held_folder.h).
    std::unique_ptr<HeldFolder> HeldProgram;
    std::unique_ptr<HeldFolder> HeldAlbum;
    FileHandle CopySource;  // the file being copied, opened when it was found
    std::unique_ptr<FolderNamesScope> FolderNamesOfRun;

    void FormActivate();
    void FormClose();
    void Timer1Timer();   // the master
    void Timer2Timer();   // the folder count
    void Timer3Timer();   // lists
    void Timer4Timer();   // skins
    void Timer5Timer();   // button and image page files
    void Timer6Timer();   // title page files
    void Timer7Timer();   // data files
    void Button1Click();  // the copier
    // Copies the file Edit4 names when it exists, else gives the tick back to owner.
    void DispatchCopy(Timer* owner);

    // One step: the enabled timer's handler; false when none is enabled (the run ended or
    // stopped).
    bool step();
    // One tick: the steps up to and including the next file's copy, so that a tick copies one
    // file. The steps that copy nothing (a step with no file to name, a backslash of the folder
    // count) only move the machine on and wait for no tick of their own. A tick without a copy
    // still ends after a short time slice, so that the window paints. False when the machine has
    // nothing more to do.
    bool tick();
    // Copies begun since the window was made.
    int copiesBegun = 0;

    // Set when the window is shown: the activation that follows starts a run.
    bool runPending = false;
};

extern TForm33* Form33;
