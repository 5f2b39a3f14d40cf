/*
 * Implements the test services and the scripted media player. Each service call first appends its
 * kind and its arguments as text to a log, then takes its answer from the front of a queue the
 * test filled, or falls back to a default when that queue is empty. The log is a shared_ptr held
 * by the services and by every player createMediaBackend makes, so player and service calls land
 * in one list in the order they happen. A few calls keep state from one call to the next: the tray
 * icon and its handler, the screen size, the wallpaper and the accepted associations.
 * ScopedScriptedServices swaps a fresh instance in and gives the previous one back.
 */
#include "support/scripted_services.h"

#include "platform/core/folder_files.h"
#include "platform/core/platform_error.h"
#include "platform/core/stored_path.h"
#include "platform/handler_guard.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Pops the front answer of a dialog or picker queue. An empty queue gives an empty optional, which
// reads as a cancelled dialog. A queued std::nullopt also reads as cancelled, so a test can script
// a cancel between two picks.
template <class T>
std::optional<T> takeFront(std::deque<std::optional<T>>& queue)
{
    std::optional<T> answer;
    if (!queue.empty()) {
        // Swapping moves the answer out of the queue before its slot is popped.
        answer.swap(queue.front());
        queue.pop_front();
    }
    return answer;
}

// Pops the next queued success flag. With nothing queued the call succeeds, so a test only queues
// the failures it wants.
bool takeResult(std::deque<bool>& queue)
{
    if (queue.empty())
        return true;
    const bool result = queue.front();
    queue.pop_front();
    return result;
}

// The default button of a message box, which an unanswered box is taken to have been closed with:
// the first, or the second when the box says so.
int defaultButton(int flags)
{
    // The low four bits choose the button set, and DefButton2 picks its second button. For
    // example, YesNo with DefButton2 gives IdNo, and any set not listed gives IdOk.
    const bool second = (flags & mb::DefButton2) != 0;
    switch (flags & 0xF) {
    case mb::AbortRetryIgnore:
        return second ? mb::IdRetry : mb::IdAbort;
    case mb::YesNoCancel:
    case mb::YesNo:
        return second ? mb::IdNo : mb::IdYes;
    case mb::RetryCancel:
        return second ? mb::IdCancel : mb::IdRetry;
    case mb::OkCancel:
        return second ? mb::IdCancel : mb::IdOk;
    default:
        return mb::IdOk;
    }
}

}  // namespace

ScriptedMediaBackend::ScriptedMediaBackend(std::shared_ptr<ServicesLog> log) : log_(std::move(log)) {}

void ScriptedMediaBackend::record(const char* kind)
{
    // The player's current file name is the only argument, so a play or a pause shows which file
    // it acts on.
    log_->append({QString::fromLatin1(kind), {fileName_}});
}

void ScriptedMediaBackend::open(const QString& path)
{
    // close() logs media.close under the old name before the new name is set. The new name is set
    // and logged even for a missing file, so a failed open still shows in the log.
    close();
    fileName_ = path;
    record("media.open");
    // A missing file throws and leaves open_ false, so a later play() logs but does not play.
    if (!fileExists(path))
        throw PlatformError(QStringLiteral("无法打开文件：%1").arg(path));
    open_ = true;
    // The position is reset only by an open that succeeds.
    position_ = 0;
}

void ScriptedMediaBackend::play()
{
    record("media.play");
    // Playing a closed player is logged but leaves playing_ false.
    playing_ = open_;
}

void ScriptedMediaBackend::pause()
{
    record("media.pause");
    playing_ = false;
}

void ScriptedMediaBackend::stop()
{
    record("media.stop");
    playing_ = false;
}

void ScriptedMediaBackend::close()
{
    // Closing an unopened player is neither logged nor changes any state.
    if (!open_)
        return;
    record("media.close");
    open_ = false;
    playing_ = false;
}

