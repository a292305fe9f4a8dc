#pragma once
// gutList: the game utilities' list of data pointers.
//
// Three words: head, a word that is always null, and tail. Together they act
// as two sentinel nodes: the list itself stands for the node before the
// first, and the middle word for the node after the last (its "next" is the
// null word, its "previous" the tail word). Empty: head points to the middle
// word and tail points to the list. Nodes are 3-word host blocks {next,
// previous, data} (source "GameUtils\gutList"); a walk ends at the end
// sentinel, whose next is null.
//
// The sentinels are never read as nodes: links to them are compared and
// redirected to the list's own words, so no object is accessed through a type
// it is not.
//
// Adding answers the new node, or null (and the list unchanged) when the host
// refuses memory. Copies are all-or-nothing.

#include "Common/CommonCore/zdTypes.h"

namespace ZendelGame
{
class gutList
{
public:
    struct Node
    {
        Node* next;
        Node* prev;
        void* data;
    };

    // Walks the data from the head: valid while the current node is not the
    // end sentinel.
    class Iterator
    {
    public:
        explicit Iterator(const gutList& list) : m_list(&list), m_current(list.m_head) {}
        bool isValid() const { return m_current != m_list->endSentinel(); }
        void next() { m_current = m_current->next; }
        Node* getNode() const { return m_current; }
        void* getData() const { return m_current->data; }

    private:
        const gutList* m_list;
        Node* m_current;
    };

    gutList() { reset(); }
    // All-or-nothing copy: empty when the host refuses a node.
    gutList(const gutList& other);
    // Assignment keeps this list as it was when the host refuses a node.
    gutList& operator=(const gutList& other);
    ~gutList() { clear(); }

    // A new empty list in a host block (null when refused); free it with destroy().
    static gutList* create();
    // Clears the list and frees it; only for lists made by create().
    void destroy();

    bool isEmpty() const { return m_head == endSentinel(); }
    Node* getHead() const { return isEmpty() ? nullptr : m_head; }
    Node* getTail() const { return isEmpty() ? nullptr : m_tail; }

    Node* pushFront(void* data);
    Node* pushBack(void* data);
    // A new node before the given node of this list; null for a null node.
    Node* insertBefore(void* data, Node* node);

    // Unlinks the first or last node, frees it and answers its data; null when empty.
    void* popFront();
    void* popBack();

    // Frees the first node holding the data; false when there is none.
    bool remove(void* data);
    // Frees the node when it belongs to this list; false otherwise.
    bool removeNode(Node* node);

    Node* find(void* data) const;
    bool contains(void* data) const { return find(data) != nullptr; }
    bool containsNode(const Node* node) const;
    uint32_t count() const;

    // Frees every node.
    void clear();
    // Replaces the content with the other list's data, in order; false, and
    // nothing changed, when the host refuses a node.
    bool assign(const gutList& other);

private:
    Node* startSentinel() const { return reinterpret_cast<Node*>(const_cast<Node**>(&m_head)); }
    Node* endSentinel() const { return reinterpret_cast<Node*>(const_cast<Node**>(&m_null)); }
    void reset()
    {
        m_head = endSentinel();
        m_null = nullptr;
        m_tail = startSentinel();
    }
    // Link writes that may land on a sentinel go to the list's own words.
    void setNextOf(Node* node, Node* next)
    {
        if (node == startSentinel())
            m_head = next;
        else
            node->next = next;
    }
    void setPrevOf(Node* node, Node* prev)
    {
        if (node == endSentinel())
            m_tail = prev;
        else
            node->prev = prev;
    }
    Node* linkBefore(void* data, Node* before);
    void unlink(Node* node);
    // Unlinks and frees the node and answers its data.
    void* takeData(Node* node);
    void takeNodesOf(gutList& other);

    Node* m_head;
    Node* m_null;
    Node* m_tail;
};
} // namespace ZendelGame
