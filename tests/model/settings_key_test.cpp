/*
 * Checks SettingsKey against a registry store that the fixture points at a file in a fresh
 * temporary directory, then puts back afterwards. Values written through one key read back through
 * a new key by their typed accessors, and names match regardless of case. A value read as the
 * other type comes back as nullopt. A store that cannot be opened reads nullopt and takes writes
 * without throwing.
 */
#include "model/settings_key.h"
#include "platform/core/registry.h"
#include "support/qt_printers.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class SettingsKeyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The previous store file is saved so TearDown can restore it, keeping this redirection
        // from leaking into later tests.
        previous_ = Registry::storeFile();
        Registry::setStoreFile(dir_.filePath("registry"));
    }
    void TearDown() override { Registry::setStoreFile(previous_); }

    QTemporaryDir dir_;
    QString previous_;
};

TEST_F(SettingsKeyTest, ValuesReadBackByTypeAndNameWithoutRegardToCase)
{
    SettingsKey key;
    ASSERT_TRUE(key.isOpen());
    key.writeInteger(settingsvalue::Form3Top, -12);
    key.writeFlag(settingsvalue::Song2, true);
    key.writeText(settingsvalue::Form7SpeedButton3, " ");

    SettingsKey again;
    // The name is given in lower case, and it still finds the value written under
    // settingsvalue::Form3Top.
    EXPECT_EQ(again.integer("form3.top"), -12);
    EXPECT_EQ(again.flag(settingsvalue::Song2), true);
    EXPECT_EQ(again.text(settingsvalue::Form7SpeedButton3), " ");
    EXPECT_FALSE(again.exists(settingsvalue::Play));
    EXPECT_EQ(again.flag(settingsvalue::Play), std::nullopt);
}

TEST_F(SettingsKeyTest, ValueOfTheOtherTypeReadsAsAbsent)
{
    SettingsKey key;
    key.writeText(settingsvalue::Skins, "3");
    key.writeInteger(settingsvalue::Song, 5);
    // Text "3" is not converted to an integer, nor integer 5 to text. Each reads as absent.
    EXPECT_EQ(key.integer(settingsvalue::Skins), std::nullopt);
    EXPECT_EQ(key.text(settingsvalue::Song), std::nullopt);
}

TEST_F(SettingsKeyTest, KeyThatCannotBeOpenedReadsNothingAndWritesNothing)
{
    // A folder where the settings file must be.
    QDir().mkpath(dir_.filePath("registry"));
    // A folder stands where the store file should be, so the key cannot be opened.
    SettingsKey key;
    EXPECT_FALSE(key.isOpen());
    EXPECT_NO_THROW(key.writeInteger(settingsvalue::Skins, 2));
    EXPECT_EQ(key.integer(settingsvalue::Skins), std::nullopt);
}

}  // namespace
