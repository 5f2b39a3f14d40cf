/*
 * Reads and sets the desktop wallpaper by running each desktop's own command-line tool: gsettings
 * for GNOME, Cinnamon and MATE, xfconf-query for XFCE, and dbus-send calling Plasma's
 * evaluateScript. Every call goes through run, which finds the tool on PATH, waits within time
 * limits and turns any failure into nullopt. wallpaperDesktop picks the backend from
 * XDG_CURRENT_DESKTOP. readDesktopWallpaper and writeDesktopWallpaper pass the same
 * desktop-specific strings, so a value read can be written back unchanged; setDesktopWallpaperFile
 * first turns a path and a tiled flag into each desktop's terms.
 */
#include "platform/desktop_wallpaper.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QUrl>

namespace {

// The output of a desktop tool that ran to a good end; nullopt when it could not.
std::optional<QString> run(const QString& program, const QStringList& arguments)
{
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty())
        return std::nullopt;
    QProcess process;
    process.start(path, arguments);
    // Three seconds to start and ten to finish; a tool still running after that is killed and
    // waited for, so no process outlives this call.
    if (!process.waitForStarted(3000))
        return std::nullopt;
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished();
        return std::nullopt;
    }
    // A crash or a nonzero exit counts as failure even when output was printed.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(process.readAllStandardOutput());
}

// ---- gsettings: GNOME, Cinnamon, MATE --------------------------------------------------------

struct GsettingsKeys {
    const char* schema;
    const char* picture;
    const char* layout;
    bool pictureIsUri;
};

// Every value but Cinnamon and Mate gets GNOME's keys; GNOME and Cinnamon keep a URI, MATE a plain
// file name.
GsettingsKeys gsettingsKeys(WallpaperDesktop desktop)
{
    switch (desktop) {
    case WallpaperDesktop::Cinnamon:
        return {"org.cinnamon.desktop.background", "picture-uri", "picture-options", true};
    case WallpaperDesktop::Mate:
        return {"org.mate.background", "picture-filename", "picture-options", false};
    default:
        return {"org.gnome.desktop.background", "picture-uri", "picture-options", true};
    }
}

// A GVariant string as gsettings prints and parses it: in single quotes, with \ and ' escaped.
QString gvariantString(const QString& text)
{
    QString escaped = text;
    // Backslashes are doubled before quotes are escaped, so the backslash added before a quote is
    // not doubled again: a'b\c becomes 'a\'b\\c'.
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('\''), QLatin1String("\\'"));
    return QLatin1Char('\'') + escaped + QLatin1Char('\'');
}

// Text not wrapped in single quotes, such as a number or a bare word, comes back trimmed as it is.
// Inside the quotes a backslash makes the next character literal, so 'a\'b' gives a'b; a backslash
// just before the closing quote is kept.
QString fromGvariantString(QString text)
{
    text = text.trimmed();
    if (text.size() < 2 || text.front() != QLatin1Char('\'') || text.back() != QLatin1Char('\''))
        return text;
    QString result;
    for (int i = 1; i < text.size() - 1; ++i) {
        if (text[i] == QLatin1Char('\\') && i + 1 < text.size() - 1)
            ++i;
        result.append(text[i]);
    }
    return result;
}

std::optional<QString> gsettingsGet(const char* schema, const char* key)
{
    const std::optional<QString> out = run(QStringLiteral("gsettings"),
                                           {QStringLiteral("get"), QLatin1String(schema), QLatin1String(key)});
    if (!out)
        return std::nullopt;
    return fromGvariantString(*out);
}

bool gsettingsSet(const char* schema, const char* key, const QString& value)
{
    return run(QStringLiteral("gsettings"),
               {QStringLiteral("set"), QLatin1String(schema), QLatin1String(key), gvariantString(value)})
        .has_value();
}

bool gsettingsWrite(WallpaperDesktop desktop, const DesktopWallpaper& wallpaper)
{
    const GsettingsKeys keys = gsettingsKeys(desktop);
    // A failed picture write stops before the layout is touched; the dark-style key's result is
    // ignored, so a GNOME without that key still succeeds.
    if (!gsettingsSet(keys.schema, keys.picture, wallpaper.picture))
        return false;
    // GNOME shows another picture in its dark style; ours shows in both.
    if (desktop == WallpaperDesktop::Gnome)
        gsettingsSet(keys.schema, "picture-uri-dark", wallpaper.picture);
    return gsettingsSet(keys.schema, keys.layout, wallpaper.layout);
}

// ---- xfconf: XFCE ------------------------------------------------------------------------------

const QString xfceChannel = QStringLiteral("xfce4-desktop");

