// The format converter's runs: one picture per timer tick, read by its kind, shown, written as
// the target kind and, in place, put where its source was.
#include "forms/shared_variables.h"
#include "platform/core/file_name_bytes.h"
#include "platform/core/file_ops.h"
#include "platform/core/folder_files.h"
#include "platform/core/platform_error.h"
#include "platform/core/stored_path.h"
#include "platform/services.h"
#include "viewer/converter_writers.h"
#include "viewer/manager_report.h"
#include "viewer/picture_checks.h"
#include "viewer/picture_file_loader.h"
#include "viewer/pst_picture.h"
#include "viewer/ptt_picture.h"
#include "viewer/tform47.h"

#include <QFileInfo>

#include <utility>

namespace {

// The text both recorded in the report and shown in a message when the target password is not a
// usable number; the run stops at the first picture that meets it.
const QString kPasswordNotNumber = QStringLiteral("密码错误：密码只能输入数字！");

// Where a converted picture of its original's name waits: beside it, hidden.
QString besideOriginal(const QString& place)
{
    // For a place of /pics/a.jpg this gives /pics/.a.jpg.converted, so the original is not written
    // over until settleOriginals renames this file onto it.
    const QFileInfo file(place);
    return file.absolutePath() + QStringLiteral("/.") + file.fileName() + QStringLiteral(".converted");
}

}  // namespace

// Timer1 drives the save in place: each tick converts one picture into the source folder.
void TForm47::Timer1Timer()
{
    convertStep(Timer1, true);
}

// Timer2 drives the save as: each tick converts one picture into ConverterTargetFolder.
void TForm47::Timer2Timer()
{
    convertStep(Timer2, false);
}

// The callback stops the run's timer while a loader dialog or a message is open, so no tick
// converts the next picture meanwhile. On close it restarts the timer only if it was on before and
// no run end has set runStopped_ in between. The state is one member, pausedTimerWasOn_, so a
// second open before the close would record the timer as already off.
std::function<void(bool open)> TForm47::pauseDuringDialogs(Timer* timer)
{
    return [this, timer](bool open) {
        if (open) {
            pausedTimerWasOn_ = timer->enabled();
            timer->setEnabled(false);
        } else if (pausedTimerWasOn_ && !runStopped_) {
            timer->setEnabled(true);
        }
    };
}

void TForm47::showPausedMessage(Timer* timer, const QString& text)
{
    const std::function<void(bool)> pause = pauseDuringDialogs(timer);
    pause(true);
    services().beep();
    services().showMessage(text);
    pause(false);
}

// The index advances even when it is out of range, so a run over an empty list ends on its first
// tick. With 3 files, the ticks convert indices 0, 1 and 2; after the third, the index is 3, which
// is more than 2, and the run ends on that same tick.
void TForm47::convertStep(Timer* timer, bool inPlace)
{
    SharedVariables& v = shared();
    const QStringList& files = ConverterNames;
    const int count = int(files.size());
    bool goOn = true;
    if (v.ConverterIndex >= 0 && v.ConverterIndex < count) {
        FlatProgressBar1->setPosition(v.ConverterIndex);
        Label4->setCaption(QStringLiteral("%1/%2").arg(v.ConverterIndex + 1).arg(count));
        // convertFile returns false only at the password check, which ends the run early.
        goOn = convertFile(timer, files[v.ConverterIndex], inPlace);
    }
    ++v.ConverterIndex;
    if (!goOn || v.ConverterIndex > count - 1)
        endRun(timer, inPlace);
}

