/*
 * Reads the command line and produces the texts the program writes before, or instead of, opening
 * a window; none of these functions prints or exits, they only return a request or a string.
 */
#include "start/command_line.h"

#include "platform/core/file_name_bytes.h"
#include "platform/core/stored_path.h"

CommandLineRequest commandLineRequest(const QStringList& arguments)
{
    if (arguments.isEmpty())
        return CommandLineRequest::Start;
    const QString& first = arguments.first();
    // Only the first argument is checked: for "pic.jpg -h" the result is Start, and anything
    // unrecognised, a picture path included, also means Start.
    if (first == QLatin1String("-h") || first == QLatin1String("--help"))
        return CommandLineRequest::Help;
    if (first == QLatin1String("--version"))
        return CommandLineRequest::Version;
    return CommandLineRequest::Start;
}

QString commandLineHelp()
{
    return QStringLiteral(
        "用法：morphalux [图片文件]\n"
        "\n"
        "不带参数时设计或播放程序目录中的介面文件 sys.dat；\n"
        "带一个图片文件时全屏浏览该图片及其所在目录中的图片。\n"
        "\n"
        "  -h, --help     显示本说明并退出\n"
        "  --version      显示版本并退出\n"
        "\n"
        "退出状态：0 正常；1 没有图形显示，或没有可以写入的程序目录；2 找不到图片文件。\n");
}

QString commandLineVersion()
{
    return QStringLiteral("Morphalux 3.05\n");
}

QString missingPictureLine(const QStringList& arguments)
{
    // Empty when there is no argument or the path exists.
    if (arguments.isEmpty() || pathExists(arguments.first()))
        return {};
    return QStringLiteral("morphalux: 找不到图片文件“%1”\n").arg(shownPath(arguments.first()));
}

QString noDisplayLine(const QString& display, const QString& waylandDisplay)
{
    if (display.isEmpty() && waylandDisplay.isEmpty())
        return QStringLiteral("morphalux: 没有图形显示（DISPLAY 和 WAYLAND_DISPLAY 都未设置），程序无法启动。\n");
    // When both variables are set, DISPLAY is the one named.
    return QStringLiteral("morphalux: 无法连接图形显示“%1”，程序无法启动。\n")
        .arg(display.isEmpty() ? waylandDisplay : display);
}
