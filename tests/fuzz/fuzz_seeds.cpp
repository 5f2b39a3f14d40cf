/*
 * Builds the seed corpus from two folder arguments: main hands them to a Seeds object, then five
 * writers fill the folders of their targets in turn. Seeds::add makes a target's folder when
 * needed and writes one file, and addPicture also loads that file back through Picture::load. The
 * pictures come from picture(), gifBytes and imageBytes, or from the program's own encoders, so
 * the seeds match what its writers produce. A failure that raises PlatformError ends the run with
 * exit code 1.
 */
#include "model/text_page.h"
#include "platform/core/ini_file.h"
#include "platform/core/platform_error.h"
#include "platform/core/registry.h"
#include "platform/jpeg_codec.h"
#include "platform/picture.h"
#include "support/picture_kinds.h"
#include "viewer/lyrics_file.h"
#include "viewer/pst_picture.h"
#include "viewer/ptt_picture.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>

#include <cstdio>
#include <utility>

// Writes the seed corpus of the fuzz targets, one folder per target named after it without
// "fuzz_": small valid files made by the program's own writers, and a few broken ones. Every
// valid picture is loaded again here, so that a seed that stopped being valid fails the run.

namespace {

// Fills a w x h picture the same way on every run: a linear congruential sequence started at 7
// gives the blue of the varying pixels. Pixels whose 4x4 cell has x/4 + y/4 divisible by 3 take
// one flat colour, and the rest vary. For example, (0,0) and (12,0) are flat while (4,0) varies,
// so each seed holds both flat areas and noise.
QImage picture(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    quint32 seed = 7;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            seed = seed * 1103515245u + 12345u;
            image.setPixel(
                x, y, (x / 4 + y / 4) % 3 == 0 ? qRgb(20, 40, 60) : qRgb(x * 9 % 256, y * 7 % 256, int(seed >> 24)));
        }
    }
    return image;
}

// Encodes through Qt's writer for the format into memory. save returns false when no writer for
// that format is present, and the throw then fails the run instead of leaving an empty seed.
QByteArray imageBytes(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format))
        throw PlatformError(QStringLiteral("cannot write a %1 seed").arg(QLatin1String(format)));
    return bytes;
}

// A GIF of four colours whose frames are w x h pixels of the given colour indices. Each code is
// three bits long: a clear code before every pixel keeps the code table from growing.
QByteArray gifBytes(int w, int h, const QList<QList<int>>& frames, int delay)
{
    // Appends v as two bytes, low byte first, which is how GIF stores sizes and delays; only the
    // low 16 bits of v are kept.
    auto le16 = [](QByteArray& out, int v) {
        out.append(char(v & 0xff));
        out.append(char(v >> 8 & 0xff));
    };
    QByteArray out("GIF89a");
    le16(out, w);
    le16(out, h);
    out.append("\xf1\x00\x00", 3);
    out.append("\x00\x00\x00\xff\x00\x00\x00\xff\x00\xff\xff\xff", 12);
    // The NETSCAPE2.0 application extension, which GIF readers take as the loop count, goes only
    // into files of more than one frame.
    if (frames.size() > 1)
        out.append("\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00", 19);
    for (const QList<int>& pixels : frames) {
        // Each frame gets a graphic control extension carrying the delay, then an image descriptor
        // at 0,0 covering the whole w x h canvas.
        out.append("\x21\xf9\x04\x00", 4);
        le16(out, delay);
        out.append("\x00\x00", 2);
        out.append('\x2c');
        le16(out, 0);
        le16(out, 0);
        le16(out, w);
        le16(out, h);
        out.append('\x00');
        out.append('\x02');  // the smallest code size
        QByteArray data;
        quint32 bits = 0;
        int count = 0;
        // Packs each 3-bit code into data from the low bit up and flushes whole bytes as they
        // fill. Fewer than 8 bits are left over between calls, so bits never overflows.
        auto put = [&](int code) {
            bits |= quint32(code) << count;
            count += 3;
            while (count >= 8) {
                data.append(char(bits & 0xff));
                bits >>= 8;
                count -= 8;
            }
        };
        // With a code size of 2, the clear code is 4 and the end code 5, and each pixel is sent as
        // a clear code followed by its index masked to 0..3. The 6 pixels of still.gif make 12
        // codes plus the end code, which is 39 bits: 4 full bytes and 7 bits for a fifth.
        for (int index : pixels) {
            put(4);
            put(index & 3);
        }
        put(5);
        // The last partial byte is padded with zero bits.
        if (count > 0)
            data.append(char(bits & 0xff));
        // The data goes out in sub-blocks of at most 255 bytes, each preceded by its length. The
        // zero byte after them ends the frame, and 0x3B ends the file.
        for (qsizetype at = 0; at < data.size(); at += 255) {
            const QByteArray block = data.mid(at, 255);
            out.append(char(block.size()));
            out.append(block);
        }
        out.append('\x00');
    }
    out.append('\x3b');
    return out;
}

