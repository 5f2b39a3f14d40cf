#include "design/file_copy.h"

#include "design/copy_failure.h"

#include "design/kept_pages.h"
#include "design/preview_undo.h"
#include "design/undo_state.h"

#include "forms/tform1.h"
#include "forms/tform6.h"

#include "platform/core/platform_error.h"
#include "platform/core/stored_path.h"
#include "platform/core/write_refusal.h"

#include <QFileInfo>

#include <functional>

namespace {

const QString kCopyFailed = QStringLiteral("文件处理出错，请关闭软件再试一次。");

// The undo-copy scopes open now, and whether one of their commands has taken its copy.
struct UndoScopes {
    int open = 0;
    bool copied = false;
};

UndoScopes& undoScopes()
{
    static UndoScopes scopes;
    return scopes;
}

}  // namespace

UndoCopyScope::UndoCopyScope()
{
    UndoScopes& scopes = undoScopes();
    if (scopes.open++ == 0)
        scopes.copied = false;
}

UndoCopyScope::~UndoCopyScope()
{
    --undoScopes().open;
}

bool sameFile(const QString& a, const QString& b)
{
    const QFileInfo fa(nativePath(a));
    const QFileInfo fb(nativePath(b));
    return fa.exists() && fb.exists() && fa.canonicalFilePath() == fb.canonicalFilePath();
}

QString workingInterfacePath()
{
    return Form1->Edit4->text() + QStringLiteral("\\sys.dat");
}

QString undoCopyPath()
{
    return Form1->Edit4->text() + QStringLiteral("\\bak.dat");
}

void CopyFileChecked(const QString& source, const QString& target, Durability durability)
{
    Form6->Edit1->setText(source);
    Form6->Edit2->setText(target);
    const QString from = nativePath(source);
    const QString to = nativePath(target);
    if (sameFile(from, to))
        throw PlatformError(QStringLiteral("源文件与目标文件是同一个文件，文件没有改变。\n%1").arg(from));

    throwUnlessCopied(copyFileAtomic(from, to, durability));
}

void throwUnlessCopied(const CopyOutcome& outcome)
{
    if (outcome.ok() || outcome.result == CopyOutcome::SameFile)
        return;
    // A target that could not be written says which file and why (a full disk, a folder in the
    // way); only a copy that came out shorter or longer than its source keeps the old message.
    if (outcome.result == CopyOutcome::Failed && outcome.errorNumber == 0)
        throw PlatformError(kCopyFailed);
    throw PlatformError(outcome.error);
}

namespace {

void takeUndoCopy(const std::function<void()>& copy)
{
    UndoScopes& scopes = undoScopes();
    if (scopes.open > 0 && scopes.copied)
        return;
    // A finished album writes nothing into its folder, and has no Undo to bring a copy back.
    if (isInUnwrittenFolder(nativePath(undoCopyPath())))
        return;
    // Undo is armed only once the copy is there: armed over a failed copy, it would bring back
    // an older state.
    copy();
    UndoState::instance().set(true, false);
    if (scopes.open > 0)
        scopes.copied = true;
}

// The ordinary undo copy: the design it replaces goes, with the pages kept with it.
void copyDiscardingKeptPages()
{
    CopyFileChecked(workingInterfacePath(), undoCopyPath());
    discardKeptPages();
}

}  // namespace

void TakeUndoCopy()
{
    takeUndoCopy(copyDiscardingKeptPages);
}

void TakeUndoCopy(const PagesToKeep& pages)
{
    takeUndoCopy([&pages] { copyUndoCopyKeepingPages(pages); });
}

void TakeUndoCopyExchangingKeptPages()
{
    takeUndoCopy([] {
        if (!keptPagesGoWith(KeptPagesSide::Undo)) {
            copyDiscardingKeptPages();
            return;
        }
        // Pages that cannot come back leave the undo copy and its pages as they were.
        const QByteArray undone = readFileBytes(undoCopyPath());
        CopyFileChecked(workingInterfacePath(), undoCopyPath());
        try {
            exchangeKeptPages(KeptPagesSide::Undo);
        } catch (const PlatformError&) {
            writeFileAtomic(undoCopyPath(), undone);
            throw;
        }
    });
}

void armUndoLeftForRestart()
{
    if (takeUndoLeftForPreviewRun() || !takeUndoLeftForRestart())
        return;
    UndoState::instance().set(true, false);
}
