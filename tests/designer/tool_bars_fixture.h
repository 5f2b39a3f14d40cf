#pragma once

#include "designer_fixture.h"

#include "forms/shared_variables.h"
#include "forms/tform3.h"
#include "forms/tform7.h"

#include "platform/core/ini_file.h"

#include <QApplication>
#include <QMouseEvent>
#include <QStringList>

// The designer started on a working file with the given sections and the program's default
// pictures, with the designer, the palette (activated on a screen 600 pixels high) and the main
// window shown, as while a design is made. Keys are read from the file on disk.
class ToolBarsTest : public DesignerTest {
protected:
    static QString designFile(const QString& sections = {})
    {
        return QStringLiteral("[sys]\r\nkeep=false\r\n") + sections;
    }

    void startTools(const QString& sections = {})
    {
        folder.copyProgramResources();
        startDesigner(designFile(sections));
        Form6->showForm();
        shared().ScreenHeight = 600;
        Form7->showForm();
        Form7->FormActivate();
        Form1->Edit2->setText(QStringLiteral("\\sys.dat"));
        Form3->showForm();
        Form3->FormActivate();
    }

    // Replaces the working file behind the INI objects, which see the new content, and forgets
    // the services' calls so far.
    void rewriteWorking(const QString& sections)
    {
        folder.writeText(QStringLiteral("\\sys.dat"), designFile(sections));
        services->clear();
    }

    // The lines of one section in file order, without its header; empty when it is missing.
    QStringList sectionLines(const QString& section) const
    {
        QStringList lines;
        bool inside = false;
        for (const QString& line : working().split(QStringLiteral("\r\n"))) {
            if (line.startsWith(QLatin1Char('[')))
                inside = line == QLatin1Char('[') + section + QLatin1Char(']');
            else if (inside && !line.isEmpty())
                lines.append(line);
        }
        return lines;
    }

    QString key(const QString& section, const QString& name) const
    {
        return IniFile(folder.filePath(QStringLiteral("\\sys.dat")))
            .readString(section, name, QStringLiteral("<missing>"));
    }

    static QString armed() { return Form7->Label1->caption(); }

    static bool frontmost(const QWidget* control)
    {
        const QObjectList siblings = control->parentWidget()->children();
        for (auto it = siblings.crbegin(); it != siblings.crend(); ++it) {
            if ((*it)->isWidgetType())
                return *it == control;
        }
        return false;
    }

    // A left click on the main window's design surface.
    static void clickCanvas(QPoint at)
    {
        QWidget* surface = Form3->Images[2];
        const QPointF global = surface->mapToGlobal(QPointF(at));
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), global, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(surface, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), global, Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(surface, &release);
    }
};

inline constexpr int kWindowText = int(0x80000008);
inline constexpr int kTitleText = int(0x80000020);

// The nine font keys as the resets write them.
inline QStringList fontLines(int color, int height, const QString& suffix = {})
{
    QStringList lines = {"font.charset" + suffix + "=1", "font.color" + suffix + "=" + QString::number(color),
                         "font.height" + suffix + "=" + QString::number(height), "font.name" + suffix + "=宋体",
                         "font.size" + suffix + "=10"};
    for (const char* style : {"fsbold", "fsitalic", "fsunderline", "fsstrikeout"})
        lines.append("font.style." + QString::fromLatin1(style) + suffix + "=0");
    return lines;
}
