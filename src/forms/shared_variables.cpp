/*
 * Holds the one run-wide SharedVariables. A reset replaces every field with its default, which
 * also destroys any INI object still held.
 */
#include "forms/shared_variables.h"

#include "platform/core/platform_error.h"

namespace {
SharedVariables& instance()
{
    static SharedVariables variables;
    return variables;
}
}  // namespace

SharedVariables& shared()
{
    return instance();
}

void resetSharedVariables()
{
    instance() = SharedVariables();
}

IniFile& openedIni(const std::unique_ptr<IniFile>& ini)
{
    if (!ini)
        throw PlatformError(QStringLiteral("介面文件尚未打开。"));
    return *ini;
}
