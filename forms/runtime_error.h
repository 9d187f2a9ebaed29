// An error that leaves an event handler; the runtime reports it to the user.
#pragma once

#include <string>

namespace forms {

class RuntimeError {
public:
    explicit RuntimeError(std::wstring message) : message_(std::move(message)) {}
    const std::wstring& Message() const { return message_; }

private:
    std::wstring message_;
};

}  // namespace forms
