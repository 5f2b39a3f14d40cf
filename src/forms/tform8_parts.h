#pragma once

#include "forms/form_parts.h"

// Small helpers of the link editor's window description.
namespace tform8parts {

using formparts::named;

// The top of the controls of row 1 .. 20 on both tabs: two rows to a line.
inline int rowTop(int row)
{
    return 38 + 32 * ((row - 1) / 2);
}

}  // namespace tform8parts
