// The sprite window's settings: the general settings, the path built record by record, the
// test run, and the sprite window's popup commands that open the dialog and pick a record's
// picture.
#include "albumwindows/album_window_ini.h"
#include "albumwindows/sprite_window_place.h"

#include "design/save_file_helper.h"

#include "design/file_copy.h"

#include "albumwindows/tform30.h"
#include "forms/shared_variables.h"
#include "forms/tform1.h"
#include "forms/tform29.h"
#include "forms/tform3.h"
#include "forms/tform5.h"
#include "forms/tform6.h"
#include "forms/tform7.h"

#include "model/settings_key.h"
#include "model/window_sections.h"

#include "platform/core/int_text.h"
#include "platform/services.h"

namespace {

void showWaypoint(Edit* topField, Edit* leftField, const IniFile& ini, int k)
{
    const SpriteWaypoint point = readSpriteWaypoint(ini, k);
    topField->setText(QString::number(point.top));
    leftField->setText(QString::number(point.left));
}

// The picker of a sprite picture: a bitmap, brought into the program folder by the save-file
// helper when it lies outside. True when a stored path went into target.
bool pickSpritePicture(Edit* target, bool startInProgramFolder)
{
    FileDialog& dialog = Form5->OpenPictureDialog1;
    Form3->Edit10->setText(QStringLiteral("rimform"));
    dialog.setFileName(QString());
    dialog.request.filter = QStringLiteral("Bmp files(*.bmp)|*.bmp");
    // The start folder is set only when asked for and CdAlbumFlag is not 1; otherwise initialDir
    // is left as it was.
    if (startInProgramFolder && shared().CdAlbumFlag != 1)
        dialog.request.initialDir = Form1->Edit4->text();
    if (!dialog.execute())
        return false;
    SharedVariables& v = shared();
    v.PickedRelativePath = cutToStoredPath(dialog.fileName());
    Form5->Edit31->setText(dialog.fileName());
    Form3->Button9Click();
    // The path is cut again after Form3->Button9Click, and an Edit31 that call emptied returns
    // false with target untouched.
    v.PickedRelativePath = cutToStoredPath(Form5->Edit31->text());
    if (Form5->Edit31->text().isEmpty())
        return false;
    target->setText(v.PickedRelativePath);
    return true;
}

void stopWalk()
{
    // Each of Form29's four timers is stopped, whichever one the walk was using.
    for (Timer* timer : {Form29->Timer1, Form29->Timer2, Form29->Timer3, Form29->Timer4})
        timer->setEnabled(false);
}

void setSpritePopup(PopupMenu* menu)
{
    // Both the window and its image get the menu, so both surfaces use the same one.
    Form29->setPopupMenu(menu);
    Form29->Image1->setPopupMenu(menu);
}

}  // namespace

void TForm29::N3Click()
{
    const IniFile& ini = settingsDialogIni();
    const SpriteSection sprite = readSpriteSection(ini);
    TForm30* d = Form30;
    d->Edit5->setText(sprite.pic0);
    d->CheckBox1->setChecked(sprite.go);
    d->Edit3->setText(QString::number(sprite.startTop));
    d->Edit4->setText(QString::number(sprite.startLeft));
    // The target fields start empty; Button1Click refuses to add a record until both are typed.
    d->Edit6->clear();
    d->Edit7->clear();
    d->ComboBox1->setItemIndex(sprite.mode);
    // The dialog offers a second per step where the walk itself takes a tenth.
    d->Edit8->setText(QString::number(ini.readInteger(spritekeys::move, spritekeys::time, 1000)));

    d->showForm();
    Form3->setEnabled(false);
    Form6->hideForm();
    Form7->hideForm();
    // PopupMenu2 on Form29 is what TForm29::FormMouseMove checks to turn drags into target
    // picking; FormClose puts PopupMenu1 back.
    setSpritePopup(PopupMenu2);

    SharedVariables& v = shared();
    v.RimEditCursor = sprite.records;
    // With no records, the start fields take RimOffsetTop and RimOffsetLeft, the sprite's offset
    // from Form3 as last stored by FormMouseUp.
    if (sprite.records == 0) {
        d->Edit1->setText(QString::number(v.RimOffsetTop));
        d->Edit2->setText(QString::number(v.RimOffsetLeft));
    } else {
        // The next record starts where the last one ends.
        d->Edit1->setText(QString::number(
            ini.readInteger(spritekeys::move, spritekeys::waypointTop(sprite.records), v.RimOffsetTop)));
        d->Edit2->setText(QString::number(
            ini.readInteger(spritekeys::move, spritekeys::waypointLeft(sprite.records), v.RimOffsetLeft)));
        d->Edit9->clear();
    }
}