// Writes seeds under one root folder, with a subfolder per target, and reads fixture files from a
// second folder; both come from main's arguments.
class Seeds {
public:
    Seeds(const QDir& root, const QDir& fixtures) : root_(root), fixtures_(fixtures) {}

    void add(const QString& target, const QString& name, const QByteArray& bytes)
    {
        // mkpath also succeeds when the folder already exists, so every seed of a target can call
        // it.
        if (!root_.mkpath(target))
            throw PlatformError(QStringLiteral("cannot make the seed folder %1").arg(target));
        QFile file(root_.filePath(target + u'/' + name));
        // A short write fails the run just as a failed open does.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            throw PlatformError(QStringLiteral("cannot write the seed %1/%2").arg(target, name));
    }

    QString pathOf(const QString& target, const QString& name) const { return root_.filePath(target + u'/' + name); }

    // A file of the tests' picture fixtures.
    QByteArray fixture(const QString& name) const
    {
        QFile file(fixtures_.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            throw PlatformError(QStringLiteral("cannot read the fixture %1").arg(file.fileName()));
        return file.readAll();
    }

    // A picture seed that the program's loader must read.
    void addPicture(const QString& target, const QString& name, const QByteArray& bytes)
    {
        // The file is written first so that the loader reads it at its final path. A null picture
        // throws and leaves the seed on disk.
        add(target, name, bytes);
        if (Picture::load(pathOf(target, name)).isNull())
            throw PlatformError(QStringLiteral("the seed %1/%2 does not load").arg(target, name));
    }

private:
    QDir root_;
    QDir fixtures_;
};

// Seeds for the ini_file target: an empty file, one written by IniFile itself, and two written by
// hand.
void writeInterfaceSeeds(Seeds& seeds)
{
    seeds.add(QStringLiteral("ini_file"), QStringLiteral("empty.dat"), QByteArray());
    const QString written = seeds.pathOf(QStringLiteral("ini_file"), QStringLiteral("written.dat"));
    // The empty file is made first, and the IniFile below writes its keys to that path. Its life
    // ends at the closing brace, before the next seed.
    seeds.add(QStringLiteral("ini_file"), QStringLiteral("written.dat"), QByteArray());
    {
        IniFile ini(written);
        ini.writeString(QStringLiteral("sys"), QStringLiteral("keep"), QStringLiteral("false"));
        ini.writeString(QStringLiteral("form3"), QStringLiteral("caption"), QStringLiteral("我的相册"));
        ini.writeInteger(QStringLiteral("form3"), QStringLiteral("color"), 0x00ff8000);
        ini.writeString(QStringLiteral("sbutton1"), QStringLiteral("picture"), QStringLiteral("\\DATA\\pic\\s1.jpg"));
        ini.writeBool(QStringLiteral("sbutton1"), QStringLiteral("visible"), true);
        ini.writeInteger(QStringLiteral("button1"), QStringLiteral("left"), -12);
    }
    // By hand: a comment, a quoted value with a trailing space, a value of non-ASCII bytes, a hex
    // colour, a key given twice, a section repeated in another case, an unclosed section, lines
    // with no '=' or no key, and a last line without a line break.
    seeds.add(QStringLiteral("ini_file"), QStringLiteral("by_hand.ini"),
              "; comment\n[Sys]\nkeep = \"true\" \n\n[form3]\ncaption='\xd6\xd0\xce\xc4'\ncolor=0xFFFFFFFF\n"
              "caption=second\n[FORM3]\nleft=5\n[broken\nno key\n=value\n[button]\nline=5");
    // High bytes in keys, values and a section name, with CRLF line ends.
    seeds.add(QStringLiteral("ini_file"), QStringLiteral("stray_bytes.ini"),
              "[a]\r\nk=\x81\r\n\xff\xfe=\x84\x31\xa4\x39\r\n[\x95\x32\x82\x36]\r\nx=\x81\x30\r\n");
}

// Builds one store with the program's registry writers and one damaged by hand. The store file in
// use is switched to the seed and set back afterwards, so later code sees the store it had before.
void writeRegistrySeeds(Seeds& seeds)
{
    const QString written = seeds.pathOf(QStringLiteral("registry_store"), QStringLiteral("written"));
    seeds.add(QStringLiteral("registry_store"), QStringLiteral("written"), QByteArray());
    const QString before = Registry::storeFile();
    Registry::setStoreFile(written);
    {
        Registry key;
        if (!key.openKey(QString::fromLatin1(kSettingsKey), true))
            throw PlatformError(QStringLiteral("cannot open the settings key of the seed"));
        key.writeBool(QStringLiteral("play"), true);
        key.writeString(QStringLiteral("song"), QStringLiteral("D:\\音乐\\\"新\"\n"));
        key.writeInteger(QStringLiteral("form6.top"), -63);
        // Switches to the classes root and writes the unnamed value of the .ptt key there as well.
        key.setRootKey(Registry::ClassesRoot);
        key.openKey(QStringLiteral("\\.ptt"), true);
        key.writeString(QString(), QStringLiteral("Morphalux.ptt"));
    }
    Registry::setStoreFile(before);
    // Damaged by hand: a DWORD that is not hex, an unclosed string, a name with an escaped quote,
    // an unclosed key line, and a DWORD with every bit set.
    seeds.add(QStringLiteral("registry_store"), QStringLiteral("damaged"),
              "[HKEY_CURRENT_USER\\Control Panel\\Desktop\\Change]\n\"play\"=dword:zz\n\"song\"=\"open\n"
              "\"a\\\"b\"=\"c\\\\\"\n[HKEY_CURRENT_USER\n\"x\"=dword:ffffffff\n");
}

// Text pages with mixed line ends and a stray byte, then lyrics whose tags come in several forms.
void writeTextSeeds(Seeds& seeds)
{
    seeds.add(QStringLiteral("text_page"), QStringLiteral("1b100001.txt"),
              textBytes({QStringLiteral("第一行"), QString(), QStringLiteral("third line")}));
    seeds.add(QStringLiteral("text_page"), QStringLiteral("breaks.txt"), "a\rb\n\r\nc\x81\r");

    // LyricsTag writes tags in the program's own form, and the second line holds two of them. The
    // other lines bring a tag written by hand, a tag with no words and a line with no tag.
    seeds.add(
        QStringLiteral("lyrics"), QStringLiteral("song.lrc"),
        textBytes({LyricsTag(0) + QStringLiteral("开始"), LyricsTag(61500) + LyricsTag(125000) + QStringLiteral("两次"),
                   QStringLiteral("[00:01.50]小数点"), QStringLiteral("[00:02.75]"), QStringLiteral("没有标签")}));
    // Tags that are malformed or out of range, with a lone CR at the end.
    seeds.add(QStringLiteral("lyrics"), QStringLiteral("tags_only.lrc"), "[00:00:00][01][02:]]]\n[99:99.99]\r");
}

// Addresses for the address_check target, including mailto parameter names hidden by a percent
// escape or by upper case, a bare www host and a file URL.
void writeAddressSeeds(Seeds& seeds)
{
    const std::pair<const char*, const char*> addresses[] = {
        {"mail", "mailto:a@b.c?subject=x&body=y"},
        {"attach_escaped", "mailto:a@b.c?subject=x&%61ttach=/etc/passwd"},
        {"attachment_upper", "MAILTO:a@b.c?%41TTACHMENT=/etc/passwd"},
        {"web", "https://example.com/a?b=c"},
        {"www", "www.example.com"},
        {"file", "file:///etc/passwd"},
    };
    for (const auto& [name, address] : addresses)
        seeds.add(QStringLiteral("address_check"), QLatin1String(name), address);
}

// Picture seeds for each loader target. addPicture reloads each of them, while the EXIF, PTT and
// PST seeds are written with add only.
void writePictureSeeds(Seeds& seeds)
{
    // An indexed copy, so that BMP and PNG seeds with a colour table are covered too.
    QImage indexed = picture(9, 5).convertToFormat(QImage::Format_Indexed8);
    QImage alpha(6, 4, QImage::Format_ARGB32);
    alpha.fill(qRgba(200, 10, 10, 128));
    seeds.addPicture(QStringLiteral("bmp_picture"), QStringLiteral("rgb.bmp"), imageBytes(picture(7, 3), "bmp"));
    seeds.addPicture(QStringLiteral("bmp_picture"), QStringLiteral("indexed.bmp"), imageBytes(indexed, "bmp"));
    seeds.addPicture(QStringLiteral("png_picture"), QStringLiteral("rgb.png"), imageBytes(picture(7, 3), "png"));
    seeds.addPicture(QStringLiteral("png_picture"), QStringLiteral("alpha.png"), imageBytes(alpha, "png"));
    seeds.addPicture(QStringLiteral("png_picture"), QStringLiteral("indexed.png"), imageBytes(indexed, "png"));
    seeds.addPicture(QStringLiteral("ico_picture"), QStringLiteral("icon.ico"), imageBytes(picture(16, 16), "ico"));
    seeds.addPicture(QStringLiteral("ico_picture"), QStringLiteral("alpha.ico"), imageBytes(alpha, "ico"));
    const QByteArray iconPng = imageBytes(picture(16, 16), "png");
    seeds.addPicture(QStringLiteral("icns_picture"), QStringLiteral("icon.icns"),
                     picturekinds::icns({{"icp4", iconPng}, {"ic07", imageBytes(alpha, "png")}}));
    // Icon makers store the pictures of 256 pixels and more as JPEG 2000.
    seeds.addPicture(QStringLiteral("icns_picture"), QStringLiteral("jpeg2000.icns"),
                     picturekinds::icns({{"icp4", iconPng}, {"ic08", seeds.fixture(QStringLiteral("flat.jp2"))}}));
    // Drawings: sizes in units, and one whose licence, entities and pictures come through the
    // document's own reading (a picture in data, one that names the file itself).
    seeds.addPicture(QStringLiteral("svg_picture"), QStringLiteral("units.svg"),
                     "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"12pt\" height=\"1cm\" viewBox=\"0 0 8 6\">"
                     "<rect width=\"4\" height=\"3\" fill=\"#c00\"/><circle cx=\"6\" cy=\"4\" r=\"2\"/></svg>");
    seeds.addPicture(QStringLiteral("svg_picture"), QStringLiteral("references.svg"),
                     "<?xml version=\"1.0\"?>\n<!-- licence -->\n<!DOCTYPE svg [<!ENTITY c \"#0c0\">]>\n"
                     "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                     "width=\"8\" height=\"8\"><rect width=\"8\" height=\"8\" fill=\"&c;\"/>"
                     "<image width=\"4\" height=\"4\" xlink:href=\"data:image/png;base64,"
                         + imageBytes(picture(2, 2), "png").toBase64()
                         + "\"/><image x=\"4\" width=\"4\" height=\"4\" href=\"picture.svg\"/></svg>");
    // Three TGA forms besides the default: one with runs set and no footer, one mapped at 8 bits
    // and not top-down, and one of 16 bits.
    picturekinds::TgaForm runs;
    runs.runs = true;
    runs.footer = false;
    picturekinds::TgaForm mapped;
    mapped.mapped = true;
    mapped.bits = 8;
    mapped.topDown = false;
    picturekinds::TgaForm sixteen;
    sixteen.bits = 16;
    for (const auto& [name, form] : {std::pair{"plain.tga", picturekinds::TgaForm()}, std::pair{"runs.tga", runs},
                                     std::pair{"mapped.tga", mapped}, std::pair{"sixteen.tga", sixteen}})
        seeds.addPicture(QStringLiteral("tga_picture"), QLatin1String(name), picturekinds::tga(picture(9, 5), form));
    // A still GIF with delay 0, and a three-frame animation whose control blocks each carry delay
    // 20.
    seeds.addPicture(QStringLiteral("gif_picture"), QStringLiteral("still.gif"),
                     gifBytes(3, 2, {{0, 1, 2, 3, 2, 1}}, 0));
    seeds.addPicture(QStringLiteral("gif_picture"), QStringLiteral("animated.gif"),
                     gifBytes(2, 2, {{0, 1, 2, 3}, {3, 2, 1, 0}, {1, 1, 1, 1}}, 20));
    seeds.addPicture(QStringLiteral("jpeg_picture"), QStringLiteral("small.jpg"), encodeJpeg(picture(19, 11), 90));
    seeds.addPicture(QStringLiteral("jpeg_picture"), QStringLiteral("low.jpg"), encodeJpeg(picture(40, 24), 10));
    // A camera's pictures: an EXIF block whose one tag is the orientation, in either byte order.
    const QByteArray bigEndianSix(
        "\xFF\xE1\x00\x22"
        "Exif\0\0"
        "MM\0\x2A\0\0\0\x08"
        "\0\x01"
        "\x01\x12\0\x03\0\0\0\x01\0\x06\0\0"
        "\0\0\0\0",
        36);
    const QByteArray littleEndianFive(
        "\xFF\xE1\x00\x22"
        "Exif\0\0"
        "II\x2A\0\x08\0\0\0"
        "\x01\0"
        "\x12\x01\x03\0\x01\0\0\0\x05\0\0\0"
        "\0\0\0\0",
        36);
    const QByteArray camera = encodeJpeg(picture(32, 16), 90);
    for (const auto& [name, exif] :
         {std::pair{"phone.jpg", bigEndianSix}, std::pair{"mirrored.jpg", littleEndianFive}}) {
        // The EXIF segment goes right after the two bytes of the JPEG start marker, ahead of the
        // encoder's own segments. The same file seeds both the JPEG loader and the EXIF reader.
        const QByteArray jpeg = camera.left(2) + exif + camera.mid(2);
        seeds.addPicture(QStringLiteral("jpeg_picture"), QLatin1String(name), jpeg);
        seeds.add(QStringLiteral("picture_exif"), QLatin1String(name), jpeg);
    }
    // The same block in a PNG's EXIF chunk (whose check the orientation's reader does not read).
    const QByteArray png = imageBytes(picture(7, 3), "png");
    // The chunk goes after the 33 bytes of the PNG signature and header chunk. Its length, 0x1A,
    // is 26: the 36 bytes of the block less the 10 of segment marker, length and Exif identifier.
    // Four zero bytes fill the check.
    seeds.add(QStringLiteral("picture_exif"), QStringLiteral("phone.png"),
              png.left(33)
                  + QByteArray("\0\0\0\x1A"
                               "eXIf",
                               8)
                  + bigEndianSix.mid(10) + QByteArray(4, '\0') + png.mid(33));

    QImage white(1, 1, QImage::Format_RGB32);
    white.fill(Qt::white);
    // A valid PTT with its CRLF breaks removed and a line break added after every comma, so the
    // reader meets the same values laid out differently.
    QByteArray rebroken = encodePttPicture(picture(4, 3));
    rebroken.replace("\r\n", "").replace(",", ",\n");
    seeds.add(QStringLiteral("ptt_picture"), QStringLiteral("white.ptt"), encodePttPicture(white));
    seeds.add(QStringLiteral("ptt_picture"), QStringLiteral("open.ptt"), encodePttPicture(picture(7, 5)));
    seeds.add(QStringLiteral("ptt_picture"), QStringLiteral("password.ptt"), encodePttPicture(picture(5, 3), 1234));
    seeds.add(QStringLiteral("ptt_picture"), QStringLiteral("rebroken.ptt"), rebroken);
    // A PTT cut short after a few fields, including a negative value.
    seeds.add(QStringLiteral("ptt_picture"), QStringLiteral("short.ptt"), "3,2,25381,\r\n0,s,-7,");
    // right.pst uses 975310, the password the PST fuzz target decodes with, so it reaches the
    // picture. wrong.pst is encoded with 1 and reads as a wrong password.
    seeds.add(QStringLiteral("pst_picture"), QStringLiteral("right.pst"), encodePstPicture(picture(48, 48), 975310));
    seeds.add(QStringLiteral("pst_picture"), QStringLiteral("wrong.pst"), encodePstPicture(picture(40, 56), 1));
}

}  // namespace

int main(int argc, char* argv[])
{
    // Exit code 2 means wrong arguments, 1 a failed seed, and 0 that every writer finished.
    if (argc != 3) {
        std::fprintf(stderr, "usage: fuzz_seeds <folder> <picture fixtures>\n");
        return 2;
    }
    // The GIF and ICO readers and writers are plug-ins, found through the application.
    QCoreApplication app(argc, argv);
    try {
        Seeds seeds(QDir(QString::fromLocal8Bit(argv[1])), QDir(QString::fromLocal8Bit(argv[2])));
        writeInterfaceSeeds(seeds);
        writeRegistrySeeds(seeds);
        writeTextSeeds(seeds);
        writeAddressSeeds(seeds);
        writePictureSeeds(seeds);
        return 0;
    } catch (const PlatformError& error) {
        std::fprintf(stderr, "fuzz_seeds: %s\n", qPrintable(error.message()));
        return 1;
    }
}
