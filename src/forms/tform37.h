#pragma once

#include "platform/controls/buttons.h"
#include "platform/controls/file_list_box.h"
#include "platform/controls/form.h"
#include "platform/controls/timer.h"

// The window "图像浏览器": the viewer's music settings and background player.
class TForm37 : public Form {
public:
    TForm37();

    CheckBox* XP_CheckBox1;     // the music switch
    // The songs of the music folder: the playlist. It can be used only while the music is on.
    FileListBox* FileListBox1;
    Timer* Timer1;              // the next-song timer
};

extern TForm37* Form37;
