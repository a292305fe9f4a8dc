/*
 * Runs a boss fight aimed at the controlled character, together with the dialogs and camera mode
 * that belong to it. Activation reads a quest state to settle the phase and resets the timers and
 * flags that updateDialogs then works on. Each update handles the dialogs before the shared boss
 * step, so they advance even in frames where that step does nothing. Deactivation gives the camera
 * mode back.
 */
#include "Play/PlayGame/AI/pscBehaviourFightMoleQueen.h"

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
#include "Interfaces/zdiWorld.h"
#include "Play/PlayCinematic/pciCinematicManager.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Quests/pgmGCoQuestController.h"
#include "Play/PlayLibrary/Quests/pliLibEQuestState.h"
#include "Play/PlayLibrary/World/pliECameraMode.h"

#include <cstring>

namespace ZendelGame
{
gcoGameObjectDefinition pscBehaviourFightMoleQueen::s_classDefinition;

const char* pscBehaviourFightMoleQueen::getRegisteredName() { return "pscBehaviourFightMoleQueen"; }

gcoGameObject* pscBehaviourFightMoleQueen::create()
{
    return CommonCore::create<pscBehaviourFightMoleQueen>("PlayGame\\pscBehaviourFightMoleQueen", __LINE__);
}

[[maybe_unused]] static const bool s_pscBehaviourFightMoleQueenRegistered =
    pscBehaviourFightMoleQueen::s_classDefinition.initWithFactory(
        &pgmBehaviourFight::s_classDefinition, sizeof(pscBehaviourFightMoleQueen),
        &pscBehaviourFightMoleQueen::getRegisteredName, &pscBehaviourFightMoleQueen::create);

pscBehaviourFightMoleQueen::pscBehaviourFightMoleQueen()
    : pscBehaviourFightBoss({Gate::InFight, Delays::Randomized, true, false, false})
{
}

void pscBehaviourFightMoleQueen::onActivate()
{
    pscBehaviourFightBoss::onActivate();
    gcoGameActor* me = getOwnerActor();
    const pgmGAcGameState* gameState = me ? pgmGAcGameState::findInWorld(me->getWorld()) : nullptr;
    const pgmGCoQuestController* quests = gameState ? gameState->getQuestController() : nullptr;
    // A missing game state or quest controller counts as phase one, so exactly one phase flag is
    // set. The quest is read here alone: a change during the fight shows at the next activation.
    const bool second = quests && quests->getQuestState("Q_SCRIPT_MOL_QUE_PHASE2") == pliLibEQuestState_ACTIVE;
    m_phaseTwoActive = second;
    m_phaseOneActive = !second;
    m_dialogTimer = 0.0f;
    m_offEdgeTimer = 0.0f;
    m_firstDialogDone = false;
    m_secondDialogDone = false;
    setCameraMode(pliECameraMode_FIGHTMOLQUE);
}

void pscBehaviourFightMoleQueen::onDeactivate()
{
    pscBehaviourFightBoss::onDeactivate();
    setCameraMode(pliECameraMode_NONE);
}

void pscBehaviourFightMoleQueen::update(const gcoFrameData* frame)
{
    // A null frame counts as zero time, so the timers stand still but the dialog conditions are
    // still tested.
    updateDialogs(frame ? frame->durations[0] : 0.0f);
    pscBehaviourFightBoss::update(frame);
}

void pscBehaviourFightMoleQueen::updateDialogs(float frameTime)
{
    gcoGameActor* me = getOwnerActor();
    Zendel::zdiWorld* world = me ? me->getWorld() : nullptr;
    const char* worldName = world ? world->getName() : nullptr;
    // Compares the first 15 characters, the full length of the literal, so a world name that
    // merely begins with it also passes. In other worlds neither timer moves.
    if (!worldName || std::strncmp(worldName, "lvl03_molescave", 15) != 0)
        return;
    // Counted before the cutscene test, so this timer keeps running under a cutscene. If five
    // seconds pass during one, the first dialog starts in the first free frame afterwards.
    m_dialogTimer += frameTime;
    pciCinematicManager* cinematics = pciCinematicManager::getInstanceGuarded();
    // A missing manager counts as blocked, which is what allows the calls below to use the pointer
    // without another test.
    const bool blocked = !cinematics || cinematics->isCinematicTypePlaying(kBlockingCutsceneType);
    if (blocked)
        return;
    if (m_phaseOneActive && !m_firstDialogDone && m_dialogTimer > kDialogDelay)
    {
        // The flag is set before the call and the outcome is not looked at, so a dialog gets one
        // attempt per activation.
        m_firstDialogDone = true;
        cinematics->playDialog(world, nullptr, "LVL03", "09_MOLEQUE_A1", false, -1.0f, false);
    }
    if (m_phaseTwoActive)
    {
        // Measures an unbroken stay: one counted frame back at or above the ledge's x sets it to
        // zero, so 4.9 seconds past the ledge followed by a step back starts over. An x of -30150
        // counts, -30100 itself does not. Unlike the dialog timer it pauses during a blocking
        // cutscene, because the return above comes first.
        m_offEdgeTimer = me->getPosition().x < kLedgeX ? m_offEdgeTimer + frameTime : 0.0f;
        if (!m_secondDialogDone && m_offEdgeTimer > kDialogDelay)
        {
            m_secondDialogDone = true;
            cinematics->playDialog(world, nullptr, "LVL03", "09_MOLEQUEEN2", false, -1.0f, false);
        }
    }
}

bool pscBehaviourFightMoleQueen::pickTarget(float, gcoGameActor*& target)
{
    gcoGameActor* me = getOwnerActor();
    // chooseTarget is bypassed, so the fight's candidates and their ordering have no say. The step
    // goes on even when the result is null.
    target = pgmGetControlledCharacter(me ? me->getWorld() : nullptr);
    return true;
}

int32_t pscBehaviourFightMoleQueen::choosePurpose(gcoGameActor* me, gcoGameActor* target)
{
    // Against a guard the choice is between two attacks: in the offensive stance a draw below 0.35
    // pushes, and anything else does plain damage.
    if (attribute(target, pliLibECharacterAttribute_PARRY) > 0.0f)
        return isOffensive(me) && draw() < 0.35f ? pliLibESkillPurpose_ATTACK_PUSH : pliLibESkillPurpose_ATTACK_DAMAGE;
    // A parry needs all four: a running skill, this actor as the target's GUI selection, the
    // offensive stance and a draw below 0.35. The draw comes last and is skipped when an earlier
    // test fails.
    if (pgmGetCurrentSkill(target) && pgmGetCharacterTarget(target, pgmTargetKind_GUI_SELECTION) == me &&
        isOffensive(me) && draw() < 0.35f)
        return pliLibESkillPurpose_PARRY;
    return pliLibESkillPurpose_ATTACK_DAMAGE;
}
} // namespace ZendelGame
