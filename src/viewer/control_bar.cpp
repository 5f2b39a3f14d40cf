// The image browser's control bar: its buttons run the browser's own commands.
#include "platform/application_window.h"
#include "platform/handler_guard.h"
#include "viewer/tform27.h"
#include "viewer/tform38.h"

#include <QWheelEvent>

void TForm38::FlatSpeedButton1Click()
{
    Form27->N5Click();
}

void TForm38::FlatSpeedButton2Click()
{
    Form27->N6Click();
}

void TForm38::FlatSpeedButton3Click()
{
    Form27->N7Click();
}

// Best fit on or off, exactly as the browser's "最适合缩放".
void TForm38::FlatSpeedButton4Click()
{
    Form27->N8->setChecked(!Form27->N8->checked());
    Form27->N8Click();
}

void TForm38::FlatSpeedButton5Click()
{
    Form27->ShowListEntry(0);
}

void TForm38::FlatSpeedButton6Click()
{
    Form27->N2Click();
}

// Auto play on or off, exactly as the browser's "自动播放".
void TForm38::FlatSpeedButton7Click()
{
    Form27->N27Click();
}

void TForm38::FlatSpeedButton8Click()
{
    Form27->N1Click();
}

void TForm38::FlatSpeedButton9Click()
{
    Form27->ShowListEntry(qMax(0, Form27->FileListBox1->count() - 1));
}

void TForm38::FlatSpeedButton10Click()
{
    minimizeApplication();
}

void TForm38::FormMouseWheel(int delta)
{
    Form27->FormMouseWheel(delta);
}

void TForm38::wheelEvent(QWheelEvent* event)
{
    runGuarded([this, event] { FormMouseWheel(event->angleDelta().y()); });
    event->accept();
}
