// Helpers for lists, used throughout the game.
#pragma once

#include <algorithm>
#include <type_traits>
#include <vector>

#include "tarnik/utility/TarnikException.h"

namespace tarnik::UtilityExtension {

template <class Source, class T, class Predicate>
void Filter(const Source& source, std::vector<T>* newList, Predicate predicate) {
    Require(newList, "newList is invalid.");
    newList->clear();
    for (const auto& item : source) {
        if (predicate(item)) newList->push_back(item);
    }
}

template <class Source, class T, class Selector>
void Map(const Source& source, std::vector<T>* newList, Selector selector) {
    Require(newList, "newList is invalid.");
    newList->clear();
    for (const auto& item : source) newList->push_back(selector(item));
}

// -1 if it is not there.
template <class List, class Item>
int IndexOf(const List& list, const Item& item) {
    const auto found = std::find(list.begin(), list.end(), item);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

// Takes the last element; an empty list gives T's default.
template <class T>
T Pop(std::vector<T>& list) {
    if (list.empty()) return T();
    T last = std::move(list.back());
    list.pop_back();
    return last;
}

// Takes the first element; an empty list gives T's default.
template <class T>
T Shift(std::vector<T>& list) {
    if (list.empty()) return T();
    T first = std::move(list.front());
    list.erase(list.begin());
    return first;
}

template <class T>
void UnShift(std::vector<T>& list, std::type_identity_t<T> item) {
    list.insert(list.begin(), std::move(item));
}

// Keeps each selected value for which compareValue(the one kept so far, it) holds. Returns the index of the last one
// kept, or -1.
template <class List, class Selector, class Compare, class Value>
int SelectValue(const List& list, Selector selector, Compare compareValue, std::type_identity_t<Value> defaultValue,
                Value& selectValue) {
    selectValue = defaultValue;
    int selected = -1;
    for (int i = 0; i < std::ssize(list); ++i) {
        Value value = selector(list[i]);
        if (!compareValue(selectValue, value)) continue;
        selectValue = std::move(value);
        selected = i;
    }
    return selected;
}

// Adds up in the selector's own type.
template <class Source, class Selector>
auto SumCustom(const Source& source, Selector selector) {
    std::remove_cvref_t<decltype(selector(*std::begin(source)))> sum = 0;
    for (const auto& item : source) sum += selector(item);
    return sum;
}

}  // namespace tarnik::UtilityExtension
