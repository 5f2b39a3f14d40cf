#pragma once

#include "platform/core/ini_file.h"

#include <QImage>
#include <QPoint>
#include <QString>

#include <array>
#include <memory>

// The variables that the system's windows share, by the names the system gives them. They live
// for the run; destroyForms resets them.
struct SharedVariables {
    // The command-line argument: the picture the viewer opens.
    QString ViewerFile;

    // INI objects on the interface files. Each stays open for the rest of the run once opened;
    // all of them write straight to disk, so they always agree.
    std::unique_ptr<IniFile> StartupSysIni;
    std::unique_ptr<IniFile> CurrentInterfaceIni;
    std::unique_ptr<IniFile> CanvasIni;
    std::unique_ptr<IniFile> DialogIni;
    std::unique_ptr<IniFile> TutorialIni;
    QString CurrentInterfacePath;

    // 1 for a CD album, whose stored paths are whole paths.
    int CdAlbumFlag = 0;
    // How many characters of a picked file's full path are cut off to store it.
    int InterfaceCutLength = 0;
    int RelativeCutLength = 0;

    // The scratch pictures of the viewer and the converters.
    QImage PttBitmap;
    QImage JpegBitmap;
    QImage SaveGraphic;
    QImage LoadJpeg;
    QImage SaveJpeg;

    // The section name of the element under the mouse in design mode, and the press point of
    // the drag in progress.
    QString CurrentElement;
    QPoint DragOrigin;

    // The screen size read from the backdrop's labels.
    int ScreenWidth = 0;
    int ScreenHeight = 0;
};

SharedVariables& shared();
void resetSharedVariables();

// The INI object a handler works through; one that was never opened fails the handler with a
// clear report instead of crashing.
IniFile& openedIni(const std::unique_ptr<IniFile>& ini);
