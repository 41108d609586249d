#pragma once

#include <stdexcept>
#include <string>

namespace Platform {

// The error family every layer throws; messages are user-facing texts and are kept verbatim.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ArgumentException : public Error {
public:
    using Error::Error;
};

// Carries the offending parameter's name (or the text standing in for it) as its message.
class ArgumentNullException : public ArgumentException {
public:
    explicit ArgumentNullException(const std::string& paramName)
        : ArgumentException(paramName), paramName_(paramName) {}
    const std::string& ParamName() const { return paramName_; }

private:
    std::string paramName_;
};

class ArgumentOutOfRangeException : public ArgumentException {
public:
    using ArgumentException::ArgumentException;
};

class InvalidOperationException : public Error {
public:
    using Error::Error;
};

class KeyNotFoundException : public Error {
public:
    using Error::Error;
};

class NotImplementedException : public Error {
public:
    using Error::Error;
};

class NotSupportedException : public Error {
public:
    using Error::Error;
};

class InvalidCastException : public Error {
public:
    using Error::Error;
};

}  // namespace Platform