void TForm29::N4Click()
{
    if (pickSpritePicture(Form30->Edit9, true))
        loadSpritePicture(Form30->Edit9->text());
    // The sprite is refitted even when the pick was cancelled.
    fitSpriteToPicture();
}

void TForm30::FormActivate()
{
    SharedVariables& v = shared();
    v.DialogIniPath = Form1->Edit4->text() + QStringLiteral("\\sys.dat");
    // Each activation opens sys.dat in the folder from Form1->Edit4 afresh; assigning the
    // unique_ptr destroys the IniFile held before.
    v.DialogIni = std::make_unique<IniFile>(v.DialogIniPath);
}

void TForm30::SpeedButton1Click()
{
    pickSpritePicture(Edit5, false);
}

void TForm30::SpeedButton4Click()
{
    pickSpritePicture(Edit9, false);
}

void TForm30::Button1Click()
{
    if (Edit6->text().isEmpty() || Edit7->text().isEmpty()) {
        services().showMessage(QStringLiteral("请确定数据填充完整！"));
        return;
    }
    // Every number is taken before anything is written, so a field that is none leaves the
    // path as it was.
    const int targetTop = strToInt(Edit6->text());
    const int targetLeft = strToInt(Edit7->text());
    IniFile& ini = settingsDialogIni();
    const int records = ini.readInteger(spritekeys::move, spritekeys::move, 0);
    SharedVariables& v = shared();
    v.RimEditCursor = records;
    // The first record also stores waypoint 0 from the start fields, so the path has a beginning.
    if (records == 0) {
        const int startTop = strToInt(Edit1->text());
        const int startLeft = strToInt(Edit2->text());
        ini.writeInteger(spritekeys::move, spritekeys::waypointTop(0), startTop);
        ini.writeInteger(spritekeys::move, spritekeys::waypointLeft(0), startLeft);
    }
    // For example, with 2 records k is 3: the count becomes 3, and waypoint 3 and picture 3 are
    // written.
    const int k = records + 1;
    v.RimEditCursor = k;
    ini.writeInteger(spritekeys::move, spritekeys::move, k);
    ini.writeInteger(spritekeys::move, spritekeys::waypointTop(k), targetTop);
    ini.writeInteger(spritekeys::move, spritekeys::waypointLeft(k), targetLeft);
    ini.writeString(spritekeys::move, spritekeys::picture(k), Edit9->text());
    // The target just stored becomes the start of the next record.
    Edit1->setText(Edit6->text());
    Edit2->setText(Edit7->text());
    Edit6->clear();
    Edit7->clear();
    Edit9->clear();
}

void TForm30::Button2Click()
{
    IniFile& ini = settingsDialogIni();
    const int records = ini.readInteger(spritekeys::move, spritekeys::move, 0);
    SharedVariables& v = shared();
    v.RimEditCursor = records;
    // A count of 0 or below removes nothing; the start fields instead take Form29's current offset
    // from Form3, e.g. tops 300 and 100 give 200.
    if (records <= 0) {
        Edit1->setText(QString::number(Form29->top() - Form3->top()));
        Edit2->setText(QString::number(Form29->left() - Form3->left()));
        return;
    }
    // After the removal the cursor sits on the record before, whose target becomes the start
    // fields again; with 3 records, waypoint 2 is shown.
    removeLastSpriteRecord(ini);
    Edit9->setText(ini.readString(spritekeys::move, spritekeys::picture(records), QString()));
    v.RimEditCursor = records - 1;
    showWaypoint(Edit1, Edit2, ini, records - 1);
    Edit6->clear();
    Edit7->clear();
}

void TForm30::SpeedButton2Click()
{
    SharedVariables& v = shared();
    if (v.RimEditCursor <= 0)
        return;
    const IniFile& ini = settingsDialogIni();
    // Stepping back from cursor c shows record c whole: start waypoint c-1, target waypoint c and
    // picture c; from 3 that is waypoints 2 and 3 with picture 3.
    Edit9->setText(ini.readString(spritekeys::move, spritekeys::picture(v.RimEditCursor), QString()));
    --v.RimEditCursor;
    showWaypoint(Edit1, Edit2, ini, v.RimEditCursor);
    showWaypoint(Edit6, Edit7, ini, v.RimEditCursor + 1);
}

