#include "platform/core/platform_error.h"
#include "viewer/pst_picture.h"
#include "viewer/ptt_picture.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <cstdio>

// Writes the seed corpus of the fuzz targets into <folder>/ptt and <folder>/pst.

namespace {

QImage picture(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    quint32 seed = 7;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            seed = seed * 1103515245u + 12345u;
            image.setPixel(x, y, (x / 4 + y / 4) % 3 == 0 ? qRgb(20, 40, 60)
                                                          : qRgb(x * 9 % 256, y * 7 % 256, int(seed >> 24)));
        }
    }
    return image;
}

bool write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

int writeSeeds(const QDir& root)
{
    if (!root.mkpath("ptt") || !root.mkpath("pst"))
        return 1;

    QImage white(1, 1, QImage::Format_RGB32);
    white.fill(Qt::white);
    QByteArray rebroken = encodePttPicture(picture(4, 3));
    rebroken.replace("\r\n", "").replace(",", ",\n");
    const QList<std::pair<QString, QByteArray>> ptt = {
        {"white.ptt", encodePttPicture(white)},
        {"open.ptt", encodePttPicture(picture(7, 5))},
        {"password.ptt", encodePttPicture(picture(5, 3), 1234)},
        {"rebroken.ptt", rebroken},
        {"short.ptt", "3,2,25381,\r\n0,s,-7,"},
    };
    const QList<std::pair<QString, QByteArray>> pst = {
        {"right.pst", encodePstPicture(picture(48, 48), 975310)},
        {"wrong.pst", encodePstPicture(picture(40, 56), 1)},
    };
    bool ok = true;
    for (const auto& [name, bytes] : ptt)
        ok = write(root.filePath("ptt/" + name), bytes) && ok;
    for (const auto& [name, bytes] : pst)
        ok = write(root.filePath("pst/" + name), bytes) && ok;
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seeds <folder>\n");
        return 2;
    }
    try {
        return writeSeeds(QDir(QString::fromLocal8Bit(argv[1])));
    } catch (const PlatformError& error) {
        std::fprintf(stderr, "fuzz_seeds: %s\n", error.what());
        return 1;
    }
}
