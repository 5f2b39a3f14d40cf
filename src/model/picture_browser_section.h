#pragma once

#include "model/section_reader.h"

#include <QString>

// [picshell], the picture-browser panel, as the loader reads it: position and size, the pen
// widths and colours of the outer frame ("pen1", "color1") and of the inner rectangle ("pen2",
// "color2"), the panel's colour and its background picture. The browser's own keys ("small")
// are read by the browser.
struct PictureBrowserSection {
    QString visible;
    int top = 0;
    int left = 0;
    int height = 41;
    int width = 84;
    int pen1 = 0;
    int pen2 = 0;
    int color1 = 0;
    int color2 = 0;
    int color = 0;
    QString picture;
};
PictureBrowserSection readPictureBrowserSection(const IniFile& ini);
