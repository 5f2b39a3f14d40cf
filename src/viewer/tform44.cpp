/*
 * Builds the folder chooser by handing the form to the shared chooser layout, with 确  定 as the
 * confirm caption.
 */
#include "viewer/tform44.h"

#include "viewer/folder_chooser_parts.h"

TForm44* Form44 = nullptr;

TForm44::TForm44() : Form(QStringLiteral("Form44"), QStringLiteral("图片路径"))
{
    describeFolderChooser(this, QStringLiteral("确  定"));
}
