/*
 * Builds text-page names and paths and reads and writes the line files. Encoding, line splitting,
 * the bounded read and the atomic write are left to platform helpers.
 */
#include "model/text_page.h"

#include "platform/core/bounded_read.h"
#include "platform/core/file_ops.h"
#include "platform/core/text_codec.h"
#include "platform/core/text_lines.h"

bool isTextPagePrefix(const QString& prefix)
{
    // Builds each candidate and compares it, e.g. 'c' and 7 give "c70000". Three letters times ten
    // numbers make the thirty prefixes.
    for (const QChar letter : {QLatin1Char('b'), QLatin1Char('c'), QLatin1Char('l')}) {
        for (int element = 1; element <= 10; ++element) {
            if (prefix == letter + QString::number(element) + QLatin1String("0000"))
                return true;
        }
    }
    return false;
}

QString textPageName(const QString& page, const QString& prefix, int row)
{
    return page + prefix + QString::number(row);
}

QString textPagePath(const QString& programFolder, const QString& name)
{
    // A folder F and the name "1b100001" give F\data\1b100001.txt. No separator is added before
    // "\data\", so F must not end in one.
    return programFolder + QStringLiteral("\\data\\") + name + QStringLiteral(".txt");
}

QString sharedTextPath(const QString& programFolder)
{
    return programFolder + QStringLiteral("\\data\\begin.txt");
}

QByteArray textBytes(const QStringList& lines)
{
    QString text;
    // Every line, the last included, gets CR LF: {"a","b"} becomes "a\r\nb\r\n", and an empty list
    // gives no bytes.
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    return encodeLocalText(text);
}

QStringList editorTextLines(const QString& text)
{
    QStringList lines;
    for (const QStringView line : splitLines(QStringView(text)))
        lines.append(line.toString());
    return lines;
}

QStringList readTextFile(const QString& path)
{
    // readFileBytes gets kTextFileBound along with the path. The bytes are then decoded and split
    // into lines by decodeTextLines.
    return decodeTextLines(readFileBytes(path, kTextFileBound));
}

void writeTextFile(const QString& path, const QStringList& lines)
{
    writeFileAtomic(path, textBytes(lines));
}
