// Maps each key to an ordered run of values. All runs share one linked list, each followed by an end marker that holds
// the empty value. A key is present only while it has a value.
#pragma once

#include "base/OrderedMap.h"
#include "tarnik/containers/TarnikLinkedList.h"

namespace tarnik {

template <class TKey, class TValue>
class TarnikMultiDictionary {
public:
    using Range = TarnikLinkedListRange<TValue>;

    int Count() const { return static_cast<int>(m_Dictionary.size()); }
    auto begin() const { return m_Dictionary.begin(); }
    auto end() const { return m_Dictionary.end(); }

    // An invalid range for an absent key.
    template <class K>
    Range operator[](const K& key) const {
        const Range* range = m_Dictionary.Find(key);
        return range ? *range : Range();
    }

    bool Contains(const TKey& key) const { return m_Dictionary.Find(key) != nullptr; }
    bool Contains(const TKey& key, const TValue& value) const { return (*this)[key].Contains(value); }

    bool TryGetValue(const TKey& key, Range& range) const {
        range = (*this)[key];
        return range.IsValid();
    }

    void Add(const TKey& key, TValue value) {
        if (const Range* range = m_Dictionary.Find(key)) {
            m_LinkedList.AddBefore(range->Terminal(), std::move(value));
        } else {
            auto* first = m_LinkedList.AddLast(std::move(value));
            m_Dictionary.Add(key, Range(first, m_LinkedList.AddLast(TValue())));
        }
    }

    // Removes the first one that is equal.
    bool Remove(const TKey& key, const TValue& value) {
        Range* range = m_Dictionary.Find(key);
        auto* node = range ? range->Find(value) : nullptr;
        if (!node) return false;
        if (node == range->First()) {
            if (node->Next() == range->Terminal()) return RemoveAll(key);
            *range = Range(node->Next(), range->Terminal());
        }
        m_LinkedList.Remove(node);
        return true;
    }

    bool RemoveAll(const TKey& key) {
        const Range range = (*this)[key];
        if (!m_Dictionary.Remove(key)) return false;
        const auto* beyond = range.Terminal()->Next();
        for (auto* node = range.First(); node != beyond;) m_LinkedList.Remove(std::exchange(node, node->Next()));
        return true;
    }

    void Clear() {
        m_Dictionary.Clear();
        m_LinkedList.Clear();
    }

private:
    TarnikLinkedList<TValue> m_LinkedList;
    OrderedMap<TKey, Range> m_Dictionary;
};

}  // namespace tarnik
