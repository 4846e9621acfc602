#pragma once

#include <string>
#include <string_view>

#include "base/errors/Error.h"
#include "base/types/TypeOf.h"

/// JSON over type descriptors: numbers, texts, enumerations (as numbers), described classes, `std::vector`,
/// `std::map` by text, `std::optional`, `std::shared_ptr` to a record, and `RawJson`.
namespace Base::Json {

/// Text that is no JSON, or does not fit the type. The message names the position or the field.
struct ParseError : ErrorKind<ParseError, FormatError> {
    using ErrorKind::ErrorKind;
};

inline constexpr int kMaxDepth = 64;

/// Compact; keys in declaration order, a base's first; floats in their shortest form; what is absent as `null`.
std::string Write(ObjectView object);

template <class T>
std::string Write(const T& object) {
    return Write(ObjectView::Of(object));
}

/// Reads `text` over `object`: all of it, or with `ParseError` none. A missing key keeps its value and an unknown one
/// is ignored; a list or map is replaced whole; `null` empties what can be absent and counts as missing elsewhere.
void Overwrite(std::string_view text, ObjectView object);

template <class T>
void Overwrite(std::string_view text, T& object) {
    Overwrite(text, ObjectView::Of(object));
}

template <class T>
T Read(std::string_view text) {
    T object{};
    Overwrite(text, object);
    return object;
}

/// Whether brackets outside texts nest deeper than `kMaxDepth`. Ask before handing outside text to a recursive parser.
bool IsTooDeep(std::string_view text);

}  // namespace Base::Json
