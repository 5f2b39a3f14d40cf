#include "builder/album_toolkit.h"

#include "builder/run_support.h"
#include "design/file_copy.h"

#include "platform/core/carried_toolkit.h"

#include <QDir>
#include <QFileInfo>

void carryPlayerToolkit(const TForm33& w)
{
    const QString player = albumPath(w, QStringLiteral("\\soft3.dat"));
    if (!QFileInfo(player).isFile())
        return;
    for (const CarriedFile& file : filesToCarry(player)) {
        const QString relative = u'\\' + QString(file.relative).replace(u'/', u'\\');
        // The folders on the way are checked as the file is: no link among them.
        const QString folder = albumPath(w, relative.left(relative.lastIndexOf(u'\\')));
        QDir().mkpath(folder);
        const QString target = albumPath(w, relative);
        CopyFileChecked(file.source, target, Durability::FlushLater);
        runWrites().add(target);
    }
}
