/*
 * Filters actors for a trigger and turns those inside it into a list of interaction references.
 * Both acceptsObject and collectInteractions walk an actor's interaction controller and put its
 * entries through isNearPrompt, with the trigger's owner as the target. Availability is tested
 * again at collection, so an actor taken in earlier adds nothing once its conditions fail.
 */
#include "Play/PlayGame/World/pgmGCoTriggerInteraction.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"
#include "Play/PlayGame/World/pgmGCoInteractionController.h"
#include "Play/PlayGame/World/pgmInteraction.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmGCoTriggerInteraction::s_classDefinition;

const char* pgmGCoTriggerInteraction::getRegisteredName() { return "TriggerInteraction"; }

gcoGameObject* pgmGCoTriggerInteraction::createWithArg(uintptr_t id)
{
    return CommonCore::create<pgmGCoTriggerInteraction>("PlayGame\\pgmGCoTriggerInteraction.cpp", __LINE__,
                                                        static_cast<Zendel::zdiEngineId>(id));
}

// The initialiser registers the class with its base and its factory as the program starts.
[[maybe_unused]] static const bool s_gCoTriggerInteractionRegistered =
    pgmGCoTriggerInteraction::s_classDefinition.initWithArgFactory(
        &gcoDynamicTrigger::s_classDefinition, sizeof(pgmGCoTriggerInteraction),
        &pgmGCoTriggerInteraction::getRegisteredName, &pgmGCoTriggerInteraction::createWithArg);

pgmGCoTriggerInteraction::pgmGCoTriggerInteraction(Zendel::zdiEngineId engineComponent)
    : gcoDynamicTrigger(engineComponent)
{
    // Entering alone is asked for: collectInteractions reads the inside list afresh on each call,
    // so a departure needs no handling here.
    setEventMask(kEventEnter);
}

bool pgmGCoTriggerInteraction::isNearPrompt(pgmInteraction* interaction, gcoGameActor* target)
{
    // The two cheap compares come first, as isAvailable has to evaluate a condition list.
    return interaction && interaction->getInteractionType() == pliLibEInteractionType_GENERAL_NEAR &&
           interaction->getValidationType() == pliLibEInteractValidationType_NEED_CONFIRMATION &&
           interaction->isAvailable(target);
}

bool pgmGCoTriggerInteraction::acceptsObject(gcoGameActor* actor)
{
    if (!actor || !actor->isEnabled() || pgmIsCorpseHidden(actor))
        return false;
    pgmGCoInteractionController* controller = pgmGCoInteractionController::fromActor(actor);
    if (!controller)
        return false;
    auto* carrier = gcoInstanceAs<gcoGameActor>(getOwner());
    for (int32_t i = 0; i < controller->getInteractionCount(); ++i)
        if (isNearPrompt(controller->getInteraction(i), carrier))
            return true;
    return false;
}

void pgmGCoTriggerInteraction::collectInteractions(CommonCore::zdVector<pgmInteractionRef>& list)
{
    auto* carrier = gcoInstanceAs<gcoGameActor>(getOwner());
    for (int32_t k = 0; k < getInsideCount(); ++k)
    {
        pgmGCoInteractionController* controller = pgmGCoInteractionController::fromActor(getInside(k));
        if (!controller)
            continue;
        for (int32_t i = 0; i < controller->getInteractionCount(); ++i)
            if (isNearPrompt(controller->getInteraction(i), carrier))
            {
                // One actor can add several references. A reference holds a position in the
                // controller's list, so it is good only while that list stays unchanged.
                pgmInteractionRef ref;
                ref.controller = controller;
                ref.index = i;
                list.pushBack(ref);
            }
    }
}
} // namespace ZendelGame
