// The loader's finishing steps, after every element section.
#include "design/window_alignment.h"
#include "forms/form_list.h"
#include "forms/shared_variables.h"
#include "forms/tform1.h"
#include "forms/tform13.h"
#include "forms/tform14.h"
#include "forms/tform15.h"
#include "forms/tform2.h"
#include "forms/tform3.h"
#include "forms/tform6.h"
#include "loader/loader_album_windows.h"
#include "loader/loader_run.h"
#include "loader/loader_templates.h"
#include "loader/remembered_place.h"
#include "model/settings_key.h"
#include "model/text_page.h"
#include "model/window_sections.h"
#include "platform/core/file_ops.h"
#include "platform/core/platform_error.h"
#include "platform/core/rounding.h"
#include "platform/core/stored_path.h"

namespace {

// The designer keeps its focus-frame colour in Memo1 and its background colour in Label1.
void applyDesignerColours()
{
    const SettingsKey key;
    if (const std::optional<int> color = key.integer(settingsvalue::Color))
        Form6->Memo1->setColor(*color);
    if (const std::optional<int> color2 = key.integer(settingsvalue::Color2))
        Form6->Label1->setColor(*color2);
}

// The dialogs open in the middle of the screen; the music list a little higher.
void centreDialogs()
{
    static const QStringList dialogs = {
        QStringLiteral("Form4"),  QStringLiteral("Form5"),  QStringLiteral("Form8"),  QStringLiteral("Form9"),
        QStringLiteral("Form10"), QStringLiteral("Form11"), QStringLiteral("Form12"), QStringLiteral("Form16"),
        QStringLiteral("Form17"), QStringLiteral("Form18"), QStringLiteral("Form19"), QStringLiteral("Form20"),
        QStringLiteral("Form21"), QStringLiteral("Form23"), QStringLiteral("Form24"), QStringLiteral("Form25"),
        QStringLiteral("Form26"), QStringLiteral("Form28"), QStringLiteral("Form30"), QStringLiteral("Form31"),
        QStringLiteral("Form32"), QStringLiteral("Form33"), QStringLiteral("Form34"), QStringLiteral("Form36"),
        QStringLiteral("Form37"), QStringLiteral("Form40"), QStringLiteral("Form47"), QStringLiteral("Form48"),
    };
    const SharedVariables& v = shared();
    for (Form* form : allForms()) {
        if (!dialogs.contains(form->objectName()))
            continue;
        const int raise = form->objectName() == QLatin1String("Form18") ? 30 : 0;
        form->moveTo(centredStart(0, v.ScreenWidth, form->width()),
                     centredStart(0, v.ScreenHeight, form->height()) - raise);
    }
}

// [form3] "align" "auto": the main window takes its designed size in the middle of the screen,
// or, in a played album that remembers its place, where it was at the last close.
void placeAutoMainWindow(LoaderRun& run)
{
    const MainWindowSection section = readMainWindowSection(run.ini());
    if (section.align != QLatin1String("auto"))
        return;
    Form3->setHeight(section.height);
    Form3->setWidth(section.width);
    const SharedVariables& v = shared();
    const int left = centredStart(0, v.ScreenWidth, Form3->width());
    const int top = centredStart(0, v.ScreenHeight, Form3->height());
    if (run.designMode() || !readOtherSettingsSection(run.ini()).rememberPlace) {
        Form3->moveTo(left, top);
        return;
    }
    const SettingsKey key;
    if (!key.isOpen())
        return;
    const QPoint place = rememberedMainWindowPlace(key, {left, top}, Form3->width(), Form3->height());
    Form3->moveTo(place.x(), place.y());
}

// The shared text "\data\begin.txt" of the program folder, line by line.
void loadSharedText(LoaderRun& run)
{
    const QString path = Form1->Edit4->text() + QStringLiteral("\\data\\begin.txt");
    if (!fileExists(path))
        return;
    try {
        Form3->Memo1->setLines(readTextFile(path));
    } catch (const PlatformError& error) {
        run.skip(error.message());
    }
}

// In play mode the album windows take the opacity of the other settings: 255 and more are
// opaque, a smaller value gives its low 8 bits.
void applyOpacity(LoaderRun& run)
{
    const int opacity = readOtherSettingsSection(run.ini()).opacity;
    const int alpha = opacity >= 255 ? 255 : opacity & 0xFF;
    for (Form* window : std::initializer_list<Form*>{Form1, Form2, Form3, Form13, Form14, Form15})
        window->setAlphaBlendValue(alpha);
}

}  // namespace

void applyFinishingSteps(LoaderRun& run)
{
    applyDesignerColours();
    centreDialogs();
    applyMagnifierSize(run);
    placeAutoMainWindow(run);
    if (run.designMode())
        keepCanvasClearOfTools();
    placeSpriteWindow(run);
    applyEndWindowSection(run);
    applySettingsWindowSection(run);
    applyAboutWindowSection(run);
    loadSharedText(run);
    if (run.playMode()) {
        applyOpacity(run);
        // The start-up window lasts "timer1"; without a start-up window the interval of 1 that
        // the start-up set stays. A duration that is no time at all ends the start-up window at
        // the first tick, as one without a start-up window does: a timer of 0 would never end it.
        // Whether the timer runs is not changed.
        const StartupWindowSection startup = readStartupWindowSection(run.ini());
        if (startup.visible)
            Form1->Timer1->setInterval(startup.timer1 > 0 ? startup.timer1 : 1);
    }
}
