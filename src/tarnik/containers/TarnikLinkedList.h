// A doubly linked list that keeps the nodes it removes for reuse, and a run of values inside one.
#pragma once

#include <memory>
#include <span>
#include <utility>

#include "tarnik/containers/RingQueue.h"
#include "tarnik/utility/TarnikException.h"

namespace tarnik {

// Stores values in linked nodes whose addresses stay fixed while they are in the list, so callers
// can keep a node and insert beside it or remove it. Insertions end in Link and removals in
// Unlink, which keep the ends, the count and the version in step. Remove puts the emptied node
// into a cache, from which the next insertion by value takes it. A range marks a stretch of such a
// list by two nodes and owns neither.
template <class T>
class TarnikLinkedList;

template <class T>
class LinkedListNode {
public:
    explicit LinkedListNode(T value = T()) : Value(std::move(value)) {}

    LinkedListNode* Next() const { return m_Next; }
    LinkedListNode* Previous() const { return m_Previous; }
    const TarnikLinkedList<T>* List() const { return m_List; }

    T Value;

private:
    friend class TarnikLinkedList<T>;

    LinkedListNode* m_Next = nullptr;
    LinkedListNode* m_Previous = nullptr;
    const TarnikLinkedList<T>* m_List = nullptr;
};

template <class T>
class TarnikLinkedList {
public:
    using Node = LinkedListNode<T>;

    // Throws when it is advanced after the list has changed.
    class Iterator {
    public:
        // The end iterator of a list has a null node and thus no list or version; comparison looks
        // at the nodes alone.
        explicit Iterator(Node* node)
            : m_Node(node), m_List(node ? node->List() : nullptr), m_Version(m_List ? m_List->m_Version : 0) {}

        T& operator*() const { return m_Node->Value; }
        bool operator==(const Iterator& other) const { return m_Node == other.m_Node; }

        Iterator& operator++() {
            // m_List was taken at the start, so the version can be compared even after the current
            // node has left the list.
            if (m_Version != m_List->m_Version) throw base::Error("The list was changed while it was being walked.");
            m_Node = m_Node->Next();
            return *this;
        }

    private:
        Node* m_Node;
        const TarnikLinkedList* m_List;
        unsigned m_Version;
    };

    TarnikLinkedList() = default;
    TarnikLinkedList(const TarnikLinkedList&) = delete;
    TarnikLinkedList& operator=(const TarnikLinkedList&) = delete;
    // Unlink hands back ownership and the node is freed at once; Remove would queue it in the
    // cache instead.
    ~TarnikLinkedList() {
        while (m_First) Unlink(m_First);
    }

    int Count() const { return m_Count; }
    int CachedNodeCount() const { return m_CachedNodes.Count(); }
    Node* First() const { return m_First; }
    Node* Last() const { return m_Last; }
    Iterator begin() const { return Iterator(m_First); }
    Iterator end() const { return Iterator(nullptr); }

    Node* AddFirst(T value) { return AddFirst(NodeFor(std::move(value))); }
    Node* AddLast(T value) { return AddLast(NodeFor(std::move(value))); }
    Node* AddBefore(Node* node, T value) { return AddBefore(node, NodeFor(std::move(value))); }
    Node* AddAfter(Node* node, T value) { return AddAfter(node, NodeFor(std::move(value))); }

    Node* AddFirst(std::unique_ptr<Node> added) { return Link(std::move(added), m_First); }
    Node* AddLast(std::unique_ptr<Node> added) { return Link(std::move(added), nullptr); }
    Node* AddBefore(Node* node, std::unique_ptr<Node> added) { return Link(std::move(added), Own(node)); }
    // After the last node m_Next is null, which Link takes as the end of the list.
    Node* AddAfter(Node* node, std::unique_ptr<Node> added) { return Link(std::move(added), Own(node)->m_Next); }

    bool Remove(const T& value) {
        Node* node = Find(value);
        if (node) Remove(node);
        return node != nullptr;
    }

    void Remove(Node* node) {
        std::unique_ptr<Node> removed = Unlink(Own(node));
        // Releases what the value held now, not when the node is used again. A kept pointer to
        // this node may later show another element.
        removed->Value = T();
        m_CachedNodes.Enqueue(std::move(removed));
    }

    void RemoveFirst() {
        Require(m_First, "First is invalid.");
        Remove(m_First);
    }

