// A map that keeps insertion order. Walk it by index where entries may be added meanwhile.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace base {

// Lets a map with text keys be asked with a string_view, without a copy.
struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

// For text keys whose order nobody sees.
template <class Value>
using TextMap = std::unordered_map<std::string, Value, TextHash, std::equal_to<>>;

template <class Key, class Value,
          class Hash = std::conditional_t<std::is_same_v<Key, std::string>, TextHash, std::hash<Key>>>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    // Null if there is none. Good until the map changes.
    template <class K>
    Value* Find(const K& key) {
        const auto found = m_Index.find(key);
        return found == m_Index.end() ? nullptr : &m_Entries[found->second].second;
    }

    template <class K>
    const Value* Find(const K& key) const {
        return const_cast<OrderedMap*>(this)->Find(key);
    }

    // False, and no change, if the key is there already.
    bool Add(Key key, Value value) {
        if (!m_Index.try_emplace(key, m_Entries.size()).second) return false;
        m_Entries.emplace_back(std::move(key), std::move(value));
        return true;
    }

    Value& operator[](const Key& key) {
        if (Value* value = Find(key)) return *value;
        Add(key, Value());
        return m_Entries.back().second;
    }

    template <class K>
    bool Remove(const K& key) {
        const auto found = m_Index.find(key);
        if (found == m_Index.end()) return false;
        const size_t removed = found->second;
        m_Index.erase(found);
        for (auto& entry : m_Index) entry.second -= entry.second > removed;
        m_Entries.erase(m_Entries.begin() + removed);
        return true;
    }

    void Clear() {
        m_Index.clear();
        m_Entries.clear();
    }

    Entry& At(size_t index) { return m_Entries.at(index); }
    const Entry& At(size_t index) const { return m_Entries.at(index); }
    size_t size() const { return m_Entries.size(); }
    bool empty() const { return m_Entries.empty(); }
    auto begin() { return m_Entries.begin(); }
    auto end() { return m_Entries.end(); }
    auto begin() const { return m_Entries.begin(); }
    auto end() const { return m_Entries.end(); }

private:
    std::vector<Entry> m_Entries;
    std::unordered_map<Key, size_t, Hash, std::equal_to<>> m_Index;
};

}  // namespace base
