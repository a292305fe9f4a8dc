#pragma once
// gliLibraryItem: a link to a game-actor definition that survives a reload
// of its library. It holds nothing, the definition itself, or (between the
// two halves of a reload, when pointers into the old library must go) the
// definition's name, from which it is resolved again in the new library.
//
//     link.toName();   // before the library is replaced
//     link.resolve();  // after the new one is loaded

#include "Common/CommonCore/zdTypes.h"

namespace CommonCore
{
class zdString;
}

namespace ZendelGame
{
struct gliGameActor;

class gliLibraryItem
{
public:
    enum State : uint32_t
    {
        EMPTY = 0,
        ELEMENT = 1,
        NAME = 2,
    };

    gliLibraryItem() = default;
    gliLibraryItem(const gliLibraryItem&) = delete;
    gliLibraryItem& operator=(const gliLibraryItem&) = delete;
    ~gliLibraryItem() { release(); }

    // Holds the name (a copy); false, and the state unchanged, when the host
    // refuses the memory.
    bool setName(const char* name);
    // The held definition becomes its name (nothing for an unnamed one or in
    // another state).
    void toName();
    // The held name becomes the definition of that name in the game-actor
    // library now loaded; the name is kept when there is none.
    bool resolve();
    // Takes the other link's state: its definition, a copy of its name, or empty.
    void assign(const gliLibraryItem& other);
    // Frees a held name; empty afterwards.
    void release();

    const gliGameActor* getElement() const
    {
        return m_state == ELEMENT ? static_cast<const gliGameActor*>(m_value) : nullptr;
    }
    bool isElement() const { return m_state == ELEMENT; }
    // The held name, null in another state.
    const char* getName() const;
    State getState() const { return m_state; }
    // Holds the definition (a held name must have been released).
    void setElement(const gliGameActor* element);
    void reset() { m_state = EMPTY; }

private:
    const void* m_value = nullptr;
    State m_state = EMPTY;
};
} // namespace ZendelGame
