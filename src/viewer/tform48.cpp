/*
 * Builds the save-as folder chooser on the shared chooser layout, its confirm button captioned 保
 * 存.
 */
#include "viewer/tform48.h"

#include "viewer/folder_chooser_parts.h"

TForm48* Form48 = nullptr;

TForm48::TForm48() : Form(QStringLiteral("Form48"), QStringLiteral("保存路径为："))
{
    describeFolderChooser(this, QStringLiteral("保  存"));
}
