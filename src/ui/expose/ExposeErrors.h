/*
 * Errors that carry the name they are about in a field, so that a handler need not parse the
 * message.
 */
#pragma once

#include <string>

#include "base/errors/Error.h"
#include "base/errors/SupportErrors.h"

namespace VantorFramework::Utils {

class MissingMemberError : public Base::ErrorKind<MissingMemberError> {
public:
    // In the initialisers the names mean the parameters, which hide the fields. "Door" and "Open"
    // give the text "Door has no member Open".
    MissingMemberError(const std::string& className, const std::string& memberName)
        : ErrorKind(className + " has no member " + memberName), className(className), memberName(memberName) {}

    std::string className;
    std::string memberName;
};

/// An argument error that says which parameter it is about.
class ParameterError : public Base::ErrorKind<ParameterError, Base::ArgumentError> {
public:
    ParameterError(std::string message, std::string parameterName)
        : ErrorKind(std::move(message)), parameterName(std::move(parameterName)) {}

    std::string parameterName;
};

using Base::NotSupportedError;

}  // namespace VantorFramework::Utils
