/*
 * The popup commands of the album windows' buttons find the button of CurrentElement through
 * currentButton, which gives nullptr for a name outside view.buttons, so each command then returns
 * without effect. A command that changes a button takes the undo copy first, then changes the
 * control and writes the matching key of its section in DialogIni, so the control and the
 * interface file agree. The settings commands fill the general settings or frame dialog and pass
 * control to it through handOverToDialog. Picked files go through storedPathOfPick before anything
 * is written.
 */
#include "albumwindows/album_button_commands.h"
#include "albumwindows/album_fonts.h"

#include "albumwindows/album_window_ini.h"
#include "albumwindows/album_window_view.h"
#include "albumwindows/window_settings_open.h"

#include "canvas/frame_dialog.h"

#include "design/file_copy.h"
#include "design/save_file_helper.h"

#include "forms/shared_variables.h"
#include "forms/tform1.h"
#include "forms/tform14.h"
#include "forms/tform15.h"
#include "forms/tform3.h"
#include "forms/tform4.h"
#include "forms/tform6.h"
#include "forms/tform9.h"

#include "loader/glyph_layout.h"

#include "model/button_section.h"
#include "model/title_section.h"

#include "platform/picture.h"
#include "platform/services.h"

namespace {

// The button of CurrentElement when it is one of the window's buttons.
SpeedButton* currentButton(const AlbumWindowView& view, QString& section)
{
    section = shared().CurrentElement;
    // The contains test keeps the lookup to this window's buttons, because albumButton sends every
    // name but "ok2" to the settings window.
    return view.buttons.contains(section) ? albumButton(section) : nullptr;
}

}  // namespace

bool storedPathOfPick(const QString& picked, QString& stored)
{
    // The refusal comes before the path is cut, so on false stored is left as the caller passed
    // it.
    if (!insideProgramFolder(picked)) {
        sayOutsideProgramFolder();
        return false;
    }
    stored = cutToStoredPath(picked);
    return true;
}

void handOverToDialog(QWidget* window, QWidget* dialog)
{
    // The cast means only a Form may be passed as the dialog.
    static_cast<Form*>(dialog)->showForm();
    window->setEnabled(false);
    Form6->hideForm();
}

void tickAlbumButtonItems(const AlbumWindowView& view, const QString& section)
{
    SpeedButton* button = albumButton(section);
    const IniFile& ini = albumWindowIni();
    view.flatItem->setChecked(button->flat());
    view.handItem->setChecked(button->cursorId() != 0);
    // A missing key reads as "false" and leaves the item unticked; any stored path ticks it.
    view.pictureItem->setChecked(ini.readString(section, buttonkeys::picture, QStringLiteral("false"))
                                 != QLatin1String("false"));
    // Sound is ticked by any non-empty value, which is what pickAlbumSound writes on a pick and
    // clears on untick.
    view.soundItem->setChecked(!ini.readString(section, buttonkeys::sound, QString()).isEmpty());
}

void albumButtonGeneral(const AlbumWindowView& view)
{
    QString section;
    SpeedButton* button = currentButton(view, section);
    if (!button)
        return;
    Form4->setCaption(section);
    Form4->ComboBox1->setItemIndex(layoutIndex(button->layout()));
    Form4->Edit1->setText(QString::number(button->height()));
    Form4->Edit2->setText(QString::number(button->width()));
    // Edit3 takes the top and Edit4 the left, in the same order as the top and left keys.
    Form4->Edit3->setText(QString::number(button->y()));
    Form4->Edit4->setText(QString::number(button->x()));
    Form4->Shape1->setBrushColor(button->font().color);
    Form4->Edit5->setText(button->caption());
    handOverToDialog(view.window, Form4);
}

// Unlike the button form, the layout combo is left as it is, and the colour shape takes the
// label's colour rather than its font colour.
void openGeneralSettingsForTitle(Label* title, const QString& section)
{
    Form4->setCaption(section);
    Form4->Edit1->setText(QString::number(title->height()));
    Form4->Edit2->setText(QString::number(title->width()));
    Form4->Edit3->setText(QString::number(title->y()));
    Form4->Edit4->setText(QString::number(title->x()));
    Form4->Shape1->setBrushColor(title->color());
    Form4->Edit5->setText(title->caption());
    // The label's top-level window is the one disabled.
    handOverToDialog(title->window(), Form4);
}

