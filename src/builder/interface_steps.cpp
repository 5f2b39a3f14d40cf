// The files an interface file asks the album to hold, one step each: steps 2 to 364 name one key
// of one section each, under a condition; steps 365 to 374 add the attachments and start the
// picture and song lists.
#include "builder/run_support.h"

#include "builder/tform33.h"
#include "forms/tform1.h"
#include "model/button_section.h"
#include "model/image_section.h"

#include "platform/core/stored_path.h"

#include <QList>

#include <initializer_list>

namespace {

// Chooses which test holds() applies before a step names its key; each table entry carries one.
enum class Condition {
    Visible,          // the section's "visible" is "true"
    FileUnderBase,    // the base folder plus the key's value names a file, shown or not
    ConditionWord,    // another key of the window section is the word "true"
    ConditionNumber,  // another key of the window section reads as a true number flag
    Always,
};

// One step of the table: the section and key whose value becomes the file name. For the two window
// conditions it also holds the other key of the same section that is tested; conditionKey stays
// empty for the rest.
struct NamedFile {
    QString section;
    QString key;
    Condition condition = Condition::Visible;
    QString conditionKey;
};

// The four keys held as QStrings so they fit the initializer lists the table's helpers take.
const QString kPicture = buttonkeys::picture;
const QString kSound = buttonkeys::sound;
const QString kPicture2 = imagekeys::picture2;
const QString kSound2 = imagekeys::sound2;

// The file of every step from 2 to 364, in step order.
const QList<NamedFile>& namedFiles()
{
    // Built once, on the first call. The order of the appends is the step order, so adding or
    // removing an entry shifts every later step. The count is 210 numbered entries, 5 pics, 7
    // windows, 1 caption, 17 trios of 7, 5 single pictures, 7 button forms of 2 and 2 titles: 363
    // entries, steps 2 to 364.
    static const QList<NamedFile> table = [] {
        QList<NamedFile> t;
        auto shown = [&t](const QString& section, std::initializer_list<QString> keys) {
            for (const QString& key : keys)
                t.append({section, key, Condition::Visible, QString()});
        };
        // Sections are the family name with 1 to count appended. For example, numbered("sbutton",
        // 10, ...) gives sbutton1 to sbutton10, and each section gets all its keys before the next
        // section starts.
        auto numbered = [&](const char* family, int count, std::initializer_list<QString> keys) {
            for (int n = 1; n <= count; ++n)
                shown(QLatin1String(family) + QString::number(n), keys);
        };
        auto buttonForm = [&](const char* section) { shown(QLatin1String(section), {kPicture, kSound}); };
        auto pictureForm = [&](const char* section) {
            shown(QLatin1String(section), {kPicture, kSound, kPicture2, kSound2});
        };
        auto titleForm = [&](const char* section) { shown(QLatin1String(section), {kSound}); };
        // Adds a button, a picture and a title section in that order, which is 2, 4 and 1 steps.
        auto trio = [&](const char* button, const char* picture, const char* title) {
            buttonForm(button);
            pictureForm(picture);
            titleForm(title);
        };
        // Window steps read "picline" unless another key is given, and their condition key is read
        // from the same section.
        auto window = [&t](const char* section, Condition condition, const char* conditionKey,
                           const char* key = "picline") {
            t.append({QLatin1String(section), QLatin1String(key), condition, QLatin1String(conditionKey)});
        };

        // Step 2 is sbutton1's picture and step 3 its sound; button1's picture is at index 20,
        // which is step 22.
        numbered("sbutton", 10, {kPicture, kSound});
        numbered("button", 20, {kPicture, kSound});
        numbered("spicture", 10, {kPicture, kSound, kPicture2, kSound2});
        numbered("picture", 20, {kPicture, kSound, kPicture2, kSound2});
        numbered("slabel", 10, {kSound});
        numbered("label", 20, {kSound});
        // These five are kept only when their file exists under the base folder, whatever their
        // visibility.
        for (int n = 1; n <= 5; ++n)
            t.append({QStringLiteral("pic%1").arg(n), kPicture, Condition::FileUnderBase, QString()});
        window("form1", Condition::ConditionWord, "picture");
        window("form1", Condition::ConditionWord, "radio", "radioline");
        window("form2", Condition::ConditionNumber, "visible");
        window("form3", Condition::ConditionWord, "picture");
        window("form5", Condition::ConditionNumber, "visible");
        window("form15", Condition::ConditionWord, "picture");
        // conditionKey is empty here and is never read, since Always does not look at it.
        window("form14", Condition::Always, "");
        shown(QStringLiteral("picforcaption"), {kPicture});
        trio("closeforbutton", "closeforpic", "closeforlabel");
        trio("minimizeforbutton", "minimizeforpic", "minimizeforlabel");
        trio("shell", "shellforpic", "shellforlabel");
        trio("pagebutton2", "pagepic2", "pagelabel2");
        trio("pagebutton3", "pagepic3", "pagelabel3");
        trio("pagebutton1", "pagepic1", "pagelabel1");
        trio("pagebutton4", "pagepic4", "pagelabel4");
        trio("next1", "next1forpic", "next1forlabel");
        trio("next2", "next2forpic", "next2forlabel");
        for (const char* section : {"captionpic", "wallforpic", "rimforpic", "picshell", "allpic"})
            shown(QLatin1String(section), {kPicture});
        trio("formbutton", "formpic", "formlabel");
        trio("seebutton", "seepic", "seelabel");
        trio("htm", "htmforpic", "htmforlabel");
        trio("mail", "mailforpic", "mailforlabel");
        trio("egis", "egisforpic", "egisforlabel");
        trio("soft", "softforpic", "softforlabel");
        trio("sysforbutton", "sysforpic", "sysforlabel");
        trio("aboutforbutton", "aboutforpic", "aboutforlabel");
        for (const char* section : {"music", "wav", "lines", "ende", "soft2", "ok", "ok2"})
            buttonForm(section);
        titleForm("htmii");
        titleForm("mailii");
        return t;
    }();
    return table;
}

// Step 2 maps to index 0 of the table.
constexpr int kFirstNamedStep = 2;

// Only the exact, case-sensitive word "true" counts. A missing key reads as empty and so counts as
// hidden.
bool isVisible(const IniFile& ini, const QString& section)
{
    return ini.readString(section, buttonkeys::visible, QString()) == QLatin1String("true");
}

// Stops at the first visible section; an empty list gives false.
bool anyVisible(const IniFile& ini, std::initializer_list<const char*> sections)
{
    for (const char* section : sections) {
        if (isVisible(ini, QLatin1String(section)))
            return true;
    }
    return false;
}

// Decides whether a table step's key is named. Every condition but FileUnderBase looks only at the
// interface file.
bool holds(const IniFile& ini, const NamedFile& file)
{
    switch (file.condition) {
    case Condition::Visible:
        return isVisible(ini, file.section);
    case Condition::FileUnderBase:
        // The key's value is appended to Form1's Edit1 text as it stands, with no separator added;
        // an empty value tests the Edit1 text alone.
        return fileExists(Form1->Edit1->text() + ini.readString(file.section, file.key, QString()));
    case Condition::ConditionWord:
        return ini.readString(file.section, file.conditionKey, QString()) == QLatin1String("true");
    case Condition::ConditionNumber:
        return ini.readBool(file.section, file.conditionKey, false);
    case Condition::Always:
        return true;
    }
    // Reached only by a value outside the enumerators.
    return false;
}

// The length of a list of the interface file, whose entries are keys of its own section.
int listCount(const IniFile& ini, const QString& section, const QString& countKey)
{
    // A missing count key reads as 0 before boundedCount sees it.
    return boundedCount(ini, ini.readInteger(section, countKey, 0), {section});
}

// Hands a list of the interface file to the list walker. Inside a skin walk the code goes to
// Label4, so that the walk returns to the skin afterwards.
void startList(TForm33& w, const char* code, int count, bool skinWalk)
{
    // Timer1 and Timer2 stop, so the master does not tick while Timer3 walks the list.
    w.Timer1->setEnabled(false);
    w.Timer2->setEnabled(false);
    // During a skin walk, Label3 is left as it is.
    if (skinWalk) {
        w.Label4->setCaption(QLatin1String(code));
    } else {
        w.Label4->setCaption(QStringLiteral("0"));
        w.Label3->setCaption(QLatin1String(code));
    }
    // Count and index are set before Timer3 is enabled, so the walker starts from index 0 of a
    // list of this count.
    w.BuildListCount = count;
    w.BuildListIndex = 0;
    w.Timer3->setEnabled(true);
}

}  // namespace

