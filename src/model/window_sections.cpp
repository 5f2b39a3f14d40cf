/*
 * Reads the interface file's window sections into their structs with the loader's defaults: form1
 * to form5, the album windows, form20, form22 and form25, plus the sprite's [rimform] and [move],
 * the full-screen [forms] and the [song] list. It also writes the few values the program changes:
 * the whole other-settings section, the full-screen part and hint, single switches of form25, and
 * the removal of the last sprite waypoint. Each reader stands alone. Only the sprite records are
 * linked, because the count in [move] "move" tells which waypoint numbers are in use.
 */
#include "model/window_sections.h"

namespace {

// Key names shared by several of the window readers.
const QString kAlign = QStringLiteral("align");
const QString kTop = QStringLiteral("top");
const QString kLeft = QStringLiteral("left");
const QString kHeight = QStringLiteral("height");
const QString kWidth = QStringLiteral("width");
const QString kColor = QStringLiteral("color");
const QString kProportional = QStringLiteral("proportional");
const QString kPicture = QStringLiteral("picture");
const QString kPicline = QStringLiteral("picline");
const QString kVisible = QStringLiteral("visible");

}  // namespace

StartupWindowSection readStartupWindowSection(const IniFile& ini)
{
    const SectionReader s(ini, QStringLiteral("form1"));
    StartupWindowSection w;
    // Here "visible" is read as a number flag, unlike the word flag of the element sections.
    w.visible = s.flag(kVisible);
    w.align = s.text(kAlign);
    w.top = s.integer(kTop, 0);
    w.left = s.integer(kLeft, 0);
    w.height = s.integer(kHeight, 600);
    w.width = s.integer(kWidth, 800);
    w.color = s.integer(kColor, 0);
    w.proportional = s.flag(kProportional);
    w.picline = s.text(kPicline);
    w.radioline = s.text(QStringLiteral("radioline"));
    w.webline = s.text(QStringLiteral("webline"));
    // A "timer1" that is there but holds no number is no duration: 0, not the default.
    w.timer1 = ini.valueExists(s.section(), QStringLiteral("timer1")) ? s.integer(QStringLiteral("timer1"), 0) : 3000;
    // A missing "picture" counts as the word "true", so the picture is on unless the key holds
    // some other text. "True" or "1" turns it off.
    w.picture = SectionReader::isWordTrue(s.text(kPicture, QStringLiteral("true")));
    // Video, by contrast, is on only when "radio" is exactly "true"; a missing key is off.
    w.video = s.wordTrue(QStringLiteral("radio"));
    // The web page needs both keys written exactly "false". A missing "picture" or "radio" is
    // neither, so radio=false alone gives no web page.
    w.webPage = SectionReader::isWordFalse(s.text(kPicture))
                && SectionReader::isWordFalse(s.text(QStringLiteral("radio")));
    return w;
}

BackdropSection readBackdropSection(const IniFile& ini)
{
    const SectionReader s(ini, QStringLiteral("form2"));
    BackdropSection w;
    w.visible = s.flag(kVisible);
    w.align = s.text(kAlign);
    w.top = s.integer(kTop, 0);
    w.left = s.integer(kLeft, 0);
    w.height = s.integer(kHeight, 600);
    w.width = s.integer(kWidth, 800);
    w.color = s.integer(kColor, 0);
    w.proportional = s.flag(kProportional);
    w.picture = s.text(kPicture);
    w.picline = s.text(kPicline);
    return w;
}

MainWindowSection readMainWindowSection(const IniFile& ini)
{
    const SectionReader s(ini, QStringLiteral("form3"));
    MainWindowSection w;
    w.align = s.text(kAlign);
    // The main window alone defaults to 640 x 480 at left 80, top 60, instead of 800 x 600 at 0,
    // 0.
    w.top = s.integer(kTop, 60);
    w.left = s.integer(kLeft, 80);
    w.height = s.integer(kHeight, 480);
    w.width = s.integer(kWidth, 640);
    w.color = s.integer(kColor, 0);
    w.proportional = s.flag(kProportional);
    w.picture = s.text(kPicture);
    w.picline = s.text(kPicline);
    w.cango = s.flag(QStringLiteral("cango"));
    w.visible = s.flag(kVisible);
    w.borderstyle = s.text(QStringLiteral("borderstyle"));
    return w;
}

SubWindowSection readSubWindowSection(const IniFile& ini)
{
    const SectionReader s(ini, QStringLiteral("form4"));
    SubWindowSection w;
    w.align = s.text(kAlign);
    w.top = s.integer(kTop, 0);
    w.left = s.integer(kLeft, 0);
    w.height = s.integer(kHeight, 600);
    w.width = s.integer(kWidth, 800);
    w.color = s.integer(kColor, 0);
    w.visible = s.flag(kVisible);
    w.picture = s.text(kPicture);
    w.picline = s.text(kPicline);
    return w;
}

