/*
 * Turns compiler type names into readable dotted ones. The full name is demangled and rewritten
 * piece by piece, and the short name is then cut out of the full one.
 */
#include "base/types/TypeName.h"

#include <cstdlib>
#include <memory>
#include <string_view>

#include <cxxabi.h>

namespace Base {

std::string FullTypeName(const std::type_info& type) {
    // `__cxa_demangle` allocates with `malloc`, hence `free`. It returns null on failure, and then
    // the raw name is used.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    constexpr std::string_view kUnnamed = "(anonymous namespace)::";
    constexpr std::string_view kText =
        "std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >";
    std::string name;
    for (std::string_view rest = demangled ? demangled.get() : type.name(); !rest.empty();) {
        if (rest.starts_with(kUnnamed)) {
            // The longer patterns are tested before "::", which would otherwise break them up into
            // dots.
            rest.remove_prefix(kUnnamed.size());
        } else if (rest.starts_with(kText)) {
            name += "std.string";
            rest.remove_prefix(kText.size());
        } else if (rest.starts_with("::")) {
            name += '.';
            rest.remove_prefix(2);
        } else {
            name += rest.front();
            rest.remove_prefix(1);
        }
    }
    return name;
}

std::string ShortTypeName(const std::type_info& type) {
    std::string name;
    int depth = 0;
    for (const char letter : FullTypeName(type)) {
        if (letter == '<' || letter == '>') {
            // Text inside angle brackets is skipped, so its dots do not restart the name:
            // "std.vector<Game.Item>" gives "vector".
            depth += letter == '<' ? 1 : -1;
        } else if (depth == 0 && letter == '.') {
            name.clear();
        } else if (depth == 0) {
            name += letter;
        }
    }
    return name;
}

}  // namespace Base
