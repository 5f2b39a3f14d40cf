/*
 * Passes a file dialog's pick to Form3's save-file helper, and checks stored values against the
 * base folder held in Form1's Edit1.
 */
#include "elements/buttons/picked_files.h"

#include "canvas/save_file_helper.h"

#include "forms/shared_variables.h"
#include "forms/tform1.h"
#include "forms/tform3.h"

#include "platform/controls/file_dialog_component.h"
#include "platform/core/platform_error.h"
#include "platform/core/stored_path.h"

namespace buttonelements {

void storePickedFile(const FileDialog& dialog, const QString& section)
{
    // The path and the section are set before Button9Click runs, because the helper takes them
    // from these shared places.
    shared().ScratchRelativePath = cutToStoredPath(dialog.fileName());
    Form3->Edit9->setText(section);
    try {
        Form3->Button9Click();
    } catch (const PlatformError& error) {
        services().reportError(error.message());
    }
}

bool storedFileExists(const QString& value)
{
    return fileExists(Form1->Edit1->text() + value);
}

}  // namespace buttonelements