    void RemoveLast() {
        Require(m_Last, "Last is invalid.");
        Remove(m_Last);
    }

    void Clear() {
        while (m_First) Remove(m_First);
    }

    void ClearCachedNodes() { m_CachedNodes.Clear(); }

    bool Contains(const T& value) const { return Find(value) != nullptr; }
    Node* Find(const T& value) const { return Search(value, m_First, &Node::m_Next); }
    Node* FindLast(const T& value) const { return Search(value, m_Last, &Node::m_Previous); }

    void CopyTo(std::span<T> array, int index) const {
        // With 3 values and an array of 5, index 2 just fits and index 3 throws before anything is
        // written.
        if (index < 0 || index + m_Count > std::ssize(array)) throw base::Error("The list does not fit the array.");
        for (const T& value : *this) array[index++] = value;
    }

private:
    static Node* Search(const T& value, Node* node, Node* Node::*step) {
        while (node && !(node->Value == value)) node = node->*step;
        return node;
    }

    Node* Own(Node* node) const {
        // Linking beside or unlinking a node of another list, or one from the cache, would spoil
        // the links and the count.
        if (!node || node->m_List != this) throw base::Error("The node is not in this list.");
        return node;
    }

    std::unique_ptr<Node> NodeFor(T value) {
        if (m_CachedNodes.IsEmpty()) return std::make_unique<Node>(std::move(value));
        std::unique_ptr<Node> node = m_CachedNodes.Dequeue();
        node->Value = std::move(value);
        return node;
    }

    // The list owns a node from Link to Unlink.
    Node* Link(std::unique_ptr<Node> added, Node* next) {
        Node* node = added.release();
        node->m_List = this;
        node->m_Next = next;
        // Adding B before C in A, C: C's previous becomes B, and B gets the old one, A, whose next
        // is then set to B. Without a next node, m_Last plays the part of C's link.
        node->m_Previous = std::exchange(next ? next->m_Previous : m_Last, node);
        (node->m_Previous ? node->m_Previous->m_Next : m_First) = node;
        ++m_Count;
        ++m_Version;
        return node;
    }

    // Taking B from A, B, C joins A to C; at an end, m_First or m_Last moves instead. The caller
    // must have made sure that the node is in this list.
    std::unique_ptr<Node> Unlink(Node* node) {
        (node == m_First ? m_First : node->m_Previous->m_Next) = node->m_Next;
        (node == m_Last ? m_Last : node->m_Next->m_Previous) = node->m_Previous;
        node->m_Next = node->m_Previous = nullptr;
        node->m_List = nullptr;
        --m_Count;
        ++m_Version;
        return std::unique_ptr<Node>(node);
    }

    Node* m_First = nullptr;
    Node* m_Last = nullptr;
    int m_Count = 0;
    unsigned m_Version = 0;
    RingQueue<std::unique_ptr<Node>> m_CachedNodes;
};

// The nodes from First up to, but not, Terminal.
template <class T>
class TarnikLinkedListRange {
public:
    using Node = LinkedListNode<T>;
    using Iterator = typename TarnikLinkedList<T>::Iterator;

    // An invalid range, which is empty.
    TarnikLinkedListRange() = default;
    // Checks only that both nodes exist and differ; the caller must see to it that terminal
    // follows first in the same list.
    TarnikLinkedListRange(Node* first, Node* terminal) : m_First(first), m_Terminal(terminal) {
        Require(IsValid(), "Range is invalid.");
    }

    // A range up to the end of the list still needs a real node as its terminal;
    // TarnikMultiDictionary supplies one with its end markers.
    bool IsValid() const { return m_First && m_Terminal && m_First != m_Terminal; }
    Node* First() const { return m_First; }
    Node* Terminal() const { return m_Terminal; }
    Iterator begin() const { return Iterator(m_First); }
    Iterator end() const { return Iterator(m_Terminal); }

    int Count() const {
        int count = 0;
        // Walks the run on each call; a default range has no first node and gives 0.
        for (Node* node = m_First; node && node != m_Terminal; node = node->Next()) ++count;
        return count;
    }

    Node* Find(const T& value) const {
        for (Node* node = m_First; node && node != m_Terminal; node = node->Next()) {
            if (node->Value == value) return node;
        }
        return nullptr;
    }

    bool Contains(const T& value) const { return Find(value) != nullptr; }

private:
    Node* m_First = nullptr;
    Node* m_Terminal = nullptr;
};

}  // namespace tarnik