void albumButtonFont(const AlbumWindowView& view)
{
    QString section;
    SpeedButton* button = currentButton(view, section);
    if (!button)
        return;
    const std::optional<FontDef> chosen = services().pickFont(button->font());
    if (!chosen)
        return;
    TakeUndoCopy();
    button->setFont(*chosen);
    SectionWriter keys(albumWindowIni(), section);
    // No suffix is passed, so only the normal font keys change.
    writeFontKeys(keys, fontKeysOf(*chosen));
}

void albumButtonPicture(const AlbumWindowView& view)
{
    QString section;
    SpeedButton* button = currentButton(view, section);
    if (!button)
        return;
    FileDialog& dialog = Form3->OpenPictureDialog1;
    // The name is cleared so an earlier pick is not offered again.
    dialog.setFileName(QString());
    IniFile& ini = albumWindowIni();
    // The tick has already flipped: ticked means a picture is added, unticked means it is taken
    // away.
    if (view.pictureItem->checked()) {
        dialog.request.filter = QStringLiteral("Bmp files(*.bmp)|*.bmp");
        QString stored;
        if (dialog.execute() && storedPathOfPick(dialog.fileName(), stored)) {
            // The picture is loaded only after its path is accepted, and the undo copy follows the
            // load, so a refused or cancelled pick changes nothing.
            const Picture glyph = Picture::load(dialog.fileName());
            TakeUndoCopy();
            button->setGlyph(glyph);
            shared().PickedRelativePath = stored;
            ini.writeString(section, buttonkeys::picture, stored);
        }
    } else {
        TakeUndoCopy();
        dialog.setFileName(QString());
        // "false" is the value tickAlbumButtonItems reads as no picture.
        ini.writeString(section, buttonkeys::picture, QStringLiteral("false"));
        button->setGlyph(Picture());
        button->update();
    }
}

void pickAlbumSound(const QString& section, const MenuItem* item)
{
    FileDialog& dialog = Form3->OpenDialog1;
    dialog.setFileName(QString());
    IniFile& ini = albumWindowIni();
    if (item->checked()) {
        dialog.request.filter = QStringLiteral("Sound files(*.wav *.mp3)|*.wav;*.mp3|all files(*.*)|*.*");
        QString stored;
        if (dialog.execute() && storedPathOfPick(dialog.fileName(), stored)) {
            TakeUndoCopy();
            ini.writeString(section, buttonkeys::sound, stored);
        }
    } else {
        TakeUndoCopy();
        // The empty value unticks the sound item at the next tickAlbumButtonItems.
        ini.writeString(section, buttonkeys::sound, QString());
    }
}

void albumButtonSound(const AlbumWindowView& view)
{
    QString section;
    if (currentButton(view, section))
        pickAlbumSound(section, view.soundItem);
}

void albumButtonHand(const AlbumWindowView& view)
{
    QString section;
    SpeedButton* button = currentButton(view, section);
    if (!button)
        return;
    TakeUndoCopy();
    button->setCursorId(view.handItem->checked() ? cursors::HandPoint : cursors::Default);
    // Any cursor other than 0 ticks the hand item at the next tickAlbumButtonItems.
    albumWindowIni().writeInteger(section, buttonkeys::cursor, button->cursorId());
}

void albumButtonFlat(const AlbumWindowView& view)
{
    QString section;
    SpeedButton* button = currentButton(view, section);
    if (!button)
        return;
    TakeUndoCopy();
    button->setFlat(view.flatItem->checked());
    albumWindowIni().writeBool(section, buttonkeys::flat, button->flat());
}

void albumButtonDelete(const AlbumWindowView& view)
{
    // The repaint happens even when the current element is no button.
    view.window->repaint();
    QString section;
    SpeedButton* button = currentButton(view, section);
    if (!button)
        return;
    TakeUndoCopy();
    button->hide();
    button->setGlyph(Picture());
    button->setCursorId(cursors::Default);
    IniFile& ini = albumWindowIni();
    // The reset section replaces the button's keys before its font is read back from them below.
    writeButtonSection(ini, section, buttonResetSection(section));
    // "ltems" 1: the glyph stands left of the caption again.
    button->setLayout(SpeedButton::GlyphLeft);
    button->setFlat(false);
    // The font comes back from the section: the reset keys, with no style.
    button->setFont(fontReadBack(button->font(), readFontKeys(SectionReader(ini, section))));
}

void albumWindowBorder(const AlbumWindowView& view)
{
    // The frame dialog is filled from the window's border shape before it is shown in the window's
    // place.
    fillFrameDialogForBorder(view.borderTarget, *view.border);
    handOverToDialog(view.window, Form9);
}

void albumWindowSettings(const AlbumWindowView& view)
{
    // The tab is 4 for the system-settings window and 5 for the about window.
    openWindowSettings(view.settingsTab);
}
