#include "viewer/start_picture.h"

#include "forms/program_environment.h"
#include "model/settings_key.h"
#include "platform/services.h"
#include "viewer/browser_steps.h"
#include "viewer/picture_prefetch.h"

#include <memory>

namespace {

std::unique_ptr<PicturePrefetch>& startDecodes()
{
    static std::unique_ptr<PicturePrefetch> decodes;
    return decodes;
}

}  // namespace

void beginStartPictureDecode()
{
    const QStringList& arguments = programEnvironment().arguments;
    if (arguments.isEmpty())
        return;
    // The display mode the browser starts in, as its activation reads it.
    const bool bestFit = SettingsKey().integer(settingsvalue::Picshowpic).value_or(0) != 0;
    auto decodes = std::make_unique<PicturePrefetch>();
    if (bestFit)
        decodes->prefetch(arguments.first(), decodeCover(true));
    else
        decodes->prefetchShown(arguments.first(), services().screenSize());
    startDecodes() = std::move(decodes);
}

PicturePrefetch* takeStartPictureDecode()
{
    return startDecodes().release();
}
