#pragma once

#include <exception>
#include <memory>
#include <string>

namespace Base {

class Error;

/// An error as a value: what a rejected promise carries. Every holder sees the same object.
using ErrorPtr = std::shared_ptr<const Error>;

/// The root of every error of ours, and the plain error with nothing but a message.
class Error : public std::exception {
public:
    explicit Error(std::string message) : message_(std::move(message)) {}

    const std::string& Message() const { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

    /// A shared copy of the same class.
    virtual ErrorPtr Share() const { return std::make_shared<Error>(*this); }

    template <class Kind>
    bool Is() const {
        return dynamic_cast<const Kind*>(this) != nullptr;
    }

private:
    std::string message_;
};

/// The base of a new kind of error: `struct DiskFullError : ErrorKind<DiskFullError, IoError> { using
/// ErrorKind::ErrorKind; };`
template <class Self, class Parent = Error>
class ErrorKind : public Parent {
public:
    using Parent::Parent;

    ErrorPtr Share() const override { return std::make_shared<Self>(static_cast<const Self&>(*this)); }
};

// clang-format off
struct ArgumentError : ErrorKind<ArgumentError> { using ErrorKind::ErrorKind; };
struct ArgumentOutOfRangeError : ErrorKind<ArgumentOutOfRangeError, ArgumentError> { using ErrorKind::ErrorKind; };
struct InvalidOperationError : ErrorKind<InvalidOperationError> { using ErrorKind::ErrorKind; };
struct InvalidCastError : ErrorKind<InvalidCastError> { using ErrorKind::ErrorKind; };
struct NullReferenceError : ErrorKind<NullReferenceError> { using ErrorKind::ErrorKind; };
struct EntryPointNotFoundError : ErrorKind<EntryPointNotFoundError> { using ErrorKind::ErrorKind; };
struct FormatError : ErrorKind<FormatError> { using ErrorKind::ErrorKind; };
struct OverflowError : ErrorKind<OverflowError> { using ErrorKind::ErrorKind; };
struct IoError : ErrorKind<IoError> { using ErrorKind::ErrorKind; };
struct FileNotFoundError : ErrorKind<FileNotFoundError, IoError> { using ErrorKind::ErrorKind; };
// clang-format on

/// A caught exception as a value. One that is not ours becomes a plain `Error` with its text.
inline ErrorPtr ShareError(const std::exception& caught) {
    if (const auto* error = dynamic_cast<const Error*>(&caught)) return error->Share();
    return std::make_shared<Error>(caught.what());
}

}  // namespace Base
