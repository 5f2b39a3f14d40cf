// The kind of a file the desktop's media framework knows but cannot decode, as it stands: the
// decoders and demultiplexers are those installed, and one is put out of use (its rank made none,
// as where its plugin is missing) to see the kind named.
#include "platform/media_framework.h"

#include "file_helpers.h"
#include "support/test_paths.h"

#include <QFile>
#include <QTemporaryDir>

#include <gst/gst.h>

#include <gtest/gtest.h>

namespace {

// Puts the framework's elements of the names given out of use while it lives.
class ElementsOutOfUse {
public:
    explicit ElementsOutOfUse(const QList<const char*>& names)
    {
        gst_init(nullptr, nullptr);
        for (const char* name : names) {
            if (GstPluginFeature* feature = gst_registry_lookup_feature(gst_registry_get(), name)) {
                held_.append({feature, gst_plugin_feature_get_rank(feature)});
                gst_plugin_feature_set_rank(feature, GST_RANK_NONE);
            }
        }
    }
    ~ElementsOutOfUse()
    {
        for (const auto& [feature, rank] : held_) {
            gst_plugin_feature_set_rank(feature, rank);
            gst_object_unref(feature);
        }
    }
    ElementsOutOfUse(const ElementsOutOfUse&) = delete;
    ElementsOutOfUse& operator=(const ElementsOutOfUse&) = delete;

private:
    QList<std::pair<GstPluginFeature*, guint>> held_;
};

TEST(MediaFramework, AKindWithoutDecoderIsNamedAndAKnownOrUnknownOneIsNot)
{
    const QByteArray song = testfiles::get(builtProgramFolder() + QStringLiteral("/sound/1.ogg"));
    ASSERT_TRUE(song.startsWith("OggS"));
    const struct {
        const char* what;
        const char* name;
        QByteArray bytes;
        QList<const char*> outOfUse;
        const char* kind;
    } cases[] = {
        {"an Ogg song where Ogg is read", "song.ogg", song, {}, ""},
        {"an Ogg song without the Ogg reader", "song.ogg", song, {"oggdemux"}, "audio/ogg"},
        {"an Ogg song named otherwise", "song.mp3", song, {"oggdemux"}, "audio/ogg"},
        {"bytes of no kind", "noise.wav", QByteArray(4096, 'x'), {}, ""},
        {"an empty file", "empty.ogg", {}, {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString path = dir.filePath(QLatin1String(c.name));
        testfiles::put(path, c.bytes);
        const ElementsOutOfUse outOfUse(c.outOfUse);
        EXPECT_EQ(kindWithoutDecoder(path), QLatin1String(c.kind));
    }
    EXPECT_EQ(kindWithoutDecoder(QStringLiteral("/nonexistent/song.ogg")), QString());
}

}  // namespace
