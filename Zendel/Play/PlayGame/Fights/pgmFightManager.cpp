/*
 * Drives the life of the one running fight held in m_instance, from watching for opponents to
 * reporting the outcome. Game events and the per-frame updateFightState move m_fightState between
 * idle, detecting, fighting, stopping and deactivated, while updateFighters places the combatants
 * around their targets. Attacks are first rolled by resolveAttack, which only fills a result;
 * applyDamage then takes life, records aggression, enlists unlisted actors and engages the pair.
 * endFight closes a fight: it tells spawns, squads and the host, banks experience and empties the
 * list, in that order because the earlier steps read the fighters. The rest answers questions
 * about sides and membership, moves resource pools and exposes debug switches as properties.
 */
#include "Play/PlayGame/Fights/pgmFightManager.h"

#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameCore/gcoGameActorClassIterator.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoDescriptorPointers.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGame/Fights/pgmAttackResult.h"
#include "Play/PlayGame/Fights/pgmFightUtils.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"
#include "Play/PlayGame/Effects/pgmEffectContext.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/World/pgmGAcSpawnCharacter.h"
#include "Play/PlayGame/World/pgmGAcSquad.h"
#include "Play/PlayGame/AI/pgmGCoBehaviourController.h"
#include "Play/PlayGame/Effects/pgmGCoEffectController.h"
#include "Play/PlayGame/World/pgmGCoInteractionController.h"
#include "Play/PlayGame/World/pgmInteraction.h"
#include "Play/PlayGame/Movement/pgmGCoMovementController.h"
#include "Play/PlayGame/Skills/pgmGCoSkillController.h"
#include "Play/PlayGame/Actions/pgmGCoCharacterActionController.h"
#include "Play/PlayGame/World/pgmNotifySpawnAndSquad.h"
#include "Play/PlayGame/Utils/pgmRandomFloat.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayLibrary/World/pliCollision.h"
#include "Play/PlayLibrary/Characters/pliECharacterStateType.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectDirectDamage.h"
#include "Play/PlayLibrary/Skills/pliSkill.h"
#include "Play/PlayMain/pmaGameStateManager.h"
#include "Play/PlayMain/pmaMusicManager.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <functional>
#include <utility>

