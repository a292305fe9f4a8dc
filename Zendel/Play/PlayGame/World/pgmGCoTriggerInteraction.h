#pragma once
// pgmGCoTriggerInteraction ("TriggerInteraction"): the short-range trigger a
// player's character carries to find the near interactions that wait for
// the player's confirmation. It takes in only switched-on actors, not hidden
// corpses, that offer at least one such interaction available to the
// carrier; the interaction prompt reads the list.

#include "Common/CommonCore/zdVector.h"
#include "Game/GameCore/gcoDynamicTrigger.h"

namespace ZendelGame
{
class pgmInteraction;
struct pgmInteractionRef;

class pgmGCoTriggerInteraction : public gcoDynamicTrigger
{
    GCO_DECLARE_CLASS()

public:
    explicit pgmGCoTriggerInteraction(Zendel::zdiEngineId engineComponent = 0);
    static gcoGameObject* createWithArg(uintptr_t id);

    bool acceptsObject(gcoGameActor* actor) override;

    // Appends (without emptying the list) every near interaction needing
    // confirmation, of every actor inside, that is available to the carrier.
    void collectInteractions(CommonCore::zdVector<pgmInteractionRef>& list);

    // A GENERAL_NEAR interaction needing confirmation that is available to
    // the target.
    static bool isNearPrompt(pgmInteraction* interaction, gcoGameActor* target);
};
} // namespace ZendelGame
