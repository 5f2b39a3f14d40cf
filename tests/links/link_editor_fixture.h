#pragma once

#include "designer/designer_fixture.h"

#include "forms/shared_variables.h"
#include "forms/tform8.h"

#include <QDir>

// The designer started in a temporary program folder that holds the shipped "DATA" folder (the
// system names it "\data\" too), ready to open the link editor.
class LinkEditorTest : public DesignerTest {
protected:
    void startEditor(const QString& workingFile = QStringLiteral("[sys]\r\nkeep=false\r\n"))
    {
        QDir().mkpath(folder.filePath(QStringLiteral("DATA")));
        startDesigner(workingFile);
    }

    // Another window of the program had the focus and the editor becomes the active window again.
    static void returnToEditor()
    {
        Form::resetActiveForm();
        Form8->activateForm();
    }

    QString pageFile(const QString& name) const
    {
        return folder.readText(QStringLiteral("\\DATA\\") + name + QStringLiteral(".ini"));
    }
    void writePageFile(const QString& name, const QString& text) const
    {
        folder.writeText(QStringLiteral("\\DATA\\") + name + QStringLiteral(".ini"), text);
    }

    // The texts of one box of every row: box(row) for rows 1 .. 20.
    template <class Box>
    static QStringList rowTexts(Box box)
    {
        QStringList texts;
        for (int row = 1; row <= 20; ++row)
            texts << box(row)->text();
        return texts;
    }
    static QStringList captions()
    {
        return rowTexts([](int r) { return Form8->captionBox(r); });
    }
    static QStringList pictures()
    {
        return rowTexts([](int r) { return Form8->pictureBox(r); });
    }
    static QStringList links()
    {
        return rowTexts([](int r) { return Form8->linkBox(r); });
    }

    // "prefix1" .. "prefix20", or the same text twenty times.
    static QStringList numbered(const QString& prefix)
    {
        QStringList texts;
        for (int row = 1; row <= 20; ++row)
            texts << prefix + QString::number(row);
        return texts;
    }
    static QStringList twenty(const QString& text) { return QStringList(20, text); }

    // "[section<r>]\r\nkey=<value r>\r\n" for rows 1 .. 20: a page file's row sections holding
    // one key each.
    static QString rowSections(const QString& section, const QString& key, const QStringList& values)
    {
        QString text;
        for (int row = 1; row <= 20; ++row)
            text += QStringLiteral("[%1%2]\r\n%3=%4\r\n").arg(section).arg(row).arg(key, values[row - 1]);
        return text;
    }

    static void typeInto(const QList<Edit*>& boxes, const QString& text)
    {
        for (Edit* box : boxes)
            box->setText(text);
    }
};
