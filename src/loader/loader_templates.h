#pragma once

#include "model/image_section.h"

#include <QString>

class Image;
class Label;
class LoaderRun;
class Shape;
class SpeedButton;

// The templates by which the interface loader applies one element section to one control. Each
// applies its section only when the section's "visible" is exactly "true", changes only its
// control, only shows (the window borders excepted), only adds font styles and leaves what the
// section does not set.

// When a control whose section is applied is shown.
enum class ShowRule {
    Always,
    ModeRule,    // the sub elements: design mode, or play mode with a start element
    DesignOnly,  // the elements of the enlarged window: shown by the window adjust in play mode
};

// Whether a control of that rule is shown in this run.
bool shownByRule(const LoaderRun& run, ShowRule rule);

// The caption a button gets: its section's "caption", or one chosen by the caller (the switches
// of the system-settings window in play mode), or none at all.
struct ButtonCaption {
    enum Kind { FromSection, Given, Unchanged };
    Kind kind = FromSection;
    QString text;
};

// The button template.
void applyButtonSection(LoaderRun& run, const QString& section, SpeedButton* button, ShowRule rule,
                        const ButtonCaption& caption = {});

// The title template; the default size is that of a section without "height" and "width".
void applyTitleSection(LoaderRun& run, const QString& section, Label* label, ShowRule rule);

// The image routine: one image section on its picture element, by the element's variant.
void ApplyImageSection(LoaderRun& run, const QString& section, Image* element, int defaultHeight, int defaultWidth,
                       ImageVariant variant, int windowAdjustItem = 0);
// Starts decoding the picture an image section will load, so that the image routine finds it
// decoded. Nothing for a section that is no image section or that the run will not apply.
void prefetchImageSection(LoaderRun& run, const QString& section);
// True when the window-adjust settings [form20] hold the element of that item (1-5 the
// decoration images, 6-10 the frames) back for the enlarged window.
bool HeldForWindowAdjust(const LoaderRun& run, int item);

// A frame of the main window and a window border.
void ApplyFrameSection(LoaderRun& run, const QString& section, Shape* frame, int windowAdjustItem);
void ApplyBorderSection(LoaderRun& run, const QString& section, Shape* border);

// Any element of the main window by its section name, with the template, default size and show
// rule of its family. Nothing for a name that is no element of the main window.
void applyMainWindowElement(LoaderRun& run, const QString& section);

// The main window's special elements: the picture-browser panel and the text box.
void applyPictureBrowserSection(LoaderRun& run);
void applyTextBoxSection(LoaderRun& run);

// The controls of the about and system-settings windows, the switches' start captions included.
void applyAboutWindowTitles(LoaderRun& run);
void applyAlbumWindowButtons(LoaderRun& run);

// The finishing steps: designer colours, dialogs centred, the small browser, the main window's
// "auto" placement, the sprite window, the end, system-settings and about windows, the shared
// text, and in play mode the opacity and the start-up window's duration.
void applyFinishingSteps(LoaderRun& run);
