#pragma once

#include <QString>

#include <stdexcept>

// A failure that ends the handler in which it happens and is shown to the user.
// The message is the text of the error box, written for the user.
class PlatformError : public std::runtime_error {
public:
    explicit PlatformError(const QString& message);

    QString message() const { return message_; }

private:
    QString message_;
};
