/*
 * Saves the Undo and Redo switches with the undo copy's fingerprint before a preview run, and at
 * the next design start reads them back once and restores them with the redo text, but only when
 * the fingerprint still matches the undo copy on disk.
 */
#include "design/preview_undo.h"

#include "design/file_copy.h"
#include "design/kept_pages.h"
#include "design/undo_state.h"
#include "forms/tform1.h"
#include "forms/tform6.h"

#include "platform/core/bounded_read.h"
#include "platform/core/file_ops.h"
#include "platform/core/platform_error.h"
#include "platform/core/stored_path.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QString statePath()
{
    return nativePath(Form1->Edit4->text() + QStringLiteral("\\bak.run"));
}

}  // namespace

void leaveUndoForPreviewRun(bool canUndo, bool canRedo, const QStringList& redoText)
{
    QJsonObject json;
    json.insert(QStringLiteral("undo"), canUndo);
    json.insert(QStringLiteral("redo"), canRedo);
    // This fingerprint ties the state to this exact undo copy; an empty one, written when there is
    // no undo copy, is never taken back.
    json.insert(QStringLiteral("design"), QString::fromLatin1(undoCopyFingerprint()));
    json.insert(QStringLiteral("redotext"), QJsonArray::fromStringList(canRedo ? redoText : QStringList()));
    try {
        writeFileAtomic(statePath(), QJsonDocument(json).toJson());
    } catch (const PlatformError&) {
    }
}

void forgetUndoLeftForPreviewRun()
{
    removeFile(statePath());
}

bool takeUndoLeftForPreviewRun()
{
    if (!fileExists(statePath()))
        return false;
    QJsonObject json;
    try {
        json = QJsonDocument::fromJson(readFileBytes(statePath(), kSettingsFileBound)).object();
    } catch (const PlatformError&) {
    }
    // The file goes before it is judged, so a state is taken at most once, even when it is
    // unreadable or stale.
    forgetUndoLeftForPreviewRun();
    const QString design = json.value(QStringLiteral("design")).toString();
    if (json.isEmpty() || design.isEmpty() || design != QString::fromLatin1(undoCopyFingerprint()))
        return false;
    const bool canUndo = json.value(QStringLiteral("undo")).toBool();
    const bool canRedo = json.value(QStringLiteral("redo")).toBool();
    if (canRedo) {
        QStringList lines;
        for (const QJsonValue& line : json.value(QStringLiteral("redotext")).toArray())
            lines.append(line.toString());
        Form6->Memo3->setLines(lines);
    }
    UndoState::instance().set(canUndo, canRedo);
    return canUndo || canRedo;
}
