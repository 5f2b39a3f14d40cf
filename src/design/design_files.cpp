/*
 * Collects the files below the program folder that the working design names, so that a save can
 * carry them. UsedFiles scans every value of an interface or page file and passes each one
 * starting with a backslash to add. add opens it through HeldFolder, records it once by its shown
 * path, and looks through any interface file it names. filesTheDesignUses starts from the working
 * interface file and the .ini pages of DATA, unless the album is a CD one, and then adds the fixed
 * attachment files.
 */
#include "design/design_files.h"

#include "design/carried_files.h"
#include "design/file_copy.h"
#include "design/kept_pages.h"
#include "design/save_file_helper.h"
#include "forms/tform1.h"
#include "model/interface_mode.h"

#include "platform/core/held_folder.h"
#include "platform/core/ini_file.h"
#include "platform/core/stored_path.h"

#include <QSet>

namespace {

const QString kSys = QStringLiteral("sys");

// The attachment elements play these files of the program folder by their fixed names.
const QStringList kAttachments = {QStringLiteral("EGIS.dat"), QStringLiteral("SOFT.dat"), QStringLiteral("SOFT2.dat")};

class UsedFiles {
public:
    explicit UsedFiles(const QString& programFolder) : program_(programFolder) {}

    // Every value of the file that names a file of the program folder; an interface file named
    // so is looked through in its turn, once.
    void lookThrough(const QString& iniPath)
    {
        const IniFile ini(iniPath);
        for (const QString& section : ini.readSections()) {
            for (const QString& line : ini.readSectionValues(section)) {
                // The value is whatever follows the first '='. On a line with no '=', indexOf
                // gives -1, so the whole line is taken.
                const QString value = line.mid(line.indexOf(u'=') + 1).trimmed();
                if (value.startsWith(u'\\'))
                    add(value, true);
            }
        }
    }

    void add(const QString& stored, bool lookInto)
    {
        const std::optional<QStringList> names = HeldFolder::namesOf(stored);
        if (!names || !travelsWithDesign(*names))
            return;
        FileHandle file;
        const HeldPlace place = program_.openFile(*names, file);
        // This check comes before the found test. A missing or refused file is therefore reported
        // only once, and interface files that name themselves or each other are looked through
        // only once.
        if (seen_.contains(place.shown))
            return;
        seen_.insert(place.shown);
        if (!place.found()) {
            // A file that is simply not there is no fault: only links, non-regular files and
            // failures are reported.
            if (place.state != HeldPlace::Missing)
                leftOut_.append(leftOutLine(place.shown, placeReason(place)));
            return;
        }
        const QStringList onDisk = place.shown.split(u'/');
        used_.append(onDisk);
        const QString native = program_.path() + u'/' + place.shown;
        // Only .dat files are tested as interface files. Attachments are added with lookInto
        // false, so they are never looked through.
        if (lookInto && place.shown.endsWith(QLatin1String(".dat"), Qt::CaseInsensitive) && isInterfaceFile(native))
            lookThrough(native);
    }

    QList<QStringList> used() const { return used_; }
    QStringList leftOut() const { return leftOut_; }

private:
    HeldFolder program_;
    QSet<QString> seen_;
    QList<QStringList> used_;
    QStringList leftOut_;
};

}  // namespace

bool travelsWithDesign(const QStringList& names)
{
    // A hidden name at any level keeps the file out: "pic/.cache/a.jpg" does not travel.
    for (const QString& name : names) {
        if (name.startsWith(u'.'))
            return false;
    }
    // Only pages directly in DATA are excluded: "DATA/sub/a.txt" has three names and still
    // travels.
    if (names.size() == 2 && names.first().compare(QLatin1String("DATA"), Qt::CaseInsensitive) == 0
        && (names.last().endsWith(QLatin1String(".txt"), Qt::CaseInsensitive)
            || names.last().endsWith(QLatin1String(".ini"), Qt::CaseInsensitive)))
        return false;
    return !programOwnFile(nativePath(Form1->Edit4->text() + u'/' + names.join(u'/')));
}

QList<QStringList> filesTheDesignUses(QStringList* leftOut)
{
    const QString program = nativePath(Form1->Edit4->text());
    UsedFiles files(program);
    const QString working = workingInterfacePath();
    // A CD album stores whole paths: its values name no file by its place in the program folder.
    if (!IniFile(working).readBool(kSys, QStringLiteral("cdrom"), false)) {
        files.lookThrough(working);
        for (const QString& page : dataFolderPages()) {
            if (page.endsWith(QLatin1String(".ini"), Qt::CaseInsensitive))
                files.lookThrough(nativePath(program + QStringLiteral("/DATA/") + page));
        }
    }
    // The attachments are added whether or not any value names them, and after the scans, so one
    // already named keeps its earlier place in the order.
    for (const QString& attachment : kAttachments)
        files.add(u'\\' + attachment, false);
    leftOut->append(files.leftOut());
    return files.used();
}
