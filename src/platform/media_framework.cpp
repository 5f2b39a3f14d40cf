#include "platform/media_framework.h"

#include <QAudioDevice>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>

#include <gst/base/gsttypefindhelper.h>
#include <gst/gst.h>

namespace {

// Enough of a file for the framework's kind finders, which look at its head.
constexpr qint64 kHeadSize = 64 * 1024;

// The toolkit's player has started the framework by the time a file failed; started here too for
// a question asked first.
bool frameworkStarted()
{
    return gst_init_check(nullptr, nullptr, nullptr);
}

bool hasElement(const char* name)
{
    GstElementFactory* factory = gst_element_factory_find(name);
    if (!factory)
        return false;
    gst_object_unref(factory);
    return true;
}

}  // namespace

bool desktopHasSoundOutput()
{
    if (QMediaDevices::audioOutputs().isEmpty())
        return false;
    // The toolkit's player sends sound to the sound server's element, else to the one the
    // framework picks itself; both come with the framework's plugins beyond the base ones.
    return frameworkStarted() && (hasElement("pulsesink") || hasElement("autoaudiosink"));
}

QString kindWithoutDecoder(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !frameworkStarted())
        return {};
    const QByteArray head = file.read(kHeadSize);
    const QByteArray extension = QFileInfo(path).suffix().toUtf8();
    GstCaps* caps = gst_type_find_helper_for_data_with_extension(
        nullptr, reinterpret_cast<const guint8*>(head.constData()), gsize(head.size()),
        extension.isEmpty() ? nullptr : extension.constData(), nullptr);
    if (!caps)
        return {};
    GList* decodable = gst_element_factory_list_get_elements(GST_ELEMENT_FACTORY_TYPE_DECODABLE, GST_RANK_MARGINAL);
    GList* taking = gst_element_factory_list_filter(decodable, caps, GST_PAD_SINK, FALSE);
    QString kind = taking || gst_caps_is_empty(caps)
                       ? QString()
                       : QString::fromUtf8(gst_structure_get_name(gst_caps_get_structure(caps, 0)));
    // Text or a picture found in a file of sound is a broken file, not a kind of sound.
    if (!kind.startsWith(QLatin1String("audio/")) && !kind.startsWith(QLatin1String("video/"))
        && !kind.startsWith(QLatin1String("application/")))
        kind.clear();
    gst_plugin_feature_list_free(taking);
    gst_plugin_feature_list_free(decodable);
    gst_caps_unref(caps);
    return kind;
}
