/*
 * Holds the one DesignDialogs instance, made at the first call.
 */
#include "player/design_dialogs.h"

DesignDialogs& designDialogs()
{
    static DesignDialogs dialogs;
    return dialogs;
}
