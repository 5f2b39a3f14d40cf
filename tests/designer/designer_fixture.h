#pragma once

#include "forms/shared_variables.h"
#include "forms/tform1.h"
#include "forms/tform6.h"
#include "start/all_forms.h"
#include "support/app_fixture.h"

#include "platform/controls/form.h"
#include "platform/core/registry.h"

#include <QTemporaryDir>

// The program started in a temporary folder in design mode by a user without settings, with the
// designer activated as at a design start. Files are written and read in the system's code page.
class DesignerTest : public AppTest {
protected:
    void startDesigner(const QString& workingFile = QStringLiteral("[sys]\r\nkeep=false\r\n"))
    {
        folder.writeText(QStringLiteral("\\sys.dat"), workingFile);
        start();
        // The start-up window has ended before anyone designs: its timer, left running, would end
        // it again in the first event loop a test waits in (a flush waited for beside the window).
        Form1->Timer1->setEnabled(false);
        Form6->FormActivate();
        watchStartupWindowClose();
    }

    // The program started again in the same folder, as New and the preview run start it, to the
    // end of its start-up window: the designer shows.
    void restartDesigner()
    {
        destroyForms();
        start();
        Form1->FormActivate();
        Form1->Timer1->fire();
        Form6->FormActivate();
        watchStartupWindowClose();
    }

    QString working() const { return folder.readText(QStringLiteral("\\sys.dat")); }
    QString native(const QString& stored) const { return folder.filePath(stored); }

    int startsOfProgram() const { return int(services->callsOf(QStringLiteral("startProgram")).size()); }

    // Closing the start-up window ends the program; the test only counts it.
    int startupWindowCloses = 0;

private:
    void watchStartupWindowClose()
    {
        auto previous = Form1->onClose;
        Form1->onClose = [this, previous](Form::CloseAction& action) {
            ++startupWindowCloses;
            if (previous)
                previous(action);
        };
    }
};
