/*
 * Tests a settings store that keeps registry-style keys and values in one text file. Each test
 * points the class-wide store file at a fresh temporary path, then drives Registry objects through
 * openKey, typed writes, reads and deletes. All objects share that file, so one object's writes
 * reach another, and a file changed behind them is read again. Reading a missing or wrongly typed
 * value throws PlatformError, except readString, which gives an empty string for an absent value.
 */
#include "platform/core/registry.h"

#include "platform/core/platform_error.h"

#include "file_helpers.h"
#include "support/qt_printers.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Each test has a store of its own; the test program's store comes back afterwards.
class RegistryTest : public ::testing::Test {
protected:
    // The store path is shared by every Registry, so the test program's own path is kept here and
    // restored in TearDown; otherwise later tests would keep using this test's temporary folder,
    // which is removed when the test ends.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        saved = Registry::storeFile();
        // The config/morphalux folders are not made here, so a fresh store starts without any
        // keys.
        store = dir.filePath("config/morphalux/registry");
        Registry::setStoreFile(store);
    }
    void TearDown() override { Registry::setStoreFile(saved); }

    QTemporaryDir dir;
    QString saved;
    QString store;
};

TEST_F(RegistryTest, ValueNamesIgnoreCase)
{
    Registry reg;
    ASSERT_TRUE(reg.openKey(kSettingsKey, true));
    reg.writeInteger("Form3.Top", 40);
    EXPECT_TRUE(reg.valueExists("form3.top"));
    EXPECT_EQ(reg.readInteger("FORM3.TOP"), 40);
    reg.writeInteger("form3.top", 41);  // the same value, not a second one
    EXPECT_EQ(reg.readInteger("Form3.Top"), 41);
    // Counting names in the raw file shows that the second write updated the one entry, whose name
    // keeps the spelling it was first written with.
    EXPECT_EQ(testfiles::get(store).count("Form3.Top"), 1);
    EXPECT_EQ(testfiles::get(store).count("form3.top"), 0) << "the name keeps its first spelling";
    EXPECT_TRUE(reg.deleteValue("FORM3.top"));
    EXPECT_FALSE(reg.valueExists("Form3.Top"));
    EXPECT_FALSE(reg.deleteValue("Form3.Top"));
}

TEST_F(RegistryTest, NumbersAndStringsAreKeptApart)
{
    Registry reg;
    ASSERT_TRUE(reg.openKey(kSettingsKey, true));
    reg.writeInteger("Skins", 6);
    reg.writeBool("play", false);
    reg.writeString("song", "none");
    reg.writeString("number", "12");

    EXPECT_EQ(reg.readInteger("skins"), 6);
    EXPECT_FALSE(reg.readBool("play"));
    EXPECT_EQ(reg.readString("song"), "none");
    // A value read as a type other than the one it was written with throws rather than being
    // converted.
    EXPECT_THROW(reg.readString("Skins"), PlatformError);
    EXPECT_THROW(reg.readInteger("song"), PlatformError);
    EXPECT_THROW(reg.readInteger("number"), PlatformError) << "a string of digits is still a string";
    EXPECT_THROW(reg.readBool("song"), PlatformError);
    EXPECT_THROW(reg.readInteger("absent"), PlatformError);
    EXPECT_EQ(reg.readString("absent"), "");

    // The messages of these failures are in the system's language.
    const std::pair<std::function<void()>, QString> failures[] = {
        {[&] { reg.readInteger("song"); }, "注册表值“song”的数据类型不对。"},
        {[&] { reg.readInteger("absent"); }, "无法读取注册表值“absent”。"},
    };
    for (const auto& [read, message] : failures) {
        try {
            read();
            ADD_FAILURE() << message.toStdString();
        } catch (const PlatformError& error) {
            EXPECT_EQ(error.message(), message);
        }
    }

    reg.writeString("Skins", "text now");  // a write may change the type
    EXPECT_EQ(reg.readString("skins"), "text now");
    EXPECT_THROW(reg.readInteger("skins"), PlatformError);
}

