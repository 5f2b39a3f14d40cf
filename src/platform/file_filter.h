#pragma once

#include <QString>
#include <QStringList>

// The system's file-dialog filter, pairs of description and patterns separated by "|"
// ("介面文件(*.dat)|*.dat|All (*.*)|*.*"), as Qt's name filters, one per pair, with the patterns
// in brackets separated by blanks and "*.*" as "*" (a file without a dot is a file too):
// "介面文件 (*.dat)", "All (*)". A description that already ends with its own patterns in
// brackets keeps them once.
QStringList qtNameFilters(const QString& filter);

// The pickers' filter for the pictures the elements read: every picture kind first, then all
// files. The dialogs match its patterns without regard to letter case (".JPG", ".Jpeg").
QString pictureFileFilter();
