#include "support/picture_kinds.h"
#include "platform/core/platform_error.h"
#include "platform/file_filter.h"
#include "platform/picture.h"
#include "platform/picture_format.h"
#include "support/qt_printers.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class PictureKindsTest : public ::testing::Test {
protected:
    QString write(const QString& name, const QByteArray& bytes) const
    {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
    static QString loadFailure(const QString& path)
    {
        try {
            Picture::load(path);
        } catch (const PlatformError& error) {
            return error.message();
        }
        return QStringLiteral("loaded");
    }

    QTemporaryDir dir;
    const QSize size{24, 16};
    const QRgb colour = qRgb(200, 60, 30);
};

}  // namespace

// The readers the install script brings: the image-format plugins and the SVG reader.
TEST(PictureFormats, TheInstalledReadersGiveTheirKinds)
{
    for (const char* format : {"webp", "tiff", "svg", "tga", "ppm", "jpeg", "bmp", "png", "gif", "ico"})
        EXPECT_TRUE(canReadPictureFormat(format)) << format;
    const QStringList patterns = pictureFilePatterns({"*.ptt"});
    for (const char* pattern :
         {"*.jpg", "*.jpeg", "*.bmp", "*.png", "*.gif", "*.webp", "*.tif", "*.svg", "*.tga", "*.ppm"})
        EXPECT_TRUE(patterns.contains(pattern)) << pattern;
    EXPECT_EQ(patterns.last(), "*.ptt");
    EXPECT_FALSE(patterns.contains("*.heic") && !canReadPictureFormat("heif"));
    EXPECT_EQ(qtNameFilters(pictureFileFilter()).value(1), "All files (*)");
    EXPECT_TRUE(qtNameFilters(pictureFileFilter()).value(0).startsWith("Picture files (*.jpg *.jpeg"));
}

// Each kind is told by its bytes, and shown where a reader takes it; a kind without a reader
// here says so, and only what is no picture at all is called none.
TEST_F(PictureKindsTest, EachKindIsToldByItsBytesAndShownWhereAReaderTakesIt)
{
    for (const picturekinds::Sample& sample : picturekinds::samples(size, colour)) {
        SCOPED_TRACE(sample.name.toStdString());
        const QString path = write(sample.name, sample.bytes);
        const PictureFormat format = pictureFormatOfFile(path);
        EXPECT_EQ(format.name, sample.format);
        EXPECT_EQ(format.readable, canReadPictureFormat(sample.format));
        // Under a name that says nothing, the bytes still tell the kinds that sign themselves.
        if (sample.format != "tga") {
            EXPECT_EQ(pictureFormatOfFile(write("unnamed", sample.bytes)).name, sample.format);
        }
        if (!format.readable) {
            EXPECT_FALSE(sample.readable);
            const QString message = loadFailure(path);
            EXPECT_TRUE(message.contains(QStringLiteral("无法显示这种格式的图片"))) << message.toStdString();
            EXPECT_TRUE(message.contains(path)) << message.toStdString();
            continue;
        }
        const Picture picture = Picture::load(path);
        EXPECT_EQ(picture.size(), size);
        EXPECT_TRUE(picturekinds::near(picture.image().pixel(12, 8), colour));
    }
    EXPECT_FALSE(pictureFormatOfFile(write("notes.txt", "just words\n")).isPicture());
    EXPECT_FALSE(pictureFormatOfFile(dir.filePath("missing.txt")).isPicture());
    // A damaged file of a reader's kind is named by its name, and its reader says what is wrong.
    const QString damaged = write("damaged.webp", "RIFF\x10\0\0\0WEBPVP8 junk");
    EXPECT_EQ(pictureFormatOfFile(damaged).name, "webp");
    EXPECT_TRUE(loadFailure(damaged).contains("WEBP")) << loadFailure(damaged).toStdString();
    EXPECT_TRUE(loadFailure(write("png.tif", picturekinds::written(QImage(4, 4, QImage::Format_RGB32), "png")))
                    .contains(QStringLiteral("文件内容不是 TIFF 图片")));
}

// A drawing is drawn at the size a control shows it, not enlarged from its own size, and never
// larger than any screen shows whatever size it claims.
TEST_F(PictureKindsTest, ADrawingIsDrawnAtTheSizeItIsShown)
{
    const QString path = write("drawing.svg", picturekinds::svg(QSize(40, 20), colour));
    PictureLayout layout;
    layout.box = QSize(400, 300);
    layout.stretch = true;
    layout.proportional = true;
    const Picture shown = Picture::loadToShow(path, layout);
    EXPECT_EQ(shown.image().size(), QSize(400, 200));
    EXPECT_TRUE(picturekinds::near(shown.image().pixel(399, 199), colour));
    EXPECT_EQ(Picture::load(path).size(), QSize(40, 20));

    const QString huge = write("huge.svg", picturekinds::svg(QSize(1000000, 500000), colour));
    EXPECT_EQ(Picture::load(huge).size(), QSize(8192, 4096));
}
