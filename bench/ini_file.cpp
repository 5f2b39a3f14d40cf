// Reads and writes of a full interface file through IniFile: every key read from the shared
// document (no parse while the file is unchanged), the same file parsed once, one key written
// (the whole file rewritten atomically and flushed to the disk), the writes of one design
// command, and a save of the design with a page edit. The files lie in the temporary folder, on
// the disk that the system's files are on.

#include "platform/core/ini_file.h"
#include "platform/core/file_ops.h"
#include "platform/core/text_codec.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

namespace {

// The element sections of a full interface: 164 of them, about 20 keys each.
QStringList elementSections()
{
    QStringList names;
    auto family = [&names](const char* base, int count) {
        for (int i = 1; i <= count; ++i)
            names.append(QStringLiteral("%1%2").arg(QLatin1String(base)).arg(i));
    };
    family("sbutton", 10);
    family("button", 20);
    family("spicture", 10);
    family("picture", 20);
    family("slabel", 10);
    family("label", 20);
    family("pic", 5);
    family("shape", 5);
    family("pagebutton", 4);
    family("pagepic", 4);
    family("pagelabel", 4);
    for (const char* kind : {"close", "minimize", "sys", "about"}) {
        for (const char* form : {"forbutton", "forpic", "forlabel"})
            names.append(QLatin1String(kind) + QLatin1String(form));
    }
    names << "next1"
          << "next2"
          << "soft"
          << "wall"
          << "egis"
          << "htm"
          << "mail"
          << "shell";
    for (const char* kind : {"page", "next1", "next2", "soft", "wall", "egis", "mail", "htm", "shell"}) {
        for (const char* form : {"forpic", "forlabel"})
            names.append(QLatin1String(kind) + QLatin1String(form));
    }
    names << "rimforpic"
          << "changeforpic"
          << "allpic"
          << "captionpic"
          << "picforcaption"
          << "form3shape"
          << "form14shape"
          << "form15shape"
          << "formbutton"
          << "formpic"
          << "formlabel"
          << "seebutton"
          << "seepic"
          << "seelabel";
    return names;
}

struct Fixture {
    QTemporaryDir dir;
    QString path;
    std::vector<std::pair<QString, QString>> keys;  // every (section, key) of the file

    Fixture()
    {
        path = dir.filePath(QStringLiteral("sys.dat"));
        QString text = QStringLiteral(
            "[sys]\r\nkeep=false\r\ntryrun=false\r\nnewtryrun=false\r\ncdrom=0\r\n"
            "[form25]\r\ncheckbox1=0\r\ncheckbox2=1\r\ncheckbox5=255\r\ndown=0\r\n"
            "[form3]\r\nleft=120\r\ntop=80\r\nwidth=800\r\nheight=600\r\ncaption=主窗体\r\n");
        const QStringList sections = elementSections();
        if (sections.size() != 164)
            qFatal("the benchmark's interface file must have 164 element sections");
        int n = 0;
        for (const QString& section : sections) {
            ++n;
            const std::pair<const char*, QString> values[] = {
                {"visible", n % 3 ? QStringLiteral("true") : QStringLiteral("false")},
                {"left", QString::number(10 + n * 7)},
                {"top", QString::number(20 + n * 5)},
                {"width", QString::number(75 + n % 40)},
                {"height", QString::number(25 + n % 20)},
                {"caption", QStringLiteral("页     数%1").arg(n)},
                {"hint", QStringLiteral("点击进入第%1页").arg(n)},
                {"font.name", QStringLiteral("宋体")},
                {"font.size", QStringLiteral("9")},
                {"font.color", QString::number(0xFF00000F - 0x100000000LL)},
                {"font.style", QStringLiteral("fsBold")},
                {"color", QStringLiteral("0x00FFFFFF")},
                {"transparent", QStringLiteral("1")},
                {"stretch", QStringLiteral("true")},
                {"autosize", QStringLiteral("0")},
                {"flat", QStringLiteral("1")},
                {"glyph", QStringLiteral("\\DATA\\pic\\%1.bmp").arg(section)},
                {"cursor", QStringLiteral("\\DATA\\cursor\\hand.cur")},
                {"sound", QStringLiteral("\\sound\\click%1.wav").arg(n % 4)},
                {"link", QStringLiteral("\\data\\page%1.txt").arg(n)},
            };
            text += u'[' + section + QStringLiteral("]\r\n");
            for (const auto& [key, value] : values) {
                text += QLatin1String(key) + u'=' + value + QStringLiteral("\r\n");
                keys.emplace_back(section, QLatin1String(key));
            }
        }
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(encodeLocalText(text)) < 0)
            qFatal("cannot write the benchmark's interface file");
    }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

// Every key of the file through one IniFile: each read checks the file's stamp and looks the
// key up in the shared document.
void readEveryKey(benchmark::State& state)
{
    Fixture& f = fixture();
    const IniFile ini(f.path);
    for (auto _ : state) {
        for (const auto& [section, key] : f.keys)
            benchmark::DoNotOptimize(ini.readString(section, key, QString()));
    }
    state.SetItemsProcessed(state.iterations() * qint64(f.keys.size()));
    state.counters["keys"] = double(f.keys.size());
}
BENCHMARK(readEveryKey)->Unit(benchmark::kMicrosecond);

// The same file parsed once: a fresh IniFile (its document is freed with it) and one read.
void parseOnce(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state) {
        const IniFile ini(f.path);
        benchmark::DoNotOptimize(ini.readString(QStringLiteral("sys"), QStringLiteral("keep"), QString()));
    }
    state.SetBytesProcessed(state.iterations() * QFile(f.path).size());
}
BENCHMARK(parseOnce)->Unit(benchmark::kMicrosecond);

