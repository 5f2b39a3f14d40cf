#pragma once

#include "designer/designer_fixture.h"

#include "forms/shared_variables.h"

#include <QDir>

// The designer started in a temporary program folder with a "\data\" folder, the designer
// activated and the dialogs' INI object open on the working interface file, as the palette's
// activation leaves it.
class LinkToolsTest : public DesignerTest {
protected:
    void startLinkTools(const QString& workingFile = QStringLiteral("[sys]\r\nkeep=false\r\n"))
    {
        QDir().mkpath(folder.filePath(QStringLiteral("data")));
        startDesigner(workingFile);
        shared().DialogIni = std::make_unique<IniFile>(folder.path() + QStringLiteral("\\sys.dat"));
    }

    QString undoCopy() const { return folder.readText(QStringLiteral("\\bak.dat")); }
};
