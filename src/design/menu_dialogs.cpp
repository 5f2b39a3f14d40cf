/*
 * Takes the screen for a menu dialog and gives it back; setAsideForMenuDialog goes before the
 * dialog opens, returnFromMenuDialog after it closes.
 */
#include "design/menu_dialogs.h"

#include "forms/tform14.h"
#include "forms/tform15.h"
#include "forms/tform29.h"
#include "forms/tform3.h"
#include "forms/tform6.h"
#include "forms/tform7.h"

#include <array>

namespace {

// Both calls walk this one list, so the windows disabled are the windows enabled again.
std::array<Form*, 4> albumWindows()
{
    return {Form3, Form29, Form14, Form15};
}

}  // namespace

void setAsideForMenuDialog()
{
    for (Form* window : albumWindows())
        window->setEnabled(false);
    Form6->hideForm();
    Form7->hideForm();
}

void returnFromMenuDialog(int dockedTop)
{
    if (Form6->top() == -5)
        Form6->setTop(dockedTop);
    for (Form* window : albumWindows())
        window->setEnabled(true);
    if (Form3->visible())
        Form7->showForm();
    Form6->showForm();
}