EndWindowSection readEndWindowSection(const IniFile& ini)
{
    const SectionReader s(ini, QStringLiteral("form5"));
    EndWindowSection w;
    w.visible = s.flag(kVisible);
    w.align = s.text(kAlign);
    w.top = s.integer(kTop, 0);
    w.left = s.integer(kLeft, 0);
    w.height = s.integer(kHeight, 600);
    w.width = s.integer(kWidth, 800);
    w.color = s.integer(kColor, 0);
    w.proportional = s.flag(kProportional);
    w.picline = s.text(kPicline);
    // The end window's timer1 defaults to 0, unlike the start-up window's 3000.
    w.timer1 = s.integer(QStringLiteral("timer1"), 0);
    return w;
}

// Reads any album window's section by its name. The size defaults to 0 x 0, so a section without
// height and width gives a zero size.
AlbumWindowSection readAlbumWindowSection(const IniFile& ini, const QString& section)
{
    const SectionReader s(ini, section);
    AlbumWindowSection w;
    w.align = s.text(kAlign);
    w.top = s.integer(kTop, 0);
    w.left = s.integer(kLeft, 0);
    w.height = s.integer(kHeight, 0);
    w.width = s.integer(kWidth, 0);
    w.color = s.integer(kColor, 0);
    w.proportional = s.flag(kProportional);
    w.picline = s.text(kPicline);
    w.picture = s.text(kPicture);
    w.cango = s.flag(QStringLiteral("cango"));
    w.wecango = s.flag(QStringLiteral("wecango"));
    w.checked = s.flag(QStringLiteral("checked"));
    return w;
}

MagnifierSection readMagnifierSection(const IniFile& ini)
{
    const SectionReader s(ini, QStringLiteral("form22"));
    MagnifierSection w;
    w.width = s.integer(kWidth, 138);
    w.height = s.integer(kHeight, 150);
    return w;
}

OtherSettingsSection readOtherSettingsSection(const IniFile& ini)
{
    const SectionReader s(ini, QStringLiteral("form25"));
    OtherSettingsSection o;
    o.gif = s.flag(QStringLiteral("gif"));
    o.onTop = s.flag(QStringLiteral("checkbox1"));
    o.trayIcon = s.flag(QStringLiteral("checkbox2"));
    // Only "checkbox3" defaults to on; every other flag here defaults to off.
    o.rememberSkin = s.flag(QStringLiteral("checkbox3"), true);
    o.rememberPlace = s.flag(QStringLiteral("checkbox4"));
    // The checkbox keys do not follow the field order: music at start is "checkbox9", and opacity
    // is the integer "checkbox5", default 255.
    o.musicAtStart = s.flag(QStringLiteral("checkbox9"));
    o.soundsAtStart = s.flag(QStringLiteral("checkbox6"));
    o.linksAtStart = s.flag(QStringLiteral("checkbox7"));
    o.activateAtStart = s.flag(QStringLiteral("checkbox8"));
    o.opacity = s.integer(QStringLiteral("checkbox5"), 255);
    o.down = s.integer(QStringLiteral("down"), 0);
    return o;
}

WindowAdjustSection readWindowAdjustSection(const IniFile& ini)
{
    const SectionReader s(ini, QStringLiteral("form20"));
    WindowAdjustSection a;
    a.right = s.flag(QStringLiteral("right"));
    a.extent = s.integer(QStringLiteral("extent"), 0);
    a.appear = s.integer(QStringLiteral("appear"), 0);
    // Both move flags default to on; the other flags of [form20] default to off.
    a.move = s.flag(QStringLiteral("move"), true);
    a.down = s.flag(QStringLiteral("down"));
    a.extent2 = s.integer(QStringLiteral("extent2"), 0);
    a.appear2 = s.integer(QStringLiteral("appear2"), 0);
    a.move2 = s.flag(QStringLiteral("move2"), true);
    return a;
}

SpriteSection readSpriteSection(const IniFile& ini)
{
    // The sprite spans two sections: [rimform] holds its visibility and "go", and [move] holds the
    // path.
    const SectionReader rim(ini, QStringLiteral("rimform"));
    const SectionReader move(ini, QStringLiteral("move"));
    SpriteSection sprite;
    // "visible" stays text and defaults to "false", so a missing key reads as the word flag off.
    sprite.visible = rim.text(kVisible, QStringLiteral("false"));
    sprite.go = rim.flag(QStringLiteral("go"));
    // The [move] key "move" is the record count. Record 0, the start, is read here, and the
    // numbered records are read one at a time through readSpriteWaypoint.
    sprite.records = move.integer(QStringLiteral("move"), 0);
    sprite.mode = move.integer(QStringLiteral("mode"), 0);
    sprite.time = move.integer(QStringLiteral("time"), 100);
    sprite.pic0 = move.text(QStringLiteral("pic0"));
    sprite.startTop = move.integer(QStringLiteral("move0.top"), 0);
    sprite.startLeft = move.integer(QStringLiteral("move0.left"), 0);
    return sprite;
}

