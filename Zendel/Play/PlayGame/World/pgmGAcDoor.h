#pragma once
// pgmGAcDoor ("Door"): an interactive object that can rule how the move
// limiter associated with it (named by the actor's associated object)
// blocks: its definition says whether it forces a block mode and which. The
// editor also has the limiter make its path node, for one door or for every
// door of a world.

#include "Play/PlayGame/World/pgmGAcInteractiveObject.h"

namespace ZendelGame
{
class pgmMoveLimiter;

class pgmGAcDoor : public pgmGAcInteractiveObject
{
    GCO_DECLARE_CLASS()

public:
    using pgmGAcInteractiveObject::pgmGAcInteractiveObject;
    static gcoGameObject* createWithArg(uintptr_t handle);

    // --- overrides
    // Design data: section "Door" version 1, then the interactive object's.
    bool serialize(Zendel::zdiArchive& archive) override;
    // The interactive object's; then both values from a door definition; a
    // null definition clears the force flag, another kind changes neither.
    void setDefinition(const pliInteractiveObject* definition) override;
    // The interactive object's; then a forced block mode goes to the
    // associated move limiter.
    void applyEnabled(bool enabled) override;

    // The move limiter named by the associated object in the door's world,
    // or null (no name, nothing of that name, or not a move limiter).
    pgmMoveLimiter* findMoveLimiter() const;
    // The associated move limiter makes its path node; false without one.
    bool generatePathNode() const;

    bool getForceMoveLimiterBlockMode() const { return m_forceMoveLimiterBlockMode; }
    int32_t getMoveLimiterBlockMode() const { return m_moveLimiterBlockMode; }

private:
    bool m_forceMoveLimiterBlockMode = false;
    int32_t m_moveLimiterBlockMode = 0;
};

// Every door of the world has its move limiter make its path node (the
// editor's tool); the number of nodes made.
int32_t pgmGenerateDoorPathNodes(Zendel::zdiWorld* world);
} // namespace ZendelGame