namespace ZendelGame
{
bool pgmFightManager::s_debugEvents = false;
bool pgmFightManager::s_debugStates = false;
bool pgmFightManager::s_debugPositioning = false;

namespace
{
// The lines that this class's factory and destroyInstance hook report to
// the host allocator.
constexpr uint32_t kFightManagerFactoryLine = 13;
constexpr uint32_t kFightManagerDestroyInstanceLine = 13;

using GameState = pgmGAcGameState;
using Code = gcoGameplayEventCode;
using FightManagerA = pliLibECharacterAttribute;

// Level events (kind 2): a world entered, a world left.
constexpr int32_t kFightManagerWorldEntered = 7, kFightManagerWorldLeft = 8;
// The fight outcomes spawns and squads read from FIGHT_END.
constexpr int32_t kFightManagerOutcomeCancelled = 0, kFightManagerOutcomeWon = 1, kFightManagerOutcomeLost = 2,
                  kOutcomeLostWithActions = 3;
// A dead body this near the height of its actor lies on the ground.
constexpr float kReviveHeightTolerance = 50.0f;
// Auto-attack events of the party's characters.
constexpr int32_t kAutoAttackFightEngaged = 0, kAutoAttackReceiveDamage = 3;
// The party's pending experience waits this long after the last gain.
constexpr double kExperienceCreditDelay = 4.0;

// Effect-controller event kinds of the resource bounds.
constexpr int32_t kLifeOnMax = 2, kLifeOnMin = 3, kConcentrationOnMax = 4, kConcentrationOnMin = 5, kRageOnMax = 6,
                  kRageOnMin = 7;

// Sends a gameplay event to the host with the outcome in param1, or nothing when there is no host.
// updateFightState uses it for engagement changes with outcome 0, endFight for the final outcome.
void postToHost(int32_t code, intptr_t outcome)
{
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    if (!host)
        return;
    gcoGameEvent event;
    event.kind = gcoGameEventKind::GAMEPLAY;
    event.code = code;
    event.param1 = outcome;
    host->postEvent(&event);
}

// A controlled character without a state counts as not dead, so a world that has none yet neither
// stops a running fight nor turns its outcome into a loss.
bool isControlledDead(Zendel::zdiWorld* world)
{
    const pgmCharacterState* state = pgmGetCharacterState(pgmGetControlledCharacter(world));
    return state && state->isDead();
}

// The height of a character's body: its model's node, else its actor.
float bodyHeightOf(const pgmGAcCharacter& character)
{
    Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
    const Zendel::zdiSceneNode model = scene ? scene->getObjectModel(character.getHandle()) : 0;
    float matrix[16];
    // Elements 12 to 14 of the node's matrix hold its translation, so 14 is the height. Without a
    // scene service, a model or a transform the actor's own height is returned; the difference
    // endFight measures is then 0 and the body counts as lying on the ground.
    if (model && scene->getNodeTransform(model, matrix))
        return matrix[14];
    return character.getPosition().z;
}

// Launches the actor's effects for a resource pool that reached one of its limits, with a default
// attack result as source. An actor without an effect controller is passed over.
void launchBoundEvent(const gcoGameActor* actor, int32_t kind)
{
    if (pgmGCoEffectController* effects = pgmGetEffectController(const_cast<gcoGameActor*>(actor)))
        effects->launchEffectFrom(kind, pgmEffectSource(nullptr, pgmAttackResult()), -1);
}

float fightManagerAttribute(const pgmCharacterState& state, int32_t index) { return state.getAttribute(index); }

// The three elements of a hit, each product stored at float width.
float elementalDamage(float power, float phy, float elec, float fire, const pgmCharacterState& target)
{
    // A power of 100 with a fire multiplier of 0.5 against a fire defence of 0.2 gives 100 * 0.5 *
    // 0.8 = 40. A defence of 1 cancels its element, and one above 1 makes that part negative,
    // since nothing is clamped here.
    const float firePart =
        fire * power * (1.0f - fightManagerAttribute(target, FightManagerA::pliLibECharacterAttribute_DEFENSE_FIRE));
    const float elecPart =
        elec * power * (1.0f - fightManagerAttribute(target, FightManagerA::pliLibECharacterAttribute_DEFENSE_ELEC));
    const float phyPart =
        phy * power * (1.0f - fightManagerAttribute(target, FightManagerA::pliLibECharacterAttribute_DEFENSE_PHY));
    // The parts are added in a fixed order because float addition is not associative: another
    // grouping can change the last bits of the damage.
    return firePart + (elecPart + phyPart);
}
} // namespace

GCO_DEFINE_SINGLETON(pgmFightManager, gcoManager, "FightManager", "PlayGame\\pgmFightManager", kFightManagerFactoryLine,
                     "PlayGame\\pgmFightManager", kFightManagerDestroyInstanceLine)

// --- events and state control

void pgmFightManager::onGameEvent(const gcoGameEvent* event)
{
    if (!event)
        return;
    // A state backup or leaving the world frees the fighters and deactivates the manager. From
    // then on updateFightState returns at once, until a world is entered or setActive(true) is
    // called.
    if ((event->kind == gcoGameEventKind::GAMEPLAY && event->code == Code::GAME_STATE_BACKUP) ||
        (event->kind == gcoGameEventKind::LEVEL && event->code == kFightManagerWorldLeft))
    {
        setActive(false);
        return;
    }
    if (event->kind == gcoGameEventKind::LEVEL && event->code == kFightManagerWorldEntered)
    {
        // The game over music plays at most once between two world entries, and this is where it
        // is allowed again. The state is set to IDLE even from DEACTIVATED, which makes detection
        // possible in the new world.
        m_gameOverPlayed = false;
        m_fightState = pgmFightManagerState_IDLE;
        return;
    }
    // The host's file events hold the fighters' deaths while it works (any
    // code) and lets them go on (code 0).
    if (event->kind == gcoGameEventKind::LIBRARY && event->param1 == 0)
    {
        // The argument means resume, not pause: code 0 passes true and lets the death actions go
        // on, any other code passes false and holds them.
        m_instance.setDeathActionsPaused(event->code == 0);
        return;
    }
    if (event->kind == gcoGameEventKind::GAMEPLAY && event->code == Code::GAME_TYPE_START &&
        m_fightState != pgmFightManagerState_DEACTIVATED)
    {
        // FIGHT starts the detection, EXPLORE and MENU leave a running fight as it is, and any
        // other game type ends it at once.
        const intptr_t type = event->param1;
        if (type == GameState::FIGHT)
            startDetecting();
        else if (type != GameState::EXPLORE && type != GameState::MENU)
            stopFight(true);
    }
}

// Lends out the one shared candidate list, emptied but with its room kept. Null means it is
// already on loan, for instance to an outer call, so a caller has to be ready to work without it.
pgmAISkillCandidates* pgmFightManager::takeSkillCandidates()
{
    if (m_skillCandidatesTaken)
        return nullptr;
    m_skillCandidatesTaken = true;
    m_skillCandidates.clear();
    return &m_skillCandidates;
}

void pgmFightManager::giveSkillCandidates(pgmAISkillCandidates* candidates)
{
    // A pointer to another list is ignored, so a borrower that had to use its own list can hand
    // that one in without ending someone else's loan.
    if (candidates != &m_skillCandidates)
        return;
    m_skillCandidates.clear();
    m_skillCandidatesTaken = false;
}

bool pgmFightManager::takeNearestScratch(CommonCore::zdVector<pgmFightingCharacter*>*& fighters,
                                         CommonCore::zdVector<float>*& distances)
{
    // The two scratch lists are lent as a pair under one flag. On false the output pointers are
    // left untouched, so the caller must have set them to something usable beforehand.
    if (m_nearestScratchTaken)
        return false;
    m_nearestScratchTaken = true;
    fighters = &m_nearestFighters;
    distances = &m_nearestDistances;
    return true;
}

// Ends the loan without asking who calls: only a caller that got true from takeNearestScratch may
// use it, otherwise the lists are emptied under their present user.
void pgmFightManager::giveNearestScratch()
{
    m_nearestFighters.clear();
    m_nearestDistances.clear();
    m_nearestScratchTaken = false;
}

// Deactivating empties the fight and frees its fighters before the state changes. Activating only
// sets IDLE and leaves the fighter list alone.
void pgmFightManager::setActive(bool active)
{
    if (active)
    {
        m_fightState = pgmFightManagerState_IDLE;
        return;
    }
    m_instance.clear(true);
    m_fightState = pgmFightManagerState_DEACTIVATED;
}

// A real change of state drops the side flags; setting the present state again keeps them. The
// transitions made inside this class write m_fightState directly and so skip this reset.
void pgmFightManager::setFightState(int32_t state)
{
    if (state != m_fightState)
        m_instance.setSideFlags(0);
    m_fightState = state;
}

// Acts from IDLE alone, so callers such as addActorWithSources can ask on each joining fighter
// without throwing a running or stopping fight back to detection.
void pgmFightManager::startDetecting()
{
    if (m_fightState == pgmFightManagerState_IDLE)
        m_fightState = pgmFightManagerState_DETECTING;
}

void pgmFightManager::stopFight(bool immediately)
{
    // A fight that is idle, already stopping or deactivated is left alone, so a second stop cannot
    // reset the fighters again.
    if (m_fightState != pgmFightManagerState_DETECTING && m_fightState != pgmFightManagerState_FIGHT)
        return;
    m_instance.resetFighters(false);
    m_fightState = pgmFightManagerState_STOPPING;
    // The world is taken from the first fighter, since this method gets none. With an empty list,
    // or when not immediate, the state stays at STOPPING and updateFightState finishes the fight
    // once the deaths have played out.
    if (immediately && m_instance.getCount() > 0)
        endFight(m_instance.getAt(0)->getActor()->getWorld(), true);
}

void pgmFightManager::clearFight() { m_instance.clear(true); }

// --- the frame

void pgmFightManager::updateFightState(Zendel::zdiWorld* world, const gcoFrameData* frameData)
{
    // One step of the state machine. While detecting or fighting it advances the instance, then
    // goes by three facts: whether the controlled character lives, whether sides oppose each other
    // and whether they are engaged. While stopping it waits for the deaths to play out. The
    // engagement found at the end is compared with that of the previous call, so the host hears
    // about changes only.
    if (!world || m_fightState == pgmFightManagerState_DEACTIVATED)
        return;
    const bool wasActive = m_fightActive;
    GameState* gameState = GameState::findInWorld(world);
    const int32_t gameType = gameState ? gameState->getGameType() : GameState::NOT_INITIALIZED;
    pmaGameStateManager* gameTypes = pmaGameStateManager::getInstance();

    if (m_fightState == pgmFightManagerState_DETECTING || m_fightState == pgmFightManagerState_FIGHT)
    {
        // The instance is advanced first, so that the engagement and opposition read below are
        // those after this frame's update.
        m_instance.updateFight(frameData);
        m_fightActive = m_instance.isEngaged();
        const bool playerAlive = !isControlledDead(world);
        bool stopping = !playerAlive;
        // Opposition without engagement has two meanings: a fight under way has been broken off
        // and is closed, while in DETECTING the sides simply have not met yet and nothing changes.
        if (playerAlive && m_instance.hasOpposition())
        {
            if (m_instance.isEngaged())
            {
                m_fightState = pgmFightManagerState_FIGHT;
                // gameType was read at the start of the call, so the request is repeated each
                // frame until the world reports FIGHT. In a menu it is held back, and the fight
                // runs on without it.
                if (gameState && gameType != GameState::FIGHT && gameType != GameState::MENU && gameTypes)
                    gameTypes->requestGameType(GameState::FIGHT, 0);
            }
            else if (m_fightState == pgmFightManagerState_FIGHT)
            {
                // The fighters are disengaged first, then the fight is closed with its outcome and
                // credits, but without freeing them: endFight is told false, so their behaviour
                // controllers keep them for the next round.
                m_instance.resetFighters(true);
                endFight(world, false);
                // Must come after endFight, which leaves IDLE behind (or FIGHT with the endless
                // switch on); detection would not go on otherwise.
                m_fightState = pgmFightManagerState_DETECTING;
            }
        }
        else
            stopping = true;
        if (stopping && gameState)
        {
            const bool live =
                m_fightState == pgmFightManagerState_DETECTING || m_fightState == pgmFightManagerState_FIGHT;
            // In EXPLORE with a living player there is no game type to leave, so the state alone
            // moves to STOPPING. In FIGHT or MENU the fight is stopped as well, and EXPLORE is
            // requested unless a menu is open.
            if (gameType == GameState::EXPLORE && playerAlive && live)
            {
                m_instance.resetFighters(false);
                m_fightState = pgmFightManagerState_STOPPING;
            }
            else if (gameType == GameState::FIGHT || gameType == GameState::MENU)
            {
                if (live)
                {
                    m_instance.resetFighters(false);
                    m_fightState = pgmFightManagerState_STOPPING;
                }
                if (gameType != GameState::MENU && gameTypes)
                    gameTypes->requestGameType(GameState::EXPLORE, 0);
            }
        }
        // The party's pending experience is credited once every member's
        // last gain is old enough.
        if (gameState)
        {
            // The smallest age decides for the whole party: ages of 10 and 1.5 seconds give 1.5
            // and wait, 10 and 4.2 give 4.2 and credit both members. Without a member state the
            // value stays at DBL_MAX, so creditPartyExperience runs and just settles the enemies'
            // reward states.
            double youngest = DBL_MAX;
            for (uint32_t i = 0; i < gameState->getPlayerCharacterCount(); ++i)
                if (const pgmCharacterState* state = pgmGetCharacterState(gameState->getPlayerCharacter(i)))
                    youngest = std::min(youngest, state->getIntermediateExperienceAge());
            if (youngest > kExperienceCreditDelay)
                creditPartyExperience(world);
        }
    }
    else if (m_fightState == pgmFightManagerState_STOPPING)
    {
        m_instance.updateStopping(frameData);
        m_fightActive = false;
        // Read into a local because endFight below can empty the fighter list, after which the
        // question could no longer be answered for the game over music.
        const bool playersDown = m_instance.arePlayersAllDown();
        // Opponents turned up again before the fight was over: the old one is closed with its
        // outcome, its fighters are kept and detection resumes in the same frame.
        if (!playersDown && m_instance.hasOpposition())
        {
            m_instance.resetFighters(true);
            endFight(world, false);
            m_fightState = pgmFightManagerState_DETECTING;
        }
        else
        {
            // Ending waits until the deaths have played out, because the call frees the fighters
            // whose death actions are still running.
            if (m_instance.areAllSettled())
                endFight(world, true);
            if (playersDown && !m_gameOverPlayed)
            {
                if (pmaMusicManager* music = pmaMusicManager::getInstance())
                    music->playGameOver();
                m_gameOverPlayed = true;
            }
        }
    }
    else
        m_fightActive = false;

    // Engagement is reported on its edges only. A fight that runs for 300 frames posts one
    // FIGHT_ENGAGED, and one FIGHT_DISENGAGED when it stops being engaged.
    if (m_fightActive != wasActive)
    {
        postToHost(m_fightActive ? Code::FIGHT_ENGAGED : Code::FIGHT_DISENGAGED, 0);
        // The party's automatic attacks start over with the fight.
        const pgmFightingCharacter* first = m_instance.getAt(0);
        // The party is looked up in the first fighter's world. It stays null when the fight has
        // just disengaged, and the loop below then does nothing.
        const GameState* party =
            m_fightActive && first ? GameState::findInWorld(first->getActor()->getWorld()) : nullptr;
        for (uint32_t i = 0; party && i < party->getPlayerCharacterCount(); ++i)
            if (pgmGAcCharacter* member = party->getPlayerCharacter(i))
                member->onAutoAttackEvent(kAutoAttackFightEngaged);
    }
    // The dump has nothing to write to: the request is only taken.
    m_dumpRequest = false;
}

// The AI tick: every switched-on behaviour controller of the world runs its
// tree (a cutscene suspends the trees inside the controllers).
void pgmFightManager::updateBehaviourControllers(Zendel::zdiWorld* world, const gcoFrameData* frameData)
{
    if (!world)
        return;
    // Built once from the world and handed to each controller's update, so the controllers of a
    // pass work with the same game state object.
    pgmGCoBehaviourController::PassGameState gameState(world);
    for (gcoGameActorClassIterator it(world, &pgmGCoBehaviourController::s_classDefinition); it.get(); it.next())
    {
        gcoGameLevelObject* object = it.get();
        // The iterator hands out general level objects; the kind is tested before the static_cast,
        // and objects that are not applied are skipped.
        if (object->isApplied() && object->isKindOf(&pgmGCoBehaviourController::s_classDefinition))
            static_cast<pgmGCoBehaviourController*>(object)->update(frameData, gameState);
    }
}

// Stores the switch and pushes it to the controllers that exist now in the host's current world.
// Setting the field alone would not reach them, which is why the property uses this method and not
// the generic switch setter.
void pgmFightManager::setDebugDrawDetection(bool on)
{
    m_switches.debugDrawDetection = on;
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    Zendel::zdiWorld* world = host ? host->getCurrentWorld() : nullptr;
    for (gcoGameActorClassIterator it(world, &pgmGCoBehaviourController::s_classDefinition); it.get(); it.next())
        if (auto* controller = gcoInstanceAs<pgmGCoBehaviourController>(it.get()))
            controller->setDetectionDebug(on);
}

void pgmFightManager::updateFighters(Zendel::zdiWorld* world, const gcoFrameData* frameData)
{
    // Three passes whose order matters: the skills ask for places, the fight hands places out, and
    // the requests nobody served are dropped.
    if (!world)
        return;
    // The skills' positioning reaches the characters' displacement (and
    // asks for their targets' surrounding slots) before the slots are
    // handed out below and before the action controllers run.
    for (gcoGameActorClassIterator it(world, &pgmGCoSkillController::s_classDefinition); it.get(); it.next())
    {
        gcoGameLevelObject* object = it.get();
        if (object->isApplied() && object->isKindOf(&pgmGCoSkillController::s_classDefinition))
            static_cast<pgmGCoSkillController*>(object)->updateDisplacement(frameData);
    }
    CommonCore::zdVector<pgmSurroundingSlotBehaviour*>& handedOut = m_handedOut;
    // Cleared even when the slot pass is skipped below: with an empty list the last loop then
    // drops the requests of every action controller it visits, instead of sparing last frame's.
    handedOut.clear();
    // Frames marked skipWork, an idle manager and a deactivated one hand out no slots. Missing
    // frame data does not skip the pass; it runs with a frame time of 0.
    if (!(frameData && frameData->skipWork) && m_fightState != pgmFightManagerState_IDLE &&
        m_fightState != pgmFightManagerState_DEACTIVATED)
        updateSurroundingSlots(frameData ? frameData->durations[0] : 0.0f, handedOut);
    // The requests no update took this frame are dropped: a request lives
    // for one frame, and its requester may be gone by the next. The slots
    // handed out are sorted by address once, so each character's test is a
    // binary search rather than a walk of every fighter.
    std::sort(handedOut.begin(), handedOut.end(), std::less<>());
    // The search has to use the same ordering as the sort. std::less gives a total order for
    // pointers to unrelated objects, which the plain < operator does not promise.
    for (gcoGameActorClassIterator it(world, &pgmGCoCharacterActionController::s_classDefinition); it.get(); it.next())
        if (auto* actions = gcoInstanceAs<pgmGCoCharacterActionController>(it.get()))
            if (!std::binary_search(handedOut.begin(), handedOut.end(), &actions->getSurroundingSlots(), std::less<>()))
                actions->getSurroundingSlots().dropRequests();
}

void pgmFightManager::updateSurroundingSlots(float frameTime,
                                             CommonCore::zdVector<pgmSurroundingSlotBehaviour*>& handedOut)
{
    // The lists used here are members, cleared but not released, so that a steady fight does not
    // allocate each frame.
    CommonCore::zdVector<gcoGameActor*>& combatants = m_combatants;
    combatants.clear();
    m_instance.collectAll(combatants);
    // Each combatant's place is read once for the crowding tests of every
    // fighter's slots, and whether it takes part (canBeInFight) at most once,
    // by its own turn below or the first crowding test to ask (nothing
    // moves, disables or takes control of an actor during the pass: pushes
    // go to the next move); without room for them each test asks the actor.
    const int32_t count = combatants.getCount();
    m_combatantPositions.clear();
    m_combatantsInFight.clear();
    // Growing takes half as much again: 10 combatants reserve 15, and the next allocation comes
    // with the sixteenth. If the host refuses the room, placed turns false and null pointers are
    // passed on below instead of the lists.
    bool placed = (m_combatantPositions.getCapacity() >= count || m_combatantPositions.reserve(count + count / 2)) &&
                  (m_combatantsInFight.getCapacity() >= count || m_combatantsInFight.reserve(count + count / 2));
    // A null actor still gets an entry, with a default position, so that index i means the same
    // combatant in all three lists. A failed push ends the loop and gives up the lists for this
    // pass.
    for (int32_t i = 0; placed && i < count; ++i)
        placed = m_combatantPositions.pushBack(combatants[i] ? combatants[i]->getPosition() : CommonCore::zdVec3()) &&
                 m_combatantsInFight.pushBack(pgmSurroundingSlotBehaviour::kInFightUnknown);
    // And sorted into cells, for the crowding tests of the slots taken.
    bool gridded = placed && m_combatantGrid.begin(kCrowdingCellSize, count);
    // The grid stores the index i with each position and is used only once finish has succeeded.
    // If any step fails, slots.update gets a null grid and the flat lists still serve.
    for (int32_t i = 0; gridded && i < count; ++i)
        m_combatantGrid.add(m_combatantPositions[i], i);
    gridded = gridded && m_combatantGrid.finish();
    for (int32_t i = 0; i < count; ++i)
    {
        gcoGameActor* actor = combatants[i];
        // Filters from cheap to dear: engaged fighters first, then those able to take part and
        // alive, then player type characters or those with a fight interaction. That interaction
        // is asked without its conditions, so a fighter already engaged is not dropped here when
        // they stop holding.
        const pgmFightingCharacter* fighter = m_instance.find(actor);
        if (!fighter || !fighter->isEngaged())
            continue;
        // Passing the address of this combatant's entry lets the answer be stored there for the
        // crowding tests of the fighters that follow.
        if (!pgmSurroundingSlotBehaviour::takesPart(actor, placed ? &m_combatantsInFight[i] : nullptr) ||
            !isFighterAlive(fighter))
            continue;
        if (!pgmIsPlayerTypeCharacter(actor) && !findFightInteraction(actor, false))
            continue;
        pgmGCoCharacterActionController* actions = pgmGetCharacterActionController(actor);
        if (!actions)
            continue;
        pgmSurroundingSlotBehaviour& slots = actions->getSurroundingSlots();
        slots.update(frameTime, actions->getDisplacementAction().isUrgentMove(), combatants.begin(),
                     combatants.getCount(), m_switches.allowRaycasts, placed ? m_combatantPositions.begin() : nullptr,
                     gridded ? &m_combatantGrid : nullptr, placed ? m_combatantsInFight.begin() : nullptr);
        // Marks the slots as served; updateFighters drops the requests of those missing from this
        // list.
        handedOut.pushBack(&slots);
        // Walls near the fighter push it back into the open.
        CommonCore::zdVec3 push;
        slots.pushFromObstacles(push);
        pgmPushCharacter(actor, push, frameTime);
    }
}

// --- ending a fight

void pgmFightManager::endFight(Zendel::zdiWorld* world, bool destroyFighters)
{
    // With the endless switch on a fight does not end: dead characters get up and engage again,
    // the state returns to FIGHT, and no event, credit or clearing takes place.
    if (m_switches.endlessFight)
    {
        for (int32_t i = 0; i < m_instance.getCount(); ++i)
        {
            pgmFightingCharacter* fighter = m_instance.getAt(i);
            pgmGAcCharacter* character = pgmGAcCharacter::fromActor(fighter->getActor());
            // Fighters that are not characters are skipped, as are the living. A body at height
            // 120 whose actor stands at 100 is 20 away and gets up; one at -300 is 400 away and
            // stays dead.
            if (!character || isFighterAlive(fighter))
                continue;
            // Only a body lying on the ground gets up again: one that fell
            // off a ledge stays dead.
            if (std::fabs(bodyHeightOf(*character) - character->getPosition().z) < kReviveHeightTolerance)
            {
                character->revive(1.0f);
                fighter->setEngagement(pgmFightEngagement_FIGHTING);
            }
        }
        m_fightState = pgmFightManagerState_FIGHT;
        return;
    }
    // Read once before any event goes out, so that the spawns and squads of one ending are judged
    // by the same answer, whatever their handlers do.
    const bool playerAlive = !isControlledDead(world);
    // One event serves all receivers; param1 alone is rewritten before each is told.
    gcoGameEvent event;
    event.kind = gcoGameEventKind::GAMEPLAY;
    event.code = Code::FIGHT_END;
    int32_t maxOutcome = kFightManagerOutcomeCancelled;
    // A living player gives won or cancelled, depending on whether enemies still stand. With a
    // dead player the enemies no longer matter, only whether the receiver's launcher has actions
    // for a lost fight.
    auto outcomeOf = [playerAlive](bool enemyStanding, const pgmEventActionsLauncher& launcher)
    {
        if (playerAlive)
            return enemyStanding ? kFightManagerOutcomeCancelled : kFightManagerOutcomeWon;
        // A lost fight that the spawn or squad answers with actions of its
        // own is told apart from one it lets end the game.
        return launcher.hasFightLostActions() ? kOutcomeLostWithActions : kFightManagerOutcomeLost;
    };
    // The squads are gathered in the kept list's room (a fight's end seen
    // from a squad's own handling gathers into a list of its own).
    CommonCore::zdVector<pgmGAcSquad*> squads(std::move(m_endingSquads));
    for (int32_t i = 0; i < m_instance.getCount(); ++i)
    {
        pgmFightingCharacter* fighter = m_instance.getAt(i);
        const pgmGAcCharacter* character = pgmGAcCharacter::fromActor(fighter->getActor());
        // Enemy characters with a spawn are the ones reported. The squads are merely collected in
        // this loop and told afterwards, so a squad with five fighters hears of the end once.
        if (!character || fighter->getSide() != pgmFightSide_ENEMY)
            continue;
        pgmGAcSpawnCharacter* spawn = character->getSpawnCharacter();
        if (!spawn)
            continue;
        if (pgmGAcSquad* squad = spawn->findSquad())
        {
            if (!squads.contains(squad))
                squads.pushBack(squad);
        }
        else if (spawn->isEnabled())
        {
            // A spawn without a squad is judged by the whole enemy side, hence the null squad: it
            // hears of a win once no enemy stands. A squad further down is judged by its own
            // standing test.
            const int32_t outcome =
                outcomeOf(m_instance.isSideStanding(pgmFightSide_ENEMY, nullptr), spawn->getEventActionsLauncher());
            event.param1 = outcome;
            spawn->onGameEvent(&event);
        }
    }
    for (pgmGAcSquad* squad : squads)
    {
        const int32_t outcome =
            outcomeOf(m_instance.isSideStanding(pgmFightSide_ENEMY, squad), squad->getEventActionsLauncher());
        // The outcomes are numbered so that the larger one weighs more. One squad beaten (1) and
        // one still standing (0) report 1; with a dead player, a plain loss (2) and a loss
        // answered with actions (3) report 3.
        maxOutcome = std::max(maxOutcome, outcome);
        event.param1 = outcome;
        squad->onGameEvent(&event);
    }
    // Clearing keeps the allocated room, which goes back to the member for the next ending. If a
    // nested ending has already put its own list there, that one stays and this one is released.
    squads.clear();
    if (m_endingSquads.getCapacity() == 0)
        m_endingSquads = std::move(squads);
    // Has to run before m_instance.clear, because it walks the fighters to find the enemies whose
    // rewards are now banked.
    creditPartyExperience(world);
    postToHost(Code::FIGHT_END, maxOutcome);
    // After a plain loss the companions are left as they are; after any other outcome the dead
    // ones are put in their dead pose. The instance must still list them, so this too precedes the
    // clearing.
    if (maxOutcome != kFightManagerOutcomeLost)
        m_instance.settleDeadCompanions();
    m_instance.clear(destroyFighters);
    m_fightState = pgmFightManagerState_IDLE;
}

// Moves each member's whole pending amount into its banked experience. Called both when an ending
// closes the fight and, from updateFightState, once the latest gain is old enough.
void pgmFightManager::creditPartyExperience(Zendel::zdiWorld* world)
{
    if (GameState* gameState = GameState::findInWorld(world))
    {
        for (uint32_t i = 0; i < gameState->getPlayerCharacterCount(); ++i)
            if (pgmCharacterState* state = pgmGetCharacterState(gameState->getPlayerCharacter(i)))
                state->transferIntermediateExperience(state->getIntermediateExperience());
    }
    // The rewards the party was given while fighting are now banked.
    for (int32_t i = 0; i < m_instance.getCount(); ++i)
    {
        const pgmFightingCharacter* fighter = m_instance.getAt(i);
        const pgmGAcCharacter* character = pgmGAcCharacter::fromActor(fighter->getActor());
        pgmGAcSpawnCharacter* spawn = character ? character->getSpawnCharacter() : nullptr;
        // Only enemies whose reward is still marked as intermediate move on to GIVEN; spawns in
        // another reward state are left alone, so repeated calls change nothing more.
        if (spawn && fighter->getSide() == pgmFightSide_ENEMY &&
            spawn->getRewardExperienceState() == pgmGAcSpawnCharacter::GIVEN_AS_INTERMEDIATE)
            spawn->setRewardExperienceState(pgmGAcSpawnCharacter::GIVEN);
    }
}

// --- membership

bool pgmFightManager::canBeInFight(const gcoGameActor* actor)
{
    // A disabled actor is refused. A character answers through its own control test, another actor
    // through its state, and an actor without a state may be in a fight. Death is not looked at
    // here, unlike in canJoinAs.
    if (!actor || !actor->isEnabled())
        return false;
    if (const pgmGAcCharacter* character = pgmGAcCharacter::fromActor(const_cast<gcoGameActor*>(actor)))
        return character->canStateBeControlled();
    const pgmCharacterState* state = pgmGetCharacterState(actor);
    return !state || state->canBeControlled();
}

pgmInteraction* pgmFightManager::findFightInteraction(const gcoGameActor* actor, bool checkConditions)
{
    const pgmGCoInteractionController* interactions =
        pgmGCoInteractionController::fromActor(const_cast<gcoGameActor*>(actor));
    return interactions ? interactions->findFightInteraction(checkConditions) : nullptr;
}

// The interaction is searched with its conditions, so an offer that does not hold at the moment
// counts for no side.
bool pgmFightManager::isFightInteractionSide(const gcoGameActor* actor, int32_t side)
{
    const pgmInteraction* offered = findFightInteraction(actor, true);
    return offered && offered->getFightTeam() == side;
}

bool pgmFightManager::canJoinFight(const gcoGameActor* actor, bool checkConditions, pgmInteraction** interaction) const
{
    // Nulled before anything else, so the caller reads null whenever the actor is refused before
    // its interactions are searched.
    if (interaction)
        *interaction = nullptr;
    // The character part is resolved once for its state, definition and
    // interactions: each helper would test the actor's kind again.
    return actor &&
           canJoinAs(actor, pgmGAcCharacter::fromActor(const_cast<gcoGameActor*>(actor)), checkConditions, interaction);
}

// The actor must not be null, and character must be that same actor or null if it is none. The
// tests run from general to particular: manager and actor switched on, controllable and alive,
// then player characters, who join without any offer, then the rest, who need a fight interaction.
bool pgmFightManager::canJoinAs(const gcoGameActor* actor, const pgmGAcCharacter* character, bool checkConditions,
                                pgmInteraction** interaction) const
{
    if (m_fightState == pgmFightManagerState_DEACTIVATED || !actor->isEnabled())
        return false;
    const pgmCharacterState* state = character ? character->getCharacterState() : pgmGetCharacterState(actor);
    if (state && (character ? !character->canStateBeControlled() || character->isDead()
                            : !state->canBeControlled() || state->isDead()))
        return false;
    const pliCharacter* definition = character ? character->getCharacterElement() : nullptr;
    // Returns before the interaction search, so the output keeps what the caller put there;
    // canJoinFight has set it to null.
    if (definition && definition->isPlayer() && pgmIsPlayerTypeCharacter(actor))
        return true;
    const pgmGCoInteractionController* interactions =
        character ? character->getInteractionController()
                  : pgmGCoInteractionController::fromActor(const_cast<gcoGameActor*>(actor));
    pgmInteraction* offered = interactions ? interactions->findFightInteraction(checkConditions) : nullptr;
    if (interaction)
        *interaction = offered;
    return offered != nullptr;
}

bool pgmFightManager::isActorInFight(const gcoGameActor* actor) const
{
    if (!actor || !isFightRunning())
        return false;
    // The fighter's hash probe first: an actor that is no engaged fighter
    // needs none of the joining tests.
    const pgmFightingCharacter* fighter = m_instance.find(actor);
    return fighter && isFighterInFight(*fighter);
}

// The joining test is made without the interaction's conditions: they decide who comes in, while
// an engaged fighter stays in even if they cease to hold. The definition must be that of a listed
// fighter's current actor.
bool pgmFightManager::isFighterInFight(const pgmFightingCharacter& fighter) const
{
    return isFightRunning() && fighter.isEngaged() && canJoinFight(fighter.getActor(), false);
}

// The same answer as isActorInFight for a caller that already holds the character; passing it
// twice spares canJoinAs the cast.
bool pgmFightManager::isCharacterInFight(const pgmGAcCharacter* character) const
{
    if (!character || !isFightRunning())
        return false;
    const pgmFightingCharacter* fighter = m_instance.find(character);
    return fighter && fighter->isEngaged() && canJoinAs(character, character, false, nullptr);
}

bool pgmFightManager::isActorAlive(const gcoGameActor* actor) { return !pgmIsActorDead(actor); }

// A null fighter counts as alive. Callers for whom a missing fighter matters have to test it
// themselves, as updateSurroundingSlots does.
bool pgmFightManager::isFighterAlive(const pgmFightingCharacter* fighter)
{
    return !fighter || !pgmIsActorDead(fighter->getActor());
}

// An actor that is not listed reads as NONE, which a listed fighter that is not engaged can also
// report; the value alone does not tell them apart.
int32_t pgmFightManager::getEngagement(const gcoGameActor* actor) const
{
    const pgmFightingCharacter* fighter = m_instance.find(actor);
    return fighter ? fighter->getEngagement() : pgmFightEngagement_NONE;
}

void pgmFightManager::setEngagement(const gcoGameActor* actor, int32_t engagement)
{
    if (pgmFightingCharacter* fighter = m_instance.find(actor))
        fighter->setEngagement(engagement);
}

// Counts the living fighters of a side, leaving out characters whose definition says the AI may
// not attack them. A fighter without a character definition is counted.
int32_t pgmFightManager::countSide(int32_t side) const
{
    int32_t count = 0;
    for (int32_t i = 0; i < m_instance.getCount(); ++i)
    {
        const pgmFightingCharacter* fighter = m_instance.getAt(i);
        if (fighter->getSide() != side || !isFighterAlive(fighter))
            continue;
        const pgmGAcCharacter* character = pgmGAcCharacter::fromActor(fighter->getActor());
        const pliCharacter* definition = character ? character->getCharacterElement() : nullptr;
        if (definition && !definition->fight->canBeAttackedByAI)
            continue;
        ++count;
    }
    return count;
}

// The first enemy in list order that belongs to a squad picks the music, and the search ends
// there. With no such enemy or no music manager nothing is started.
void pgmFightManager::startFightMusic()
{
    pmaMusicManager* music = pmaMusicManager::getInstance();
    for (int32_t i = 0; music && i < m_instance.getCount(); ++i)
    {
        const pgmFightingCharacter* fighter = m_instance.getAt(i);
        const pgmGAcCharacter* character = pgmGAcCharacter::fromActor(fighter->getActor());
        const pgmGAcSpawnCharacter* spawn = character ? character->getSpawnCharacter() : nullptr;
        pgmGAcSquad* squad = spawn && fighter->getSide() == pgmFightSide_ENEMY ? spawn->findSquad() : nullptr;
        if (squad)
        {
            music->startSquadFightMusic(squad->getWorld(), squad->getName());
            return;
        }
    }
}

// --- sides

int32_t pgmFightManager::getSideOf(const gcoGameActor* actor) const
{
    // A fight offer that holds decides before party membership: a companion offering itself for
    // the enemy team is an enemy. Without an offer, player characters and companions are allies
    // and everyone else has no side.
    if (const pgmInteraction* offered = findFightInteraction(actor, true))
        return offered->getFightTeam();
    const GameState* gameState = actor ? GameState::findInWorld(actor->getWorld()) : nullptr;
    if (!gameState)
        return pgmFightSide_NONE;
    if (gameState->isPlayerCharacter(actor) || gameState->isCompanion(actor))
        return pgmFightSide_ALLY;
    return pgmFightSide_NONE;
}

// False also when either actor has no fighter, as in isHostile. Two actors can therefore be
// neither of the same faction nor hostile, and one answer must not be derived by negating the
// other.
bool pgmFightManager::isSameFaction(const gcoGameActor* actor, const gcoGameActor* other)
{
    const pgmFightingCharacter* first = pgmGetFightingCharacter(actor);
    const pgmFightingCharacter* second = pgmGetFightingCharacter(other);
    return first && second && first->isSameSide(*second);
}

bool pgmFightManager::isHostile(const gcoGameActor* actor, const gcoGameActor* other)
{
    const pgmFightingCharacter* first = pgmGetFightingCharacter(actor);
    const pgmFightingCharacter* second = pgmGetFightingCharacter(other);
    return first && second && first->isHostileTo(*second);
}

// Does more than its name says. For two actors and a manager that is not deactivated it returns
// true without comparing their sides, and its work is the side effect: an unengaged actor with a
// side is listed, the other one too if it has a side, and the first engages.
bool pgmFightManager::areOpponents(gcoGameActor* actor, gcoGameActor* other)
{
    if (!actor || !other || m_fightState == pgmFightManagerState_DEACTIVATED)
        return false;
    pgmFightingCharacter* mine = m_instance.find(actor);
    const int32_t side = getSideOf(actor);
    if ((!mine || !mine->isEngaged()) && side != pgmFightSide_NONE)
    {
        if (!mine)
            mine = m_instance.addActor(actor, side);
        pgmFightingCharacter* theirs = m_instance.find(other);
        const int32_t otherSide = getSideOf(other);
        if (!theirs && otherSide != pgmFightSide_NONE)
            theirs = m_instance.addActor(other, otherSide);
        // Either pointer can still be null here, when an actor has no side or addActor refused it;
        // nobody is engaged then.
        if (mine && theirs)
            mine->engageTarget();
    }
    markStayInFight(actor, other);
    return true;
}

// Marks the first actor's fighter only; a caller that wants both marked has to ask twice. An
// unlisted actor, or the same fighter on both ends, changes nothing.
void pgmFightManager::markStayInFight(const gcoGameActor* actor, const gcoGameActor* other)
{
    pgmFightingCharacter* mine = m_instance.find(actor);
    const pgmFightingCharacter* theirs = m_instance.find(other);
    if (mine && theirs && mine != theirs)
        mine->setStayInFight(true);
}

// Both actors must already be in the list. applyDamage enlists them beforehand; a call with an
// unlisted actor has no effect.
void pgmFightManager::engage(const gcoGameActor* attacker, const gcoGameActor* target)
{
    pgmFightingCharacter* a = m_instance.find(attacker);
    pgmFightingCharacter* b = m_instance.find(target);
    if (a && b)
        pgmFightingCharacter::engagePair(*a, *b);
}

bool pgmFightManager::reserveFighters(int32_t count)
{
    // The chain stops at the first list that gets no room. What was reserved before it stays
    // reserved, and the caller learns from false that part of the room is missing.
    return m_instance.reserveFighters(count) && m_combatants.reserve(count) && m_combatantPositions.reserve(count) &&
           m_combatantsInFight.reserve(count) && m_combatantGrid.reserve(count) && m_handedOut.reserve(count) &&
           m_nearestFighters.reserve(count) && m_nearestDistances.reserve(count) &&
           m_skillCandidates.reserveForPush() && m_endingSquads.reserve(count);
}

pgmFightingCharacter* pgmFightManager::addActorWithSources(gcoGameActor* actor, int32_t side, uint32_t sources)
{
    // The source bits are added to those already held, so several sources can keep the same
    // fighter in the list. Detection is started even when no fighter could be made.
    pgmFightingCharacter* fighter = m_instance.addActor(actor, side);
    if (fighter)
        fighter->setSources(fighter->getSources() | sources);
    startDetecting();
    return fighter;
}

void pgmFightManager::removeActorSources(gcoGameActor* actor, uint32_t sources)
{
    pgmFightingCharacter* fighter = m_instance.find(actor);
    if (!fighter)
        return;
    // The fighter leaves with its last source. With bits 3, removing 1 leaves 2 and it stays;
    // removing 2 as well leaves 0, and removeActor takes it out and has it freed.
    fighter->setSources(fighter->getSources() & ~sources);
    if (fighter->getSources() == 0)
        m_instance.removeActor(actor);
}

// The same three types in which onGameEvent lets a fight start or go on; a change to any other
// type stops it.
bool pgmFightManager::isFightGameType(int32_t gameType)
{
    return gameType == GameState::EXPLORE || gameType == GameState::FIGHT || gameType == GameState::MENU;
}

bool pgmFightManager::engageFighter(gcoGameActor* actor)
{
    // Uses enlist and not addActor, so an actor that is not switched on yet is accepted. One
    // without a side of its own enters as neutral, and it is set to FIGHTING directly without
    // passing through ENGAGING.
    const int32_t side = getSideOf(actor);
    pgmFightingCharacter* fighter = m_instance.enlist(actor, side == pgmFightSide_NONE ? pgmFightSide_NEUTRAL : side);
    if (!fighter)
        return false;
    fighter->setEngagement(pgmFightEngagement_FIGHTING);
    startDetecting();
    return true;
}

void pgmFightManager::disengageFighter(const gcoGameActor* actor)
{
    if (pgmFightingCharacter* fighter = m_instance.find(actor))
        fighter->disengage();
}

bool pgmFightManager::areSidesFighting(uint32_t sides, int32_t mode) const
{
    // Mode 0 asks for all the given sides, any other mode for at least one. With sides 3 and
    // engaged sides 2, mode 0 gives false and mode 1 true. An empty mask gives true in mode 0 and
    // false otherwise.
    const uint32_t engaged = getEngagedSides();
    if (mode == 0)
        return (sides & engaged) == sides;
    return (sides & engaged) != 0;
}

// --- attacks

bool pgmFightManager::rollChance(float chance, float cap)
{
    // The draw is taken whatever the chance.
    const float draw = pgmRandomFloat(0.0f, 1.0f);
    // The cap limits the chance: 0.4 with a cap of 0.25 succeeds for draws below 0.25. A chance of
    // 0 or less fails even for a draw of 0, because the comparison is strict.
    return draw < std::min(chance, cap);
}

// Decides how an attack ends, without touching life. The stages are resistance, avoidance, then
// damage reduced by evasion and shield and raised by a critical hit, and the first two can end it
// early. On entry result may hold a preset: forceAvoidance takes the avoidance code from it, and
// roll false takes the shield and critical decisions. Resistance is rolled in either case.
void pgmFightManager::resolveAttack(gcoGameActor* attacker, gcoGameActor* target, bool fromBehind, bool forceAvoidance,
                                    const pliSkill* skill, pgmAttackResult& result, bool roll)
{
    if (!target || !skill)
        return;
    // The preset has to be copied before result is reset, because later stages read it. From here
    // on an early return leaves a default result with no damage.
    const pgmAttackResult preset = result;
    result = pgmAttackResult();
    const pgmCharacterState* own = pgmGetCharacterState(attacker);
    const pgmCharacterState* their = pgmGetCharacterState(target);
    if (!own || !their)
        return;
    const pliSkillParameters& p = skill->getParameters();
    // A skill that does not allow attacks from behind ends with the default result, before any
    // draw is taken.
    if (fromBehind && !p.fromBehindAllowed)
        return;
    if (rollChance(fightManagerAttribute(*their, p.targetResistAttribute.m_value), 1.0f))
    {
        result.targetResisted = 1;
        return;
    }
    if (forceAvoidance)
    {
        // Relies on the avoidance codes being numbered without gaps from kParry to kDodge. A
        // preset code outside that range is no avoidance, and the attack goes on to the damage.
        if (preset.resultCode >= pgmAttackResult::kParry && preset.resultCode <= pgmAttackResult::kDodge)
        {
            result.resultCode = preset.resultCode;
            return;
        }
    }
    else
    {
        const float bonus = fightManagerAttribute(*their, p.targetAvoidBonusAttribute.m_value);
        auto chance = [&](int32_t index) { return fightManagerAttribute(*their, index); };
        // A counter needs a parry to start from: either the plain one or this second kind, which
        // counts only if the skill allows it and the target's chance is above 0.01.
        const bool att2 = p.parryAtt2Allowed && chance(FightManagerA::pliLibECharacterAttribute_PARRY_ATT2) > 0.01f;
        // Every roll is drawn before any is looked at.
        struct Avoidance
        {
            bool allowed;
            float chance;
            int32_t code;
        };
        // The order of the rows is their priority: counters stand before plain parries and dodges,
        // else they would be hidden by them. Counters get half the avoidance bonus: with a bonus
        // of 0.2, a dodge counter of 0.1 becomes 0.2 and a dodge of 0.1 becomes 0.3. The arrays
        // and loops below use the row count 7.
        const Avoidance avoidances[] = {
            {p.counterAllowed && (p.parryAllowed || att2),
             chance(FightManagerA::pliLibECharacterAttribute_PARRY_COUNTER) + 0.5f * bonus,
             pgmAttackResult::kParryCounter},
            {p.counterAllowed && p.dodgeAllowed,
             chance(FightManagerA::pliLibECharacterAttribute_DODGE_COUNTER) + 0.5f * bonus,
             pgmAttackResult::kDodgeCounter},
            {p.parryAllowed,
             chance(fromBehind ? FightManagerA::pliLibECharacterAttribute_PARRY_BEHIND
                               : FightManagerA::pliLibECharacterAttribute_PARRY) +
                 bonus,
             pgmAttackResult::kParry},
            {p.parryRangedAllowed,
             chance(fromBehind ? FightManagerA::pliLibECharacterAttribute_PARRY_RANGED_BEHIND
                               : FightManagerA::pliLibECharacterAttribute_PARRY_RANGED) +
                 bonus,
             pgmAttackResult::kParryRanged},
            {p.parryElecAllowed, chance(FightManagerA::pliLibECharacterAttribute_PARRY_ELEC) + bonus,
             pgmAttackResult::kParryElec},
            {p.parryAtt2Allowed,
             chance(fromBehind ? FightManagerA::pliLibECharacterAttribute_PARRY_ATT2_BEHIND
                               : FightManagerA::pliLibECharacterAttribute_PARRY_ATT2) +
                 bonus,
             pgmAttackResult::kParryAtt2},
            {p.dodgeAllowed, chance(FightManagerA::pliLibECharacterAttribute_DODGE) + bonus, pgmAttackResult::kDodge},
        };
        bool succeeded[7] = {};
        // A row the skill does not allow takes no draw, because the && stops before the roll. How
        // many random numbers are used therefore depends on the skill.
        for (int32_t i = 0; i < 7; ++i)
            succeeded[i] = avoidances[i].allowed && rollChance(avoidances[i].chance, 1.0f);
        // The first success in table order wins: if both the parry and the dodge succeeded, a
        // parry is reported. The damage stays at its default.
        for (int32_t i = 0; i < 7; ++i)
        {
            if (succeeded[i])
            {
                result.resultCode = avoidances[i].code;
                return;
            }
        }
    }

    result.resultCode = pgmAttackResult::kHit;
    // The attacker supplies the power and the target the defences. The later stages scale this
    // value, so their order shows in the flags more than in the product.
    float damage = elementalDamage(fightManagerAttribute(*own, p.damageAttribute.m_value), p.damagePhyMult,
                                   p.damageElecMult, p.damageFireMult, *their);
    const int32_t critical = p.criticalAttribute.m_value;
    float criticalChance = fightManagerAttribute(*own, critical);
    if (fromBehind)
        criticalChance += fightManagerAttribute(*own, FightManagerA::pliLibECharacterAttribute_CRITICAL_ALL_FROMBEHIND);
    // A critical hit doubles the damage for these three critical attributes only. With another one
    // the result is still flagged as critical, but the damage is multiplied by 1.
    const float multiplier = (critical == FightManagerA::pliLibECharacterAttribute_CRITICAL_MELEE_WEAPON ||
                              critical == FightManagerA::pliLibECharacterAttribute_CRITICAL_TECHNO_ARC ||
                              critical == FightManagerA::pliLibECharacterAttribute_CRITICAL_ART_RANGED)
                                 ? 2.0f
                                 : 1.0f;
    const float evade = fightManagerAttribute(*their, FightManagerA::pliLibECharacterAttribute_DAMAGE_ABSORB_EVADE);
    // Evasion takes off its share before the shield: 100 with 0.3 leaves 70, a shield of 0.5 then
    // leaves 35, and a doubling critical hit brings it back to 70.
    if (evade > 0.0f)
    {
        result.evadeAbsorbed = 1;
        damage = (1.0f - evade) * damage;
    }
    const float shield = fightManagerAttribute(*their, FightManagerA::pliLibECharacterAttribute_DAMAGE_ABSORB_SHIELD);
    if (shield > 0.0f)
    {
        // A shield either deflects the hit whole, which replaces the kHit code and sets the damage
        // to 0, or absorbs its share. With roll false the preset's flag decides and no draw is
        // taken.
        const bool deflect =
            roll ? rollChance(
                       fightManagerAttribute(*their, FightManagerA::pliLibECharacterAttribute_CRITICAL_TECHNO_SHIELD),
                       1.0f)
                 : preset.fullyShieldAbsorbed != 0;
        if (deflect)
        {
            result.resultCode = pgmAttackResult::kDeflect;
            result.fullyShieldAbsorbed = 1;
            damage = 0.0f;
        }
        else
        {
            result.shieldAbsorbed = 1;
            damage = (1.0f - shield) * damage;
        }
    }
    // Decided after the shield and even for a deflected hit, so a result can be both deflected and
    // critical; its damage is still 0.
    const bool crit = roll ? rollChance(criticalChance, 1.0f) : preset.critical != 0;
    if (crit)
    {
        result.critical = 1;
        damage = multiplier * damage;
    }
    result.damage = damage;
}

// The damage of an effect by elements and defences alone, with no resistance, avoidance, shield or
// critical hit. A null argument leaves result as it was, while a missing character state leaves it
// reset.
void pgmFightManager::computeDamage(gcoGameActor* attacker, gcoGameActor* target,
                                    const pliEffectDirectDamage* definition, pgmAttackResult& result)
{
    if (!attacker || !target || !definition)
        return;
    result = pgmAttackResult();
    const pgmCharacterState* own = pgmGetCharacterState(attacker);
    const pgmCharacterState* their = pgmGetCharacterState(target);
    if (!own || !their)
        return;
    result.damage =
        elementalDamage(fightManagerAttribute(*own, definition->damageAttribute.m_value), definition->damagePhyMult,
                        definition->damageElecMult, definition->damageFireMult, *their);
}

void pgmFightManager::applyDamage(const pgmDamage& damage)
{
    pgmCharacterState* state = pgmGetCharacterState(damage.target);
    if (!state || state->isDead())
        return;
    // A non-zero value of this state blocks amounts of 0 and more. Negative amounts, which raise
    // life through the subtraction below, still pass.
    if (state->getStateValue(pliECharacterStateType_ALLOW_TAKEDAMAGE) != 0 && damage.amount >= 0.0f)
        return;
    // Damage brings both ends into the fight: an unlisted attacker or target joins as neutral,
    // which the aggression and the engagement below depend on.
    if (damage.attacker && !m_instance.find(damage.attacker))
        m_instance.addActor(damage.attacker, pgmFightSide_NEUTRAL);
    if (!m_instance.find(damage.target))
        m_instance.addActor(damage.target, pgmFightSide_NEUTRAL);
    // Looked up again because addActor can refuse an actor. Either pointer may be null from here
    // on, and life is taken all the same.
    pgmFightingCharacter* attacker = m_instance.find(damage.attacker);
    pgmFightingCharacter* target = m_instance.find(damage.target);
    if (attacker && target && damage.amount > 0.0f)
    {
        // The target resents the attacker by the full amount and the attacker the target by a
        // quarter: 40 damage adds 40 and 10.
        target->addAggro(attacker, damage.amount);
        attacker->addAggro(target, 0.25f * damage.amount);
    }
    state->setLife(state->getLife() - damage.amount);
    // A killing blow only marks the fighter; the instance plays the death later. The return skips
    // the damage notice, the retargeting and the engagement, which are meant for a target that
    // lives on.
    if (state->isDead())
    {
        if (target)
            target->setDeathPending(true);
        return;
    }
    // Healing and zero amounts end here: they change life but are no hit, so they notify nobody
    // and engage nobody.
    if (damage.amount <= 0.0f || !target)
        return;
    pgmNotifySpawnAndSquad(damage.target, pgmNotifySpawnAndSquad_CHARACTER_TOOK_DAMAGE);
    // A hit stops an auto-attack that was only waiting.
    if (pgmGCoSkillController* skills = pgmGCoSkillController::getFromActor(damage.target))
        if (skills->getAutoAttack() == 2)
            skills->setAutoAttack(0);
    const GameState* gameState = GameState::findInWorld(damage.target->getWorld());
    // For the party's player characters, the hit also feeds the automatic attack and makes the
    // attacker their last aggressor.
    if (gameState && gameState->isPlayerCharacter(damage.target))
        if (pgmGAcCharacter* character = pgmGAcCharacter::fromActor(damage.target))
        {
            character->onAutoAttackEvent(kAutoAttackReceiveDamage);
            character->setTargetByType(pgmTargetKind_LAST_AGGRESSOR, damage.attacker);
        }
    engage(damage.attacker, damage.target);
}

// --- resources

void pgmFightManager::addLife(const gcoGameActor* actor, float amount)
{
    pgmCharacterState* state = pgmGetCharacterState(actor);
    if (!state)
        return;
    // Keeps life between 1 and the maximum, so this method cannot kill: life 5 with -20 becomes 1.
    // If the maximum is below 1, the maximum wins. Deaths come from applyDamage, which has no such
    // floor.
    const float maximum = state->getLifeMax();
    const float previous = state->getLife();
    float value = previous + amount;
    if (value > maximum)
        value = maximum;
    else if (value < 1.0f)
        value = std::min(1.0f, maximum);
    state->setLife(value);
    // The bound events mark reaching a bound: regeneration adds to a full
    // pool 20 times a second, and each launch would restart the effects.
    if (value == previous)
        return;
    // Exact comparison works because the clamping assigns the bound itself. With a maximum of 1
    // both bounds coincide, and the event for the maximum is the one launched.
    if (value == maximum)
        launchBoundEvent(actor, kLifeOnMax);
    else if (value == 1.0f)
        launchBoundEvent(actor, kLifeOnMin);
}

// Energy changes are frozen by either cheat.
static bool energyFrozen(const pgmCharacterState& state)
{
    return state.getCheatNoEnergyCost() || state.getCheatFreezeRage();
}

void pgmFightManager::addConcentration(const gcoGameActor* actor, float amount)
{
    // The value is kept between 0 and the maximum. At 90 of 100, adding 20 gives 100 and launches
    // the event for the maximum; adding 20 again changes nothing and launches none. Unlike life,
    // this pool may reach 0.
    pgmCharacterState* state = pgmGetCharacterState(actor);
    if (!state || energyFrozen(*state))
        return;
    const float maximum = state->getConcentrationMax();
    const float previous = state->getConcentration();
    const float value = std::max(std::min(previous + amount, maximum), 0.0f);
    state->setConcentration(value);
    if (value == previous)
        return;
    if (value == maximum)
        launchBoundEvent(actor, kConcentrationOnMax);
    else if (value == 0.0f)
        launchBoundEvent(actor, kConcentrationOnMin);
}

void pgmFightManager::addRage(const gcoGameActor* actor, float amount)
{
    // Works like addConcentration with rage's own events. The floor of 0 is applied last, so a
    // negative maximum would still give 0.
    pgmCharacterState* state = pgmGetCharacterState(actor);
    if (!state || energyFrozen(*state))
        return;
    const float maximum = state->getRageMax();
    const float previous = state->getRage();
    const float value = std::max(std::min(previous + amount, maximum), 0.0f);
    state->setRage(value);
    if (value == previous)
        return;
    if (value == maximum)
        launchBoundEvent(actor, kRageOnMax);
    else if (value == 0.0f)
        launchBoundEvent(actor, kRageOnMin);
}

// --- debug texts and the property table

const char* pgmFightManager::getFighterDebugText(int32_t index)
{
    static const CommonCore::zdEnumDictionaryEntry kSources[] = {{"NONE", 0}, {"PLA1", 1}, {"PLA2", 2}, {"PLA3", 3},
                                                                 {"PLA4", 4}, {"PLA5", 5}, {"PLA6", 6}, {"PLA7", 7},
                                                                 {"PLA8", 8}, {nullptr, 0}};
    static const CommonCore::zdEnumDictionaryEntry kDead[] = {{"DEAD", 1024}, {nullptr, 0}};
    static const char* const kSides[] = {"ALLY", "ENEMY", "NEUTRAL"};
    static const char* const kEngagements[] = {"NONE", "ENGAGING", "FIGHTING"};
    // An index past the end of the list gives null, which the property getter turns into an empty
    // text.
    const pgmFightingCharacter* fighter = m_instance.getAt(index);
    if (!fighter)
        return nullptr;
    const int32_t side = fighter->getSide();
    const int32_t engagement = fighter->getEngagement();
    CommonCore::zdString sources;
    pgmEnumToString(sources, kSources, static_cast<int32_t>(fighter->getSources()), true);
    pgmEnumToString(sources, kDead, static_cast<int32_t>(fighter->getSources()), true);
    // The range tests keep an unexpected side or engagement from reading past the name arrays. The
    // text is kept in m_debugText, so the returned pointer holds only until the next call,
    // whatever fighter that asks for.
    m_debugText.format("%s [%s] - %s - %s", fighter->getActor()->getLabel().c_str(),
                       side >= 0 && side < 3 ? kSides[side] : "UNKNOWN",
                       engagement >= 0 && engagement < 3 ? kEngagements[engagement] : "UNKNOWN", sources.c_str());
    return m_debugText.c_str();
}

namespace
{
using Fights = pgmFightManager;
using Switches = pgmFightManager::Switches;

// Makes a getter and a setter for one bool of the switches, chosen by a pointer to member at
// compile time. The descriptors need plain functions, so the field is part of the type instead of
// an argument. An object of another kind or a null pointer is refused with false.
template <bool Switches::*Field> struct FightManagerSwitch
{
    static bool get(bool* out, gcoGameObject** object, int32_t)
    {
        Fights* fights = gcoInstanceAs<Fights>(object);
        if (!fights || !out)
            return false;
        *out = fights->getSwitches().*Field;
        return true;
    }
    static bool set(gcoGameObject** object, const bool* value, int32_t)
    {
        Fights* fights = gcoInstanceAs<Fights>(object);
        if (!fights || !value)
            return false;
        fights->getSwitches().*Field = *value;
        return true;
    }
};

// The flag is static and shared, so the object only has to prove its kind; its own fields are not
// read.
bool getEventsOnCharacters(bool* out, gcoGameObject** object, int32_t)
{
    if (!gcoInstanceAs<Fights>(object) || !out)
        return false;
    *out = Fights::s_debugEvents;
    return true;
}
bool setEventsOnCharacters(gcoGameObject** object, const bool* value, int32_t)
{
    if (!gcoInstanceAs<Fights>(object) || !value)
        return false;
    Fights::s_debugEvents = *value;
    return true;
}
// Goes through setDebugDrawDetection so that the existing behaviour controllers hear of the change
// too.
bool setDetection(gcoGameObject** object, const bool* value, int32_t)
{
    Fights* fights = gcoInstanceAs<Fights>(object);
    if (!fights || !value)
        return false;
    fights->setDebugDrawDetection(*value);
    return true;
}
// The buttons read false; writing runs them.
bool fightManagerGetButton(bool* out, gcoGameObject** object, int32_t)
{
    if (!gcoInstanceAs<Fights>(object) || !out)
        return false;
    *out = false;
    return true;
}
bool setClearFight(gcoGameObject** object, const bool* value, int32_t)
{
    Fights* fights = gcoInstanceAs<Fights>(object);
    if (!fights || !value)
        return false;
    // Writing false clears the fight as well: the value is required but not read.
    fights->clearFight();
    return true;
}
bool setDump(gcoGameObject** object, const bool* value, int32_t)
{
    Fights* fights = gcoInstanceAs<Fights>(object);
    if (!fights || !value)
        return false;
    fights->requestDump();
    return true;
}
// Accepts a write and does nothing with it, so the property behaves like the other buttons; false
// is returned only for a wrong object or a null value.
bool setNothing(gcoGameObject** object, const bool* value, int32_t) { return gcoInstanceAs<Fights>(object) && value; }
bool fightManagerGetState(int32_t* out, gcoGameObject** object, int32_t)
{
    Fights* fights = gcoInstanceAs<Fights>(object);
    if (!fights || !out)
        return false;
    *out = fights->getFightState();
    return true;
}
bool getCount(int32_t* out, gcoGameObject** object, int32_t)
{
    Fights* fights = gcoInstanceAs<Fights>(object);
    if (!fights || !out)
        return false;
    *out = fights->getCharactersCount();
    return true;
}
// The fighter's index is fixed in the template argument, which gives each FightChar property a
// function of its own. A place without a fighter reads as an empty text and still succeeds.
template <int32_t Index> bool getFighterText(const char** out, gcoGameObject** object, int32_t)
{
    Fights* fights = gcoInstanceAs<Fights>(object);
    if (!fights || !out)
        return false;
    const char* text = fights->getFighterDebugText(Index);
    *out = text ? text : "";
    return true;
}

// The numbers have to match the state values that fightManagerGetState returns, since the
// FightState property is shown through this table. The null entry ends it.
const CommonCore::zdEnumDictionaryEntry kStateNames[] = {
    {"IDLE", 0}, {"DETECTING", 1}, {"FIGHT", 2}, {"STOPPING", 3}, {"RESPAWN", 4}, {"DEACTIVATED", 5}, {nullptr, 0}};

using FightManagerIntSetter = bool (*)(gcoGameObject**, const int32_t*, int32_t);
using FightManagerTextSetter = bool (*)(gcoGameObject**, const char*, int32_t);

// A null setter makes a row read-only. It is cast to a full function type because a bare nullptr
// would not tell gcoDescribeProperty which value type the setter takes.
gcoPropertyDescriptor s_fightManagerDescriptors[] = {
    gcoDescribeProperty("BEHAVIOURS\\AllowBehaviours", gcoPropertyType::BOOL,
                        &FightManagerSwitch<&Switches::allowBehaviours>::get,
                        &FightManagerSwitch<&Switches::allowBehaviours>::set),
    gcoDescribeProperty("BEHAVIOURS\\DebugDrawDetection", gcoPropertyType::BOOL,
                        &FightManagerSwitch<&Switches::debugDrawDetection>::get, &setDetection),
    gcoDescribeProperty("BEHAVIOURS\\SimpleDebugDrawDetection", gcoPropertyType::BOOL,
                        &FightManagerSwitch<&Switches::simpleDebugDrawDetection>::get,
                        &FightManagerSwitch<&Switches::simpleDebugDrawDetection>::set),
    gcoDescribeProperty("BEHAVIOURS\\DebugDrawEventFightOnCharacter", gcoPropertyType::BOOL, &getEventsOnCharacters,
                        &setEventsOnCharacters),
    gcoDescribeProperty("FIGHTMANAGER\\EndlessFight", gcoPropertyType::BOOL,
                        &FightManagerSwitch<&Switches::endlessFight>::get,
                        &FightManagerSwitch<&Switches::endlessFight>::set),
    gcoDescribeProperty("FIGHTMANAGER\\AllSkillsAI", gcoPropertyType::BOOL,
                        &FightManagerSwitch<&Switches::allSkillsAI>::get,
                        &FightManagerSwitch<&Switches::allSkillsAI>::set),
    gcoDescribeProperty("PLACEMENT\\AllowRaycasts", gcoPropertyType::BOOL,
                        &FightManagerSwitch<&Switches::allowRaycasts>::get,
                        &FightManagerSwitch<&Switches::allowRaycasts>::set),
    gcoDescribeProperty("FIGHTMANAGER\\DebugDraw", gcoPropertyType::BOOL,
                        &FightManagerSwitch<&Switches::debugDraw>::get, &FightManagerSwitch<&Switches::debugDraw>::set),
    gcoDescribeProperty("FIGHTMANAGER\\NoFight", gcoPropertyType::BOOL, &FightManagerSwitch<&Switches::noFight>::get,
                        &FightManagerSwitch<&Switches::noFight>::set),
    gcoDescribeProperty("FIGHTMANAGER\\DrawPV", gcoPropertyType::BOOL, &FightManagerSwitch<&Switches::drawPV>::get,
                        &FightManagerSwitch<&Switches::drawPV>::set),
    gcoDescribeProperty("FIGHTMANAGER\\DrawFightInfo", gcoPropertyType::BOOL,
                        &FightManagerSwitch<&Switches::drawFightInfo>::get,
                        &FightManagerSwitch<&Switches::drawFightInfo>::set),
    gcoDescribeProperty("FIGHTMANAGER\\DrawSlots", gcoPropertyType::BOOL,
                        &FightManagerSwitch<&Switches::drawSlots>::get, &FightManagerSwitch<&Switches::drawSlots>::set),
    gcoDescribeProperty("FIGHTMANAGER\\DrawTarget", gcoPropertyType::BOOL,
                        &FightManagerSwitch<&Switches::drawTarget>::get,
                        &FightManagerSwitch<&Switches::drawTarget>::set),
    gcoDescribeProperty("FIGHTMANAGER\\ClearFight", gcoPropertyType::BOOL, &fightManagerGetButton, &setClearFight),
    gcoDescribeProperty("FIGHTMANAGER\\DumpFightInfo", gcoPropertyType::BOOL, &fightManagerGetButton, &setDump),
    gcoDescribeProperty("FIGHTMANAGER\\FightState", gcoPropertyType::ENUM, &fightManagerGetState,
                        FightManagerIntSetter(nullptr), kStateNames),
    gcoDescribeProperty("FIGHTMANAGER\\CharactersCount", gcoPropertyType::INT, &getCount,
                        FightManagerIntSetter(nullptr)),
    gcoDescribeProperty("FIGHT_CHARACTERS\\FightChar0", gcoPropertyType::TEXT, &getFighterText<0>,
                        FightManagerTextSetter(nullptr)),
    gcoDescribeProperty("FIGHT_CHARACTERS\\FightChar1", gcoPropertyType::TEXT, &getFighterText<1>,
                        FightManagerTextSetter(nullptr)),
    gcoDescribeProperty("FIGHT_CHARACTERS\\FightChar2", gcoPropertyType::TEXT, &getFighterText<2>,
                        FightManagerTextSetter(nullptr)),
    gcoDescribeProperty("FIGHT_CHARACTERS\\FightChar3", gcoPropertyType::TEXT, &getFighterText<3>,
                        FightManagerTextSetter(nullptr)),
    gcoDescribeProperty("FIGHT_CHARACTERS\\FightChar4", gcoPropertyType::TEXT, &getFighterText<4>,
                        FightManagerTextSetter(nullptr)),
    gcoDescribeProperty("FIGHT_CHARACTERS\\FightChar5", gcoPropertyType::TEXT, &getFighterText<5>,
                        FightManagerTextSetter(nullptr)),
    gcoDescribeProperty("FIGHT_CHARACTERS\\FightChar6", gcoPropertyType::TEXT, &getFighterText<6>,
                        FightManagerTextSetter(nullptr)),
    gcoDescribeProperty("FIGHT_CHARACTERS\\FightChar7", gcoPropertyType::TEXT, &getFighterText<7>,
                        FightManagerTextSetter(nullptr)),
    gcoDescribeProperty("FIGHT_CHARACTERS\\FightChar8", gcoPropertyType::TEXT, &getFighterText<8>,
                        FightManagerTextSetter(nullptr)),
    gcoDescribeProperty("FIGHT_CHARACTERS\\FightChar9", gcoPropertyType::TEXT, &getFighterText<9>,
                        FightManagerTextSetter(nullptr)),
    gcoDescribeProperty("FIGHTMANAGER\\LogSquadsWithWinActions", gcoPropertyType::BOOL, &fightManagerGetButton,
                        &setNothing),
};
constexpr uint32_t kFightManagerPropertyCount =
    sizeof(s_fightManagerDescriptors) / sizeof(s_fightManagerDescriptors[0]);
// Adding or removing a row stops the build until this number is changed too, which guards against
// a row being lost by accident.
static_assert(kFightManagerPropertyCount == 28);
// Must stand after the descriptors and before the table: objects of one source file are
// constructed in the order of their definition, and each of these takes the address of the one
// before.
gcoDescriptorPointers<kFightManagerPropertyCount> s_descriptorList(s_fightManagerDescriptors);
gcoPropertyTable s_fightManagerPropertyTable("FightManager", &pgmFightManager::s_classDefinition,
                                             s_descriptorList.items, kFightManagerPropertyCount);
} // namespace
} // namespace ZendelGame