SpriteWaypoint readSpriteWaypoint(const IniFile& ini, int record)
{
    const SectionReader move(ini, QStringLiteral("move"));
    // Record 3 reads "move3.top", "move3.left" and "pic3"; record 0 gives the same keys
    // readSpriteSection reads for the start.
    const QString k = QString::number(record);
    SpriteWaypoint point;
    point.top = move.integer(QStringLiteral("move") + k + QStringLiteral(".top"), 0);
    point.left = move.integer(QStringLiteral("move") + k + QStringLiteral(".left"), 0);
    point.picture = move.text(QStringLiteral("pic") + k);
    return point;
}

FullScreenSection readFullScreenSection(const IniFile& ini)
{
    const SectionReader s(ini, QStringLiteral("forms"));
    FullScreenSection f;
    f.part = s.integer(QStringLiteral("part"), 0);
    f.hint = s.flag(QStringLiteral("hint"));
    return f;
}

void writeFullScreenPart(IniFile& ini, int part)
{
    // Writes only "part", leaving "hint" and any other key of [forms] as they are.
    SectionWriter(ini, QStringLiteral("forms")).integer(QStringLiteral("part"), part);
}

void writeFullScreenHint(IniFile& ini, bool hint)
{
    SectionWriter(ini, QStringLiteral("forms")).flag(QStringLiteral("hint"), hint);
}

SongListSection readSongListSection(const IniFile& ini)
{
    const SectionReader s(ini, QStringLiteral("song"));
    SongListSection list;
    list.how = s.integer(QStringLiteral("how"), 0);
    list.cyc = s.flag(QStringLiteral("cyc"));
    // "play" is text with the default "no", not a flag.
    list.play = s.text(QStringLiteral("play"), QStringLiteral("no"));
    return list;
}

// The index goes in as given, e.g. 3 gives "song3".
QString songKey(int index)
{
    return QStringLiteral("song%1").arg(index);
}

// Each field goes to the same key the reader takes it from, including the out-of-order checkbox
// numbers.
void writeOtherSettingsSection(IniFile& ini, const OtherSettingsSection& o)
{
    SectionWriter s(ini, QStringLiteral("form25"));
    s.flag(QStringLiteral("gif"), o.gif);
    s.flag(QStringLiteral("checkbox1"), o.onTop);
    s.flag(QStringLiteral("checkbox2"), o.trayIcon);
    s.flag(QStringLiteral("checkbox3"), o.rememberSkin);
    s.flag(QStringLiteral("checkbox4"), o.rememberPlace);
    s.flag(QStringLiteral("checkbox9"), o.musicAtStart);
    s.flag(QStringLiteral("checkbox6"), o.soundsAtStart);
    s.flag(QStringLiteral("checkbox7"), o.linksAtStart);
    s.flag(QStringLiteral("checkbox8"), o.activateAtStart);
    s.integer(QStringLiteral("checkbox5"), o.opacity);
    s.integer(QStringLiteral("down"), o.down);
}

void switchMusicOnAtStart(IniFile& ini)
{
    // Sets only "checkbox9"; the other keys of [form25] stay as they are.
    SectionWriter(ini, QStringLiteral("form25")).flag(QStringLiteral("checkbox9"), true);
}

void switchSoundsOnAtStart(IniFile& ini)
{
    SectionWriter(ini, QStringLiteral("form25")).flag(QStringLiteral("checkbox6"), true);
}

void removeLastSpriteRecord(IniFile& ini)
{
    // The count sits in [move] under the key also named "move".
    const int records = ini.readInteger(spritekeys::move, spritekeys::move, 0);
    // With no records, or a count of 0 or below, nothing is removed, so this never writes a count
    // below 0.
    if (records <= 0)
        return;
    // The last record's keys go first, then the count drops by one. With a count of 3, record 3's
    // top, left and picture keys are deleted and the count is written as 2.
    ini.deleteKey(spritekeys::move, spritekeys::waypointTop(records));
    ini.deleteKey(spritekeys::move, spritekeys::waypointLeft(records));
    ini.deleteKey(spritekeys::move, spritekeys::picture(records));
    ini.writeInteger(spritekeys::move, spritekeys::move, records - 1);
}
