// The outcome of a platform operation that can fail (writing a file, printing):
// success, or a message for the caller to show or log.
#pragma once

#include <string>
#include <utility>

namespace lvx {

class [[nodiscard]] Status {
public:
    static Status Success() { return Status{}; }
    static Status Failure(std::string message) {
        Status status;
        status.error_ = message.empty() ? std::string("unknown error") : std::move(message);
        return status;
    }

    bool IsOk() const { return error_.empty(); }
    explicit operator bool() const { return IsOk(); }
    // Empty on success.
    const std::string& Error() const { return error_; }

private:
    Status() = default;
    std::string error_;
};

} // namespace lvx
