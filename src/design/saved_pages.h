#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// A saved interface file carries the pages of its design: the link pages, text pages and shared
// text of the data folder are saved with "<name>.dat" into the folder "<name>.pages" beside it,
// and a load of that file brings them back in place of the data folder's pages. An interface
// file without that folder (one saved before pages travelled with it, a wizard sample) loads
// alone, and the data folder keeps its pages.

// The folder that holds the pages saved with an interface file.
QString pagesFolderBeside(const QString& interfaceFile);

// Saving the pages is made in two steps around the copy of the interface file itself, so that a
// failure leaves the file saved before and its pages as they were.
class PagesSaving {
public:
    // Copies the data folder's pages into a new folder beside target. Throws PlatformError when
    // a page cannot be copied; nothing beside target has changed then.
    explicit PagesSaving(const QString& target);
    // A saving that was not committed leaves nothing behind.
    ~PagesSaving();
    PagesSaving(const PagesSaving&) = delete;
    PagesSaving& operator=(const PagesSaving&) = delete;

    // The new folder takes the place of the pages saved before with the file. A folder of that
    // name that the program did not make goes to the trash. Throws PlatformError.
    void commit();

private:
    QString folder_;
    QString fresh_;
    bool committed_ = false;
};

// The names of the pages saved with an interface file, or nothing when it has none.
std::optional<QStringList> pagesSavedBeside(const QString& interfaceFile);

// Replaces the pages of the data folder with those saved with the interface file. The caller has
// kept the pages replaced (with the undo copy). Throws PlatformError when a page cannot be copied.
void bringInPagesSavedBeside(const QString& interfaceFile, const QStringList& names);
