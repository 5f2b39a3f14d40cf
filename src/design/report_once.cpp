/*
 * Runs a file use, and on a PlatformError shows the error only the first time that file fails in
 * the run, marking it in the shared ReportedFiles set.
 */
#include "design/report_once.h"

#include "forms/shared_variables.h"

#include "platform/controls/image.h"
#include "platform/core/platform_error.h"
#include "platform/core/stored_path.h"
#include "platform/services.h"

bool useFileReportingOnce(const QString& path, const std::function<void()>& use)
{
    try {
        use();
        return true;
    } catch (const PlatformError& error) {
        // One file may be named in several spellings of case and separator; it is one file.
        QSet<QString>& reported = shared().ReportedFiles;
        const QString file = nativePath(path);
        if (!reported.contains(file)) {
            reported.insert(file);
            services().reportError(error.message());
        }
        return false;
    }
}

bool loadPictureReportingOnce(Image* image, const QString& path)
{
    // A missing file returns false before use, so it is neither loaded nor marked as reported.
    if (!fileExists(path))
        return false;
    return useFileReportingOnce(path, [&] { image->loadPicture(path); });
}
