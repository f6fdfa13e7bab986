#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Kelvarn {

/// The first element whose member equals the value, or null.
template <class List, class Member, class Value>
auto* FindBy(List& list, Member member, const Value& value) {
    const auto found = std::ranges::find(list, value, member);
    return found == list.end() ? nullptr : &*found;
}

/// The element at an index, or the nearer end of a list that is not empty.
template <class T>
const T& Nearest(const std::vector<T>& list, std::int64_t index) {
    return list[std::clamp<std::int64_t>(index, 0, std::ssize(list) - 1)];
}

template <class T, class Predicate>
std::vector<T> Filtered(const std::vector<T>& list, Predicate keeps) {
    std::vector<T> kept;
    std::ranges::copy_if(list, std::back_inserter(kept), keeps);
    return kept;
}

/// Whether a member counts 1, 2, 3 ... along the list.
template <class T>
bool IsNumberedInOrder(const std::vector<T>& list, int T::*number) {
    int expected = 0;
    return std::ranges::all_of(list, [&](const T& each) { return each.*number == ++expected; });
}

/// Whether no two elements have the same key.
template <class T, class Key>
bool AreDistinct(const std::vector<T>& list, Key key) {
    return std::ranges::all_of(
        list, [&](const T& each) { return std::ranges::count(list, std::invoke(key, each), key) == 1; });
}

}  // namespace Kelvarn
