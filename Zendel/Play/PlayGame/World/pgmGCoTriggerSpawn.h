#pragma once
// pgmGCoTriggerSpawn ("TriggerSpawn"): the spawn trigger a player's character
// carries. A spawn point coming inside is asked to refresh its conditions
// and gets the carrier's bit in its DISTANCE initiator; leaving, the bit is
// cleared. A spawn point inside the triggers of two player characters thus
// stays initiated until it has left both. Other objects are ignored.

#include "Game/GameCore/gcoDynamicTrigger.h"

namespace ZendelGame
{
class pgmGCoTriggerSpawn : public gcoDynamicTrigger
{
    GCO_DECLARE_CLASS()

public:
    explicit pgmGCoTriggerSpawn(Zendel::zdiEngineId engineComponent = 0);
    static gcoGameObject* createWithArg(uintptr_t id);

    // --- overrides
    void onObjectEnter(gcoGameActor* actor) override;
    void onObjectLeave(gcoGameActor* actor) override;
};
} // namespace ZendelGame
