/*
 * Writes each fuzz input into a named file in one scratch folder kept for the process; a failure
 * to make the folder or write the file aborts.
 */
#include "fuzz_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

QString scratchFolder()
{
    // The static makes the folder once, on the first call, and QTemporaryDir fills the XXXXXX with
    // random characters so that parallel fuzz processes stay apart.
    static const QTemporaryDir dir = [] {
        const QString base = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
        return QTemporaryDir(base + QStringLiteral("/morphalux-fuzz-XXXXXX"));
    }();
    if (!dir.isValid()) {
        std::fprintf(stderr, "fuzz: cannot make a scratch folder\n");
        std::abort();
    }
    return dir.path();
}

}  // namespace

QString scratchFile(const QString& name, const QByteArray& bytes)
{
    const QString path = scratchFolder() + u'/' + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "fuzz: cannot write %s\n", qPrintable(path));
        std::abort();
    }
    return path;
}
