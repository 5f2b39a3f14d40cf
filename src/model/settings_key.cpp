/*
 * Wraps one Registry opened on the per-user settings key and turns its gaps into absent values.
 * Reads check open_ and the value's existence first, then catch PlatformError and return nullopt.
 * Writes check only open_, so an error from the store still reaches the caller. flag() is built on
 * integer(), so it follows the same rules.
 */
#include "model/settings_key.h"

#include "platform/core/platform_error.h"

SettingsKey::SettingsKey()
{
    registry_.setRootKey(Registry::CurrentUser);
    // The true argument opens the key with creation. The result decides open_, which every read
    // and write below tests before it touches the registry.
    open_ = registry_.openKey(QString::fromLatin1(kSettingsKey), true);
}

bool SettingsKey::exists(const QString& name) const
{
    return open_ && registry_.valueExists(name);
}

std::optional<int> SettingsKey::integer(const QString& name) const
{
    if (!exists(name))
        return std::nullopt;
    try {
        return registry_.readInteger(name);
    } catch (const PlatformError&) {
        return std::nullopt;
    }
}

std::optional<bool> SettingsKey::flag(const QString& name) const
{
    const auto value = integer(name);
    // A stored 0 gives false and any other integer true. A missing value, or one that is no
    // integer, stays nullopt rather than false.
    return value ? std::optional(*value != 0) : std::nullopt;
}

std::optional<QString> SettingsKey::text(const QString& name) const
{
    if (!exists(name))
        return std::nullopt;
    try {
        return registry_.readString(name);
    } catch (const PlatformError&) {
        return std::nullopt;
    }
}

void SettingsKey::writeInteger(const QString& name, int value)
{
    if (open_)
        registry_.writeInteger(name, value);
}

void SettingsKey::writeFlag(const QString& name, bool value)
{
    if (open_)
        registry_.writeBool(name, value);
}

void SettingsKey::writeText(const QString& name, const QString& value)
{
    if (open_)
        registry_.writeString(name, value);
}
