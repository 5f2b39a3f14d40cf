#pragma once

#include "model/settings_key.h"
#include "platform/core/registry.h"
#include "support/app_fixture.h"

#include <QTemporaryDir>

#include <optional>

// A program run in a temporary folder; every test starts as a new user would, unless it writes
// settings values first.
class StartupTest : public AppTest {
protected:
    void writeSysDat(const QString& text) { folder.writeText(QStringLiteral("\\sys.dat"), text); }

    static void setValue(const QString& name, int value) { SettingsKey().writeInteger(name, value); }
    static void setText(const QString& name, const QString& value) { SettingsKey().writeText(name, value); }
    static std::optional<int> value(const QString& name) { return SettingsKey().integer(name); }
    static std::optional<QString> text(const QString& name) { return SettingsKey().text(name); }

    // The palette slides out and the designer stands low on the right, out of the main
    // window's way, so that a design start leaves the main window where its file places it.
    static void putToolsAside()
    {
        setText(settingsvalue::Form7SpeedButton3, QStringLiteral(" "));
        setValue(settingsvalue::Form6Top, 700);
        setValue(settingsvalue::Form6Left, 900);
    }
};
