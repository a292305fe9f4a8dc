/*
 * Supplies the target, the purpose and the camera mode to the shared boss behaviour. The target is
 * whichever character is controlled when pickTarget runs, and the purpose is the same plain attack
 * whoever that is. Activation and deactivation set the camera mode as a pair, each after the base
 * class has done its own part.
 */
#include "Play/PlayGame/AI/pscBehaviourFightWorm.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Play/PlayGame/Actions/pgmGCoCharacterActionController.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/Fights/pgmFightInstance.h"
#include "Play/PlayGame/Fights/pgmFightUtils.h"
#include "Play/PlayGame/Fights/pgmFightingCharacter.h"
#include "Play/PlayGame/Skills/pgmSkill.h"
#include "Play/PlayLibrary/Characters/pliLibECharacterAttribute.h"
#include "Play/PlayLibrary/Skills/pliLibESkillPurpose.h"
#include "Play/PlayLibrary/World/pliECameraMode.h"

namespace ZendelGame
{
gcoGameObjectDefinition pscBehaviourFightWorm::s_classDefinition;

const char* pscBehaviourFightWorm::getRegisteredName() { return "pscBehaviourFightWorm"; }

gcoGameObject* pscBehaviourFightWorm::create()
{
    return CommonCore::create<pscBehaviourFightWorm>("PlayGame\\pscBehaviourFightWorm", __LINE__);
}

[[maybe_unused]] static const bool s_pscBehaviourFightWormRegistered =
    pscBehaviourFightWorm::s_classDefinition.initWithFactory(
        &pgmBehaviourFight::s_classDefinition, sizeof(pscBehaviourFightWorm), &pscBehaviourFightWorm::getRegisteredName,
        &pscBehaviourFightWorm::create);

pscBehaviourFightWorm::pscBehaviourFightWorm()
    : pscBehaviourFightBoss({Gate::Equipped, Delays::Cleared, false, true, false})
{
}

void pscBehaviourFightWorm::onActivate()
{
    pscBehaviourFightBoss::onActivate();
    setCameraMode(pliECameraMode_FIGHTWORM);
}

void pscBehaviourFightWorm::onDeactivate()
{
    pscBehaviourFightBoss::onDeactivate();
    // No earlier mode is saved on activation, so the camera goes to NONE whatever mode was set
    // before the fight.
    setCameraMode(pliECameraMode_NONE);
}

bool pscBehaviourFightWorm::pickTarget(float, gcoGameActor*& target)
{
    gcoGameActor* me = getOwnerActor();
    // Without an owner the lookup is given a null world. True is returned whatever the lookup
    // gives, so the result alone does not prove that there is a target.
    target = pgmGetControlledCharacter(me ? me->getWorld() : nullptr);
    return true;
}

int32_t pscBehaviourFightWorm::choosePurpose(gcoGameActor*, gcoGameActor*) { return pliLibESkillPurpose_ATTACK_DAMAGE; }
} // namespace ZendelGame
