#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <iterator>
#include <ranges>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/errors/Error.h"
#include "base/numbers/BigInteger.h"
#include "core/Framework.h"
#include "engine/math/Color.h"

namespace VantorFramework::Core {

template <class T>
class IDeepCopy {
public:
    virtual ~IDeepCopy() = default;

    /// A copy that shares no mutable state with this.
    virtual T DeepCopy() const = 0;
};

/// The framework's toolkit of small helpers.
namespace ExtentionMethods {

/// Neither NaN nor infinite.
bool IsValid(float num);

/// A dot in a folder's name is no extension.
std::string RemoveExtention(std::string_view path);

/// Carries `value` from the first range over to the second, without clamping.
float Remap(float value, float from1, float to1, float from2, float to2);

void CopyToClipboard(const std::string& str);
Color SetAlpha(Color color, float alpha);

/// The quotient, cut to steps of 1 / `precision`; 0 when `b` is 0.
float DivideFloat(const BigInteger& a, const BigInteger& b, int precision = 1000);

/// `baseValue` times `coefficient` to the power `exponent`, in fixed point with `precision` as its scale.
BigInteger BigPow(float coefficient, const BigInteger& baseValue, int exponent, int precision = 1000000);

/// From 0 to `count` - 1, which must be positive, by the generator of `Random` and `Shuffle`. That one seeds itself
/// from the clock at its first use. Main thread only.
std::size_t RandomIndex(std::size_t count);

/// The type's empty value for an empty collection.
template <std::ranges::forward_range Collection>
std::ranges::range_value_t<Collection> Random(const Collection& collection) {
    const auto count = std::ranges::distance(collection);
    if (count == 0) return {};
    return *std::ranges::next(std::ranges::begin(collection), RandomIndex(count));
}

template <std::ranges::random_access_range List>
void Shuffle(List& list) {
    const auto first = std::ranges::begin(list);
    for (std::size_t n = std::ranges::size(list); n > 1; --n) std::iter_swap(first + RandomIndex(n), first + (n - 1));
}

template <class T>
    requires std::derived_from<T, IDeepCopy<T>> std::vector<T> DeepCopy(const std::vector<T>& list) {
        std::vector<T> copies;
        copies.reserve(list.size());
        for (const T& item : list) copies.push_back(item.DeepCopy());
        return copies;
    }

/// A view of the links' assets, each loaded when it is read.
template <std::ranges::viewable_range Links>
auto GetValues(Links&& links) {
    return std::forward<Links>(links) | std::views::transform([](auto&& link) { return link.Value(); });
}

/// One step of `TopologicalSort`: appends what `item` depends on, then `item`.
template <class T, class Dependencies>
void Visit(const T& item, std::set<T>& visited, std::vector<T>& sorted, const Dependencies& dependencies,
           bool throwOnCycle) {
    if (!visited.insert(item).second) {
        if (throwOnCycle && std::ranges::find(sorted, item) == sorted.end()) throw Error("Cyclic dependency found");
        return;
    }
    for (const T& dependency : dependencies(item)) {
        if constexpr (requires { *dependency; }) {
            if (!dependency) continue;
        }
        Visit(dependency, visited, sorted, dependencies, throwOnCycle);
    }
    sorted.push_back(item);
}

/// Every item and all that it depends on, each once and after its dependencies; ties keep their order. A cycle is cut
/// where it closes, unless `throwOnCycle` makes it an error.
template <std::ranges::input_range Source, class Dependencies>
auto TopologicalSort(const Source& source, const Dependencies& dependencies, bool throwOnCycle = false) {
    using T = std::ranges::range_value_t<Source>;
    std::set<T> visited;
    std::vector<T> sorted;
    for (const T& item : source) Visit(item, visited, sorted, dependencies, throwOnCycle);
    return sorted;
}

}  // namespace ExtentionMethods
}  // namespace VantorFramework::Core
