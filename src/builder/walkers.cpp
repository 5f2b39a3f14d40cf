// The walkers of what the design decides the length of: the picture and song lists of an
// interface file, a skin (walked with the master's own element steps) and the data folder.
#include "builder/run_support.h"

#include "builder/tform33.h"
#include "forms/tform1.h"

#include "platform/core/file_name_bytes.h"
#include "platform/core/stored_path.h"

#include <QDir>

namespace {

// Where the master goes on after the walk of a skin, by the skin's code.
int skinReturnStep(const QString& code)
{
    static const QList<QPair<QString, int>> steps = {
        {QStringLiteral("4"), 745},  {QStringLiteral("5"), 1199}, {QStringLiteral("6"), 1572},
        {QStringLiteral("7"), 1945}, {QStringLiteral("8"), 2318}, {QStringLiteral("9"), 2691},
    };
    for (const auto& [skin, step] : steps) {
        if (skin == code)
            return step;
    }
    return 0;
}

constexpr int kLastInterfaceStep = 374;

}  // namespace

void TForm33::Timer3Timer()
{
    BuildListIndex += 1;
    Timer3->setEnabled(false);
    const bool inSkin = Label4->caption() != QLatin1String("0");
    const QString code = inSkin ? Label4->caption() : Label3->caption();
    const IniFile& ini = *BuildSourceIni;
    const int i = BuildListIndex;
    if (code == QLatin1String("1"))
        Edit4->setText(ini.readString(QStringLiteral("pages"), QStringLiteral("page%1").arg(i), QString()));
    else if (code == QLatin1String("2"))
        Edit4->setText(ini.readString(QStringLiteral("changeforpic"), QStringLiteral("page%1").arg(i), QString()));
    else if (code == QLatin1String("3"))
        Edit4->setText(ini.readString(QStringLiteral("song"), QStringLiteral("song%1").arg(i - 1), QString()));
    else if (code == QLatin1String("13"))
        Edit4->setText(ini.readString(QStringLiteral("move"), QStringLiteral("pic%1").arg(i), QString()));
    if (BuildListIndex > BuildListCount) {
        if (inSkin) {
            Label4->setCaption(QStringLiteral("10"));
            Timer4->setEnabled(true);
        } else {
            Label3->setCaption(QStringLiteral("0"));
            Timer1->setEnabled(true);
        }
    }
    if (othersIdle(*this, Timer3))
        DispatchCopy(Timer3);
}

void TForm33::Timer4Timer()
{
    Edit4->setText(QString());
    BuildStep += 1;
    Timer4->setEnabled(false);
    ProgressBar1->setPosition(ProgressBar1->position() + 1);
    runInterfaceSteps(*this, true);
    if (BuildStep == kLastInterfaceStep + 1) {
        BuildStep = skinReturnStep(Label3->caption());
        Label3->setCaption(QStringLiteral("0"));
        // The skin's own CD flag was read for the walk; the rest of the run is the album's own.
        BuildCdAlbum = workingCdFlag();
        Timer1->setEnabled(true);
    }
    if (othersIdle(*this, Timer4))
        DispatchCopy(Timer4);
}

void TForm33::Timer7Timer()
{
    Timer7->setEnabled(false);
    if (BuildCdAlbum == 1 && !Edit5->text().isEmpty()) {
        // A CD album takes the page files of its data folder along with its text pages.
        const QString albumData = Edit3->text() + QStringLiteral("\\data");
        if (!directoryExists(albumData))
            QDir().mkdir(nativePath(albumData));
        makeDataList(*this, QStringLiteral("*.txt;*.ini"));
        DataListCount = int(DataList.size());
        Edit5->setText(QString());
    }
    ProgressBar2->setPosition(ProgressBar2->position() + 1);
    setCaption(QStringLiteral("文件处理中..."));
    updateGauge(*this);
    if (WalkEntryIndex >= DataListCount) {
        WalkEntryIndex = 0;
        Label3->setCaption(QStringLiteral("0"));
        Timer1->setEnabled(true);
        return;
    }
    DataEntry = QStringLiteral("\\data\\") + DataList.value(WalkEntryIndex);
    Edit4->setText(shownPath(DataEntry));
    WalkEntryIndex += 1;
    if (othersIdle(*this, Timer7))
        DispatchCopy(Timer7);
}
