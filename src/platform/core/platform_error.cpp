/*
 * Keeps the message as a QString and as UTF-8 what() text.
 */
#include "platform/core/platform_error.h"

PlatformError::PlatformError(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}
