/*
 * Only the exact docked top of -5 moves; any other stays.
 */
#include "links/designer_return.h"

#include "forms/tform6.h"

void raiseDockedDesigner()
{
    if (Form6->top() == -5)
        Form6->setTop(-63);
}
