#pragma once
// pmaSessionRequestStack: a last-in-first-out stack of session requests,
// linked through the requests themselves. The stack owns what is on it: a
// popped request is destroyed and freed.

#include "Play/PlayMain/pmaSessionRequest.h"

namespace ZendelGame
{
class pmaSessionRequestStack
{
public:
    pmaSessionRequestStack() = default;
    pmaSessionRequestStack(const pmaSessionRequestStack&) = delete;
    pmaSessionRequestStack& operator=(const pmaSessionRequestStack&) = delete;
    ~pmaSessionRequestStack() { clear(); }

    pmaSessionRequest* top() const { return m_top; }
    bool isEmpty() const { return m_top == nullptr; }
    // Grows with every push and pop: tells a walker whether a handler moved the stack.
    uint32_t getChangeCount() const { return m_changes; }

    // Puts the request on top; a null request is ignored.
    void push(pmaSessionRequest* request);
    // Unlinks the top request, destroys and frees it (its done flag turns
    // true); nothing on an empty stack.
    void pop();
    // Pops until the stack is empty.
    void clear();

private:
    pmaSessionRequest* m_top = nullptr;
    uint32_t m_changes = 0;
};
} // namespace ZendelGame