namespace ZendelGame
{
namespace
{
// The shortest distance between segments [p0, p1] and [q0, q1].
float segmentDistance(const CommonCore::zdVec3& p0, const CommonCore::zdVec3& p1, const CommonCore::zdVec3& q0,
                      const CommonCore::zdVec3& q1)
{
    // Finds the closest points p0 + d1 * s and q0 + d2 * t with s and t held between 0 and 1. For
    // a path from (0,0,0) to (10,0,0) and an upright segment from (5,3,0) to (5,3,2), a is 100, e
    // 4, b 0 and c -50, so s is 200 / 400 = 0.5, t is 0 and the distance is 3.
    const CommonCore::zdVec3 d1 = p1 - p0;
    const CommonCore::zdVec3 d2 = q1 - q0;
    const CommonCore::zdVec3 r = p0 - q0;
    const float a = d1.dot(d1);
    const float e = d2.dot(d2);
    const float f = d2.dot(r);
    constexpr float kTiny = 1e-8f;
    float s = 0.0f;
    float t = 0.0f;
    // The limit applies to squared lengths, so a segment shorter than about 0.0001 counts as a
    // point. These cases are split off because the general formula divides by a and e.
    if (a <= kTiny && e <= kTiny)
        return r.length();
    if (a <= kTiny)
        t = std::clamp(f / e, 0.0f, 1.0f);
    else
    {
        const float c = d1.dot(r);
        if (e <= kTiny)
            s = std::clamp(-c / a, 0.0f, 1.0f);
        else
        {
            const float b = d1.dot(d2);
            const float denominator = a * e - b * b;
            // For parallel segments the denominator is near 0 and any s would do as a start; 0 is
            // taken, and t is then derived from it.
            s = denominator > kTiny ? std::clamp((b * f - c * e) / denominator, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            // When t falls outside the second segment, it is set to the nearer end and s is worked
            // out again for that end point. Limiting t alone would leave s at the closest point to
            // the unbounded line.
            if (t < 0.0f)
            {
                t = 0.0f;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            }
            else if (t > 1.0f)
            {
                t = 1.0f;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    return ((p0 + d1 * s) - (q0 + d2 * t)).length();
}
} // namespace

float pgmFightManager::computeSweepClearance(const pgmGAcCharacter* character, const CommonCore::zdVec3& from,
                                             const CommonCore::zdVec3& to, float radius)
{
    // Measures from the path to the character's axis, which runs from its position to the top of
    // its capsule, and takes off both radii. An axis distance of 120 with a body of 40 and a
    // radius of 30 leaves 50; at 60 it is -10, an overlap. Without a collision definition the body
    // counts as a line.
    const pliCharacter* definition = character->getCharacterElement();
    const pliCollision* collision = definition ? definition->collision.get() : nullptr;
    const float bodyRadius = collision ? float(collision->capsuleRadius) : 0.0f;
    return segmentDistance(from, to, character->getPosition(), character->getCapsuleTop()) - bodyRadius - radius;
}

pgmGAcCharacter* pgmFightManager::findClosestFighterOnSweep(const gcoGameActor* launcher,
                                                            const CommonCore::zdVec3& from,
                                                            const CommonCore::zdVec3& to, float radius,
                                                            uint32_t teamFlags, gcoGameActor* aimed,
                                                            float* clearanceOut) const
{
    // A launcher without a fighter has no side to compare with, so the search ends; clearanceOut
    // is not written in that case.
    const pgmFightingCharacter* launching = getFightingCharacter(launcher);
    if (!launching)
        return nullptr;
    pgmGAcCharacter* best = nullptr;
    float bestClearance = FLT_MAX;
    // Keeps the character with the smallest clearance. The comparison is strict, so on a tie the
    // one weighed first stays, and the launcher itself is never a candidate.
    auto weigh = [&](gcoGameActor* actor)
    {
        pgmGAcCharacter* character = gcoInstanceAs<pgmGAcCharacter>(actor);
        if (!character || actor == launcher)
            return;
        const float clearance = computeSweepClearance(character, from, to, radius);
        if (clearance < bestClearance)
        {
            bestClearance = clearance;
            best = character;
        }
    };
    // The aimed actor is weighed first and whatever teamFlags says, so it wins ties; the loop
    // below skips it.
    weigh(aimed);
    const pgmFightingCharacter* target = getFightingCharacter(aimed);
    for (int32_t i = 0; i < getFightingCharacterCount(); ++i)
    {
        const pgmFightingCharacter* fighter = getFightingCharacterAt(i);
        if (!fighter || fighter->getActor() == aimed)
            continue;
        // Each fighter gets one bit: 1 for the launcher's side, 2 for the aimed target's side, 4
        // for the rest. The launcher's side is tested first, so when the target is an ally its
        // companions count as 1. With flags 6, allies of the launcher are left out. If the target
        // has no fighter, bit 2 goes to nobody.
        uint32_t flag = 4; // collateral
        if (fighter->isSameSide(*launching))
            flag = 1;
        else if (target && fighter->isSameSide(*target))
            flag = 2;
        if (teamFlags & flag)
            weigh(fighter->getActor());
    }
    // FLT_MAX here means nobody was weighed. The search sets no limit of its own, so the character
    // returned may be far from the path; a caller that wants a hit has to look at the clearance,
    // which is 0 or less on contact.
    if (clearanceOut)
        *clearanceOut = bestClearance;
    return best;
}
} // namespace ZendelGame
