// Draws the pictures, icons and cursors shipped in the program folder, makes the tutorial's
// sample album and step pictures and the album wizard's samples, and writes them there.
// Usage: make_resources <program folder>
//        make_resources --desktop-icons <data folder>   (the icons an install gives the desktop)
//
// The output is the same bytes on every run: nothing depends on the time, the fonts or the screen
// of the machine, and every picture carries the same resolution field.

#include "glyphs.h"
#include "icon_file.h"
#include "icons.h"
#include "pictures.h"
#include "sample_album.h"
#include "tutorial_steps.h"
#include "wizard_samples.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>

#include <cstdio>
#include <functional>
#include <stdexcept>
#include <vector>

namespace {

// 96 dots per inch.
constexpr int dotsPerMeter = 3780;

// Pairs a path with a deferred producer; nothing is drawn or encoded until main calls make.
struct Output {
    QString name;  // relative to the program folder
    std::function<QByteArray()> make;
};

QByteArray encode(QImage image, const QString& name)
{
    const QString suffix = QFileInfo(name).suffix().toLower();
    const char* format = "png";
    if (suffix == "jpg") {
        format = "jpeg";
        // JPEG has no alpha, so the image is made opaque RGB32 first.
        image = image.convertToFormat(QImage::Format_RGB32);
    } else if (suffix == "bmp") {
        format = "bmp";
        image = image.convertToFormat(QImage::Format_RGB888);  // written as a 24-bit bitmap
    }
    // Every picture gets the same resolution field, whatever its source image held.
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (suffix == "jpg")
        writer.setQuality(90);
    // A failed write throws with the output's name; main reports it and returns 1.
    if (!writer.write(image))
        throw std::runtime_error(qPrintable(name + ": " + writer.errorString()));
    return bytes;
}

Output picture(const QString& name, std::function<QImage()> draw)
{
    // name and draw are captured by value because the lambda runs after this call returns.
    return {name, [name, draw] { return encode(draw(), name); }};
}

Output fileTypeIcon(const QString& name, Icons::FileKind kind)
{
    return {name, [kind] {
                // One .ico holding 32- and 16-pixel versions. The hotspots are empty because icon
                // entries write planes and bit count instead.
                return encodeIconFile(IconKind::Icon,
                                      {{Icons::fileTypeIcon(kind, 32), {}}, {Icons::fileTypeIcon(kind, 16), {}}});
            }};
}

Output cursor(const QString& name, std::function<Icons::Cursor()> draw)
{
    return {name, [draw] {
                const Icons::Cursor c = draw();
                return encodeIconFile(IconKind::Cursor, {{c.image, c.hotspot}});
            }};
}

Output functionPicture(const QString& name, const Pictures::GlyphDraw& glyph)
{
    return picture(name, [glyph] { return Pictures::functionButton(glyph); });
}

std::vector<Output> outputs()
{
    using namespace Pictures;
    using Icons::FileKind;
    const QString pic = QStringLiteral("DATA/pic/");
    std::vector<Output> all;

    // Produces DATA/pic/1.jpg to 20.jpg and, below, s1.jpg to s10.jpg.
    for (int n = 1; n <= 20; ++n)
        all.push_back(picture(pic + QString::number(n) + ".jpg", [n] { return subImage(n); }));
    for (int n = 1; n <= 10; ++n)
        all.push_back(picture(pic + u's' + QString::number(n) + ".jpg", [n] { return mainImage(n); }));

    all.push_back(functionPicture(pic + "about.jpg", Glyph::info));
    all.push_back(functionPicture(pic + "egis.jpg", Glyph::screenSaver));
    all.push_back(functionPicture(pic + "formpic.jpg", Glyph::windowResize));
    all.push_back(functionPicture(pic + "htm.jpg", Glyph::house));
    all.push_back(functionPicture(pic + "mail.jpg", Glyph::envelope));
    all.push_back(functionPicture(pic + "seepic.jpg", Glyph::windowFull));
    all.push_back(functionPicture(pic + "shell.jpg", Glyph::switchSkin));
    all.push_back(functionPicture(pic + "soft.jpg", Glyph::paperclip));
    all.push_back(functionPicture(pic + "sys.jpg", Glyph::gear));

    all.push_back(picture(pic + "allpic.jpg", sharedImage));
    all.push_back(picture(pic + "captionpic.jpg", captionImage));
    all.push_back(picture(pic + "change.jpg", changingImage));
    all.push_back(picture(pic + "pageforpic.jpg", pagePlate));
    all.push_back(picture(pic + "rim.jpg", rimImage));
    all.push_back(picture(pic + "wall.jpg", startupImage));
    all.push_back(picture(pic + "picshell.jpg", browserFace));

    all.push_back(picture(pic + "CAPTION.bmp", titleBar));
    all.push_back(picture(pic + "close1.bmp", [] { return closeButton(false); }));
    all.push_back(picture(pic + "close2.bmp", [] { return closeButton(true); }));
    all.push_back(picture(pic + "minimize1.bmp", [] { return minimizeButton(false); }));
    all.push_back(picture(pic + "minimize2.bmp", [] { return minimizeButton(true); }));
    all.push_back(picture(pic + "n1.bmp", [] { return pageButton(false, false); }));
    all.push_back(picture(pic + "n2.bmp", [] { return pageButton(true, false); }));
    all.push_back(picture(pic + "n3.bmp", [] { return pageButton(false, true); }));
    all.push_back(picture(pic + "n4.bmp", [] { return pageButton(true, true); }));
    all.push_back(picture(pic + "nn1.bmp", [] { return itemButton(false); }));
    all.push_back(picture(pic + "nn2.bmp", [] { return itemButton(true); }));
    all.push_back(picture(pic + "pic.bmp", decoration));
    all.push_back(picture(pic + "rimform.bmp", spriteBadge));
    all.push_back(picture(pic + "ptt.bmp", [] { return Icons::viewerPlaceholder(FileKind::Ptt); }));
    all.push_back(picture(pic + "pst.bmp", [] { return Icons::viewerPlaceholder(FileKind::Pst); }));

    all.push_back(fileTypeIcon(pic + "bmp.ico", FileKind::Bmp));
    all.push_back(fileTypeIcon(pic + "jpg.ico", FileKind::Jpg));
    all.push_back(fileTypeIcon(pic + "ptt.ico", FileKind::Ptt));
    all.push_back(fileTypeIcon(pic + "pst.ico", FileKind::Pst));
    all.push_back(picture(pic + "mainicon.png", [] { return Icons::programIcon(64); }));

    all.push_back(cursor(QStringLiteral("hand1.cur"), Icons::pointingHand));
    all.push_back(cursor(QStringLiteral("hand2.cur"), Icons::grabbingHand));

    // The sample, tutorial and wizard modules supply their own relative names; data files already
    // return bytes, so they skip encode.
    for (const SampleAlbum::PictureFile& sample : SampleAlbum::pictures())
        all.push_back(picture(sample.name, sample.draw));
    for (const SampleAlbum::DataFile& sample : SampleAlbum::dataFiles())
        all.push_back({sample.name, sample.make});
    for (const SampleAlbum::PictureFile& step : TutorialSteps::pictures())
        all.push_back(picture(step.name, step.draw));
    for (const SampleAlbum::PictureFile& sample : WizardSamples::pictures())
        all.push_back(picture(sample.name, sample.draw));
    for (const SampleAlbum::DataFile& sample : WizardSamples::dataFiles())
        all.push_back({sample.name, sample.make});
    return all;
}

// Writes only when the content differs, so an unchanged file keeps its time stamp.
void store(const QString& path, const QByteArray& bytes)
{
    QFile existing(path);
    // A missing or unreadable file fails to open and falls through to the write.
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == bytes)
        return;
    // Closed before QSaveFile replaces the file.
    existing.close();

