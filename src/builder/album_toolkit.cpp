#include "builder/album_toolkit.h"

#include "builder/run_support.h"

#include "builder/tform33.h"
#include "platform/core/carried_toolkit.h"
#include "platform/core/held_folder.h"

#include <QFileInfo>

void carryPlayerToolkit(const TForm33& w)
{
    const QString player = albumPath(w, QStringLiteral("\\soft3.dat"));
    if (!QFileInfo(player).isFile() || !w.HeldAlbum)
        return;
    for (const CarriedFile& file : filesToCarry(player)) {
        // Written through the album folder held for the run: no link on the way is followed.
        carryFile(file, *w.HeldAlbum, Durability::FlushLater);
        runWrites().add(albumPath(w, u'\\' + QString(file.relative).replace(u'/', u'\\')));
    }
}