// The picture properties of every monitor and workspace.
QStringList xfcePictureProperties()
{
    // xfconf-query -l lists every property of the channel, one per line; only those ending in
    // /last-image are kept, trimmed.
    const std::optional<QString> out = run(QStringLiteral("xfconf-query"),
                                           {QStringLiteral("-c"), xfceChannel, QStringLiteral("-l")});
    QStringList properties;
    if (!out)
        return properties;
    for (const QString& line : out->split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (line.trimmed().endsWith(QLatin1String("/last-image")))
            properties.append(line.trimmed());
    }
    return properties;
}

QString xfceStyleProperty(const QString& pictureProperty)
{
    // Replaces the last path segment: ".../workspace0/last-image" gives
    // ".../workspace0/image-style".
    return pictureProperty.left(pictureProperty.lastIndexOf(QLatin1Char('/'))) + QLatin1String("/image-style");
}

bool xfconfSet(const QString& property, const QString& type, const QString& value)
{
    // -n creates the property when it is missing, with the type given by -t.
    return run(QStringLiteral("xfconf-query"),
               {QStringLiteral("-c"), xfceChannel, QStringLiteral("-p"), property, QStringLiteral("-n"),
                QStringLiteral("-t"), type, QStringLiteral("-s"), value})
        .has_value();
}

bool xfceWrite(const DesktopWallpaper& wallpaper)
{
    const QStringList properties = xfcePictureProperties();
    // With no properties listed nothing is written and the result is false. Each call comes before
    // "&& done", so an earlier failure skips no later write, while any failure makes the result
    // false.
    bool done = !properties.isEmpty();
    for (const QString& property : properties) {
        done = xfconfSet(property, QStringLiteral("string"), wallpaper.picture) && done;
        // An empty layout, as a read without an image style gives, leaves the styles as they are.
        if (!wallpaper.layout.isEmpty())
            done = xfconfSet(xfceStyleProperty(property), QStringLiteral("int"), wallpaper.layout) && done;
    }
    return done;
}

// ---- Plasma ------------------------------------------------------------------------------------

std::optional<QString> plasmaScript(const QString& script)
{
    return run(QStringLiteral("dbus-send"),
               {QStringLiteral("--session"), QStringLiteral("--dest=org.kde.plasmashell"),
                QStringLiteral("--type=method_call"), QStringLiteral("--print-reply"), QStringLiteral("/PlasmaShell"),
                QStringLiteral("org.kde.PlasmaShell.evaluateScript"), QStringLiteral("string:") + script});
}

// A JavaScript string literal.
QString jsString(const QString& text)
{
    QString escaped = text;
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

bool plasmaWrite(const DesktopWallpaper& wallpaper)
{
    bool fillMode = false;
    // The layout becomes FillMode only when it parses as an integer; any other layout falls back
    // to 2.
    wallpaper.layout.toInt(&fillMode);
    // Both placeholders are filled in one arg call, so a picture path holding "%2" is not
    // substituted again. The script switches every desktop to the image plugin before writing.
    const QString script = QStringLiteral(
                               "var all = desktops();"
                               "for (var i = 0; i < all.length; i++) {"
                               " var d = all[i];"
                               " d.wallpaperPlugin = \"org.kde.image\";"
                               " d.currentConfigGroup = [\"Wallpaper\", \"org.kde.image\", \"General\"];"
                               " d.writeConfig(\"Image\", %1);"
                               " d.writeConfig(\"FillMode\", %2);"
                               "}")
                               .arg(jsString(wallpaper.picture), fillMode ? wallpaper.layout : QStringLiteral("2"));
    return plasmaScript(script).has_value();
}

std::optional<DesktopWallpaper> plasmaRead()
{
    // Only the first desktop is read; the script prints image and fill mode on two lines.
    const std::optional<QString> out = plasmaScript(
        QStringLiteral("var d = desktops()[0];"
                       "d.currentConfigGroup = [\"Wallpaper\", \"org.kde.image\", \"General\"];"
                       "print(d.readConfig(\"Image\") + \"\\n\" + d.readConfig(\"FillMode\"));"));
    if (!out)
        return std::nullopt;
    // The reply: a header line, then   string "<printed text>".
    const qsizetype start = out->indexOf(QLatin1String("string \""));
    const qsizetype end = out->lastIndexOf(QLatin1Char('"'));
    // The opening quote sits at start + 7, so end must lie past it. The text between is split into
    // picture and layout; an empty first line means no picture, and a missing second line gives an
    // empty layout.
    if (start < 0 || end <= start + 7)
        return std::nullopt;
    const QStringList lines = out->mid(start + 8, end - start - 8).split(QLatin1Char('\n'));
    if (lines.value(0).isEmpty())
        return std::nullopt;
    return DesktopWallpaper{lines.value(0), lines.value(1)};
}

}  // namespace