// One key written: the edit and the atomic rewrite of the whole file.
void writeOneKey(benchmark::State& state)
{
    Fixture& f = fixture();
    IniFile ini(f.path);
    int value = 0;
    for (auto _ : state)
        ini.writeInteger(QStringLiteral("label7"), QStringLiteral("left"), ++value);
}
BENCHMARK(writeOneKey)->Unit(benchmark::kMicrosecond);

// The writes of one design command, the general settings of an element: the undo copy of the
// interface file, then its seven keys one by one.
void designCommand(benchmark::State& state)
{
    Fixture& f = fixture();
    const QString undo = QFileInfo(f.path).absolutePath() + QStringLiteral("/bak.dat");
    IniFile ini(f.path);
    const QString section = QStringLiteral("label5");
    int value = 0;
    for (auto _ : state) {
        if (!copyFileAtomic(f.path, undo).ok())
            state.SkipWithError("the undo copy failed");
        ++value;
        ini.writeInteger(section, QStringLiteral("height"), 20 + value % 7);
        ini.writeInteger(section, QStringLiteral("width"), 80 + value % 9);
        ini.writeInteger(section, QStringLiteral("top"), value % 300);
        ini.writeInteger(section, QStringLiteral("left"), value % 400);
        ini.writeString(section, QStringLiteral("caption"), QStringLiteral("标题%1").arg(value));
        ini.writeInteger(section, QStringLiteral("color"), value);
        ini.writeString(section, QStringLiteral("autosize"), value % 2 ? QStringLiteral("false") : QStringLiteral("0"));
    }
}
BENCHMARK(designCommand)->Unit(benchmark::kMillisecond);

// A save of the design beside a page edit: the interface file copied to a saved interface file,
// as Save As does, and a row of a main button's page file written, as the link editor does.
void saveInterfaceAndPageFile(benchmark::State& state)
{
    Fixture& f = fixture();
    const QString folder = QFileInfo(f.path).absolutePath();
    const QString saved = folder + QStringLiteral("/album.dat");
    IniFile page(folder + QStringLiteral("/sbutton1.ini"));
    int row = 0;
    for (auto _ : state) {
        if (!copyFileAtomic(f.path, saved).ok())
            state.SkipWithError("the save failed");
        ++row;
        page.writeString(QStringLiteral("button%1").arg(row % 20 + 1), QStringLiteral("font1"),
                         QStringLiteral("第%1行").arg(row));
    }
}
BENCHMARK(saveInterfaceAndPageFile)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
