/*
 * Tests OleContainer attachment files. Saving writes "BDOC" followed by two little-endian 32-bit
 * fields, and loading restores the object's name and draw aspect. A bad file raises PlatformError
 * and leaves the current object in place. The primary verb passes a copy of the object to the
 * scripted shellOpen service. ScopedScriptedServices records service calls and queues their
 * results, so no desktop program is really launched.
 */
#include "platform/ole_container.h"
#include "platform/core/platform_error.h"

#include "support/qt_printers.h"
#include "support/scripted_services.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(OleContainer, AnAttachmentFileKeepsTheContainersLayoutAndItsObject)
{
    QTemporaryDir dir;
    const QString source = dir.filePath("report.pdf");
    QFile file(source);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("%PDF content");
    file.close();

    OleContainer container;
    container.insertFile(source, OleContainer::AspectIcon);
    container.saveToFile(dir.filePath("soft.dat"));
    QFile saved(dir.filePath("soft.dat"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    EXPECT_TRUE(bytes.startsWith("BDOC"));
    // Bytes 4 to 7 hold the value 4, little-endian.
    EXPECT_EQ(bytes.mid(4, 4), QByteArray("\x04\x00\x00\x00", 4));
    EXPECT_EQ(bytes.mid(8, 4), QByteArray("\x1A\x00\x00\x00", 4));  // 4 + "report.pdf" + "%PDF content"

    OleContainer loaded;
    loaded.loadFromFile(dir.filePath("soft.dat"));
    EXPECT_EQ(loaded.objectName(), "report.pdf");
    EXPECT_EQ(loaded.drawAspect(), OleContainer::AspectIcon);
}

TEST(OleContainer, FilesThatAreNoAttachmentAreRefusedAndTheObjectKept)
{
    const QByteArray good = OleContainer::encode("a.txt", "abc", OleContainer::AspectContent);
    QByteArray longer = good;
    // The bytes from encode are taken to share the saved layout, so byte 8 is the low byte of the
    // length field checked in the first test.
    longer[8] = char(0x7F);  // a storage longer than the file
    // There are three ways to be refused: a foreign header, the magic alone with no fields, and a
    // length larger than the data that follows.
    const QByteArray cases[] = {QByteArray("MZ\x90\x00", 4), QByteArray("BDOC"), longer};
    QTemporaryDir dir;
    for (const QByteArray& bytes : cases) {
        QFile file(dir.filePath("bad.dat"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        OleContainer container;
        // An object is inserted first, so the test can show that a failed load keeps it; "bad.dat"
        // here is the inserted file's name.
        container.insertFile(dir.filePath("bad.dat"));
        try {
            container.loadFromFile(dir.filePath("bad.dat"));
            // Reaching this line means invalid bytes were accepted; the hex dump shows which case.
            ADD_FAILURE() << bytes.toHex().toStdString();
        } catch (const PlatformError& error) {
            EXPECT_EQ(error.message(), "附件“bad.dat”不是有效的附件文件。");
        }
        EXPECT_EQ(container.objectName(), "bad.dat");
    }
}

TEST(OleContainer, AnEmptyContainerSavesNothingAndRunsNothing)
{
    ScopedScriptedServices services;
    QTemporaryDir dir;
    const QString target = dir.filePath("soft2.dat");
    // The existing content proves that a failed save neither truncates nor replaces the target.
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old attachment");
    old.close();
    OleContainer empty;
    EXPECT_THROW(empty.saveToFile(target), PlatformError);
    EXPECT_THROW(empty.doPrimaryVerb(), PlatformError);
    QFile kept(target);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("old attachment"));
    // An empty container must fail before it reaches the desktop service.
    EXPECT_TRUE(services->callsOf("shellOpen").isEmpty());
}

TEST(OleContainer, ThePrimaryVerbOpensACopyOfTheObjectAndSaysWhenTheDesktopCannot)
{
    ScopedScriptedServices services;
    QTemporaryDir dir;
    QFile file(dir.filePath("soft.dat"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(OleContainer::encode("slides.ppt", "slides", OleContainer::AspectContent));
    file.close();
    OleContainer container;
    container.loadFromFile(dir.filePath("soft.dat"));
    container.doPrimaryVerb();
    ASSERT_EQ(services->callsOf("shellOpen").size(), 1);
    // The first argument of the recorded call is the path that was opened. Its content equals the
    // object's bytes rather than soft.dat's, so the object was written out to its own copy.
    QFile opened(services->callsOf("shellOpen")[0].args[0]);
    ASSERT_TRUE(opened.open(QIODevice::ReadOnly));
    EXPECT_EQ(opened.readAll(), QByteArray("slides"));

    // The queued false makes the next shellOpen report failure, and doPrimaryVerb must turn that
    // into PlatformError.
    services->queueShellOpenResult(false);
    EXPECT_THROW(container.doPrimaryVerb(), PlatformError);
}

}  // namespace