    // Creates any missing parent folders.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and only replaces the target on commit. Any failing
    // step throws with the file's error text.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error(qPrintable(path + ": " + file.errorString()));
}

// The program's icon and those of its own picture types in the desktop's icon theme, at the sizes
// desktops ask for; the types are named as the installed type package names them.
std::vector<Output> desktopIcons()
{
    std::vector<Output> all;
    // The same %1 fills both places, so 48 gives icons/hicolor/48x48/; each size yields three
    // PNGs.
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString folder = QStringLiteral("icons/hicolor/%1x%1/").arg(size);
        all.push_back(picture(folder + "apps/morphalux.png", [size] { return Icons::programIcon(size); }));
        all.push_back(picture(folder + "mimetypes/image-x-varifex-ptt.png",
                              [size] { return Icons::fileTypeIcon(Icons::FileKind::Ptt, size); }));
        all.push_back(picture(folder + "mimetypes/image-x-varifex-pst.png",
                              [size] { return Icons::fileTypeIcon(Icons::FileKind::Pst, size); }));
    }
    return all;
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    // Desktop mode needs exactly three arguments, with the flag first.
    const bool icons = argc == 3 && qstrcmp(argv[1], "--desktop-icons") == 0;
    // Otherwise exactly one argument, the folder, is accepted.
    if (argc != 2 && !icons) {
        std::fprintf(stderr,
                     "usage: make_resources <program folder>\n"
                     "       make_resources --desktop-icons <data folder>\n");
        // Returns 2 for bad usage, distinct from the 1 returned for a failed output.
        return 2;
    }
    // In both modes the folder is the last argument.
    const QDir programFolder(QString::fromLocal8Bit(argv[argc - 1]));
    try {
        // Outputs are made and stored one by one, in order. The first failure stops the loop, and
        // files already written stay in place.
        for (const Output& output : icons ? desktopIcons() : outputs())
            store(programFolder.filePath(output.name), output.make());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "make_resources: %s\n", error.what());
        return 1;
    }
    return 0;
}