void ScriptedMediaBackend::finishPlaying()
{
    // playing_ is cleared before the signal is emitted, so a slot that reads isPlaying() sees the
    // stopped state.
    playing_ = false;
    emit finished();
}

void ScriptedMediaBackend::failPlaying(const QString& message, const QString& cause)
{
    playing_ = false;
    emit failed(message, cause);
}

ScriptedServices::ScriptedServices() : log_(std::make_shared<ServicesLog>()) {}

void ScriptedServices::record(const QString& kind, const QStringList& args)
{
    log_->append({kind, args});
}

void ScriptedServices::recordFileDialog(const QString& kind, const FileDialogRequest& request)
{
    // The filter index is logged as decimal text, in the fixed place the header lists.
    record(kind, {request.title, request.filter, QString::number(request.filterIndex), request.initialDir,
                  request.fileName, request.defaultExt});
}

QList<ScriptedServices::Call> ScriptedServices::callsOf(const QString& kind) const
{
    QList<Call> result;
    // A linear filter over the whole log that keeps the calls in their order.
    for (const Call& call : *log_) {
        if (call.kind == kind)
            result << call;
    }
    return result;
}

QStringList ScriptedServices::messages() const
{
    QStringList result;
    for (const Call& call : *log_) {
        // args.value(0) gives an empty string instead of failing when a call has no arguments.
        if (call.kind == QLatin1String("messageBox") || call.kind == QLatin1String("showMessage"))
            result << call.args.value(0);
    }
    return result;
}

QStringList ScriptedServices::errors() const
{
    QStringList result;
    for (const Call& call : callsOf(QStringLiteral("reportError")))
        result << call.args.value(0);
    return result;
}

QStringList ScriptedServices::notes() const
{
    QStringList result;
    for (const Call& call : callsOf(QStringLiteral("showNote")))
        result << call.args.value(0);
    return result;
}

// Only the log and the queues are emptied. The screen size, the wallpaper, the tray icon and its
// handler, the accepted associations and the list of players stay as they were.
void ScriptedServices::clear()
{
    log_->clear();
    messageBoxAnswers_.clear();
    inputAnswers_.clear();
    openFilePicks_.clear();
    openFilesPicks_.clear();
    saveFilePicks_.clear();
    folderPicks_.clear();
    colorPicks_.clear();
    fontPicks_.clear();
    shellOpenResults_.clear();
    startProgramResults_.clear();
    trashResults_.clear();
    displayModeResults_.clear();
    trayResults_.clear();
    saveFilters_.clear();
    associationResults_.clear();
}

void ScriptedServices::trayClick()
{
    // A click does nothing unless an icon was added, has not been removed since, and came with a
    // handler.
    if (trayShown_ && trayClick_)
        runGuarded(trayClick_);
}

QList<ScriptedMediaBackend*> ScriptedServices::mediaBackends() const
{
    QList<ScriptedMediaBackend*> result;
    // A QPointer becomes null once the player's owner destroys it, so only living players are
    // listed.
    for (const auto& backend : mediaBackends_) {
        if (backend)
            result << backend.data();
    }
    return result;
}

ScriptedMediaBackend* ScriptedServices::lastMediaBackend() const
{
    const auto living = mediaBackends();
    return living.isEmpty() ? nullptr : living.last();
}

int ScriptedServices::messageBox(const QString& text, const QString& caption, int flags)
{
    record(QStringLiteral("messageBox"), {text, caption, QString::number(flags)});
    // An unanswered box reports its default button, not a cancel.
    if (messageBoxAnswers_.empty())
        return defaultButton(flags);
    const int answer = messageBoxAnswers_.front();
    messageBoxAnswers_.pop_front();
    return answer;
}

void ScriptedServices::showMessage(const QString& text)
{
    record(QStringLiteral("showMessage"), {text});
}

void ScriptedServices::showList(const QString& text, const QStringList& items)
{
    record(QStringLiteral("showList"), QStringList{text} + items);
}

