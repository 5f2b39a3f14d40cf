#include "platform/toolkit_translation.h"

#include "platform/core/carried_toolkit.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

QTranslator* installToolkitTranslation()
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    const QLocale chinese(QLocale::Chinese, QLocale::SimplifiedChineseScript, QLocale::China);
    // A program that carries its toolkit carries these texts too.
    QString folder = carriedTranslationFolder(QCoreApplication::applicationDirPath());
    if (folder.isEmpty())
        folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!translator->load(chinese, QStringLiteral("qtbase"), QStringLiteral("_"), folder)
        || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return nullptr;
    }
    // The pickers' sizes, dates and kinds of file follow the same language.
    QLocale::setDefault(chinese);
    return translator;
}
