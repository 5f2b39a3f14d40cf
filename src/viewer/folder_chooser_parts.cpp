/*
 * Lays out a folder chooser on a 296 by 305 framed dialog: a folder tree in the dialog font
 * without root lines, above a confirm button with the given caption and a quit button, and returns
 * them unbound.
 */
#include "viewer/folder_chooser_parts.h"

#include "forms/form_parts.h"

using namespace formparts;

FolderChooser describeFolderChooserParts(Form* window, const QString& confirmCaption)
{
    describeXpDialog(window, QSize(296, 305));

    FolderChooser chooser;
    chooser.tree = named(new ShellTreeView(window), QStringLiteral("ShellTreeView1"));
    chooser.tree->setBounds(16, 40, 265, 201);
    chooser.tree->setRootIsDecorated(false);
    chooser.tree->QWidget::setFont(dialogFont().toQFont());

    // Both buttons sit on row 264 at 75 by 24, the confirm button on the right at 176 and the quit
    // button on the left at 40.
    chooser.confirm = button(window, QStringLiteral("XP_Button1"), confirmCaption, 176, 264, 75, 24);
    chooser.quit = button(window, QStringLiteral("XP_Button2"), QStringLiteral("退  出"), 40, 264, 75, 24);
    return chooser;
}