void ScriptedServices::beep()
{
    record(QStringLiteral("beep"));
}

void ScriptedServices::reportError(const QString& text)
{
    record(QStringLiteral("reportError"), {text});
}

void ScriptedServices::showNote(const QString& text)
{
    record(QStringLiteral("showNote"), {text});
}

std::optional<QString> ScriptedServices::inputBox(const QString& caption, const QString& prompt,
                                                  const QString& defaultText)
{
    record(QStringLiteral("inputBox"), {caption, prompt, defaultText});
    return takeFront(inputAnswers_);
}

std::optional<QString> ScriptedServices::openFile(const FileDialogRequest& request)
{
    recordFileDialog(QStringLiteral("openFile"), request);
    return takeFront(openFilePicks_);
}

std::optional<QStringList> ScriptedServices::openFiles(const FileDialogRequest& request)
{
    recordFileDialog(QStringLiteral("openFiles"), request);
    return takeFront(openFilesPicks_);
}

std::optional<QString> ScriptedServices::saveFile(const FileDialogRequest& request)
{
    recordFileDialog(QStringLiteral("saveFile"), request);
    // The filter choice is written only when the caller passes somewhere to put it. The offered
    // index is written first, and a queued filter overrides it. The filter queue is used up only
    // in this case.
    if (request.chosenFilterIndex) {
        *request.chosenFilterIndex = request.filterIndex;
        if (!saveFilters_.empty()) {
            *request.chosenFilterIndex = saveFilters_.front();
            saveFilters_.pop_front();
        }
    }
    return takeFront(saveFilePicks_);
}

std::optional<QString> ScriptedServices::pickFolder(const QString& title, const QString& initialDir)
{
    record(QStringLiteral("pickFolder"), {title, initialDir});
    return takeFront(folderPicks_);
}

std::optional<int> ScriptedServices::pickColor(int initial)
{
    record(QStringLiteral("pickColor"), {QString::number(initial)});
    return takeFront(colorPicks_);
}

std::optional<FontDef> ScriptedServices::pickFont(const FontDef& initial)
{
    record(QStringLiteral("pickFont"), {initial.name, QString::number(initial.height)});
    return takeFront(fontPicks_);
}

bool ScriptedServices::shellOpen(const QString& target)
{
    record(QStringLiteral("shellOpen"), {target});
    return takeResult(shellOpenResults_);
}

bool ScriptedServices::startProgram(const QString& program, const QStringList& arguments, const QString& workingDir)
{
    // The program and the working folder come first, so the variable number of arguments can
    // follow them.
    record(QStringLiteral("startProgram"), QStringList{program, workingDir} + arguments);
    return takeResult(startProgramResults_);
}

bool ScriptedServices::moveToTrash(const QString& path)
{
    record(QStringLiteral("moveToTrash"), {path});
    // A queued failure leaves the file where it is and logs nothing more.
    if (!takeResult(trashResults_))
        return false;
    // Numbered, so that files of one name stay apart.
    const QString name = QString::number(log_->size()) + QLatin1Char('-') + QFileInfo(path).fileName();
    // The result is the rename's own, so a file that cannot be moved reports failure. For example,
    // with two calls already logged, trashing /a/x.txt logs a third and moves the file to
    // "3-x.txt".
    return renameFile(path, QDir(trash_.path()).filePath(name));
}

std::unique_ptr<MediaBackend> ScriptedServices::createMediaBackend()
{
    // The player gets the same log. A QPointer to it is kept so that mediaBackends() can tell when
    // its owner has destroyed it.
    auto backend = std::make_unique<ScriptedMediaBackend>(log_);
    mediaBackends_ << backend.get();
    return backend;
}

QSize ScriptedServices::screenSize()
{
    record(QStringLiteral("screenSize"));
    return screenSize_;
}

