#include "platform/core/yielding_thread.h"

#include <sys/resource.h>
#include <unistd.h>

void yieldToWindow(Yielding yielding)
{
    // Linux keeps a nice value per thread: this one alone gives way.
    const id_t thread = id_t(gettid());
    const int nice = int(yielding);
    if (getpriority(PRIO_PROCESS, thread) < nice)
        setpriority(PRIO_PROCESS, thread, nice);
}
