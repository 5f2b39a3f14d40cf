/*
 * Keeps one ProgramEnvironment for the whole process in a function-local static; setting it copies
 * the whole given value over it.
 */
#include "forms/program_environment.h"

namespace {
ProgramEnvironment& current()
{
    static ProgramEnvironment environment;
    return environment;
}
}  // namespace

const ProgramEnvironment& programEnvironment()
{
    return current();
}

void setProgramEnvironment(const ProgramEnvironment& environment)
{
    current() = environment;
}
