#pragma once
// zdList<T>: a doubly linked list of values {head, tail}. Each node is its own
// host block (source "CommonCore\zdList") holding the value inline, then the
// next pointer, then the previous pointer.
//
// Adding answers the new node, or null (and the list unchanged) when the host
// refuses the block, or refuses the storage of the value's copy (see
// CommonCore::isLostCopy). Copies are all-or-nothing: a copy that cannot get every
// node keeps nothing new (assign answers false and leaves the list as it was).

#include "Common/CommonCore/zdCommonCore.h"

#include <new>
#include <utility>

namespace CommonCore
{
template <typename T> class zdList
{
public:
    struct Node
    {
        T value;
        Node* next;
        Node* prev;

        T& getValue() { return value; }
        const T& getValue() const { return value; }
        Node* getNext() const { return next; }
        Node* getPrev() const { return prev; }
    };

    zdList() = default;
    zdList(const zdList& other) { assign(other); }
    zdList(zdList&& other) noexcept : m_head(other.m_head), m_tail(other.m_tail)
    {
        other.m_head = nullptr;
        other.m_tail = nullptr;
    }
    zdList& operator=(const zdList& other)
    {
        assign(other);
        return *this;
    }
    zdList& operator=(zdList&& other) noexcept
    {
        if (this != &other)
        {
            clear();
            m_head = other.m_head;
            m_tail = other.m_tail;
            other.m_head = nullptr;
            other.m_tail = nullptr;
        }
        return *this;
    }
    ~zdList()
    {
        if (m_head)
            clear();
    }

    Node* getHead() const { return m_head; }
    Node* getTail() const { return m_tail; }
    bool isEmpty() const { return m_head == nullptr; }
    int32_t getCount() const
    {
        int32_t n = 0;
        for (Node* node = m_head; node; node = node->next)
            ++n;
        return n;
    }

    // A new node before the head.
    Node* pushFront(const T& value)
    {
        Node* node = newNode(value, kLinePushFront);
        if (!node)
            return nullptr;
        node->prev = nullptr;
        node->next = m_head;
        if (m_head)
            m_head->prev = node;
        else
            m_tail = node;
        m_head = node;
        return node;
    }

    // A new node after the tail.
    Node* pushBack(const T& value)
    {
        Node* node = newNode(value, kLinePushBack);
        if (!node)
            return nullptr;
        linkBack(node);
        return node;
    }

    // Unlinks and frees the node (which must belong to this list) and answers
    // the node that followed it; null for an empty list or a null node.
    Node* remove(Node* node)
    {
        if (!node || !m_head)
            return nullptr;
        Node* following = node->next;
        if (node->prev)
            node->prev->next = following;
        else
            m_head = following;
        if (following)
            following->prev = node->prev;
        else
            m_tail = node->prev;
        freeNode(node, kLineRemove);
        return following;
    }

    // Removes the first node holding the value; false when there is none.
    bool removeValue(const T& value)
    {
        Node* node = find(value);
        if (!node)
            return false;
        remove(node);
        return true;
    }

    Node* find(const T& value) const
    {
        for (Node* node = m_head; node; node = node->next)
            if (node->value == value)
                return node;
        return nullptr;
    }
    bool contains(const T& value) const { return find(value) != nullptr; }

    // Frees every node, following the next pointers.
    void clear()
    {
        Node* node = m_head;
        while (node)
        {
            Node* following = node->next;
            freeNode(node, kLineClear);
            node = following;
        }
        m_head = nullptr;
        m_tail = nullptr;
    }

    // Replaces the content with copies of the other list's values, in order.
    // False, and the list unchanged, when the host refuses a node.
    bool assign(const zdList& other)
    {
        if (this == &other)
            return true;
        zdList copy;
        for (Node* node = other.m_head; node; node = node->next)
            if (!copy.pushBack(node->value))
                return false; // `copy` frees what it got
        clear();
        m_head = copy.m_head;
        m_tail = copy.m_tail;
        copy.m_head = nullptr;
        copy.m_tail = nullptr;
        return true;
    }

private:
    static constexpr const char* kSource = "CommonCore\\zdList";
    static constexpr uint32_t kLinePushFront = 145;
    static constexpr uint32_t kLinePushBack = 166;
    static constexpr uint32_t kLineClear = 269;
    static constexpr uint32_t kLineRemove = 310;

    static Node* newNode(const T& value, uint32_t line)
    {
        static_assert(alignof(Node) <= 16, "the host aligns blocks to 16 bytes");
        void* block = memoryAlloc(static_cast<uint32_t>(sizeof(Node)), kSource, line, nullptr);
        if (!block)
            return nullptr;
        Node* node = ::new (block) Node{value, nullptr, nullptr};
        if (isLostCopy(node->value, value))
        {
            freeNode(node, line);
            return nullptr;
        }
        return node;
    }

    static void freeNode(Node* node, uint32_t line)
    {
        node->~Node();
        memoryFree(node, kSource, line);
    }

    void linkBack(Node* node)
    {
        node->next = nullptr;
        node->prev = m_tail;
        if (m_tail)
            m_tail->next = node;
        else
            m_head = node;
        m_tail = node;
    }

    Node* m_head = nullptr;
    Node* m_tail = nullptr;
};
} // namespace CommonCore
