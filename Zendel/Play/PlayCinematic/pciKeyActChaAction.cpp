/*
 * Gives character action keys their common behaviour, while the derived key's apply() does the
 * actual change. Crossing the key and jumping over one not yet reached both end in apply(),
 * differing only in the immediate flag. Stopping and jumping past a reached key go to the bound
 * actor's action controller instead. A bound object without an actor or controller makes those two
 * paths return false.
 */
#include "Play/PlayCinematic/pciKeyActChaAction.h"

#include "Interfaces/zdiArchive.h"
#include "Play/PlayGame/Actions/pgmActionEnums.h"
#include "Play/PlayGame/Actions/pgmGCoActionController.h"

namespace ZendelGame
{
const CommonCore::zdEnumDictionaryEntry pciKeyActChaAction::kBlenderPresets[] = {
    {"FROM_INFO", pgmActionBlendMode_FROM_INFO},
    {"BLENDED", pgmActionBlendMode_BLENDED},
    {"NOT_BLENDED", pgmActionBlendMode_NOT_BLENDED},
    {"OVERLAP_LIPSYNC", pgmActionBlendMode_OVERLAP_LIPSYNC},
    {nullptr, pgmActionBlendMode_FROM_INFO}};

namespace
{
// A rewind stops what the key may have started: actions up to this priority.
constexpr int32_t kStopPriority = pgmActionPriority_VERY_HIGH;
} // namespace

bool pciKeyActChaAction::copyInto(gcoGameObject* target) const
{
    // The base copy runs first, and its refusal ends the copy before any field here is touched.
    if (!gciKeyAction::copyInto(target))
        return false;
    // The target is of this key's own class, so a character action key too.
    if (target && target->isKindOf(getClassDefinition()))
    {
        pciKeyActChaAction* copy = static_cast<pciKeyActChaAction*>(target);
        copy->SkipImmediate = SkipImmediate;
        copy->BlenderPreset = BlenderPreset;
    }
    return true;
}

void pciKeyActChaAction::getDisplayColor(float color[4]) const
{
    color[0] = 1.0f;
    color[1] = 0.5f;
    color[2] = 0.0f;
    color[3] = 0.9f;
}

pgmGCoActionController* pciKeyActChaAction::findActionController(gciBoundObject bound)
{
    gcoGameActor* actor = findBoundActor(bound);
    return actor ? pgmGetActionController(actor) : nullptr;
}

bool pciKeyActChaAction::onStop(gciGAcCutscenePlayer*, gciBoundObject bound)
{
    pgmGCoActionController* controller = findActionController(bound);
    if (!controller)
        return false;
    // Only actions up to kStopPriority are stopped here, whereas the jump over a reached key in
    // onSkip has no such limit.
    controller->stopActionsByMask(pgmGCoActionController::kAllSlots, kStopPriority, -1.0f);
    return true;
}

bool pciKeyActChaAction::onSkip(gciGAcCutscenePlayer* player, gciBoundObject bound, bool alreadyReached)
{
    if (!alreadyReached)
        return apply(player, bound, true);
    pgmGCoActionController* controller = findActionController(bound);
    if (!controller)
        return false;
    controller->stopAllActions();
    return true;
}

void pciKeyActChaAction::serializeBlenderPreset(Zendel::zdiArchive& archive, uint32_t stored, uint32_t fromInt,
                                                uint32_t fromEnum)
{
    // The newest format is tested first because its versions also pass the second test. With
    // fromInt 2 and fromEnum 4, a stored 3 reads an int, and a stored 1 reads nothing and keeps
    // the current value.
    if (stored >= fromEnum)
        archive.serializeEnum("BlenderPreset", BlenderPreset, kBlenderPresets);
    else if (stored >= fromInt)
        archive.serializeInt("BlenderPreset", BlenderPreset);
}
} // namespace ZendelGame
