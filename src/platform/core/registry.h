#pragma once

#include <QString>

// Stands for the Windows registry of the system's per-user settings. All keys live in one file
// under the user's XDG config folder ("morphalux/registry" there), written at once and atomically
// at every change. Value names are matched without regard to case; numbers (DWORD) and strings
// are kept apart as on Windows.
class Registry {
public:
    enum RootKey { CurrentUser, LocalMachine, ClassesRoot };

    Registry();
    ~Registry();

    void setRootKey(RootKey root) { root_ = root; }

    // Opens a key such as "Control Panel\Desktop\Change". With create, a missing key is made.
    // False when the key does not exist (without create) or the store cannot be used.
    bool openKey(const QString& key, bool create);
    void closeKey();
    bool isOpen() const { return open_; }

    bool valueExists(const QString& name) const;
    bool deleteValue(const QString& name);

    // Reads of a value that is absent or of the other type throw PlatformError, as on Windows.
    int readInteger(const QString& name) const;
    bool readBool(const QString& name) const;  // readInteger != 0
    QString readString(const QString& name) const;

    // Writes throw PlatformError when the store cannot be written.
    void writeInteger(const QString& name, int value);
    void writeBool(const QString& name, bool value);  // DWORD 1 or 0
    void writeString(const QString& name, const QString& value);

    // The file that holds every key. Tests point it at a temporary folder before anything opens it.
    static QString storeFile();
    static void setStoreFile(const QString& path);

private:
    RootKey root_ = CurrentUser;
    QString key_;
    bool open_ = false;
};

// The settings key of the system.
inline constexpr const char* kSettingsKey = "Control Panel\\Desktop\\Change";
