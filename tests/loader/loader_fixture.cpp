/*
 * Test fixture for the interface loader. Each test starts from the app fixture with the loader's
 * settings-key values removed, then writes "\sys.dat" and picture files into its folder and calls
 * load(). load() creates the windows once and then runs Form1's Button1Click. createWindows runs
 * start(), clicks Form2's Button1 and copies its two label captions into the shared screen size
 * before moving Form7 and Form6 aside.
 */
#include "loader_fixture.h"

#include "forms/shared_variables.h"
#include "forms/tform1.h"
#include "forms/tform2.h"
#include "forms/tform6.h"
#include "forms/tform7.h"
#include "platform/core/registry.h"
#include "platform/jpeg_codec.h"

#include <QBuffer>
#include <QImage>

void LoaderTest::SetUp()
{
    AppTest::SetUp();
    clearSettingsKey();
}

void LoaderTest::writeInterface(const QString& text)
{
    folder.writeText(QStringLiteral("\\sys.dat"), text);
}

void LoaderTest::createWindows()
{
    // The flag lets a test call createWindows itself to prepare controls and then call load
    // without the windows being created a second time.
    if (windowsCreated_)
        return;
    start();
    windowsCreated_ = true;
    Form2->Button1Click();
    // The screen size is read back from the captions Form2's click leaves on Label1 and Label2,
    // the same way the start-up measures it.
    shared().ScreenWidth = Form2->Label1->caption().toInt();
    shared().ScreenHeight = Form2->Label2->caption().toInt();
    // The palette slid out and the designer below the screen: a design run leaves the main
    // window where the test puts it, with nothing to keep it clear of.
    Form7->setLeft(-103);
    Form6->moveTo(0, shared().ScreenHeight);
}

void LoaderTest::load()
{
    createWindows();
    Form1->Button1Click();
}

void LoaderTest::writePicture(const QString& stored, QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    if (stored.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive)) {
        // A JPEG is written at quality 95. Any other extension goes through QImage: PNG for ".png"
        // and BMP for everything else.
        bytes = encodeJpeg(image, 95);
    } else {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, stored.endsWith(QLatin1String(".png"), Qt::CaseInsensitive) ? "PNG" : "BMP");
    }
    folder.writeBytes(stored, bytes);
}

void LoaderTest::writeDamagedPicture(const QString& stored)
{
    folder.writeBytes(stored, QByteArray("this is no picture at all"));
}

void LoaderTest::clearSettingsKey()
{
    Registry registry;
    // If the key cannot be opened, nothing is deleted and the test goes on.
    if (!registry.openKey(QString::fromLatin1(kSettingsKey), true))
        return;
    for (const char* name : {"music", "wav", "lines", "ende", "Form3.left", "Form3.Top", "color", "color2"})
        registry.deleteValue(QString::fromLatin1(name));
}

void LoaderTest::writeSettingsValue(const QString& name, int value)
{
    Registry registry;
    // An ASSERT inside a void helper ends only this helper on failure; the calling test keeps
    // running.
    ASSERT_TRUE(registry.openKey(QString::fromLatin1(kSettingsKey), true));
    registry.writeInteger(name, value);
}
