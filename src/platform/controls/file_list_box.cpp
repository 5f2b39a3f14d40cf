#include "platform/controls/file_list_box.h"

#include "platform/core/stored_path.h"

#include <QDir>
#include <QRegularExpression>

FileListBox::FileListBox(QWidget* parent) : VclControl<QListWidget>(parent)
{
    resize(145, 97);
}

void FileListBox::setDirectory(const QString& folder)
{
    directory_ = folder;
    readFolder();
}

void FileListBox::setMask(const QString& mask)
{
    mask_ = mask;
    readFolder();
}

void FileListBox::readFolder()
{
    clear();
    if (directory_.isEmpty())
        return;
    QList<QRegularExpression> patterns;
    for (const QString& part : mask_.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // "*.*" matches every name, also one without a dot, as on the system.
        const QString p = part.trimmed() == QLatin1String("*.*") ? QStringLiteral("*") : part.trimmed();
        patterns.append(QRegularExpression(QRegularExpression::wildcardToRegularExpression(p),
                                           QRegularExpression::CaseInsensitiveOption));
    }
    const QDir dir(nativePath(directory_));
    const QStringList names = dir.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : names) {
        for (const QRegularExpression& re : patterns) {
            if (re.match(name).hasMatch()) {
                addItem(name);
                break;
            }
        }
    }
}

QStringList FileListBox::fileNames() const
{
    QStringList names;
    for (int i = 0; i < count(); ++i)
        names.append(item(i)->text());
    return names;
}
