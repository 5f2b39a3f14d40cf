/*
 * Sets the check items of the element popup menus on Form3 so they show the element under the
 * mouse, and reports whether that element's family menu has its moving switch ticked.
 * tickPopupItems picks a helper by the control's runtime type: buttons, titles or pictures. Each
 * helper reads some items from the control's own properties and others from keys of the element's
 * section in the opened canvas ini named by shared().CanvasIni. So that ini must be open whenever
 * these are called.
 */
#include "canvas/popup_ticks.h"

#include "forms/shared_variables.h"
#include "forms/tform3.h"

#include "model/element_catalogue.h"

namespace {

using enum ElementFamily;

void tick(MenuItem* item, bool on)
{
    item->setChecked(on);
}

void tickCursor(MenuItem* item, int cursor)
{
    if (cursor == cursors::HandPoint)
        tick(item, true);
    else if (cursor == cursors::Default)
        tick(item, false);
}

// Each call reads the canvas ini afresh and returns def when the section has no such key.
QString key(const QString& section, const char* name, const QString& def)
{
    return openedIni(shared().CanvasIni).readString(section, QLatin1String(name), def);
}

const QString kFalse = QStringLiteral("false");

void tickButton(const CatalogueEntry& entry, const SpeedButton& button)
{
    tick(Form3->N17, button.flat());
    tickCursor(Form3->N21, button.cursorId());
    // A missing picture key reads as "false", so the item is ticked for any stored text other than
    // exactly that.
    tick(Form3->N18, key(entry.section, "picture", kFalse) != kFalse);
    tick(Form3->N22, !key(entry.section, "sound", QString()).isEmpty());
}

void tickTitle(const CatalogueEntry& entry, const Label& label)
{
    tick(Form3->N36, !key(entry.section, "sound", QString()).isEmpty());
    tickCursor(Form3->N37, label.cursorId());
    tick(Form3->N38, label.transparent());
    tick(Form3->N41, label.autoSize());
}

// Every picture family ticks the look items; the decoration images leave the sound, cursor and
// hover-picture items alone, the sub images and the changing picture the hover-picture item.
void tickPicture(const CatalogueEntry& entry, const Image& image)
{
    // Decoration images skip the sound and cursor items, so those items keep what the last element
    // left in them.
    const bool decoration = entry.family == DecorationImage;
    if (!decoration) {
        tick(Form3->N27, !key(entry.section, "sound", QString()).isEmpty());
        tick(Form3->N26, !key(entry.section, "sound2", QString()).isEmpty());
        tickCursor(Form3->N25, image.cursorId());
    }
    // The shared image's item is "自动居中", its Center.
    tick(Form3->N11, entry.section == QLatin1String("allpic") ? image.center() : image.transparent());
    tick(Form3->N12, image.autoSize());
    tick(Form3->N28, image.proportional());
    tick(Form3->N84, image.stretch());
    // A missing key reads as "false", which ticks N9 unless the catalogue default is itself
    // "false".
    tick(Form3->N9, key(entry.section, "picture", kFalse) != entry.defaultPicture);
    if (!decoration && entry.family != SubImage && entry.family != ChangingPicture) {
        // An entry with no hover picture of its own compares picture2 against its normal default
        // picture.
        const QString hoverDefault = entry.hoverPicture.isEmpty() ? entry.defaultPicture : entry.hoverPicture;
        tick(Form3->N56, key(entry.section, "picture2", kFalse) != hoverDefault);
    }
}

}  // namespace

bool movingSwitchChecked(const CatalogueEntry& entry)
{
    // Menus not in this table get false, for example an entry whose popupMenu names no menu here.
    const std::pair<const char*, const MenuItem*> switches[] = {
        {"PopupMenu1", Form3->N4},  {"PopupMenu3", Form3->N7},  {"PopupMenu4", Form3->N29},
        {"PopupMenu5", Form3->N44}, {"PopupMenu6", Form3->N61}, {"PopupMenu8", Form3->N72},
    };
    for (const auto& [menu, item] : switches) {
        if (entry.popupMenu == QLatin1String(menu))
            return item->checked();
    }
    return false;
}

void tickPopupItems(const CatalogueEntry& entry, QWidget* control)
{
    // A control that is none of these three types changes no item. A title-bar image is skipped
    // because Image38MouseMove sets that bar's items itself.
    if (const auto* button = dynamic_cast<const SpeedButton*>(control))
        tickButton(entry, *button);
    else if (const auto* label = dynamic_cast<const Label*>(control))
        tickTitle(entry, *label);
    else if (const auto* image = dynamic_cast<const Image*>(control); image && entry.family != TitleBar)
        tickPicture(entry, *image);
}
