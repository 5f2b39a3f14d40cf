/*
 * Gives tests a temporary program folder and a fixture that runs the whole program in it. Paths
 * are accepted in stored form and mapped into the temporary directory, and text goes through the
 * local code page. The folder can be filled with the shipped resources, or with those plus the
 * executable and "soft3.dat". AppTest points the registry store at a fresh temporary file in SetUp
 * before any start(). TearDown destroys the forms only if start() ran, then clears the unwritten
 * and design folders and restores the previous store.
 */
#include "support/app_fixture.h"

#include "support/test_paths.h"

#include "forms/program_environment.h"
#include "platform/core/folder_lock.h"
#include "platform/core/registry.h"
#include "platform/core/text_codec.h"
#include "platform/core/write_refusal.h"
#include "start/all_forms.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

namespace {

// Turns "\DATA\pic\1.jpg" into "DATA/pic/1.jpg": every leading slash is dropped so that
// QDir::filePath joins the path to the folder instead of taking it as absolute.
QString relative(const QString& stored)
{
    QString path = stored;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (path.startsWith(QLatin1Char('/')))
        path.remove(0, 1);
    return path;
}

}  // namespace

ProgramFolder::ProgramFolder()
{
    EXPECT_TRUE(dir_.isValid());
}

QString ProgramFolder::filePath(const QString& stored) const
{
    return dir_.filePath(relative(stored));
}

void ProgramFolder::writeBytes(const QString& stored, const QByteArray& bytes) const
{
    const QString target = filePath(stored);
    // Parent folders are made first, since opening the file does not create them.
    QDir().mkpath(QFileInfo(target).absolutePath());
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << target.toStdString();
    file.write(bytes);
}

void ProgramFolder::writeText(const QString& stored, const QString& text) const
{
    writeBytes(stored, encodeLocalText(text));
}

QByteArray ProgramFolder::readBytes(const QString& stored) const
{
    QFile file(filePath(stored));
    // A missing or unreadable file gives an empty array, the same as an empty file.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QString ProgramFolder::readText(const QString& stored) const
{
    return decodeLocalText(readBytes(stored));
}

bool ProgramFolder::exists(const QString& stored) const
{
    return QFileInfo::exists(filePath(stored));
}

void ProgramFolder::copyProgramResources() const
{
    const QDir source(builtProgramFolder());
    // The data folder, and the tutorial's sample pictures, sounds and quick-link pictures.
    const QStringList shippedFolders = {QStringLiteral("DATA"), QStringLiteral("SKINS"), QStringLiteral("sound"),
                                        QStringLiteral("pic")};
    QDirIterator it(source.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString from = it.next();
        const QString rel = source.relativeFilePath(from);
        // A file is copied when its first path part is one of the shipped folders
        // ("DATA/pic/1.jpg" gives "DATA") or when it is a ".cur" file at any depth.
        if (shippedFolders.contains(rel.section(QLatin1Char('/'), 0, 0)) || rel.endsWith(QLatin1String(".cur"))) {
            QDir().mkpath(QFileInfo(dir_.filePath(rel)).absolutePath());
            QFile::copy(from, dir_.filePath(rel));
        }
    }
}

void ProgramFolder::copyProgram() const
{
    copyProgramResources();
    for (const QString name : {"morphalux", "soft3.dat"}) {
        const QString from = QDir(builtProgramFolder()).filePath(name);
        // A hard link is tried first; only when it fails is the file copied, and only that copy is
        // checked.
        if (::link(QFile::encodeName(from).constData(), QFile::encodeName(filePath(name)).constData()) != 0) {
            EXPECT_TRUE(QFile::copy(from, filePath(name))) << name.toStdString();
        }
    }
}

void AppTest::SetUp()
{
    // The previous store is kept for TearDown; the new one lies in a fresh temporary folder, so
    // each test starts without settings.
    previousSettings_ = Registry::storeFile();
    Registry::setStoreFile(userSettings_.filePath(QStringLiteral("registry")));
}

void AppTest::start(const QStringList& arguments)
{
    setProgramEnvironment({folder.path(), arguments});
    createForms();
    started_ = true;
}

void AppTest::TearDown()
{
    // Only a started test has forms to destroy.
    if (started_)
        destroyForms();
    started_ = false;
    setUnwrittenFolder(QString());
    releaseDesignFolder();
    Registry::setStoreFile(previousSettings_);
}