// Every failure but the password check adds a line to NotConverted and returns true, so the next
// tick goes on with the next picture.
bool TForm47::convertFile(Timer* timer, const QString& entry, bool inPlace)
{
    SharedVariables& v = shared();
    const QString source = v.ConverterFolder + entry;
    const QString shown = shownPath(entry);

    PictureLoadOptions options;
    options.defaultPstPassword = false;
    options.onPttRowLine = [this](int rows) { Label1->setCaption(QString::number(rows)); };
    // Password prompts of the loader pause this run's timer.
    options.onDialog = pauseDuringDialogs(timer);
    PictureLoadResult loaded;
    try {
        loaded = pictureFileLoader().LoadPictureFile(source, options);
    } catch (const PlatformError& error) {
        NotConverted.append(QStringLiteral("%1：%2").arg(shown, error.message()));
        return true;
    }
    if (!loaded.loaded()) {
        // NoKind means the file is no picture kind the loader reads; for other failures, a PST is
        // reported as a wrong password, any other kind as a wrong password or damage.
        if (loaded.status == PictureLoadResult::NoKind)
            NotConverted.append(QStringLiteral("%1：不是可以转换的图片").arg(shown));
        else if (loaded.kind == PictureKind::Pst)
            NotConverted.append(QStringLiteral("%1：密码错误").arg(shown));
        else
            NotConverted.append(QStringLiteral("%1：密码错误或图片已损坏").arg(shown));
        return true;
    }
    // The picture is shown before the target is checked, so even a picture left unconverted
    // appears in Image1.
    Image1->setPicture(Picture(loaded.image));
    // What a JPEG cut short holds is shown, never written in place of the file.
    if (loaded.incomplete) {
        NotConverted.append(QStringLiteral("%1：JPEG 图片不完整").arg(shown));
        return true;
    }

    const std::optional<ConvertedKind> kind = convertedKindOf(v.ConverterTargetType);
    if (!kind) {
        // Still returns true: the whole list is walked, and reportRun shows the missing type once
        // instead of a line per picture.
        NoTargetType = true;
        return true;
    }
    // A PST target always needs a password, a PTT target only with XP_CheckBox1 on; otherwise
    // password stays nullopt, as WritePttPicture then receives it.
    std::optional<qint32> password;
    if (*kind == ConvertedKind::Pst || (*kind == ConvertedKind::Ptt && XP_CheckBox1->checked())) {
        password = parsePictureNumber(Edit1->text());
        if (!password || (*kind == ConvertedKind::Ptt && !isPttPassword(*password))) {
            // Every further picture would meet the same password: the run stops here, and the
            // pictures not yet converted stay as they are.
            NotConverted.append(QStringLiteral("%1：%2").arg(shown, kPasswordNotNumber));
            showPausedMessage(timer, kPasswordNotNumber);
            return false;
        }
    }

    const ConversionTarget target = conversionTarget(
        source, entry, inPlace ? v.ConverterFolder : v.ConverterTargetFolder, *kind, inPlace);
    if (target.path.isEmpty()) {
        NotConverted.append(QStringLiteral("%1：%2").arg(shown, target.problem));
        return true;
    }
    // In place, a picture of its original's name is written beside the original, which stays
    // until the run has ended and the user has said where it goes.
    const QString written = target.replacesSource ? besideOriginal(target.path) : target.path;
    try {
        // Built only for the JPG and PST targets. For a PST source, the password the loader last
        // used is parsed, so the EXIF block of the JPEG it hides can be read.
        const auto jpeg = [&] {
            const std::optional<qint32> pst = loaded.kind == PictureKind::Pst
                                                  ? parsePictureNumber(pictureFileLoader().pstPassword())
                                                  : std::nullopt;
            return convertedJpeg(loaded.image, sourceExifSegment(source, pst));
        };
        switch (*kind) {
        case ConvertedKind::Jpg:
            writeFileAtomic(written, jpeg());
            break;
        case ConvertedKind::Bmp:
            writeBmpPicture(loaded.image, written);
            break;
        case ConvertedKind::Ptt:
            WritePttPicture(loaded.image, written, password);
            break;
        case ConvertedKind::Pst:
            writeFileAtomic(written, pstPictureOfJpeg(jpeg(), *password));
            break;
        }
    } catch (const PlatformError& error) {
        NotConverted.append(QStringLiteral("%1：%2").arg(shown, error.message()));
        return true;
    }
    // Only a save in place records the picture: the native source path, the file written and its
    // final place, which differ only when the converted picture replaces its source.
    if (inPlace)
        ConvertedOriginals.append({nativePath(source), written, target.path});
    return true;
}

void TForm47::settleOriginals()
{
    // Emptying the list first means a second call, as FormClose makes after endRun, finds nothing
    // and asks nothing.
    const QList<ConvertedInPlace> converted = std::exchange(ConvertedOriginals, {});
    if (converted.isEmpty())
        return;
    // One question covers every picture. With no, each original stays and a hidden file beside it
    // is removed. With yes, each original goes to the trash, and its hidden file is renamed onto
    // its place.
    const bool toTrash = services().messageBox(QStringLiteral("已转换%1张图片。\n是否把这%1张原图片移到回收站？\n"
                                                              "选“否”保留原图片，与原图片同名的转换结果不保存。")
                                                   .arg(converted.size()),
                                               QStringLiteral("提示"), mb::YesNo | mb::IconQuestion)
                         == mb::IdYes;
    for (const ConvertedInPlace& picture : converted) {
        const QString name = shownPath(QFileInfo(picture.original).fileName());
        const bool besideItsOriginal = picture.written != picture.place;
        if (!toTrash) {
            if (besideItsOriginal) {
                removeFile(picture.written);
                NotConverted.append(QStringLiteral("%1：保留了原图片，没有替换").arg(name));
            }
            continue;
        }
        // When the trash refuses, the original keeps its place, and a hidden file written for it
        // is removed.
        if (!services().moveToTrash(picture.original)) {
            if (besideItsOriginal)
                removeFile(picture.written);
            NotConverted.append(QStringLiteral("%1：无法移到回收站，保留了原图片").arg(name));
            continue;
        }
        // A failed rename leaves the converted picture under its hidden name, which the report
        // gives.
        if (besideItsOriginal && !renameFile(picture.written, picture.place))
            NotConverted.append(QStringLiteral("%1：原图片已移到回收站，转换后的图片在“%2”")
                                    .arg(name, shownPath(QFileInfo(picture.written).fileName())));
    }
}

// runStopped_ keeps a dialog that closes later from restarting the timer. Only the save as enables
// XP_Button3 again here.
void TForm47::endRun(Timer* timer, bool inPlace)
{
    timer->setEnabled(false);
    runStopped_ = true;
    Label4->hide();
    FlatProgressBar1->hide();
    shared().ConverterIndex = 0;
    if (inPlace)
        settleOriginals();
    else
        XP_Button3->setEnabled(true);
    reportRun();
}

void TForm47::reportRun()
{
    const QString noType = NoTargetType ? QStringLiteral("没有选择保存类型，图片没有转换。") : QString();
    // The problems and the flag are taken and cleared, so a second call with nothing new shows
    // nothing; the note about the missing type comes before the list.
    const QStringList problems = NotConverted;
    NotConverted.clear();
    NoTargetType = false;
    if (problems.isEmpty()) {
        if (!noType.isEmpty())
            services().showMessage(noType);
        return;
    }
    const QString text = batchReportText(QStringLiteral("以下图片没有转换完成："), problems);
    services().showMessage(noType.isEmpty() ? text : noType + QLatin1Char('\n') + text);
}
