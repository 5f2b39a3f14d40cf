#include "platform/core/registry.h"
#include "support/scripted_services.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Every test program runs headless, with its registry store and the user's data folder in private
// temporary folders, so no test touches the real user's settings or files, and with scripted
// services, so no test opens a real dialog, file or program.
int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir configDir;
    qputenv("XDG_CONFIG_HOME", configDir.path().toLocal8Bit());
    QTemporaryDir dataDir;
    qputenv("XDG_DATA_HOME", dataDir.path().toLocal8Bit());
    Registry::setStoreFile(configDir.filePath("morphalux/registry"));

    QApplication app(argc, argv);
    installServices(std::make_unique<ScriptedServices>());
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    // The services go before the application, since they may hold objects of it.
    installServices(nullptr);
    return result;
}
