#pragma once
// gcoUsedClassEntry: a static record by which a source file names a class it
// uses by name. Flag 1 marks a class whose objects the host saves one by one
// through their save-state operation (class registration sets the class's
// saveState); flag 0 a world-object class whose objects the level state
// writes class by class. Entries push themselves at the head of one
// module-wide list during static initialisation (so the list runs from the
// last declared entry to the first) and leave it when the module unloads.
//
//     static gcoUsedClassEntry s_usedGameState("GameState", gcoUsedClassEntry::kSaveState);

#include "Common/CommonCore/zdTypes.h"

namespace ZendelGame
{
class gcoGameObjectDefinition;

class gcoUsedClassEntry
{
public:
    static constexpr uint32_t kWorldObject = 0;
    static constexpr uint32_t kSaveState = 1;

    gcoUsedClassEntry(const char* className, uint32_t flag);
    ~gcoUsedClassEntry();
    gcoUsedClassEntry(const gcoUsedClassEntry&) = delete;
    gcoUsedClassEntry& operator=(const gcoUsedClassEntry&) = delete;

    const char* getClassName() const { return m_className; }
    uint32_t getFlag() const { return m_flag; }
    gcoUsedClassEntry* getNext() const { return m_next; }
    // The registered class of that name (compared without regard to case), or null.
    gcoGameObjectDefinition* findDefinition() const;

    static gcoUsedClassEntry* getListHead();

private:
    const char* m_className;
    uint32_t m_flag;
    gcoUsedClassEntry* m_next;
};
} // namespace ZendelGame
