#include "platform/core/desktop_trash.h"

#include "file_helpers.h"
#include "support/qt_printers.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdio>

namespace {

QString userTrash()
{
    return qEnvironmentVariable("XDG_DATA_HOME") + "/Trash";
}

// The record's lines, key by key.
QMap<QString, QString> record(const QString& infoFile)
{
    QMap<QString, QString> keys;
    const QList<QByteArray> lines = testfiles::get(infoFile).split('\n');
    for (const QByteArray& line : lines) {
        const qsizetype equals = line.indexOf('=');
        if (equals > 0)
            keys.insert(QString::fromUtf8(line.left(equals)), QString::fromLatin1(line.mid(equals + 1)));
    }
    keys.insert("heading", QString::fromUtf8(lines.value(0)));
    return keys;
}

// Each test has a trash of its own: what one leaves there is no other's business.
class DesktopTrash : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_ = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", data_.path().toLocal8Bit());
    }
    void TearDown() override { qputenv("XDG_DATA_HOME", saved_); }

private:
    QTemporaryDir data_;
    QByteArray saved_;
};

}  // namespace

// The record says where the file was as the desktop reads it: percent-encoded byte for byte,
// so that the file manager puts it back under its own name.
TEST_F(DesktopTrash, TheRecordSaysWhereTheFileWasPercentEncoded)
{
    QTemporaryDir dir;
    const struct {
        QString name;
        QString encodedName;
    } cases[] = {
        {"a b.jpg", "a%20b.jpg"},
        {"100%.jpg", "100%25.jpg"},
        {"风景.jpg", "%E9%A3%8E%E6%99%AF.jpg"},
        {"a%20b.jpg", "a%2520b.jpg"},
        {"plain-name_1.~x", "plain-name_1.~x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const QString path = dir.filePath(c.name);
        testfiles::put(path, c.name.toUtf8());
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        ASSERT_TRUE(moveToDesktopTrash(path));
        EXPECT_FALSE(QFile::exists(path));
        EXPECT_EQ(testfiles::get(userTrash() + "/files/" + c.name), c.name.toUtf8());

        const QMap<QString, QString> keys = record(userTrash() + "/info/" + c.name + ".trashinfo");
        EXPECT_EQ(keys.value("heading"), "[Trash Info]");
        const QByteArray folder = QFile::encodeName(QDir(dir.path()).absolutePath());
        EXPECT_EQ(keys.value("Path"), QString::fromLatin1(folder.toPercentEncoding("/")) + "/" + c.encodedName);
        EXPECT_EQ(QUrl::fromPercentEncoding(keys.value("Path").toLatin1()), path) << "read back, the path itself";
        EXPECT_TRUE(QRegularExpression("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d$")
                        .match(keys.value("DeletionDate"))
                        .hasMatch());
        const QDateTime deleted = QDateTime::fromString(keys.value("DeletionDate"), Qt::ISODate);
        EXPECT_GE(deleted, before);
        EXPECT_LE(deleted, QDateTime::currentDateTime().addSecs(1));
    }
}

// A second file of a name already in the trash is kept beside the first, each with its record;
// a name that is not UTF-8 is recorded by its bytes.
TEST_F(DesktopTrash, NamesAlreadyInTheTrashAndNamesOfOtherEncodingsAreKept)
{
    QTemporaryDir one;
    QTemporaryDir two;
    testfiles::put(one.filePath("same.jpg"), "first");
    testfiles::put(two.filePath("same.jpg"), "second");
    ASSERT_TRUE(moveToDesktopTrash(one.filePath("same.jpg")));
    ASSERT_TRUE(moveToDesktopTrash(two.filePath("same.jpg")));
    EXPECT_EQ(testfiles::get(userTrash() + "/files/same.jpg"), "first");
    EXPECT_EQ(testfiles::get(userTrash() + "/files/same.2.jpg"), "second");
    EXPECT_TRUE(record(userTrash() + "/info/same.2.jpg.trashinfo").value("Path").endsWith("/same.jpg"));

    // "风景" in GBK, as an archive from a Chinese desktop unpacks it.
    const QByteArray gbk = QFile::encodeName(one.path()) + "/\xB7\xE7\xBE\xB0.jpg";
    FILE* handle = std::fopen(gbk.constData(), "wb");
    ASSERT_NE(handle, nullptr);
    std::fputs("gbk", handle);
    std::fclose(handle);
    ASSERT_TRUE(moveToDesktopTrash(gbk));
    EXPECT_NE(::access(gbk.constData(), F_OK), 0);
    const QByteArray kept = QFile::encodeName(userTrash()) + "/info/\xB7\xE7\xBE\xB0.jpg.trashinfo";
    FILE* info = std::fopen(kept.constData(), "rb");
    ASSERT_NE(info, nullptr);
    char text[512] = {};
    const size_t got = std::fread(text, 1, sizeof text - 1, info);
    std::fclose(info);
    EXPECT_TRUE(QByteArray(text, qsizetype(got)).contains("%B7%E7%BE%B0.jpg\n"));
}

TEST_F(DesktopTrash, AFileThatIsNotThereIsNotTrashed)
{
    QTemporaryDir dir;
    EXPECT_FALSE(moveToDesktopTrash(dir.filePath("missing.jpg")));
    EXPECT_FALSE(QFile::exists(userTrash() + "/info/missing.jpg.trashinfo"));
}
