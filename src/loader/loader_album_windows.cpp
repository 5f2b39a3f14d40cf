// The album windows as the loader's finishing steps set them: the small browser's size, the
// sprite window's place, picture and shape, and the end, system-settings and about windows from
// their window sections.
#include "loader/loader_album_windows.h"
#include "loader/screen_fit.h"

#include "forms/shared_variables.h"
#include "forms/tform13.h"
#include "forms/tform14.h"
#include "forms/tform15.h"
#include "forms/tform2.h"
#include "forms/tform22.h"
#include "forms/tform29.h"
#include "forms/tform3.h"
#include "loader/loader_run.h"
#include "model/window_sections.h"
#include "platform/core/rounding.h"

namespace {

// "alnone" places the window at an offset from the main window's top-left corner, "auto1"
// centres it on the main window and "auto2" on the screen, measured again.
void placeAlbumWindow(Form* window, const AlbumWindowSection& section)
{
    // Offsets are relative to the main window: top 10 with the main window at top 100 puts this
    // window at 110. Any align other than the three named leaves the window's place and size as
    // they were.
    if (section.align == QLatin1String("alnone")) {
        window->setTop(section.top + Form3->top());
        window->setLeft(section.left + Form3->left());
        window->setHeight(section.height);
        window->setWidth(section.width);
    } else if (section.align == QLatin1String("auto1")) {
        window->setHeight(section.height);
        window->setWidth(section.width);
        // The size is set first, so the centring uses the new width and height.
        window->setLeft(centredStart(Form3->left(), Form3->width(), window->width()));
        window->setTop(centredStart(Form3->top(), Form3->height(), window->height()));
    } else if (section.align == QLatin1String("auto2")) {
        // The screen size is read again from the captions of Form2's two labels and stored in the
        // shared variables, so later centring uses the same numbers; a caption that is no number
        // gives 0.
        SharedVariables& v = shared();
        v.ScreenWidth = Form2->Label1->caption().toInt();
        v.ScreenHeight = Form2->Label2->caption().toInt();
        window->setHeight(section.height);
        window->setWidth(section.width);
        window->setLeft(centredStart(0, v.ScreenWidth, window->width()));
        window->setTop(centredStart(0, v.ScreenHeight, window->height()));
    }
}

// Only a picture the run yields is shown; a missing or failed one leaves the image's visibility
// and old picture as they were.
void loadWindowPicture(LoaderRun& run, Image* picture, const QString& stored)
{
    if (const std::optional<Picture> loaded = run.picture(stored)) {
        picture->show();
        picture->setPicture(*loaded);
    }
}

}  // namespace

// The prefetches follow the same tests as the loading steps: the sprite picture only for a visible
// sprite, the settings window's only when its "picture" is "true"; the end and about windows'
// pictures are always requested.
void prefetchWindowPictures(LoaderRun& run)
{
    const SpriteSection sprite = readSpriteSection(run.ini());
    if (sprite.visible == QLatin1String("true"))
        run.prefetch(sprite.pic0, {});
    run.prefetch(readEndWindowSection(run.ini()).picline, {});
    const AlbumWindowSection settings = readAlbumWindowSection(run.ini(), QStringLiteral("form15"));
    if (settings.picture == QLatin1String("true"))
        run.prefetch(settings.picline, {});
    run.prefetch(readAlbumWindowSection(run.ini(), QStringLiteral("form14")).picline, {});
}

void applyMagnifierSize(LoaderRun& run)
{
    const MagnifierSection section = readMagnifierSection(run.ini());
    Form22->setWidth(section.width);
    Form22->setHeight(section.height);
    // Aligned to the client area and released again: the picture takes the window's size.
    Form22->Image1->setAlign(Align::Client);
    Form22->Image1->setAlign(Align::None);
}

void placeSpriteWindow(LoaderRun& run)
{
    const SpriteSection sprite = readSpriteSection(run.ini());
    // A hidden sprite leaves the offsets and the sprite window untouched.
    if (sprite.visible != QLatin1String("true"))
        return;
    SharedVariables& v = shared();
    // The offsets stay in the shared variables, measured from the main window's top-left corner.
    v.RimOffsetTop = sprite.startTop;
    v.RimOffsetLeft = sprite.startLeft;
    Form29->setTop(Form3->top() + v.RimOffsetTop);
    Form29->setLeft(Form3->left() + v.RimOffsetLeft);
    if (const std::optional<Picture> picture = run.picture(sprite.pic0))
        Form29->Image1->setPicture(*picture);
    // The size comes from the picture the image holds now, so when loading fails an earlier
    // picture still sets it; an empty image leaves the size alone.
    const Picture& picture = Form29->Image1->picture();
    if (!picture.isNull()) {
        Form29->setHeight(picture.height());
        Form29->setWidth(picture.width());
    }
    Form29->Button1Click();
    // The sprite window is shown only while the main window is visible.
    if (Form3->visible()) {
        // The walk starts afresh when the sprite window is next activated.
        Form29->Edit1->setText(QString());
        Form29->showForm();
    }
}

void applyEndWindowSection(LoaderRun& run)
{
    const EndWindowSection section = readEndWindowSection(run.ini());
    Form13->setColor(section.color);
    // "alclient" maximizes the end window; "alnone" takes absolute screen coordinates, unlike the
    // album windows, whose offsets are from the main window.
    if (section.align == QLatin1String("alclient")) {
        Form13->setWindowState(Form::StateMaximized);
    } else if (section.align == QLatin1String("alnone")) {
        Form13->setTop(section.top);
        Form13->setLeft(section.left);
        Form13->setHeight(section.height);
        Form13->setWidth(section.width);
    }
    // The picture is loaded only when its file exists, with the proportional setting applied
    // first.
    if (run.exists(section.picline)) {
        Form13->Image1->setProportional(section.proportional);
        loadWindowPicture(run, Form13->Image1, section.picline);
    }
    // "auto" sizes the window to whatever picture the image holds after the load, which may be an
    // earlier one.
    if (section.align == QLatin1String("auto")) {
        sizeWindowToPicture(Form13, Form13->Image1);
    }
}

void applySettingsWindowSection(LoaderRun& run)
{
    const AlbumWindowSection section = readAlbumWindowSection(run.ini(), QStringLiteral("form15"));
    placeAlbumWindow(Form15, section);
    // "false" clears the picture, "true" loads it, and any other value keeps the current one.
    if (section.picture == QLatin1String("false"))
        Form15->Image1->clearPicture();
    else if (section.picture == QLatin1String("true"))
        loadWindowPicture(run, Form15->Image1, section.picline);
    Form15->Image1->setProportional(section.proportional);
    Form15->setColor(section.color);
}

void applyAboutWindowSection(LoaderRun& run)
{
    const AlbumWindowSection section = readAlbumWindowSection(run.ini(), QStringLiteral("form14"));
    placeAlbumWindow(Form14, section);
    // The about window always tries its picture; a failed load changes nothing.
    loadWindowPicture(run, Form14->Image1, section.picline);
    Form14->Image1->setProportional(section.proportional);
    Form14->setColor(section.color);
}
