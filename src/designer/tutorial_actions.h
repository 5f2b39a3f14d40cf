#pragma once

// The tutorial's automatic steps ("自动执行此步"): each step drives the designer's own commands
// with fixed sample values, and writes the keys that no command writes straight into the
// interface file through CanvasIni, without an undo copy of its own (the dialogs' OK commands
// that a step runs take theirs). The conventions the steps share are here; the steps themselves
// are grouped by what they build.

#include "platform/controls/vcl_types.h"
#include "platform/core/ini_file.h"

#include <QString>

#include <functional>
#include <optional>

class Image;
class QWidget;
class SpeedButton;

namespace tutorial {

// The interface file the steps write their own keys into.
IniFile& canvas();

// Runs a command of a dialog that the step fills (its OK, "浏览窗体", the bulk commands): the
// dialog reports its own failure, and the step goes on after it.
void confirm(const std::function<void()>& command);

// Shows a control and writes its section's "visible" "true".
void showElement(QWidget* control, const QString& section);

// The hand cursor on a control, and its section's "cursor" from the control.
template <class Control>
void giveHandCursor(Control* control, const QString& section)
{
    control->setCursorId(cursors::HandPoint);
    canvas().writeInteger(section, QStringLiteral("cursor"), control->cursorId());
}

// Loads a sample picture (a path below the base folder) into a picture element, without testing
// that the file is there: a picture that cannot be loaded ends the step with the platform's
// report. Then writes "picture" and, when given, "picture2".
void loadPicture(Image* image, const QString& section, const QString& picture, const QString& picture2 = {});

// AutoSize on, and the section's "autosize" from the control.
void switchAutoSize(Image* image, const QString& section);

// The general settings dialog on one element: CurrentElement becomes the section, the element's
// own "一般设置" command fills and shows the dialog, the fields given replace what it filled and
// the dialog's OK writes and applies them.
enum class SettingsOf { MainButton, MainPicture, SettingsWindowButton, AboutWindowButton };
struct GeneralSettings {
    std::optional<int> height = {};
    std::optional<int> width = {};
    std::optional<int> top = {};
    std::optional<int> left = {};
    std::optional<QString> caption = {};
    std::optional<int> colour = {};  // a button's font colour
};
void runGeneralSettings(SettingsOf owner, const QString& section, const GeneralSettings& fields);

// The look the steps give a button element: shown, hand cursor, optionally bold and optionally
// the face "MS Sans Serif" at 10 points, flat; each with its key.
enum class Bold { No, Yes };
enum class Face { Kept, SansSerif };
void styleButton(SpeedButton* button, const QString& section, Bold bold, Face face);

// The bulk settings dialog is driven without being shown: the preparation disarms the palette and
// sets the album windows aside as the dialog's menu opener does; the restore gives them back as
// its close does.
void prepareBulk();
void restoreBulk();

// The steps, by number.
void newInterface();           // 1
void mainWindow();             // 2
void placeWindowPictures();    // 3
void dressWindowPictures();    // 4
void interfaceList();          // 5
void pagePictures();           // 6
void bulkSubImages();          // 7
void bulkSubButtons();         // 8
void bulkMainImages();         // 9
void mainImagePictures();      // 10
void quickLink();              // 11
void linkConversion();         // 12
void association();            // 13
void otherSettings();          // 14
void pageIndicator();          // 15
void titlePicture();           // 16
void windowAdjustPicture();    // 17
void downwardExtension();      // 18
void functionButtons();        // 19
void systemSettingsWindow();   // 20
void systemSettingsButtons();  // 21
void aboutWindow();            // 22
void startupWindow();          // 23
void endWindow();              // 24
void backgroundSongs();        // 25
void finish();                 // 26

}  // namespace tutorial
