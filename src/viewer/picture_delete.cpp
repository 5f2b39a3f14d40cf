/*
 * Asks through the services object whether to delete a picture and moves it to the trash on a yes.
 * If the trash refuses a regular file, a second question must also be answered yes before the file
 * is removed for good. Each way out returns one of the three PictureDeletion values.
 */
#include "viewer/picture_delete.h"

#include "platform/core/bounded_read.h"
#include "platform/core/file_name_bytes.h"
#include "platform/core/file_ops.h"
#include "platform/core/stored_path.h"
#include "platform/services.h"

#include <QFileInfo>

PictureDeletion deletePictureFile(const QString& path)
{
    const QString native = nativePath(path);
    // The questions name only the file's last path part, in its shown form.
    const QString name = shownPath(QFileInfo(native).fileName());
    const QString caption = QStringLiteral("提示");
    if (services().messageBox(QStringLiteral("确定删除该图片吗？\n“%1”将被移到回收站。").arg(name), caption,
                              mb::YesNoCancel | mb::IconInformation)
        != mb::IdYes)
        return PictureDeletion::Kept;
    // Only a file: a caption that names none leaves its folder's path, which must stay.
    if (!isRegularFile(native) || services().moveToTrash(native))
        return PictureDeletion::Deleted;
    // Reached only for a regular file the trash refused; any answer but Yes keeps it.
    if (services().messageBox(QStringLiteral("无法把“%1”移到回收站。\n要永久删除该图片吗？删除后无法恢复。").arg(name),
                              caption, mb::YesNo | mb::IconWarning)
        != mb::IdYes)
        return PictureDeletion::Kept;
    if (removeFile(native))
        return PictureDeletion::Deleted;
    // Both deletes have failed here, so the user hears a beep and a message before Failed is
    // returned.
    services().beep();
    services().showMessage(QStringLiteral("无法删除图片“%1”：文件可能是只读的，或正被其他程序使用。").arg(name));
    return PictureDeletion::Failed;
}
