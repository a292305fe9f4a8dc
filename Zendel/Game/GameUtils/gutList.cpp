/*
 * Implements a doubly linked list of untyped pointers whose two end links lead to the list
 * object's own words. Insertions go through linkBefore and single removals through unlink; both
 * use setNextOf and setPrevOf, which turn a write to a sentinel into one to m_head or m_tail. The
 * list owns its nodes but not the data they point to. Because sentinel addresses belong to one
 * list object, nodes can change lists only through takeNodesOf, which repoints the ends.
 */
#include "Game/GameUtils/gutList.h"

#include "Common/CommonCore/zdCommonCore.h"

#include <new>

namespace ZendelGame
{
namespace
{
constexpr const char* kListSource = "GameUtils\\gutList";
constexpr uint32_t kLineNewNode = 33;
constexpr uint32_t kLineFreeNode = 43;
constexpr uint32_t kLineCreate = 158;
constexpr uint32_t kLineDestroy = 167;
} // namespace

gutList::gutList(const gutList& other)
{
    // assign clears this list first, which walks from m_head, so the words must form an empty list
    // beforehand.
    reset();
    assign(other);
}

gutList& gutList::operator=(const gutList& other)
{
    // The result is dropped here; call assign directly to learn of a failure.
    assign(other);
    return *this;
}

gutList* gutList::create()
{
    void* block = CommonCore::memoryAlloc(sizeof(gutList), kListSource, kLineCreate, nullptr);
    return block ? ::new (block) gutList : nullptr;
}

void gutList::destroy()
{
    this->~gutList();
    CommonCore::memoryFree(this, kListSource, kLineDestroy);
}

gutList::Node* gutList::linkBefore(void* data, Node* before)
{
    void* block = CommonCore::memoryAlloc(sizeof(Node), kListSource, kLineNewNode, nullptr);
    if (!block)
        return nullptr;
    Node* node = static_cast<Node*>(block);
    Node* after = before;
    // In an empty list `before` is the end sentinel and m_tail is the start sentinel, so the two
    // setters below point both m_head and m_tail at the new node.
    Node* prev = (before == endSentinel()) ? m_tail : before->prev;
    node->next = after;
    node->prev = prev;
    node->data = data;
    setNextOf(prev, node);
    setPrevOf(after, node);
    return node;
}

// The node must be a real one of this list, never a sentinel; the pops test isEmpty first for that
// reason.
void gutList::unlink(Node* node)
{
    setNextOf(node->prev, node->next);
    setPrevOf(node->next, node->prev);
    CommonCore::memoryFree(node, kListSource, kLineFreeNode);
}

gutList::Node* gutList::pushFront(void* data) { return linkBefore(data, m_head); }

gutList::Node* gutList::pushBack(void* data) { return linkBefore(data, endSentinel()); }

gutList::Node* gutList::insertBefore(void* data, Node* node)
{
    if (!node)
        return nullptr;
    // Membership is not checked: a node of another list would mix the links of both.
    return linkBefore(data, node);
}

void* gutList::popFront() { return isEmpty() ? nullptr : takeData(m_head); }

void* gutList::popBack() { return isEmpty() ? nullptr : takeData(m_tail); }

void* gutList::takeData(Node* node)
{
    void* data = node->data;
    unlink(node);
    return data;
}

bool gutList::remove(void* data)
{
    Node* node = find(data);
    if (!node)
        return false;
    unlink(node);
    return true;
}

bool gutList::removeNode(Node* node)
{
    // containsNode compares addresses without reading the given node, so the check costs a walk
    // but works for a pointer to a node already freed.
    if (!node || !containsNode(node))
        return false;
    unlink(node);
    return true;
}

gutList::Node* gutList::find(void* data) const
{
    for (Node* node = m_head; node != endSentinel(); node = node->next)
        if (node->data == data)
            return node;
    return nullptr;
}

bool gutList::containsNode(const Node* node) const
{
    for (Node* n = m_head; n != endSentinel(); n = n->next)
        if (n == node)
            return true;
    return false;
}

uint32_t gutList::count() const
{
    uint32_t n = 0;
    for (Node* node = m_head; node != endSentinel(); node = node->next)
        ++n;
    return n;
}

void gutList::clear()
{
    Node* node = m_head;
    while (node != endSentinel())
    {
        // Read before the free, as the node's memory is gone afterwards.
        Node* following = node->next;
        CommonCore::memoryFree(node, kListSource, kLineFreeNode);
        node = following;
    }
    reset();
}

// Overwrites this list's words without freeing anything, so the caller must clear the list first,
// as assign does.
void gutList::takeNodesOf(gutList& other)
{
    if (other.isEmpty())
    {
        reset();
        return;
    }
    m_head = other.m_head;
    m_tail = other.m_tail;
    m_null = nullptr;
    // The end nodes pointed at the other list's sentinels.
    m_head->prev = startSentinel();
    m_tail->next = endSentinel();
    // Leaves the source empty, so its destructor does not free the nodes that moved.
    other.reset();
}

bool gutList::assign(const gutList& other)
{
    if (this == &other)
        return true;
    // Built aside so that a refused node leaves this list untouched; the old nodes go only once
    // the copy is complete.
    gutList copy;
    for (Node* node = other.m_head; node != other.endSentinel(); node = node->next)
        if (!copy.pushBack(node->data))
            return false; // `copy` frees what it got
    clear();
    takeNodesOf(copy);
    return true;
}
} // namespace ZendelGame
