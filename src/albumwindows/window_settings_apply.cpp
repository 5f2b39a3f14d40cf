/*
 * Sets the about, system-settings, main and end windows from their sections of the interface file
 * while the program runs. applyWindowSettings builds one LoaderRun from the file and Form1's Edit1
 * text. It hands the run to the about and settings appliers and then to applyMainWindow and
 * applyEndWindow, which read their sections and set Form3 and Form13. Pictures are taken through
 * run.picture, and a window whose picture yields nothing keeps the picture it had. The skipped
 * files are reported only after all four windows are set.
 */
#include "albumwindows/window_settings_apply.h"

#include "loader/loader_album_windows.h"
#include "loader/loader_run.h"
#include "loader/screen_fit.h"

#include "design/window_alignment.h"

#include "forms/shared_variables.h"
#include "forms/tform1.h"
#include "forms/tform13.h"
#include "forms/tform3.h"

#include "model/window_sections.h"

#include "platform/core/rounding.h"

namespace {

using namespace windowkeys;

void applyMainWindow(LoaderRun& run)
{
    // The "auto" word centres the window on the shared screen size. It reads back width() and
    // height() after setting them, so the centring uses the size the window actually took.
    const MainWindowSection section = readMainWindowSection(run.ini());
    const SharedVariables& v = shared();
    if (section.align == autoAlign) {
        setClientAligned(Form3, false);
        Form3->setHeight(section.height);
        Form3->setWidth(section.width);
        Form3->moveTo(centredStart(0, v.ScreenWidth, Form3->width()), centredStart(0, v.ScreenHeight, Form3->height()));
    }
    Image* background = Form3->Images[1];
    background->setProportional(section.proportional);
    // Only "true" and "false" act: "false" clears the background, and any other word leaves the
    // current picture in place.
    if (section.picture == QLatin1String("false")) {
        background->clearPicture();
    } else if (section.picture == QLatin1String("true")) {
        if (const std::optional<Picture> picture = run.picture(section.picline)) {
            background->show();
            background->setPicture(*picture);
        }
    }
    Form3->setColor(section.color);
    // Client or fixed alignment is applied after the picture and colour. The "auto" case was
    // already handled above.
    if (section.align == alclient) {
        setClientAligned(Form3, true);
    } else if (section.align == alnone) {
        setClientAligned(Form3, false);
        Form3->setBounds(section.left, section.top, section.width, section.height);
    }
}

void applyEndWindow(LoaderRun& run)
{
    const EndWindowSection section = readEndWindowSection(run.ini());
    Image* picture = Form13->Image1;
    Form13->setColor(section.color);
    if (section.align == alclient) {
        setClientAligned(Form13, true);
        picture->setAlign(Align::Client);
    } else if (section.align == alnone) {
        // Auto-size is turned off before the fixed bounds are set, so the picture cannot resize
        // the window afterwards.
        picture->setAutoSize(false);
        setClientAligned(Form13, false);
        Form13->setBounds(section.left, section.top, section.width, section.height);
        picture->setAlign(Align::Client);
    }
    if (const std::optional<Picture> loaded = run.picture(section.picline)) {
        picture->setProportional(section.proportional);
        picture->show();
        picture->setPicture(*loaded);
    }
    // Sizing to the picture comes after the picture is loaded, so the window takes the new
    // picture's size.
    if (section.align == autoAlign) {
        setClientAligned(Form13, false);
        sizeWindowToPicture(Form13, picture);
    }
}

}  // namespace

void applyWindowSettings(IniFile& ini)
{
    LoaderRun run(ini, Form1->Edit1->text());
    applyAboutWindowSection(run);
    applySettingsWindowSection(run);
    applyMainWindow(run);
    applyEndWindow(run);
    // Runs once, after every section has been applied, so each unreadable picture is reported a
    // single time.
    run.reportSkippedFiles();
}
