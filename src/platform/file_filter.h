#pragma once

#include <QString>
#include <QStringList>

// The system's file-dialog filter, pairs of description and patterns separated by "|"
// ("介面文件(*.dat)|*.dat|All (*.*)|*.*"), as Qt's name filters, one per pair, with the patterns
// in brackets separated by blanks and "*.*" as "*" (a file without a dot is a file too):
// "介面文件 (*.dat)", "All (*)". A description that already ends with its own patterns in
// brackets keeps them once.
QStringList qtNameFilters(const QString& filter);

// Every picture kind this desktop shows (picture_format.h) as file-name patterns: "*.jpg",
// "*.jpeg", "*.bmp", "*.png", ..., and those of the installed Qt image readers ("*.webp",
// "*.svg", ...), followed by extraPatterns (the viewer's own "*.ptt" and "*.pst").
QStringList pictureFilePatterns(const QStringList& extraPatterns = {});
// A picture picker's filter in the system's form, for FileDialogRequest::filter: every picture
// kind (pictureFilePatterns) and then every file,
// "Picture files|*.jpg;*.jpeg;...;*.webp|All files(*.*)|*.*".
QString pictureFileFilter(const QStringList& extraPatterns = {});
