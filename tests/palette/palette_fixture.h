#pragma once

#include "designer/designer_fixture.h"
#include "forms/tform7.h"

#include "platform/core/ini_file.h"

#include <QApplication>
#include <QMouseEvent>
#include <QStringList>
#include <QWidget>

// The designer started on a working file with the given element sections, the program's
// default pictures in place and the palette activated on a screen 600 pixels high.
class PaletteTest : public DesignerTest {
protected:
    void startPalette(const QString& sections = {})
    {
        folder.copyProgramResources();
        startDesigner(QStringLiteral("[sys]\r\nkeep=false\r\n") + sections);
        shared().ScreenHeight = 600;
        Form7->FormActivate();
    }

    // Replaces the working file behind the palette's INI object, which sees the new content, and
    // forgets the services' calls so far.
    void rewriteWorking(const QString& sections)
    {
        folder.writeText(QStringLiteral("\\sys.dat"), QStringLiteral("[sys]\r\nkeep=false\r\n") + sections);
        services->clear();
    }

    // The sections prefix1 .. prefixN, each with its "visible" value.
    static QString family(const QString& prefix, const QStringList& visible)
    {
        QString text;
        for (int n = 1; n <= visible.size(); ++n)
            text += QStringLiteral("[%1%2]\r\nvisible=%3\r\n").arg(prefix).arg(n).arg(visible[n - 1]);
        return text;
    }

    // inUse times "true", then "false" up to count.
    static QStringList used(int inUse, int count)
    {
        QStringList states;
        for (int n = 1; n <= count; ++n)
            states.append(n <= inUse ? QStringLiteral("true") : QStringLiteral("false"));
        return states;
    }

    // The lines of one section of the working file, in file order, without its header.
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

    // Index of a control among its siblings from back to front.
    static int stackIndex(const QWidget* control)
    {
        int index = 0;
        for (const QObject* sibling : control->parentWidget()->children()) {
            if (sibling == control)
                return index;
            if (sibling->isWidgetType())
                ++index;
        }
        return -1;
    }

    static bool frontmost(const QWidget* control)
    {
        int widgets = 0;
        for (const QObject* sibling : control->parentWidget()->children())
            widgets += sibling->isWidgetType() ? 1 : 0;
        return stackIndex(control) == widgets - 1;
    }

    static void sendMouse(QWidget* widget, QEvent::Type type, Qt::MouseButton button, QPoint at = QPoint(3, 3))
    {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease || type == QEvent::MouseMove
                                          ? Qt::NoButton
                                          : Qt::MouseButtons(button);
        QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }
};
