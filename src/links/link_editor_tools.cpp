// The link editor's commands that hand over to its tools (the text editor, the quick link, the
// data conversion) and "全部删除", which deletes a tab's pages one per tick.
#include "forms/tform8.h"
#include "links/link_conversion.h"
#include "links/link_editor_rows.h"
#include "links/quick_link.h"
#include "links/text_pages.h"

namespace {

// One tick of "全部删除": while pages are left, the tab's "删除最后一页" with the editor
// disabled; then the tab's "清  空", and the editor is enabled again. The count is a reachable
// one (see pageCountOf); a tick that fails ends the run with the editor enabled, so that neither
// the deleting nor the error box repeats on every tick. With no element edited (the editor's first opening in a
// run from a sub or function button) "删除最后一页" deletes nothing and the count would never
// fall, so the first tick ends the run as if no page were left.
void deleteAllTick(EditorTab tab, Timer* timer, void (TForm8::*deleteLast)(), void (TForm8::*clear)())
{
    auto stop = [timer] {
        timer->setEnabled(false);
        Form8->setEnabled(true);
    };
    try {
        const int count = pageCount(tab);
        if (count > 0 && editedKind()) {
            Form8->setEnabled(false);
            (Form8->*deleteLast)();
            return;
        }
        stop();
        (Form8->*clear)();
    } catch (...) {
        stop();
        throw;
    }
}

}  // namespace

void TForm8::TextPageButtonClick(int row)
{
    openTextPageEditor(row);
}

void TForm8::SpeedButton1Click()
{
    openQuickLink();
}

void TForm8::SpeedButton7Click()
{
    openLinkConversion();
}

void TForm8::SpeedButton2Click()
{
    Timer1->setEnabled(true);
}

void TForm8::Timer1Timer()
{
    deleteAllTick(EditorTab::Links, Timer1, &TForm8::SpeedButton13Click, &TForm8::SpeedButton8Click);
}

void TForm8::SpeedButton6Click()
{
    Timer2->setEnabled(true);
}

void TForm8::Timer2Timer()
{
    deleteAllTick(EditorTab::Captions, Timer2, &TForm8::SpeedButton11Click, &TForm8::SpeedButton3Click);
}
