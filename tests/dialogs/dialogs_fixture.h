#pragma once

#include "support/app_fixture.h"

#include "forms/shared_variables.h"
#include "forms/tform1.h"
#include "forms/tform3.h"
#include "forms/tform6.h"
#include "forms/tform7.h"

#include "platform/core/ini_file.h"

#include <QFile>

#include <memory>

// The program started in a temporary folder in design mode on a working interface file the test
// writes: the designer, the palette and the main window shown, the main window activated, and
// the INI objects of the dialogs and of the interface file open on "\sys.dat", as the start and
// the palette's activation leave them.
class DialogsTest : public AppTest {
protected:
    void startDesign(const QString& keys = {})
    {
        folder.writeText(QStringLiteral("\\sys.dat"), QStringLiteral("[sys]\r\nkeep=false\r\n") + keys);
        start();
        Form1->Edit2->setText(QStringLiteral("\\sys.dat"));
        Form6->showForm();
        Form7->showForm();
        Form3->showForm();
        Form3->FormActivate();
        const QString working = folder.filePath(QStringLiteral("\\sys.dat"));
        shared().DialogIni = std::make_unique<IniFile>(working);
        shared().CurrentInterfaceIni = std::make_unique<IniFile>(working);
        shared().ScreenWidth = 1024;
        shared().ScreenHeight = 768;
    }

    IniFile& ini() const { return openedIni(shared().DialogIni); }
    // A key as the file holds it; "<none>" when it is missing.
    QString key(const QString& section, const QString& name) const
    {
        return ini().readString(section, name, QStringLiteral("<none>"));
    }
    bool hasKey(const QString& section, const QString& name) const { return ini().valueExists(section, name); }
    QString working() const { return folder.readText(QStringLiteral("\\sys.dat")); }

    bool undoCopyTaken() const { return folder.exists(QStringLiteral("\\bak.dat")); }
    void forgetUndoCopy() const { QFile::remove(folder.filePath(QStringLiteral("\\bak.dat"))); }
};
