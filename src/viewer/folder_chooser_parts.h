#pragma once

#include "platform/controls/buttons.h"
#include "platform/controls/form.h"
#include "platform/controls/shell_tree_view.h"

#include <QString>

// The folder choosers of the picture manager and of the format converter, as their window
// descriptions make them: a framed dialog on top with the folder tree ("宋体" of height -13,
// without root lines) and, below it, the confirming button with its own caption and "退  出".
struct FolderChooser {
    ShellTreeView* tree;
    Button* confirm;
    Button* quit;
};
FolderChooser describeFolderChooserParts(Form* window, const QString& confirmCaption);

// Describes a folder chooser window into its ShellTreeView1, XP_Button1 and XP_Button2, and
// binds its clicks and its close to the window's handlers of the same names.
template <class Window>
void describeFolderChooser(Window* window, const QString& confirmCaption)
{
    const FolderChooser parts = describeFolderChooserParts(window, confirmCaption);
    window->ShellTreeView1 = parts.tree;
    window->XP_Button1 = parts.confirm;
    window->XP_Button2 = parts.quit;

    window->XP_Button1->events.onClick = [window] { window->XP_Button1Click(); };
    window->XP_Button2->events.onClick = [window] { window->XP_Button2Click(); };
    window->onClose = [window](Form::CloseAction& action) { window->FormClose(action); };
}
