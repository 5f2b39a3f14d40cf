/*
 * Places the element kind armed in the palette on the main window at a click point. The armed kind
 * is the caption of Form7->Label1, or a numbered caption on Form7's SpeedButton1 or SpeedButton2.
 * Press and release each look the armed text up in their own table. Each member of a kind is shown
 * with its catalogue size and caption at the click point plus its offset, and its visible, size
 * and place keys are written to the canvas ini file. The sprite window and the main and sub
 * buttons have their own paths at the press. The release ends every placement that had text armed,
 * and every right click, by clearing Label1.
 */
#include "canvas/placement.h"

#include "canvas/placement_kinds.h"

#include "forms/shared_variables.h"
#include "forms/tform1.h"
#include "forms/tform29.h"
#include "forms/tform3.h"
#include "forms/tform7.h"
#include "forms/tform8.h"

#include "model/element_catalogue.h"
#include "model/title_section.h"

#include "platform/core/platform_error.h"
#include "platform/core/stored_path.h"
#include "platform/services.h"

namespace {

// The plain captions of the two button items. An armed caption is put back to these once its
// button is placed.
const QString kMainButtonIdle = QStringLiteral("主按钮");
const QString kSubButtonIdle = QStringLiteral("副按钮");

IniFile& canvasIni()
{
    return openedIni(shared().CanvasIni);
}

// Shows one element at its place with the look it gets when placed. Titles other than the page
// titles become opaque in the title colour; the main and sub titles then take the size of
// their caption.
void showPlaced(const CatalogueEntry& entry, QWidget* control, int left, int top)
{
    // The catalogue size is only the starting size; the width and height keys are read from the
    // control after this, so they hold whatever size the control ends up with.
    const ElementSize size = entry.placementSize;
    if (auto* label = dynamic_cast<Label*>(control)) {
        label->setBounds(left, top, size.width, size.height);
        label->show();
        label->setCaption(entry.placementCaption);
        if (entry.family != ElementFamily::PageTitle) {
            label->setTransparent(false);
            // Auto-size is switched on after the bounds and caption are set, and placeMember reads
            // the size back afterwards. The stored height and width are therefore the
            // caption-sized ones.
            if (entry.sizing == PlacementSizing::AutoSizedToCaption)
                label->setAutoSize(true);
            label->setColor(kTitleSkyBlue);
        }
    } else if (auto* button = dynamic_cast<SpeedButton*>(control)) {
        button->setBounds(left, top, size.width, size.height);
        button->show();
        button->setCaption(entry.placementCaption);
    } else if (auto* image = dynamic_cast<Image*>(control)) {
        image->setBounds(left, top, size.width, size.height);
        image->show();
    } else if (auto* memo = dynamic_cast<Memo*>(control)) {
        memo->setBounds(left, top, size.width, size.height);
        memo->show();
        memo->setText(entry.placementCaption);
    } else if (auto* shape = dynamic_cast<Shape*>(control)) {
        shape->setBounds(left, top, size.width, size.height);
        shape->show();
    } else if (auto* panel = dynamic_cast<Panel*>(control)) {
        panel->setBounds(left, top, size.width, size.height);
        panel->show();
    }
}

// Places one element and writes the five keys of its section, each as the control shows it.
void placeMember(const PlacementMember& member, PlacementCondition condition, int x, int y)
{
    const CatalogueEntry* entry = catalogueEntryForSection(member.section);
    QWidget* control = Form3->elementComponent(member.section);
    // An unknown section, or one with no component, is neither placed nor written.
    if (!entry || !control)
        return;
    IniFile& ini = canvasIni();
    // A missing visible key reads as "false", so an element that was never placed passes this
    // check. Any other stored value, such as "true", skips the member.
    if (condition == PlacementCondition::WhileSectionHidden
        && ini.readString(member.section, QStringLiteral("visible"), QStringLiteral("false")) != QLatin1String("false"))
        return;
    // This checks the control itself, so in a pair only the member still hidden is placed.
    if (condition == PlacementCondition::WhileComponentHidden && !control->isHidden())
        return;

    // Example: a click at (100,200) with offset (0,-19) places the member at (100,181).
    showPlaced(*entry, control, x + member.dx, y + member.dy);
    ini.writeString(member.section, QStringLiteral("visible"), QStringLiteral("true"));
    // The keys are written from the control after showPlaced, so they record its actual geometry.
    // A control of none of the types in showPlaced is left unshown, yet its keys are still
    // written.
    ini.writeInteger(member.section, QStringLiteral("height"), control->height());
    ini.writeInteger(member.section, QStringLiteral("width"), control->width());
    ini.writeInteger(member.section, QStringLiteral("top"), control->y());
    ini.writeInteger(member.section, QStringLiteral("left"), control->x());
}

void placeKind(const ArmedKind& kind, int x, int y)
{
    for (const PlacementMember& member : kind.members)
        placeMember(member, kind.condition, x, y);
}

// The sprite window stands with its top-left corner at the click point; its offset from the
// main window is the start of its walk.
void placeSpriteWindow(int x, int y)
{
    SharedVariables& v = shared();
    // The position is in screen terms, built from Form3's own position plus the click point. The
    // offsets are then read back from Form29 rather than taken from x and y.
    Form29->moveTo(Form3->left() + x, Form3->top() + y);
    v.RimOffsetTop = Form29->top() - Form3->top();
    v.RimOffsetLeft = Form29->left() - Form3->left();
    IniFile& ini = canvasIni();
    const QString move = QStringLiteral("move");
    ini.writeString(QStringLiteral("rimform"), QStringLiteral("visible"), QStringLiteral("true"));
    ini.writeInteger(move, QStringLiteral("move0.top"), v.RimOffsetTop);
    ini.writeInteger(move, QStringLiteral("move0.left"), v.RimOffsetLeft);

    // The stored pic0 path is relative to the folder in Form1->Edit1; a path that leads to no file
    // skips the load.
    const QString picture = Form1->Edit1->text() + ini.readString(move, QStringLiteral("pic0"), QString());
    if (fileExists(picture)) {
        // A damaged picture is reported and the window keeps the one it has: the design says
        // the window is shown, so it is.
        try {
            Form29->Image1->loadPicture(picture);
        } catch (const PlatformError& error) {
            services().reportError(error.message());
        }
    }
    const Picture& shown = Form29->Image1->picture();
    // The window takes the size of the picture it now shows, whether newly loaded or kept from
    // before; an empty picture leaves its size as it is.
    if (!shown.isNull()) {
        Form29->setHeight(shown.height());
        Form29->setWidth(shown.width());
    }
    Form29->Button1Click();
    Form29->showForm();
}

void showTextButtonsOfLinkEditor()
{
    // Shows Form8's buttons 55 through 74, twenty in all.
    for (int i = 55; i <= 74; ++i)
        Form8->Buttons[i]->show();
}

}  // namespace

