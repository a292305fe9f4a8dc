/*
 * Tags a life controller with the event kind that launched it and lets that kind decide which
 * requests may apply to an effect. The kind travels with copyInto, so a copy refuses the same
 * kinds as its source.
 */
#include "Play/PlayGame/Effects/pgmEventEffectLifeController.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Play/PlayLibrary/Effects/pliEventEffectSet.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmEventEffectLifeController::s_classDefinition;

const char* pgmEventEffectLifeController::getRegisteredName() { return "EventLifeControllerEffect"; }

gcoGameObject* pgmEventEffectLifeController::create() { return createInBlock<pgmEventEffectLifeController>(); }

[[maybe_unused]] static const bool s_eventEffectLifeControllerRegistered =
    pgmEventEffectLifeController::s_classDefinition.initWithFactory(
        &pgmEffectLifeController::s_classDefinition, sizeof(pgmEventEffectLifeController),
        &pgmEventEffectLifeController::getRegisteredName, &pgmEventEffectLifeController::create);

namespace
{
// CONCENTRATION_ON_MAX to PLAYER_LEVEL_UP.
constexpr int32_t kFirstUntouchedKind = 4;
constexpr int32_t kLastUntouchedKind = 10;
} // namespace

bool pgmEventEffectLifeController::copyInto(gcoGameObject* target) const
{
    if (!pgmEffectLifeController::copyInto(target))
        return false;
    // The base part is already copied here: a target of another class keeps just that part, and
    // the call still returns true.
    if (auto* other = gcoInstanceAs<pgmEventEffectLifeController>(target))
        other->eventKind = eventKind;
    return true;
}

bool pgmEventEffectLifeController::canApply(const pgmEffect* effect) const
{
    // Both bounds are included: 4 and 10 are refused, while 0, 3 and the default 11 go on to the
    // base rule.
    if (eventKind >= kFirstUntouchedKind && eventKind <= kLastUntouchedKind)
        return false;
    return pgmEffectLifeController::canApply(effect);
}

void pgmEventEffectLifeController::getDebugText(CommonCore::zdString& out) const
{
    out.format("Event %s", pliEventEffectSet::getEventTypeName(eventKind));
}
} // namespace ZendelGame
