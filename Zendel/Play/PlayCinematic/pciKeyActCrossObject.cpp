/*
 * Gives crossing keys their shared steps: gather the crossing's participants from the player, put
 * an actor on a marker, and reach the post-processors and the view mode. The launching effect's
 * context supplies the way and the character, so a cutscene started without one has no crossing to
 * stage.
 */
#include "Play/PlayCinematic/pciKeyActCrossObject.h"

#include "Game/GameCinematic/gciCamPostProcessor.h"
#include "Game/GameCinematic/gciGAcCutscenePlayer.h"
#include "Play/PlayCinematic/pciChaPositionPostProcessor.h"
#include "Play/PlayGame/Effects/pgmEffectContext.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/World/pgmCrossObjectWay.h"
#include "Play/PlayGame/World/pgmInteraction.h"
#include "Play/PlayMain/pmaGameStateManager.h"

namespace ZendelGame
{
bool pciKeyActCrossObject::findCrossing(gciGAcCutscenePlayer* player, Crossing& crossing)
{
    if (!player)
        return false;
    // Fields are filled in as they are found, so after a false answer the crossing may be partly
    // set and should not be used.
    crossing.state = pgmGAcGameState::findInWorld(player->getWorld());
    const pgmEffectContext* effect = player->getSettings().effectContext;
    if (!crossing.state || !effect)
        return false;
    crossing.way = pgmEffectContext::findCrossObjectWay(effect->getHeader());
    crossing.character = effect->getOwner();
    return crossing.way && crossing.character;
}

bool pciKeyActCrossObject::placeOnMarker(gcoGameActor* actor, const pgmCrossObjectWay& way, int32_t type,
                                         bool keepScale)
{
    const pgmSInteractionMarker* marker = way.findMarker(type);
    if (!marker || !actor)
        return false;
    // Saved beforehand because setTransform applies the marker's whole matrix, scale included.
    const CommonCore::zdVec3 scale = actor->getScale();
    actor->setTransform(marker->computeWorldMatrix());
    if (keepScale)
        actor->setScale(scale);
    return true;
}

// The player is dereferenced unchecked, so callers must have ruled out null first, as findCrossing
// does.
pciChaPositionPostProcessor* pciKeyActCrossObject::findPositionProcessor(gciGAcCutscenePlayer* player)
{
    return static_cast<pciChaPositionPostProcessor*>(
        player->getPostProcessors().findByClass(&pciChaPositionPostProcessor::s_classDefinition));
}

gciCamPostProcessor* pciKeyActCrossObject::findCutProcessor(gciGAcCutscenePlayer* player) const
{
    // A null answer therefore also means that no cut is wanted, and callers must test for it.
    if (CameraSmooth)
        return nullptr;
    return static_cast<gciCamPostProcessor*>(
        player->getPostProcessors().findByClass(&gciCamPostProcessor::s_classDefinition));
}

void pciKeyActCrossObject::setCinematicViewMode(int32_t mode)
{
    // Without a manager the mode change is silently dropped.
    if (pmaGameStateManager* manager = pmaGameStateManager::getInstance())
        manager->setCinematicViewMode(mode);
}

bool pciKeyActCrossObject::copyCrossingInto(gcoGameObject* target) const
{
    if (!gciKeyAction::copyInto(target))
        return false;
    // The target is of this key's own class, so a crossing key too.
    if (target && target->isKindOf(getClassDefinition()))
    {
        pciKeyActCrossObject* copy = static_cast<pciKeyActCrossObject*>(target);
        copy->CameraSmooth = CameraSmooth;
        copy->TeleportPlayer = TeleportPlayer;
    }
    return true;
}
} // namespace ZendelGame
