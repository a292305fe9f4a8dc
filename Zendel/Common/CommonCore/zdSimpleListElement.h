#pragma once
// zdSimpleListElement: an intrusive singly linked link, used as a base class
// (the manager list, the session request stacks). It holds only the next
// pointer; the list's head lives with whoever owns the list. Nothing is
// allocated, so static objects can link themselves at module load.

namespace CommonCore
{
class zdSimpleListElement
{
public:
    zdSimpleListElement() = default;
    // A copy is not in its original's list.
    zdSimpleListElement(const zdSimpleListElement&) {}
    zdSimpleListElement& operator=(const zdSimpleListElement&) { return *this; }

    zdSimpleListElement* getNext() const { return m_next; }
    void setNext(zdSimpleListElement* next) { m_next = next; }

    // Helpers over a list kept as a head pointer.
    // Links the element in front of the head.
    static void pushFront(zdSimpleListElement*& head, zdSimpleListElement* element)
    {
        if (!element)
            return;
        element->m_next = head;
        head = element;
    }
    // Unlinks and returns the head, or null for an empty list.
    static zdSimpleListElement* popFront(zdSimpleListElement*& head)
    {
        zdSimpleListElement* first = head;
        if (first)
        {
            head = first->m_next;
            first->m_next = nullptr;
        }
        return first;
    }
    // Unlinks the element wherever it is; false when it is not in the list.
    static bool remove(zdSimpleListElement*& head, zdSimpleListElement* element)
    {
        for (zdSimpleListElement** link = &head; *link; link = &(*link)->m_next)
        {
            if (*link == element)
            {
                *link = element->m_next;
                element->m_next = nullptr;
                return true;
            }
        }
        return false;
    }

private:
    zdSimpleListElement* m_next = nullptr;
};
} // namespace CommonCore