void disarmPalette(const QString& armedText)
{
    Form7->Label1->setCaption(armedText);
    Form7->SpeedButton1->setCaption(kMainButtonIdle);
    Form7->SpeedButton2->setCaption(kSubButtonIdle);
}

void placeArmedAtPress(MouseButton button, int x, int y)
{
    // "clear" is in neither table and both button captions go back to idle, so a right press
    // places nothing.
    if (button == MouseButton::Right)
        disarmPalette(QStringLiteral("clear"));

    const QString armed = Form7->Label1->caption();
    // The sprite window has no entry in the press table, so it is handled here. Its non-empty
    // armed text still makes the release end the placement.
    if (armed == QLatin1String("rimform"))
        placeSpriteWindow(x, y);
    if (const ArmedKind* kind = pressKind(armed)) {
        placeKind(*kind, x, y);
        if (armed == QLatin1String("memo"))
            showTextButtonsOfLinkEditor();
    }
    // A main or sub button is armed by its palette item's caption, which goes back at once.
    const QString subButton = armedSubButton(Form7->SpeedButton2->caption());
    if (!subButton.isEmpty()) {
        placeKind({{{subButton, 0, 0}}}, x, y);
        Form7->SpeedButton2->setCaption(kSubButtonIdle);
    }
    const QString mainButton = armedMainButton(Form7->SpeedButton1->caption());
    if (!mainButton.isEmpty()) {
        placeKind({{{mainButton, 0, 0}}}, x, y);
        Form7->SpeedButton1->setCaption(kMainButtonIdle);
    }
}

void placeArmedAtRelease(MouseButton button, int x, int y)
{
    const QString armed = Form7->Label1->caption();
    // Only the release table is consulted here, so a kind found at the press is never placed a
    // second time.
    if (const ArmedKind* kind = releaseKind(armed)) {
        placeKind(*kind, x, y);
        if (armed == QLatin1String("changeforpic"))
            Form3->Timer2->setEnabled(true);
    }

    const auto endPlacement = [] {
        // Each call moves its control to the bottom, so the last one, Images[1], ends lowest with
        // Shapes[1] above it and then Images[2]. Running the sequence again gives the same order.
        Form3->Images[2]->sendToBack();
        Form3->Shapes[1]->sendToBack();
        Form3->Images[1]->sendToBack();
        Form7->Label1->setCaption(QString());
    };
    if (!armed.isEmpty())
        endPlacement();
    // A right click armed "clear" at the press, so it ends here even when the release table has no
    // entry for it.
    if (button == MouseButton::Right)
        endPlacement();
}