// Called once per master tick, with the step already advanced. The checks below are separate ifs,
// so a step moved by one branch is tested again by the later ones in the same call. For example,
// step 1 on a CD album becomes 365; index 363 then falls outside the table, and the EGIS check
// runs at once.
void runInterfaceSteps(TForm33& w, bool skinWalk)
{
    const IniFile& ini = *w.BuildSourceIni;
    // Copies the key's value into Edit4; a missing key sets Edit4 to empty.
    auto name = [&w, &ini](const QString& section, const QString& key) {
        w.Edit4->setText(ini.readString(section, key, QString()));
    };
    const QString pageforpic = QStringLiteral("pageforpic");
    const QString changeforpic = QStringLiteral("changeforpic");
    const QString rimform = QStringLiteral("rimform");

    // A CD album's paths are whole paths: it leaves its elements, windows and lists out.
    if (w.BuildStep == 1 && w.BuildCdAlbum == 1)
        w.BuildStep = 365;
    // Negative for steps 0 and 1, and past the table's end from 365 on, so those steps skip the
    // table.
    const int index = w.BuildStep - kFirstNamedStep;
    if (index >= 0 && index < namedFiles().size()) {
        const NamedFile& file = namedFiles().at(index);
        if (holds(ini, file))
            name(file.section, file.key);
    }
    // The EGIS and SOFT files are named when any of their three sections is visible; SOFT2 only
    // when soft2 is.
    if (w.BuildStep == 365 && anyVisible(ini, {"egis", "egisforpic", "egisforlabel"}))
        w.Edit4->setText(QStringLiteral("\\EGIS.dat"));
    if (w.BuildStep == 366 && anyVisible(ini, {"soft", "softforpic", "softforlabel"}))
        w.Edit4->setText(QStringLiteral("\\SOFT.dat"));
    if (w.BuildStep == 367 && isVisible(ini, QStringLiteral("soft2")))
        w.Edit4->setText(QStringLiteral("\\SOFT2.dat"));
    if (w.BuildStep == 368) {
        // No check below matches 375, so a CD album skips the page, change, song and rim lists.
        if (w.BuildCdAlbum == 1)
            w.BuildStep = 375;
        else if (isVisible(ini, pageforpic))
            name(pageforpic, kPicture);
    }
    // The page count is read from section "pages", key "time", while the visibility test is on
    // pageforpic.
    if (w.BuildStep == 369 && isVisible(ini, pageforpic))
        startList(w, "1", listCount(ini, QStringLiteral("pages"), QStringLiteral("time")), skinWalk);
    if (w.BuildStep == 370 && isVisible(ini, changeforpic))
        name(changeforpic, kPicture);
    if (w.BuildStep == 371 && isVisible(ini, changeforpic))
        startList(w, "2", listCount(ini, changeforpic, QStringLiteral("time")), skinWalk);
    if (w.BuildStep == 372) {
        const int songs = listCount(ini, QStringLiteral("song"), QStringLiteral("how"));
        // With no songs, no walker starts; the page, change and rim lists are handed on whatever
        // their count.
        if (songs != 0)
            startList(w, "3", songs, skinWalk);
    }
    // The rim picture is the "pic0" key of section "move", and step 374 takes its count from that
    // section's "move" key.
    if (w.BuildStep == 373 && isVisible(ini, rimform))
        name(QStringLiteral("move"), QStringLiteral("pic0"));
    if (w.BuildStep == 374 && isVisible(ini, rimform))
        startList(w, "13", listCount(ini, QStringLiteral("move"), QStringLiteral("move")), skinWalk);
}