WallpaperDesktop wallpaperDesktop()
{
    // Entries are compared uppercased in listed order, so the first known one wins: "ubuntu:GNOME"
    // gives Gnome. Cinnamon matches as a substring, as in "X-Cinnamon"; the rest only as whole
    // entries.
    const QString desktop = qEnvironmentVariable("XDG_CURRENT_DESKTOP").toUpper();
    const QStringList names = desktop.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString& name : names) {
        if (name.contains(QLatin1String("CINNAMON")))
            return WallpaperDesktop::Cinnamon;
        if (name == QLatin1String("MATE"))
            return WallpaperDesktop::Mate;
        if (name == QLatin1String("XFCE"))
            return WallpaperDesktop::Xfce;
        if (name == QLatin1String("KDE"))
            return WallpaperDesktop::Plasma;
        if (name == QLatin1String("GNOME") || name == QLatin1String("UNITY") || name == QLatin1String("BUDGIE"))
            return WallpaperDesktop::Gnome;
    }
    return WallpaperDesktop::Unknown;
}

std::optional<DesktopWallpaper> readDesktopWallpaper(WallpaperDesktop desktop)
{
    switch (desktop) {
    case WallpaperDesktop::Gnome:
    case WallpaperDesktop::Cinnamon:
    case WallpaperDesktop::Mate: {
        const GsettingsKeys keys = gsettingsKeys(desktop);
        const std::optional<QString> picture = gsettingsGet(keys.schema, keys.picture);
        const std::optional<QString> layout = gsettingsGet(keys.schema, keys.layout);
        if (!picture || !layout)
            return std::nullopt;
        return DesktopWallpaper{*picture, *layout};
    }
    case WallpaperDesktop::Xfce: {
        const QStringList properties = xfcePictureProperties();
        if (properties.isEmpty())
            return std::nullopt;
        const QStringList get = {QStringLiteral("-c"), xfceChannel, QStringLiteral("-p")};
        // The first listed property stands for all monitors and workspaces; a missing style gives
        // an empty layout rather than failing.
        const std::optional<QString> picture = run(QStringLiteral("xfconf-query"),
                                                   get + QStringList{properties.first()});
        const std::optional<QString> layout = run(QStringLiteral("xfconf-query"),
                                                  get + QStringList{xfceStyleProperty(properties.first())});
        if (!picture)
            return std::nullopt;
        return DesktopWallpaper{picture->trimmed(), layout ? layout->trimmed() : QString()};
    }
    case WallpaperDesktop::Plasma:
        return plasmaRead();
    case WallpaperDesktop::Unknown:
        break;
    }
    return std::nullopt;
}

bool setDesktopWallpaperFile(WallpaperDesktop desktop, const QString& picture, bool tiled)
{
    switch (desktop) {
    case WallpaperDesktop::Gnome:
    case WallpaperDesktop::Cinnamon:
        // GNOME and Cinnamon take a file URI, MATE the plain path; all three use the layout names
        // "wallpaper" and "centered".
        return writeDesktopWallpaper(desktop, {QUrl::fromLocalFile(picture).toString(),
                                               tiled ? QStringLiteral("wallpaper") : QStringLiteral("centered")});
    case WallpaperDesktop::Mate:
        return writeDesktopWallpaper(desktop,
                                     {picture, tiled ? QStringLiteral("wallpaper") : QStringLiteral("centered")});
    case WallpaperDesktop::Xfce:
        // xfconf's image styles: 1 centred, 2 tiled.
        return writeDesktopWallpaper(desktop, {picture, tiled ? QStringLiteral("2") : QStringLiteral("1")});
    case WallpaperDesktop::Plasma:
        // Plasma's fill modes: 3 tiled, 6 centred at its own size.
        return writeDesktopWallpaper(
            desktop, {QUrl::fromLocalFile(picture).toString(), tiled ? QStringLiteral("3") : QStringLiteral("6")});
    case WallpaperDesktop::Unknown:
        break;
    }
    return false;
}

// The strings go through untranslated, so a value read for the same desktop is written back as it
// was read.
bool writeDesktopWallpaper(WallpaperDesktop desktop, const DesktopWallpaper& wallpaper)
{
    switch (desktop) {
    case WallpaperDesktop::Gnome:
    case WallpaperDesktop::Cinnamon:
    case WallpaperDesktop::Mate:
        return gsettingsWrite(desktop, wallpaper);
    case WallpaperDesktop::Xfce:
        return xfceWrite(wallpaper);
    case WallpaperDesktop::Plasma:
        return plasmaWrite(wallpaper);
    case WallpaperDesktop::Unknown:
        break;
    }
    return false;
}

// Each call makes the folder when it is missing, then returns its path.
QString wallpaperFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                           + QLatin1String("/morphalux");
    QDir().mkpath(folder);
    return folder;
}
