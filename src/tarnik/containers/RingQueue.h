// A first-in first-out queue that, unlike std::deque, never allocates again once it has grown.
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace tarnik {

template <class T>
class RingQueue {
public:
    int Count() const { return static_cast<int>(m_Count); }
    bool IsEmpty() const { return m_Count == 0; }

    void Enqueue(T item) {
        if (m_Count == m_Slots.size()) Grow();
        m_Slots[(m_Head + m_Count++) % m_Slots.size()] = std::move(item);
    }

    // The queue must not be empty.
    T Dequeue() {
        T item = std::exchange(m_Slots[m_Head], T());
        m_Head = (m_Head + 1) % m_Slots.size();
        --m_Count;
        return item;
    }

    void Clear() {
        while (!IsEmpty()) Dequeue();
    }

private:
    static constexpr size_t FirstCapacity = 8;

    void Grow() {
        std::rotate(m_Slots.begin(), m_Slots.begin() + m_Head, m_Slots.end());
        m_Head = 0;
        m_Slots.resize(std::max(FirstCapacity, 2 * m_Slots.size()));
    }

    std::vector<T> m_Slots;
    size_t m_Head = 0;
    size_t m_Count = 0;
};

}  // namespace tarnik
