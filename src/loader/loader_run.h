#pragma once

#include "platform/core/ini_file.h"
#include "platform/picture.h"

#include <QHash>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class PictureJob;

// One run of the interface loader: the interface file it reads, the base folder of its stored
// paths, the mode the file asks for, and the pictures of the run. Each picture file is decoded
// once per run, also when several elements show it. A picture file that exists but cannot be
// decoded is skipped like a missing one, and the run reports every such file once, at its end.
//
// The pictures the run will show can be decoded ahead on worker threads (prefetch); the run
// itself stays on the interface thread and takes each picture, and each failure, where its
// section is applied, so the order of what happens does not change.
class LoaderRun {
public:
    LoaderRun(IniFile& ini, QString baseFolder);
    ~LoaderRun();
    LoaderRun(const LoaderRun&) = delete;
    LoaderRun& operator=(const LoaderRun&) = delete;

    IniFile& ini() const { return ini_; }
    const QString& baseFolder() const { return baseFolder_; }

    // The mode of the file: [sys] "keep" exactly "true" plays it, anything else designs it.
    bool playMode() const { return play_; }
    bool designMode() const { return !play_; }
    // The mode rule of the sub elements: shown in design mode, and in play mode only when
    // [form25] "down" names a start element.
    bool subElementsShown() const;

    // The picture of a stored path (base folder + path) when that file exists and can be
    // decoded; nullopt otherwise. It is loaded for a control of that layout
    // (Picture::loadToShow): the default layout decodes it whole.
    std::optional<Picture> picture(const QString& stored, const PictureLayout& layout = {});
    // Starts decoding what picture() with the same arguments will return, on worker threads.
    void prefetch(const QString& stored, const PictureLayout& layout);
    // The same for a button's glyph, which is always read as a Windows bitmap. An existing
    // empty file gives an empty picture.
    std::optional<Picture> glyph(const QString& stored);
    // True when base folder + path names an existing file (a folder does not count).
    bool exists(const QString& stored) const;

    // A file of the run that could not be used, with the reason; reported once by
    // reportSkippedFiles.
    void skip(const QString& message);
    const QStringList& skippedFiles() const { return skipped_; }
    void reportSkippedFiles() const;

private:
    std::optional<Picture> decoded(const QString& key, const QString& stored, const std::function<Picture()>& decode);
    QString pictureKey(const QString& path, const PictureLayout& layout) const;

    IniFile& ini_;
    QString baseFolder_;
    bool play_ = false;
    int down_ = 0;
    QHash<QString, Picture> pictures_;
    QHash<QString, bool> failed_;
    QHash<QString, std::shared_ptr<PictureJob>> pending_;
    QStringList skipped_;
};
