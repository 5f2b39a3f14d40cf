#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QDialog;
class QWidget;

// A box with a caption, a text, a list of items and one OK button, dressed and placed as the
// program's message boxes are. The list scrolls: the box keeps a size that fits any screen
// however many items it holds, where a plain message box would grow taller than the screen.
std::unique_ptr<QDialog> makeListBox(QWidget* owner, const QString& caption, const QString& text,
                                     const QStringList& items);
