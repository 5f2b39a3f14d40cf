// Run: the design is played by a second instance of the program, which starts the designer
// again when it closes.
#include "design/file_copy.h"
#include "design/preview_undo.h"
#include "designer/interface_files.h"
#include "designer/program_restart.h"
#include "forms/shared_variables.h"
#include "forms/tform6.h"

#include "platform/core/ini_file.h"

void TForm6::N25Click()
{
    reopenCanvasIni(workingInterfacePath());
    IniFile& canvas = openedIni(shared().CanvasIni);
    const QString sys = QStringLiteral("sys");
    canvas.writeString(sys, QStringLiteral("keep"), QStringLiteral("true"));
    canvas.writeString(sys, QStringLiteral("tryrun"), QStringLiteral("true"));
    canvas.writeString(sys, QStringLiteral("newtryrun"), QStringLiteral("false"));
    canvas.writeInteger(QStringLiteral("form6"), QStringLiteral("top"), top() == -5 ? -65 : top());
    canvas.writeInteger(QStringLiteral("form6"), QStringLiteral("left"), left());
    // The designer that comes back after the preview offers what Undo and Redo offer now.
    leaveUndoForPreviewRun(N17->isEnabled(), N18->isEnabled(), Memo3->lines());
    if (!startOwnExecutable()) {
        forgetUndoLeftForPreviewRun();
        // Nothing plays the design: it stays in the designer, in design mode.
        canvas.writeString(sys, QStringLiteral("keep"), QStringLiteral("false"));
        canvas.writeString(sys, QStringLiteral("tryrun"), QStringLiteral("false"));
        return;
    }
    closeStartupWindow();
}