TEST_F(RegistryTest, KeysAreOpenedOrMade)
{
    Registry reg;
    EXPECT_FALSE(reg.openKey(kSettingsKey, false)) << "a fresh user has no key";
    EXPECT_FALSE(reg.isOpen());
    EXPECT_TRUE(reg.openKey("control panel\\desktop\\change", true));
    EXPECT_TRUE(reg.isOpen());

    Registry other;
    EXPECT_TRUE(other.openKey(kSettingsKey, false)) << "key paths ignore case";
    EXPECT_TRUE(other.openKey("\\Control Panel\\Desktop", false)) << "a parent exists with its child";
    EXPECT_TRUE(other.openKey("Change", false)) << "relative to the open key";
    other.writeString("song", "relative");
    EXPECT_EQ(reg.readString("song"), "relative");
    other.closeKey();
    EXPECT_FALSE(other.isOpen());

    Registry machine;
    machine.setRootKey(Registry::LocalMachine);
    EXPECT_FALSE(machine.openKey(kSettingsKey, false)) << "each root has its own keys";
}

// Values reach the file at once, so another object, or the store read again from the file, has them.
TEST_F(RegistryTest, ValuesPersist)
{
    {
        Registry reg;
        ASSERT_TRUE(reg.openKey(kSettingsKey, true));
        reg.writeInteger("form6.top", -63);
        // As an int this is negative, so the round trip checks that the high bit survives.
        reg.writeInteger("color", int(0xFF00000F));
        reg.writeString("form7.speedbutton3", " ");
        // Backslashes, quotes, a newline and non-ASCII text must all survive the file's quoting
        // and come back unchanged.
        reg.writeString("song", "D:\\音乐\\\"best\"\nline2");
    }
    const QByteArray onDisk = testfiles::get(store);
    // A negative integer is stored as its 32-bit two's complement: -63 becomes 0x100000000 - 63 =
    // 0xffffffc1.
    EXPECT_TRUE(onDisk.contains("\"form6.top\"=dword:ffffffc1")) << onDisk.toStdString();

    // Read again from the file: point the store elsewhere and back.
    Registry::setStoreFile(dir.filePath("elsewhere"));
    Registry::setStoreFile(store);
    Registry reg;
    ASSERT_TRUE(reg.openKey(kSettingsKey, false));
    EXPECT_EQ(reg.readInteger("form6.top"), -63);
    EXPECT_EQ(reg.readInteger("color"), int(0xFF00000F));
    EXPECT_EQ(reg.readString("form7.speedbutton3"), " ");
    EXPECT_EQ(reg.readString("song"), "D:\\音乐\\\"best\"\nline2");
}

TEST_F(RegistryTest, AStoreChangedBehindItIsReadAgain)
{
    Registry reg;
    ASSERT_TRUE(reg.openKey(kSettingsKey, true));
    reg.writeInteger("Skins", 1);
    // The file is replaced while reg stays open; the stray line must be skipped rather than fail
    // the whole file.
    testfiles::put(store,
                   "[HKEY_CURRENT_USER\\Control Panel\\Desktop\\Change]\n"
                   "\"Skins\"=dword:00000002\n"
                   "not a value line\n"
                   "\"song\"=\"x\"\n");
    EXPECT_EQ(reg.readInteger("skins"), 2);
    EXPECT_EQ(reg.readString("song"), "x");
}

TEST_F(RegistryTest, AStoreThatCannotBeUsedFailsOpenAndWrites)
{
    struct Case {
        const char* name;
        QString storePath;
    };
    testfiles::put(dir.filePath("plainfile"), "x");
    QDir(dir.path()).mkpath("folder-in-the-way");
    // In both cases the store path cannot hold a file: in one a folder already stands there, and
    // in the other a plain file blocks the parent folder from being made.
    const Case cases[] = {
        {"a folder stands in place of the file", dir.filePath("folder-in-the-way")},
        {"its folder cannot be made", dir.filePath("plainfile/morphalux/registry")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Registry::setStoreFile(c.storePath);
        Registry reg;
        EXPECT_FALSE(reg.openKey(kSettingsKey, true));
        EXPECT_FALSE(reg.isOpen());
        EXPECT_FALSE(reg.valueExists("play"));
        EXPECT_THROW(reg.writeInteger("play", 1), PlatformError);
        EXPECT_THROW(reg.writeString("song", "x"), PlatformError);
        EXPECT_EQ(reg.readString("song"), "");
    }
    // The failed attempts to make folders beneath the plain file leave its contents untouched.
    EXPECT_EQ(testfiles::get(dir.filePath("plainfile")), "x");
}

}  // namespace
