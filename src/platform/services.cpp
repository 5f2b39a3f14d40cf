#include "platform/services.h"

#include "platform/real_services.h"

namespace {

// Created on first use, so that a program that never needs the desktop never builds one; tests
// install theirs before anything asks.
std::unique_ptr<Services>& current()
{
    static std::unique_ptr<Services> instance;
    return instance;
}

}  // namespace

Services& services()
{
    auto& instance = current();
    if (!instance)
        instance = std::make_unique<RealServices>();
    return *instance;
}

// Installing nullptr puts the real services back (created again on next use), so that restoring
// "what was there" works also when nothing had been created yet.
std::unique_ptr<Services> installServices(std::unique_ptr<Services> services)
{
    auto previous = std::move(current());
    current() = std::move(services);
    return previous;
}
