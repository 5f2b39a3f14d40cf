#pragma once

#include <QString>
#include <QStringList>

// The text of the message that ends a batch of the picture tools (batch rename, conversion):
// a heading and one line per file that was left as it was, the first few of them when there
// are many, with the number of the rest.
QString batchReportText(const QString& heading, const QStringList& lines);
