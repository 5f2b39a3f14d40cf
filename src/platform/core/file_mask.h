#pragma once

#include <QList>
#include <QRegularExpression>
#include <QString>

// A mask of file names such as "*.txt;*.ini;": patterns separated by semicolons, matched without
// regard to case, as on the system's file system, where "*.*" matches every name, also one
// without a dot.
class FileMask {
public:
    explicit FileMask(const QString& mask);

    // Whether a name as a person reads it (shownPath) matches: the escapes that fileNameText puts
    // for bytes of no encoding are no text a regular expression takes.
    bool matches(const QString& shownName) const;

private:
    QList<QRegularExpression> patterns_;
};
