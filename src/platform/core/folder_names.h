#pragma once

#include <QByteArray>
#include <QHash>
#include <QStringView>

#include <sys/stat.h>

// The names of folders, each folder read once for a run of many look-ups: finding a name
// without regard to case in a folder of thousands of files would otherwise read the whole folder
// for every file. A folder's names are read again only when the folder changed since (its time
// of last change moved) and this process did not say it made the change itself.
class FolderNames {
public:
    // The entry of the folder open at folderFd whose name matches name without regard to case,
    // as text (fileNameText) or as a person reads it (fileNameShown, so that a GBK name is found
    // by the name a design written on the system gives it). Of several such entries the one first
    // in code-unit order wins, whatever the folder's listing order. Empty when there is none.
    QByteArray find(int folderFd, QStringView name);

    // This process made an entry of the folder open at folderFd: the names read keep up without
    // reading the folder again.
    void added(int folderFd, const QByteArray& name);

    // How many times a folder's names were read, for tests.
    int reads() const { return reads_; }

private:
    struct Listing {
        bool read = false;
        struct timespec changed {};
        QHash<QString, QByteArray> byFoldedName;
    };
    Listing* current(int folderFd);
    static void take(Listing& listing, const QByteArray& name);

    QHash<QPair<quint64, quint64>, Listing> listings_;
    int reads_ = 0;
};

// While a scope lives, nativePath (stored_path.h) reads each folder's names once, through one
// FolderNames of the process; scopes nest.
class FolderNamesScope {
public:
    FolderNamesScope();
    ~FolderNamesScope();
    FolderNamesScope(const FolderNamesScope&) = delete;
    FolderNamesScope& operator=(const FolderNamesScope&) = delete;
};

// The entry of a folder (a native path) matching name without regard to case, through the names
// of a FolderNamesScope when one lives, else read now. Empty when there is none.
QByteArray findNameWithoutCase(const QByteArray& folder, QStringView name);
