/*
 * Walks a character along a path for as long as a cutscene key lasts. start sets the path up, each
 * update turns the path's current point into a displacement order for the bound character, and
 * stop withdraws that order. The context itself is the requester of the orders, which is what ties
 * stop to update.
 */
#include "Play/PlayCinematic/pciChaFollowPathContext.h"

#include "Game/GameCinematic/gciAnimatedObj.h"
#include "Game/GameCinematic/gciGAcCutscenePlayer.h"
#include "Game/GameCinematic/gciTrack.h"
#include "Play/PlayCinematic/pciKeyActChaFollowPath.h"
#include "Play/PlayGame/Actions/pgmGCoCharacterActionController.h"
#include "Play/PlayGame/Movement/pgmDisplacementOrder.h"

#include <algorithm>

namespace ZendelGame
{
gcoGameObjectDefinition pciChaFollowPathContext::s_classDefinition;

const char* pciChaFollowPathContext::getRegisteredName() { return "ChaFollowPathContext"; }

[[maybe_unused]] static const bool s_chaFollowPathContextRegistered =
    pciChaFollowPathContext::s_classDefinition.initAbstract(&gciKeyDynamicContext::s_classDefinition,
                                                            sizeof(pciChaFollowPathContext),
                                                            &pciChaFollowPathContext::getRegisteredName);

pciChaFollowPathContext::pciChaFollowPathContext(pciKeyActChaFollowPath* key)
    : gciKeyDynamicContext(key), m_followKey(key)
{
}

// Goes from the key to its track, to the track's animated object, to what the player bound to that
// object's id. A missing link gives null, which update and stop both accept.
gcoGameActor* pciChaFollowPathContext::findActor(gciGAcCutscenePlayer* player) const
{
    const gciTrack* track = m_followKey->getTrack();
    const gciAnimatedObj* object = track ? track->getAnimatedObject() : nullptr;
    if (!player || !object)
        return nullptr;
    return gciKeyAction::findBoundActor(player->getBoundObject(object->ResCutObjID));
}

bool pciChaFollowPathContext::start(gciGAcCutscenePlayer* player)
{
    // ONCE lets the path run out instead of looping, which isFinished relies on.
    m_path.setState(pgmPathDisplacementState_PATROLING);
    m_path.setMode(pgmPathDisplacementMode_ONCE);
    m_path.setPath(player, m_followKey->TargetName.c_str());
    return true;
}

bool pciChaFollowPathContext::update(gciGAcCutscenePlayer* player, const float&, const float&)
{
    gcoGameActor* actor = findActor(player);
    pgmGCoCharacterActionController* controller = actor ? pgmGetCharacterActionController(actor) : nullptr;
    if (!controller)
        return false;
    pgmDisplacementOrder order;
    m_path.computeOrder(actor, actor, order, m_followKey->MaxSpeed, m_followKey->OrientSpeed,
                        m_followKey->SlidingDistance);
    // Applied on top of the computed order, so the key's route settings have the last word.
    m_followKey->applyRouteTo(order);
    // The same pointer stop hands to cancelDisplacement.
    order.requester = this;
    // The reach distance tested next is MaxSpeed + 100, but at least 100: a MaxSpeed of 250 gives
    // 350, one of -1 gives 100 instead of 99.
    controller->startDisplacement(order);
    // Near enough to the point: the point moves on along the path.
    if (controller->isDisplacementReached(std::max(m_followKey->MaxSpeed + 100.0f, 100.0f)))
        m_path.resume(actor);
    return true;
}

// Reports success even when the character is gone, as there is then nothing to cancel.
bool pciChaFollowPathContext::stop(gciGAcCutscenePlayer* player)
{
    gcoGameActor* actor = findActor(player);
    if (pgmGCoCharacterActionController* controller = actor ? pgmGetCharacterActionController(actor) : nullptr)
        controller->cancelDisplacement(this);
    return true;
}

bool pciChaFollowPathContext::isFinished(gciGAcCutscenePlayer*, const float&)
{
    return m_path.getState() == pgmPathDisplacementState_NONE;
}
} // namespace ZendelGame
