#pragma once
// zdList<T>: a doubly linked list of values {head, tail}. Each node is its own
// host block (source "CommonCore\zdList") holding the value inline, then the
// next pointer, then the previous pointer.
//
// Adding answers the new node, or null (and the list unchanged) when the host
// refuses the block, or refuses the storage of the value's copy (see
// CommonCore::isLostCopy). Copies are all-or-nothing: a copy that cannot get every
// node keeps nothing new (assign answers false and leaves the list as it was).
//
// Node reuse: a list whose values come and go at a steady rate can keep the
// nodes it drops in a second list of the caller's, its spares, and take them
// back instead of asking the host (the ...Reusing operations, removeInto,
// spliceInto). A spare keeps its old value until it is reused, so these
// operations are only for values that are trivially copyable. A node the
// caller owns (one embedded in an object, say) may be linked with linkFront
// and must be taken out with unlink before the list frees its nodes.

#include "Common/CommonCore/zdCommonCore.h"

#include <new>
#include <type_traits>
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
        Node* following = unlink(node);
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

    // --- node reuse (trivially copyable values only)

    // A node before the head (after the tail), taken from the spares when
    // they have one, else from the host.
    Node* pushFrontReusing(const T& value, zdList& spare)
    {
        Node* node = takeSpare(value, spare, kLinePushFront);
        if (!node)
            return nullptr;
        linkFront(node);
        return node;
    }
    Node* pushBackReusing(const T& value, zdList& spare)
    {
        Node* node = takeSpare(value, spare, kLinePushBack);
        if (!node)
            return nullptr;
        linkBack(node);
        return node;
    }

    // Moves the node (which must belong to this list) to the front of the
    // spares and answers the node that followed it; null for a null node.
    Node* removeInto(Node* node, zdList& spare)
    {
        Node* following = unlink(node);
        if (node)
            spare.linkFront(node);
        return following;
    }

    // Moves every node to the front of the spares; the list is then empty.
    void spliceInto(zdList& spare)
    {
        static_assert(std::is_trivially_copyable_v<T>, "spare nodes keep stale values");
        if (!m_head)
            return;
        m_tail->next = spare.m_head;
        if (spare.m_head)
            spare.m_head->prev = m_tail;
        else
            spare.m_tail = m_tail;
        spare.m_head = m_head;
        m_head = nullptr;
        m_tail = nullptr;
    }

    // assign, with this list's nodes and the spares reused and only the
    // shortfall asked of the host. False when the host refuses a node: the
    // list and the spares are then as they were.
    bool assignReusing(const zdList& other, zdList& spare)
    {
        static_assert(std::is_trivially_copyable_v<T>, "nodes are overwritten in place");
        if (this == &other)
            return true;
        if (!reserveSpares(spare, other.getCount() - getCount()))
            return false;
        spliceInto(spare);
        for (Node* node = other.m_head; node; node = node->next)
            pushBackReusing(node->value, spare);
        return true;
    }

    // Makes the spares hold at least count nodes, asking the host for the
    // shortfall. False when the host refuses one: the spares are then as
    // they were.
    static bool reserveSpares(zdList& spare, int32_t count)
    {
        static_assert(std::is_trivially_copyable_v<T>, "spare nodes are overwritten in place");
        zdList fresh;
        for (int32_t shortfall = count - spare.getCount(); shortfall > 0; --shortfall)
        {
            void* block = memoryAlloc(static_cast<uint32_t>(sizeof(Node)), kSource, kLinePushBack, nullptr);
            if (!block)
                return false; // `fresh` frees what it got
            fresh.linkFront(::new (block) Node{T(), nullptr, nullptr});
        }
        fresh.spliceInto(spare);
        return true;
    }

    // Takes the node (which must belong to this list) out without freeing
    // it: the caller owns it. Answers the node that followed it.
    Node* unlink(Node* node)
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
        node->next = nullptr;
        node->prev = nullptr;
        return following;
    }

    // Links a node that belongs to no list before the head.
    void linkFront(Node* node)
    {
        node->prev = nullptr;
        node->next = m_head;
        if (m_head)
            m_head->prev = node;
        else
            m_tail = node;
        m_head = node;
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

    static Node* takeSpare(const T& value, zdList& spare, uint32_t line)
    {
        static_assert(std::is_trivially_copyable_v<T>, "spare nodes are overwritten in place");
        Node* node = spare.m_head;
        if (!node)
            return newNode(value, line);
        spare.unlink(node);
        node->value = value;
        return node;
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
