#pragma once

#include "designer/designer_fixture.h"

#include "forms/shared_variables.h"
#include "forms/tform1.h"
#include "forms/tform29.h"
#include "forms/tform3.h"
#include "forms/tform6.h"
#include "forms/tform7.h"

#include <QApplication>
#include <QMouseEvent>

// The main window as a canvas: the program started in a temporary folder on "\sys.dat", with the
// main window shown and activated, in design mode (the designer and the palette shown, the
// designer activated) or in play mode (both hidden). The mouse is driven by sending Qt's mouse
// events to the controls, with the pointer kept in screen coordinates, so that a control that
// moves under the pointer gets the next event at its new place, as on the desktop.
class CanvasTest : public DesignerTest {
public:
    static QString designFile(const QString& more = {}) { return QStringLiteral("[sys]\r\nkeep=false\r\n") + more; }
    static QString playFile(const QString& more = {}) { return QStringLiteral("[sys]\r\nkeep=true\r\n") + more; }

protected:
    void startDesign(const QString& file = designFile())
    {
        startDesigner(file);
        Form6->showForm();
        Form7->showForm();
        showCanvas();
    }

    // A first start: no working file yet, so the program makes its own empty one; the palette is
    // activated on it.
    void startFreshDesign()
    {
        folder.copyProgramResources();
        start();
        Form6->FormActivate();
        Form6->showForm();
        Form7->showForm();
        Form7->FormActivate();
        showCanvas();
    }

    void startPlay(const QString& file = playFile())
    {
        folder.writeText(QStringLiteral("\\sys.dat"), file);
        start();
        showCanvas();
    }

    // The interface file as the canvas's INI object sees it.
    QString key(const QString& section, const QString& name) const
    {
        return shared().CanvasIni->readString(section, name, QStringLiteral("<none>"));
    }

    // Arms a kind as the palette's add commands do: the design surface comes to the front.
    void arm(const QString& kind)
    {
        Form3->Images[2]->bringToFront();
        Form7->Label1->setCaption(kind);
    }

    // Mouse events at a point of a control; the pointer is remembered in screen coordinates.
    void press(QWidget* control, QPoint local, Qt::MouseButton button = Qt::LeftButton)
    {
        pointer_ = control->mapToGlobal(local);
        held_ = button;
        send(control, QEvent::MouseButtonPress, button, held_);
    }
    // Moves the pointer by delta on the screen; the control gets the move at the pointer's place
    // in its own coordinates.
    void moveBy(QWidget* control, QPoint delta)
    {
        pointer_ += delta;
        send(control, QEvent::MouseMove, Qt::NoButton, held_);
    }
    void moveTo(QWidget* control, QPoint local)
    {
        pointer_ = control->mapToGlobal(local);
        send(control, QEvent::MouseMove, Qt::NoButton, held_);
    }
    void release(QWidget* control, Qt::MouseButton button = Qt::LeftButton)
    {
        held_ = Qt::NoButton;
        send(control, QEvent::MouseButtonRelease, button, held_);
    }
    void click(QWidget* control, QPoint local, Qt::MouseButton button = Qt::LeftButton)
    {
        press(control, local, button);
        release(control, button);
    }

private:
    void showCanvas()
    {
        Form1->Edit2->setText(QStringLiteral("\\sys.dat"));
        Form3->showForm();
        Form3->FormActivate();
    }

    void send(QWidget* control, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        const QPointF local = control->mapFromGlobal(QPointF(pointer_));
        QMouseEvent event(type, local, QPointF(pointer_), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(control, &event);
    }

    QPoint pointer_;
    Qt::MouseButtons held_ = Qt::NoButton;
};
