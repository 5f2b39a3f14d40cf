#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class IniDocument;

// An INI file with the semantics of the Windows private-profile functions, as the system's
// INI objects use them:
// - section and key names are matched without regard to case; values are trimmed, and a value
//   enclosed in a matching pair of double or single quotes loses them on reading;
// - of duplicate keys (or sections) the first wins; new sections and keys are appended;
// - readInteger takes decimal (optionally signed) or hexadecimal after "$" or "0x" and returns
//   the default for anything else; readBool is readInteger(...) != 0; writeBool writes "1" or "0";
// - every write reaches the disk at once, atomically (temporary file, then rename); a write that
//   cannot be made throws PlatformError and leaves the file as it was;
// - all IniFile objects on one file share one parsed document, and see a file that was replaced
//   behind them (by a copy, by another process) at their next access;
// - text is GB18030 on disk, lines end with CR LF when written; CR LF or LF are read.
// A missing file reads as empty and is created at the first write (with its folder missing,
// the write fails).
class IniFile {
public:
    explicit IniFile(const QString& path);  // stored, Windows-style or native path
    ~IniFile();
    IniFile(const IniFile&) = delete;
    IniFile& operator=(const IniFile&) = delete;

    QString fileName() const { return fileName_; }  // as given to the constructor

    QString readString(const QString& section, const QString& key, const QString& def) const;
    int readInteger(const QString& section, const QString& key, int def) const;
    bool readBool(const QString& section, const QString& key, bool def) const;

    void writeString(const QString& section, const QString& key, const QString& value);
    void writeInteger(const QString& section, const QString& key, int value);
    void writeBool(const QString& section, const QString& key, bool value);

    QStringList readSections() const;                             // section names, file order
    QStringList readSection(const QString& section) const;        // key names of one section
    QStringList readSectionValues(const QString& section) const;  // "key=value" lines
    bool sectionExists(const QString& section) const;
    bool valueExists(const QString& section, const QString& key) const;

    void eraseSection(const QString& section);
    void deleteKey(const QString& section, const QString& key);

private:
    QString fileName_;
    std::shared_ptr<IniDocument> document_;
};

// Parses an integer the way the system's INI objects do: decimal, optionally signed, or
// hexadecimal after "$" or "0x" (parseInt); anything else gives def.
int parseProfileInteger(const QString& text, int def);

// The number of parsed INI files held in memory: one per file that some IniFile refers to.
// For diagnostics and tests.
qsizetype openIniDocumentCount();