bool ScriptedServices::changeDisplayMode(int width, int height)
{
    record(QStringLiteral("changeDisplayMode"), {QString::number(width), QString::number(height)});
    if (!takeResult(displayModeResults_))
        return false;
    // The screen has the new size from now on, as a real change gives it.
    screenSize_ = QSize(width, height);
    return true;
}

bool ScriptedServices::addTrayIcon(const QIcon&, const QString& tip, std::function<void()> onClick)
{
    record(QStringLiteral("addTrayIcon"), {tip});
    // A refused icon keeps any earlier handler and shown state unchanged.
    if (!takeResult(trayResults_))
        return false;
    trayClick_ = std::move(onClick);
    trayShown_ = true;
    return true;
}

bool ScriptedServices::removeTrayIcon()
{
    record(QStringLiteral("removeTrayIcon"));
    // Reports whether an icon was shown. The handler is dropped, so a later trayClick() does
    // nothing.
    const bool wasShown = trayShown_;
    trayShown_ = false;
    trayClick_ = nullptr;
    return wasShown;
}

std::optional<DesktopWallpaper> ScriptedServices::desktopWallpaper()
{
    record(QStringLiteral("desktopWallpaper"));
    // A known desktop reports the stored wallpaper, which starts as the member's default value.
    if (!wallpaperKnown_)
        return std::nullopt;
    return wallpaper_;
}

bool ScriptedServices::setDesktopWallpaper(const QString& picture, bool tiled)
{
    record(QStringLiteral("setDesktopWallpaper"),
           {picture, tiled ? QStringLiteral("tiled") : QStringLiteral("centred")});
    if (!wallpaperKnown_)
        return false;
    // The layout is stored as the same word that was logged, "tiled" or "centred".
    wallpaper_ = {picture, tiled ? QStringLiteral("tiled") : QStringLiteral("centred")};
    return true;
}

bool ScriptedServices::restoreDesktopWallpaper(const DesktopWallpaper& saved)
{
    record(QStringLiteral("restoreDesktopWallpaper"), {saved.picture, saved.layout});
    if (!wallpaperKnown_)
        return false;
    wallpaper_ = saved;
    return true;
}

bool ScriptedServices::registerFileAssociation(const FileAssociation& row)
{
    record(QStringLiteral("registerFileAssociation"),
           {row.extension, row.typeName, row.description, row.iconFile, row.programPath});
    const bool accepted = takeResult(associationResults_);
    // An extension is listed only once, however often it is accepted.
    if (accepted && !associated_.contains(row.extension))
        associated_ << row.extension;
    return accepted;
}

bool ScriptedServices::holdsFileAssociations(const QList<FileAssociation>& rows)
{
    QStringList extensions;
    for (const FileAssociation& row : rows)
        extensions << row.extension;
    record(QStringLiteral("holdsFileAssociations"), extensions);
    // True only when every asked extension is held and at least one was asked. An empty list of
    // rows gives false.
    for (const QString& extension : extensions) {
        if (!associated_.contains(extension))
            return false;
    }
    return !extensions.isEmpty();
}

bool ScriptedServices::restoreFileAssociations()
{
    record(QStringLiteral("restoreFileAssociations"));
    // Reports whether any extension was held, then forgets all of them.
    const bool any = !associated_.isEmpty();
    associated_.clear();
    return any;
}

ScriptedServices& scriptedServices()
{
    // dynamic_cast on a reference throws std::bad_cast if the installed services are not scripted.
    return dynamic_cast<ScriptedServices&>(services());
}

ScopedScriptedServices::ScopedScriptedServices()
{
    // The raw pointer is taken before ownership passes to installServices, whose result is kept as
    // the services to put back.
    auto fresh = std::make_unique<ScriptedServices>();
    current_ = fresh.get();
    previous_ = installServices(std::move(fresh));
}

ScopedScriptedServices::~ScopedScriptedServices()
{
    // The returned unique_ptr is discarded at the end of the statement, which destroys whatever it
    // holds.
    installServices(std::move(previous_));
}
