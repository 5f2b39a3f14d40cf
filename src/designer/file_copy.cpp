#include "designer/file_copy.h"

#include "forms/tform1.h"
#include "forms/tform6.h"

#include "platform/core/file_ops.h"
#include "platform/core/platform_error.h"
#include "platform/core/stored_path.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cstdio>

namespace {

const QString kCopyFailed = QStringLiteral("文件处理出错，请关闭软件再试一次。");

// A name beside the target that no other file has.
QString scratchBeside(const QString& target)
{
    for (;;) {
        const QString name = QStringLiteral("%1.%2.part").arg(target).arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        if (!QFileInfo::exists(name))
            return name;
    }
}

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

void CopyFileChecked(const QString& source, const QString& target)
{
    Form6->Edit1->setText(source);
    Form6->Edit2->setText(target);
    const QString from = nativePath(source);
    const QString to = nativePath(target);
    if (sameFile(from, to))
        throw PlatformError(QStringLiteral("源文件与目标文件是同一个文件，文件没有改变。\n%1").arg(from));

    const QString scratch = scratchBeside(to);
    const CopyOutcome outcome = copyFileAtomic(from, scratch);
    if (outcome.result == CopyOutcome::SourceMissing)
        throw PlatformError(outcome.error);
    // The source is measured again after the copy: a copy that came out shorter or longer than
    // the file it was taken from never replaces the target.
    if (!outcome.ok() || outcome.copiedSize != fileSize(from) || fileSize(scratch) != outcome.copiedSize) {
        removeFile(scratch);
        throw PlatformError(kCopyFailed);
    }
    if (std::rename(QFile::encodeName(scratch).constData(), QFile::encodeName(to).constData()) != 0) {
        removeFile(scratch);
        throw PlatformError(kCopyFailed);
    }
}

void TakeUndoCopy()
{
    UndoScopes& scopes = undoScopes();
    if (scopes.open > 0 && scopes.copied)
        return;
    // Undo is armed only once the copy is there: armed over a failed copy, it would bring back
    // an older state.
    CopyFileChecked(workingInterfacePath(), undoCopyPath());
    Form6->N17->setEnabled(true);
    Form6->N18->setEnabled(false);
    if (scopes.open > 0)
        scopes.copied = true;
}
