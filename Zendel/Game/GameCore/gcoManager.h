#pragma once
// gcoManager: the base of every long-lived service of the game. One instance
// per class, created by the game data object, reached through its class's
// guarded getter, and enrolled in the global manager list so that a game
// event can be broadcast to all managers in creation order.
//
// Singleton pattern of a manager class (also used by other singletons):
// - one module-wide instance pointer and four hooks registered with
//   gcoGameObjectDefinition::initSingleton: factory (allocates with the
//   class's source path and line), destroyInstance (gcoDestroySingleton with
//   the class's header path and line), getInstance (unguarded) and
//   setInstance (stores the object);
// - a guarded getter (gcoGuardedInstance) that every caller uses: the
//   instance while the host answers valid, null otherwise.

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoGameObject.h"
#include "Interfaces/zdiZendelInterface.h"

namespace ZendelGame
{
struct gcoGameEvent;

class gcoManager : public gcoGameObject
{
    GCO_DECLARE_CLASS()

public:
    // Appends the manager at the tail of the global list unless it is listed.
    gcoManager();
    // Leaves the global list (nothing when not listed).
    ~gcoManager() override;
    gcoManager(const gcoManager&) = delete;
    gcoManager& operator=(const gcoManager&) = delete;

    bool copyInto(gcoGameObject* target) const override;
    // Receives a broadcast game event; the base does nothing.
    virtual void onGameEvent(const gcoGameEvent* event);

    // The manager part of copyInto.
    bool copyTo(gcoGameObject*) const { return true; }
    gcoManager* getNextManager() const { return m_next; }

    // onGameEvent on every listed manager, from the head, with the same event.
    static void broadcast(const gcoGameEvent* event);
    // The first listed manager whose getClassName equals name exactly.
    static gcoManager* findByClassName(const char* name);
    // The address of the list head (the game data object records and restores it).
    static gcoManager** getListHead();
    static bool isListed(const gcoManager* manager);

private:
    void unlink();

    // No default member initialiser: running the constructor again on a
    // listed manager must not cut the list behind it.
    gcoManager* m_next;
};

// The instance while the host answers valid, null otherwise.
template <typename T> T* gcoGuardedInstance(T* instance)
{
    return Zendel::zdiGetZendelInterface() ? instance : nullptr;
}

// The body of a destroyInstance hook: while the host is valid and the
// instance is set, runs its destructor chain, frees it with the class's
// header path and line and clears the pointer. Otherwise the instance is kept.
template <typename T> void gcoDestroySingleton(T*& instance, const char* headerPath, uint32_t line)
{
    if (!Zendel::zdiGetZendelInterface() || !instance)
        return;
    void* block = static_cast<void*>(instance);
    instance->destroy(0);
    CommonCore::memoryFree(block, headerPath, line);
    instance = nullptr;
}
} // namespace ZendelGame