void TForm30::SpeedButton3Click()
{
    SharedVariables& v = shared();
    const IniFile& ini = settingsDialogIni();
    const int records = ini.readInteger(spritekeys::move, spritekeys::move, 0);
    if (v.RimEditCursor >= records)
        return;
    // Stepping forward from c shows waypoint c+1 as start with record c+2's target and picture;
    // with 3 records, from 1 that is waypoints 2 and 3, and from 2 the cursor reaches 3 and the
    // target empties.
    ++v.RimEditCursor;
    showWaypoint(Edit1, Edit2, ini, v.RimEditCursor);
    Edit9->setText(ini.readString(spritekeys::move, spritekeys::picture(v.RimEditCursor + 1), QString()));
    if (v.RimEditCursor == records) {
        // Past the last record a new one can be typed.
        Edit6->clear();
        Edit7->clear();
        Edit9->clear();
    } else {
        showWaypoint(Edit6, Edit7, ini, v.RimEditCursor + 1);
    }
}

void TForm30::SpeedButton5Click()
{
    const IniFile& ini = settingsDialogIni();
    // The caption is the run's state: ">" starts a test run, "||" stops it.
    if (SpeedButton5->caption() == QLatin1String(">")) {
        Button1->setEnabled(false);
        Button2->setEnabled(false);
        placeSpriteAtStart(ini);
        // The run walks the stored path, with the stored mode and time.
        const SpriteSection sprite = readSpriteSection(ini);
        SharedVariables& v = shared();
        v.RimRecordIndex = 0;
        v.RimRecordCount = sprite.records;
        Form29->Timer2->setInterval(sprite.time);
        Form29->Timer4->setInterval(sprite.time);
        // Form29's Edit1 names the walk: "vask" is what switchMover pauses Timer2 for on a press;
        // with no records, "pallimore", which switchMover ignores, and no timer starts.
        if (v.RimRecordCount != 0) {
            Form29->Timer1->setEnabled(true);
            Form29->Edit1->setText(QStringLiteral("vask"));
        } else {
            Form29->Edit1->setText(QStringLiteral("pallimore"));
        }
        SpeedButton5->setCaption(QStringLiteral("||"));
        // Form29 is disabled during the run, so it takes no mouse input while walking.
        Form29->setEnabled(false);
    } else {
        stopWalk();
        placeSpriteAtStart(ini);
        Button1->setEnabled(true);
        Button2->setEnabled(true);
        SpeedButton5->setCaption(QStringLiteral(">"));
        Form29->setEnabled(true);
    }
}

void TForm30::BitBtn1Click()
{
    TakeUndoCopy();
    IniFile& ini = settingsDialogIni();
    ini.writeInteger(spritekeys::move, spritekeys::mode, ComboBox1->itemIndex());
    ini.writeInteger(spritekeys::move, spritekeys::time, strToInt(Edit8->text()));
    ini.writeString(spritekeys::move, spritekeys::picture(0), Edit5->text());
    ini.writeBool(spritekeys::rimform, spritekeys::go, CheckBox1->checked());
    // Edit3 and Edit4 become waypoint 0, the start the first record leaves from.
    ini.writeInteger(spritekeys::move, spritekeys::waypointTop(0), strToInt(Edit3->text()));
    ini.writeInteger(spritekeys::move, spritekeys::waypointLeft(0), strToInt(Edit4->text()));
    // placeSpriteAtStart comes after every write, so it places the sprite by the values just
    // stored.
    placeSpriteAtStart(ini);
    closeForm();
}

void TForm30::FormClose()
{
    Form29->setEnabled(true);
    setSpritePopup(Form29->PopupMenu1);
    stopWalk();
    // "pallimore" keeps switchMover from restarting a timer on the next mouse release.
    Form29->Edit1->setText(QStringLiteral("pallimore"));
    placeSpriteAtStart(settingsDialogIni());
    Button1->setEnabled(true);
    Button2->setEnabled(true);
    SpeedButton5->setCaption(QStringLiteral(">"));
    if (Form6->top() == settingsdefault::DockedDesignerTop)
        Form6->setTop(settingsdefault::StoredDockedDesignerTop);
    // Form3 is enabled again and Form7 shown only when Form6->Label1 reads "2"; unlike
    // returnToDesigner, Form3's visibility is not checked.
    if (Form6->Label1->caption() == QLatin1String("2")) {
        Form3->setEnabled(true);
        Form7->showForm();
    }
    Form6->showForm();
}
