/*
 * Queues changes of game type and of controlled character, and runs them in update() once the
 * world has a game state. A type change runs the old type's leave steps, stores the new type, then
 * runs the new type's enter steps, with a gameplay event before and after. Level and session
 * events feed the same queue, hand the game camera over and close the HUD. Debug switches are bits
 * in m_debugFlags: toggles act when they differ from m_appliedDebugFlags, one-shot bits are
 * cleared as they are served. The property table at the end exposes these switches and the
 * companion choices.
 */
#include "Play/PlayMain/pmaGameStateManager.h"

#include "Common/CommonCore/zdEnumDictionary.h"
#include "Common/CommonCore/zdStringUtil.h"
#include "Game/GameCore/gcoGameActorClassIterator.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Game/GameCore/gcoWorldHelpers.h"
#include "Game/GameGUI/guiMessagesPool.h"
#include "Interfaces/zdiInputService.h"
#include "Interfaces/zdiRenderService.h"
#include "Interfaces/zdiWorld.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayCinematic/pciCinematicManager.h"
#include "Play/PlayGUI/puiStateTop.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"
#include "Play/PlayGame/Camera/pgmGAcCamera.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Actions/pgmGCoCharacterActionController.h"
#include "Play/PlayGame/Movement/pgmGCoMovementController.h"
#include "Play/PlayGame/Skills/pgmGCoSkillController.h"
#include "Play/PlayGame/Skills/pgmSkill.h"
#include "Play/PlayGame/Skills/pgmGCoSkillTreeController.h"
#include "Play/PlayGame/Items/pgmGCoInventory.h"
#include "Play/PlayGame/Items/pgmGCoPlayerEquipment.h"
#include "Play/PlayGame/Characters/pgmGAcMob.h"
#include "Play/PlayGame/Fights/pgmFightInstance.h"
#include "Play/PlayGame/Fights/pgmFightManager.h"
#include "Play/PlayGame/Fights/pgmFightingCharacter.h"
#include "Play/PlayGame/World/pgmGAcSpawnCharacter.h"
#include "Play/PlayGame/World/pgmGAcSquad.h"
#include "Play/PlayGame/World/pgmTriggerStatic.h"
#include "Game/GameCore/gcoInputManager.h"
#include "Interfaces/zdiPlatformService.h"
#include "Play/PlayLibrary/Characters/pliCompanion.h"
#include "Play/PlayLibrary/Characters/pliCompanionLibrary.h"
#include "Play/PlayMain/pmaDebugManager.h"
#include "Play/PlayMain/pmaGameManager.h"
#include "Play/PlayMain/pmaMixerSnapshotManager.h"
#include "Play/PlayMain/pmaSessionManager.h"

#include <cstring>
#include <limits>

namespace ZendelGame
{
namespace
{
// The lines that this class's factory and destroyInstance hook report to
// the host allocator.
constexpr uint32_t kGameStateManagerFactoryLine = 53;
constexpr uint32_t kGameStateManagerDestroyInstanceLine = 81;

// Gameplay event codes posted around a change of game type, character or pause.
constexpr int32_t kSessionStarted = 8;
constexpr int32_t kSessionEnded = 9;
constexpr int32_t kGameTypeEntered = 11;
constexpr int32_t kGameTypeLeft = 12;
constexpr int32_t kCharacterSwitched = 13;
constexpr int32_t kPauseOn = 14;
constexpr int32_t kPauseOff = 15;
// Level events: a level was loaded, a level is unloaded.
constexpr int32_t kLevelLoaded = 7;
constexpr int32_t kLevelUnloaded = 8;
// Where a level's game camera starts when the level has none.
constexpr CommonCore::zdVec3 kGameStateManagerCameraStartPosition(0.0f, -1000.0f, 0.0f);
// Input contexts switched with the game types.
constexpr int32_t kContextPlay = 1;
constexpr int32_t kContextFight = 2;
constexpr int32_t kContextCommon = 3;
constexpr int32_t kContextCutscene = 5;
constexpr int32_t kContextPause = 7;
// Mixer snapshot states.
constexpr int32_t kMixerPlay = 1;
constexpr int32_t kMixerPause = 6;
constexpr int32_t kMixerCutscene = 7;
// GUI states and message kinds.
constexpr int32_t kGameStateManagerGuiTop = 1;
constexpr int32_t kGuiClose = 6;
constexpr int32_t kGameStateManagerGuiOpen = 9;
constexpr int32_t kGuiEnter = 3;
constexpr int32_t kHudState = 36;
constexpr int32_t kPlayState = 10;
constexpr int32_t kPlayHudState = 11;
constexpr int32_t kGameStateManagerLevelChoiceState = 31;
// The host's keys of the debug update.
constexpr int32_t kKeyLevelChoice = 142;
constexpr int32_t kKeyPreviousSet = 143;
constexpr int32_t kKeyNextSet = 144;
constexpr int32_t kKeyKillAllEnemies = 145;
constexpr int32_t kKeyKillTarget = 146;
// The fight side of the enemies.
constexpr int32_t kGameStateManagerEnemySide = 1;
constexpr float kLoseFightDamage = 10000.0f;
constexpr uint32_t kDebugSleepMilliseconds = 3000;

// Without a host the event is dropped. For a change of type or character, param0 carries the game
// state's address as an integer; it is 0 for the pause events and for the two events of a level
// unload, so a receiver must expect both.
void postGameplayEvent(int32_t code, intptr_t param0, intptr_t param1)
{
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    if (!host)
        return;
    gcoGameEvent event;
    event.kind = gcoGameEventKind::GAMEPLAY;
    event.code = code;
    event.param0 = param0;
    event.param1 = param1;
    host->postEvent(&event);
}

// Each call switches one context and leaves the others to the caller, which is why the code that
// swaps play and pause input sets both contexts.
void setInputMode(int32_t context, bool on)
{
    if (Zendel::zdiInputService* input = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getInputService))
        input->setInputMode(context, on, 0);
}

void gameStateManagerActivateMixer(int32_t state, const char* name = nullptr)
{
    if (pmaMixerSnapshotManager* mixer = pmaMixerSnapshotManager::getInstance())
        mixer->activateState(state, name);
}

void deactivateMixer(int32_t state)
{
    if (pmaMixerSnapshotManager* mixer = pmaMixerSnapshotManager::getInstance())
        mixer->deactivateState(state);
}

bool isCinematicTypePlaying(int32_t type)
{
    pciCinematicManager* cinematics = pciCinematicManager::getInstanceGuarded();
    return cinematics && cinematics->isCinematicTypePlaying(type);
}

// Walking over a level takes no cutscene or dialogue.
void setCinematicsDisabled(bool disabled)
{
    if (pciCinematicManager* cinematics = pciCinematicManager::getInstanceGuarded())
        cinematics->setCinematicsDisabled(disabled);
}

// The immediate path uses sendMessage, the other postMessage. enterPlayState counts on the
// difference: it posts the HUD state and then updates the pool itself rather than wait for a later
// update.
void sendGui(bool immediate, int32_t target, int32_t kind, intptr_t state)
{
    guiMessagesPool* pool = guiMessagesPool::getInstance();
    if (!pool)
        return;
    if (immediate)
        pool->sendMessage(target, kind, state, 0, 0);
    else
        pool->postMessage(target, kind, state, 0, 0);
}
} // namespace

GCO_DEFINE_SINGLETON(pmaGameStateManager, gcoManager, "GameStateManager", "PlayMain\\pmaGameStateManager",
                     kGameStateManagerFactoryLine, "playmain\\pmaGameStateManager",
                     kGameStateManagerDestroyInstanceLine)

bool pmaGameStateManager::s_gameTypeLocked = false;
// Token of the latest lock, shared like the lock flag by the whole class. It grows by one with
// each lock, so the first lock answers 1, and 0 stays free to mark an ordinary request or a
// refused lock.
int32_t pmaGameStateManager::s_lockToken = 0;

pmaGameStateManager::pmaGameStateManager()
{
    m_companionSelectName[0] = "NONE";
    m_companionSelectName[1] = "NONE";
}

// The modifier is a member of this object and is linked by address, so a game state that outlives
// the manager would otherwise keep a link to freed memory.
pmaGameStateManager::~pmaGameStateManager()
{
    // The pause modifier may still be linked into a game state's time scale.
    if (pgmStackedValue* owner = m_pauseModifier.owner)
        owner->unlink(&m_pauseModifier);
}

// --- the queue

void pmaGameStateManager::requestGameType(int32_t gameType, int32_t token)
{
    // The change is only queued. The lock and the current type are checked when executeGameType
    // takes the request, not now. Token 0 makes it an ordinary request, which a held lock refuses.
    m_requests.pushBack(pmaGameStateRequest{pmaGameStateRequest::GAME_TYPE, token, gameType});
}

void pmaGameStateManager::requestSwitchCharacter(Zendel::zdiWorld* world, int32_t index)
{
    // A switch is accepted only if the world has a game state at this moment, whereas
    // requestGameType queues without one. The token is left 0 because executeSwitchCharacter does
    // not read it.
    if (pgmGAcGameState::findInWorld(world))
        m_requests.pushBack(pmaGameStateRequest{pmaGameStateRequest::SWITCH_CHARACTER, 0, index});
}

int32_t pmaGameStateManager::getGameType(Zendel::zdiWorld* world)
{
    pgmGAcGameState* state = pgmGAcGameState::findInWorld(world);
    return state ? state->getGameType() : 0;
}

int32_t pmaGameStateManager::lockGameType()
{
    // One holder at a time: while the lock is held, another caller gets 0. The holder gives its
    // token to requestGameType to get its own changes through, and to unlockGameType to end the
    // lock. For example, the first lock answers 1, a second attempt answers 0, and after
    // unlockGameType(1) the next lock answers 2.
    if (s_gameTypeLocked)
        return 0;
    s_gameTypeLocked = true;
    return ++s_lockToken;
}

void pmaGameStateManager::unlockGameType(int32_t token)
{
    // An old token opens nothing, so a holder that unlocks twice does not end a later holder's
    // lock: with s_lockToken at 2, unlockGameType(1) has no effect.
    if (token == s_lockToken)
        s_gameTypeLocked = false;
}

bool pmaGameStateManager::isGameTypeLocked() { return s_gameTypeLocked; }

void pmaGameStateManager::update(Zendel::zdiWorld* world)
{
    // The order matters. The debug flags run first, so a difficulty or team bit that they have
    // served is already cleared when the next two steps look at it. The queue is emptied last, so
    // a type chosen in the property table takes effect in the same update when a game state is
    // there.
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    if (host && host->isGameStateFlagSet())
        applyDebugFlags(world);
    // A difficulty asked for outside the debug view starts from the game's own.
    if (pgmGAcGameState* state = pgmGAcGameState::findInWorld(world); state && (m_debugFlags & kApplyDifficulty))
    {
        // Reached only while applyDebugFlags has left the bit set. The direction is the opposite
        // of the one there: m_debugDifficulty is filled from the game state, and the game's
        // difficulty does not change.
        m_debugFlags &= ~kApplyDifficulty;
        m_debugDifficulty = state->getCurrentDifficulty();
    }
    // A level script's companion choice joins the party even while the
    // debug view is off (the choice is the level's, not a tester's).
    if (pgmGAcGameState* state = pgmGAcGameState::findInWorld(world);
        state && (m_debugFlags & kApplyTeam) && !state->isActivePause())
    {
        // Without an active session the bit stays set, so the choice waits and is tried again at a
        // later update. The tactical pause delays it in the same way.
        const pmaSessionManager* sessions = pmaSessionManager::getInstance();
        if (sessions && sessions->isSessionActive())
            applyTeam(world, *state);
    }
    if (m_pendingGameType != 0)
    {
        // The value becomes an ordinary request with token 0, subject to the lock like the others.
        // Since 0 means that nothing is pending, type 0 cannot be asked for by this way.
        requestGameType(m_pendingGameType, 0);
        m_pendingGameType = 0;
    }
    // Oldest first; requests queued while executing run in this pass too.
    // Requests made while no level's game state is there yet (the session's
    // start arrives before its level is entered) wait for it: dropped, the
    // session would stay without a game type, where nobody fights.
    while (!m_requests.isEmpty() && pgmGAcGameState::findInWorld(world))
    {
        // Taken by value and removed before it runs: after removeAt(0) a reference would no longer
        // name this request, and running it may add to the queue.
        const pmaGameStateRequest request = m_requests[0];
        m_requests.removeAt(0);
        if (request.kind == pmaGameStateRequest::GAME_TYPE)
            executeGameType(request, world);
        else if (request.kind == pmaGameStateRequest::SWITCH_CHARACTER)
            executeSwitchCharacter(request, world);
    }
}

// --- game types

void pmaGameStateManager::setModes(int32_t first, int32_t second, int32_t third)
{
    m_modes[0] = first;
    m_modes[1] = second;
    m_modes[2] = third;
}

void pmaGameStateManager::executeGameType(const pmaGameStateRequest& request, Zendel::zdiWorld* world)
{
    // While the lock is held, only a request with the current token passes. The others are
    // dropped, not kept until the unlock: with token 3 held, a request with token 0 ends here for
    // good.
    if (s_gameTypeLocked && request.token != s_lockToken)
        return;
    pgmGAcGameState* state = pgmGAcGameState::findInWorld(world);
    // Asking for the type already in force runs no leave or enter steps and posts no events.
    if (!state || state->getGameType() == request.value)
        return;
    const int32_t old = state->getGameType();
    // The old type travels in param1 because the game state's own type is about to be overwritten.
    postGameplayEvent(kGameTypeLeft, reinterpret_cast<intptr_t>(state), old);
    leaveGameType(*state, old, world);
    // Stored between the two halves, so the leave steps still see the old type in the game state
    // and the enter steps see the new one.
    state->setGameType(request.value);
    // The reset must come before the enter steps, which turn on the contexts that the new type
    // needs; after them it could take those away again.
    if (Zendel::zdiInputService* input = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getInputService))
        input->resetContext(0);
    enterGameType(*state, request.value, world);
    postGameplayEvent(kGameTypeEntered, reinterpret_cast<intptr_t>(state), request.value);
}

void pmaGameStateManager::holdCharactersForCutscene(const pgmGAcGameState& state, Zendel::zdiWorld* world)
{
    // Each character found loses its current skill, whoever it belongs to. Actions are stopped
    // only for player characters, and only when canInterrupt refuses priority 4; an action that
    // this priority could interrupt is left running, and so are the actions of the other
    // characters.
    if (!world)
        return;
    constexpr int32_t kCutscenePriority = 4;
    for (gcoGameActorClassIterator it(world, &pgmGAcCharacter::s_classDefinition); it.get(); it.next())
    {
        auto* character = static_cast<pgmGAcCharacter*>(it.get());
        if (pgmGCoSkillController* skills = character->getSkillController())
            skills->cancelCurrentSkill(pgmSkillEndReason_CINEMATIC_STARTED);
        pgmGCoCharacterActionController* actions = character->getActionController();
        if (actions && state.isPlayerCharacter(character) && !actions->canInterrupt(kCutscenePriority))
            actions->stopAllActions();
    }
    if (pgmGAcCharacter* controlled = pgmGetControlledCharacter(world))
        controlled->playMeleeOverspeedEffect();
}

void pmaGameStateManager::releaseCharactersFromCutscene(Zendel::zdiWorld* world)
{
    // Runs when CUTSCENE is left. It does not restart the skills and actions that
    // holdCharactersForCutscene ended; it only puts rendering, look-at, collisions and movement
    // back to a state fit for play.
    if (!world)
        return;
    if (Zendel::zdiRenderService* render = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getRenderService))
    {
        // Both switches are cleared, although entering CUTSCENE sets only the first one.
        render->setCutsceneSwitch(0);
        render->setSecondCutsceneSwitch(0);
    }
    for (gcoGameActorClassIterator it(world, &pgmGAcCharacter::s_classDefinition); it.get(); it.next())
    {
        auto* character = static_cast<pgmGAcCharacter*>(it.get());
        if (pgmGCoMovementController* movement = character->getMovementController())
        {
            movement->setLookAtActor(nullptr);
            // The three flags are turned on without a look at their earlier state, so each
            // character with a movement controller comes out of a cutscene colliding and under
            // gravity, whatever it had before.
            movement->setCollisionFlag(
                pgmCollisionFlag_WITH_BACKGROUND | pgmCollisionFlag_WITH_CHARACTERS | pgmCollisionFlag_GRAVITY, true);
        }
        // A move vector left over from the cutscene could otherwise carry the character on once
        // play resumes.
        if (pgmGCoCharacterActionController* actions = character->getActionController())
            actions->moveVector = CommonCore::zdVec3();
    }
}

void pmaGameStateManager::leaveGameType(pgmGAcGameState& state, int32_t type, Zendel::zdiWorld* world)
{
    // Only the types with something to undo have a case. Input contexts are not switched off here;
    // executeGameType resets the input service after this returns.
    switch (type)
    {
    case pgmGAcGameState::WALKOVER:
        // Undoes the disabling done on entering WALKOVER; without it, the next type would still
        // take no cutscene or dialogue.
        setCinematicsDisabled(false);
        deactivateMixer(kMixerPlay);
        break;
    case pgmGAcGameState::FIGHT:
        // Leaving a fight asks for the play mix even when the next type, such as MENU, activates
        // no mixer state on entering.
        gameStateManagerActivateMixer(kMixerPlay);
        break;
    case pgmGAcGameState::CUTSCENE:
        releaseCharactersFromCutscene(world);
        state.releaseCameraIfFree();
        // Without a render service only the view step is skipped; the characters, the camera and
        // the mixer are released all the same.
        if (Zendel::zdiRenderService* render = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getRenderService))
            render->leaveCutsceneView();
        deactivateMixer(kMixerCutscene);
        break;
    default:
        break;
    }
    (void)state;
}

void pmaGameStateManager::enterGameType(pgmGAcGameState& state, int32_t type, Zendel::zdiWorld* world)
{
    // The first two modes depend on the type alone: 0 for NOT_INITIALIZED, 1 for CUTSCENE, 2 for
    // MENU, 3 for EXPLORE and WALKOVER, 4 for FIGHT. The third can keep its earlier value in
    // EXPLORE, FIGHT and CUTSCENE, depending on what the cinematic manager is playing.
    switch (type)
    {
    case pgmGAcGameState::NOT_INITIALIZED:
        setModes(0, 0, 0);
        break;
    case pgmGAcGameState::EXPLORE:
        setInputMode(kContextCommon, true);
        // One of the pause and play contexts goes on and the other off, according to
        // m_activePause, so a tactical pause held across a change between EXPLORE and FIGHT keeps
        // its input.
        setInputMode(kContextPause, m_activePause);
        setInputMode(kContextPlay, !m_activePause);
        // The third mode waits while a cinematic of type 3 plays. Coming from modes 1, 1, 1 with
        // such a cinematic still playing, the result is 3, 3, 1; without one it is 3, 3, 3.
        setModes(3, 3, isCinematicTypePlaying(3) ? m_modes[2] : 3);
        gameStateManagerActivateMixer(kMixerPlay);
        break;
    case pgmGAcGameState::WALKOVER:
        setInputMode(kContextPlay, true);
        setInputMode(kContextCommon, true);
        setModes(3, 3, 3);
        setCinematicsDisabled(true);
        gameStateManagerActivateMixer(kMixerPlay);
        break;
    case pgmGAcGameState::FIGHT:
        setModes(4, 4, isCinematicTypePlaying(3) ? m_modes[2] : 4);
        setInputMode(kContextPause, m_activePause);
        setInputMode(kContextPlay, !m_activePause);
        setInputMode(kContextFight, true);
        setInputMode(kContextCommon, true);
        break;
    case pgmGAcGameState::CUTSCENE:
    {
        pciCinematicManager* cinematics = pciCinematicManager::getInstanceGuarded();
        // Here the third mode follows only if a cinematic is already running. Entered from EXPLORE
        // with modes 3, 3, 3 and nothing running yet, the result is 1, 1, 3.
        setModes(1, 1, cinematics && cinematics->hasRunningCinematic() ? 1 : m_modes[2]);
        setInputMode(kContextCutscene, true);
        setInputMode(kContextCommon, true);
        // Ends a tactical pause before the characters are held, so that the cutscene does not run
        // under the pause's time scale.
        setActivePause(false, world);
        if (Zendel::zdiRenderService* render = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getRenderService))
        {
            render->enterCutsceneView();
            render->setCutsceneSwitch(1);
        }
        holdCharactersForCutscene(state, world);
        gameStateManagerActivateMixer(kMixerCutscene, "cutscene");
        break;
    }
    case pgmGAcGameState::MENU:
        setModes(2, 2, 2);
        setInputMode(kContextCommon, true);
        break;
    default:
        break;
    }
    (void)state;
}

void pmaGameStateManager::executeSwitchCharacter(const pmaGameStateRequest& request, Zendel::zdiWorld* world)
{
    // The game type lock has no say here. Camera target and controlled character are set from the
    // same index, and the event follows them, carrying that index in param1.
    pgmGAcGameState* state = pgmGAcGameState::findInWorld(world);
    if (!state)
        return;
    pgmGAcCharacter* character = state->getPlayerCharacter(static_cast<uint32_t>(request.value));
    state->setCameraTarget(character);
    state->setControlledCharacter(character);
    postGameplayEvent(kCharacterSwitched, reinterpret_cast<intptr_t>(state), request.value);
}

// --- the tactical pause

void pmaGameStateManager::setActivePause(bool on, Zendel::zdiWorld* world)
{
    // Turning the pause on needs a game state and changes nothing without one, not even
    // m_activePause. Turning it off works without one, so that the play input and the mixer come
    // back even when the level has no game state. A repeated call runs its steps again but posts
    // no second event.
    pgmGAcGameState* state = pgmGAcGameState::findInWorld(world);
    if (on)
    {
        if (!state)
            return;
        // Filled before it is linked, so that the time scale works with the pause's value from the
        // start.
        m_pauseModifier.value = kPauseTimeScale;
        m_pauseModifier.type = 0;
        state->setActivePause(true);
        state->addTimeScaleModifier(&m_pauseModifier);
        setInputMode(kContextPause, true);
        setInputMode(kContextPlay, false);
        gameStateManagerActivateMixer(kMixerPause);
    }
    else
    {
        if (state)
        {
            state->setActivePause(false);
            // The check is needed because this branch also runs when no pause was on, as on
            // entering CUTSCENE or unloading a level.
            if (m_pauseModifier.isLinked())
                state->removeTimeScaleModifier(&m_pauseModifier);
        }
        // A modifier left in another world's state goes too.
        if (pgmStackedValue* owner = m_pauseModifier.owner)
            owner->unlink(&m_pauseModifier);
        // Done whether or not a pause was on: after a call with false, the pause context is off
        // and the play context is on.
        setInputMode(kContextPause, false);
        setInputMode(kContextPlay, true);
        deactivateMixer(kMixerPause);
    }
    // Compared before m_activePause is overwritten, so the event goes out only on a real change.
    // Moving the assignment above this test would silence both events.
    if (on != m_activePause)
        postGameplayEvent(on ? kPauseOn : kPauseOff, 0, 0);
    m_activePause = on;
}

// --- events and the interface

void pmaGameStateManager::onGameEvent(const gcoGameEvent* event)
{
    // Four events are handled: level loaded (7) and unloaded (8), session started (8) and ended
    // (9). Code 8 occurs in both groups, so kind and code must be tested together. For the level
    // events, param0 carries the world as an integer.
    if (!event)
        return;
    if (event->kind == gcoGameEventKind::LEVEL && event->code == kLevelLoaded)
    {
        // The loaded world's game camera becomes the game manager's camera.
        pgmGAcCamera* camera = pgmGetOrCreateGameCamera(reinterpret_cast<Zendel::zdiWorld*>(event->param0),
                                                        kGameStateManagerCameraStartPosition);
        if (pmaGameManager* game = pmaGameManager::getInstance())
            game->setCamera(camera);
        // A level entered inside a running session starts its play as the
        // session's start does: without it the new level would stay
        // NOT_INITIALIZED, without its input contexts.
        // The camera is not recentred here: the level's restore has just
        // given it the angles the save holds (a load), or placed the party
        // at its start (a level change), and a recentre would overwrite
        // what a save taken next must find again.
        const pmaSessionManager* sessions = pmaSessionManager::getInstance();
        if (sessions && sessions->isSessionActive())
            runSessionStartSteps(false);
        // The loading screen is taken down last, with or without a session, once the camera has
        // been handed over and the session's start steps have run.
        if (puiStateTop* top = puiStateTop::getInstance())
            top->showLoadingScreen(false, nullptr);
    }
    else if (event->kind == gcoGameEventKind::LEVEL && event->code == kLevelUnloaded)
    {
        // The level's camera goes with its world.
        if (pmaGameManager* game = pmaGameManager::getInstance())
            game->setCamera(nullptr);
        // Forgetting the applied set makes every bit still on count as changed at the next
        // applyDebugFlags, so that a toggle such as god mode is put on the next level's characters
        // too.
        m_appliedDebugFlags = 0;
        sendGui(true, kGameStateManagerGuiTop, kGuiClose, kHudState);
        // Posted directly, because a request in the queue would wait until the next level has a
        // game state. The old type is given as FIGHT whatever it really was, and param0 is 0
        // instead of a game state.
        postGameplayEvent(kGameTypeLeft, 0, pgmGAcGameState::FIGHT);
        postGameplayEvent(kGameTypeEntered, 0, pgmGAcGameState::NOT_INITIALIZED);
        // The unloaded world is passed so that its own game state leaves the pause; the modifier
        // must not stay linked in a state that goes with the level.
        setActivePause(false, reinterpret_cast<Zendel::zdiWorld*>(event->param0));
    }
    else if (event->kind == gcoGameEventKind::GAMEPLAY && event->code == kSessionStarted)
        runSessionStartSteps(true);
    else if (event->kind == gcoGameEventKind::GAMEPLAY && event->code == kSessionEnded)
        sendGui(true, kGameStateManagerGuiTop, kGuiClose, kHudState);
}

void pmaGameStateManager::runSessionStartSteps(bool recentreCamera)
{
    // Shared by the session's start event and by a level entered in a running session; only the
    // first recentres the camera. Without a current world the HUD is not opened here, and the
    // level's load event runs these steps again. The request for EXPLORE may be made before the
    // level has a game state, since it waits in the queue.
    if (gcoWorldHelpers::getCurrentWorld())
        sendGui(false, kGameStateManagerGuiTop, kGameStateManagerGuiOpen, kHudState);
    requestGameType(pgmGAcGameState::EXPLORE, 0);
    pmaGameManager* game = pmaGameManager::getInstance();
    // The condition of the choice is `recentreCamera && game` as a whole, so getCamera() is not
    // called on a null game manager.
    if (pgmGAcCamera* camera = recentreCamera && game ? pgmGAcCamera::fromObject(game->getCamera()) : nullptr)
        camera->resume();
    if (game)
        game->countSessionStart();
}

void pmaGameStateManager::showHudState(bool open, bool immediate)
{
    sendGui(immediate, kGameStateManagerGuiTop, open ? kGameStateManagerGuiOpen : kGuiClose, kHudState);
}

void pmaGameStateManager::enterPlayState(bool flag)
{
    if (!CommonCore::isGameMode())
        return;
    // With `flag` true, only the play state is entered. Otherwise the HUD of the play state is
    // posted too, and the pool is updated at once so that the message does not wait for a later
    // update; the top state gets the host's time after that.
    sendGui(true, kGameStateManagerGuiTop, kGuiEnter, kPlayState);
    if (flag)
        return;
    sendGui(false, kGameStateManagerGuiTop, kGameStateManagerGuiOpen, kPlayHudState);
    if (guiMessagesPool* pool = guiMessagesPool::getInstance())
        pool->update();
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    puiStateTop* top = puiStateTop::getInstance();
    if (host && top)
        top->applyHostStatus(host->getTime());
}

void pmaGameStateManager::placePartyAt(Zendel::zdiWorld* world, const CommonCore::zdVec3& position)
{
    if (pgmGAcGameState* state = pgmGAcGameState::findInWorld(world))
        state->placePartyInRow(position, 0.0f, CommonCore::zdVec3(0.0f, 1.0f, 0.0f));
}

// --- companions for the team switch

void pmaGameStateManager::selectCompanion(int32_t slot, int32_t index)
{
    // The index wraps through -1, which means no companion, so stepping up or down goes round the
    // list. With 3 companions, 3 becomes -1 and -2 becomes 2. With an empty library, whatever
    // index is given ends as -1.
    pliCompanionLibrary* library = pliCompanionLibrary::getLoaded();
    if (!library || (slot != 0 && slot != 1))
        return;
    // The count is made signed for the comparison: against an unsigned count, -2 would turn into a
    // huge number and end as -1 instead of the last entry.
    const int32_t count = static_cast<int32_t>(library->companions.getArray().getCount());
    if (index >= count)
        index = -1;
    else if (index < -1)
        index = count - 1;
    // Only the choice is recorded. Unlike selectCompanionByTag, this does not set kApplyTeam, so
    // the party stays as it is until that flag is set.
    m_companionSelect[slot] = index;
    const char* tag =
        index < 0 ? "NONE" : library->companions.getArray()[static_cast<uint32_t>(index)].getCharacterTag();
    m_companionSelectName[slot] = tag ? tag : "";
}

void pmaGameStateManager::selectCompanionByTag(int32_t slot, const char* tag)
{
    if (slot != 0 && slot != 1)
        return;
    // Set to no companion first, so a null, empty or unknown tag, or a library that is not loaded,
    // leaves the slot empty. kApplyTeam is set in each of these cases too, which means that an
    // empty tag takes the slot's companion out of the party.
    m_companionSelect[slot] = -1;
    m_companionSelectName[slot] = "NONE";
    pliCompanionLibrary* library = pliCompanionLibrary::getLoaded();
    if (library && tag && *tag)
    {
        const uint32_t count = library->companions.getArray().getCount();
        for (uint32_t i = 0; i < count; ++i)
        {
            const char* entry = library->companions.getArray()[i].getCharacterTag();
            // Equal length turns the prefix comparison into one of the whole tag; with the prefix
            // alone, "orc" could also match "orc_chief".
            if (entry && std::strlen(entry) == std::strlen(tag) &&
                CommonCore::zdStringUtil::lowerComparePrefix(entry, tag) == 0)
            {
                m_companionSelect[slot] = static_cast<int32_t>(i);
                // The library's spelling is kept, not the caller's, since applyTeam later looks
                // the companion up by this name.
                m_companionSelectName[slot] = entry;
                break;
            }
        }
    }
    m_debugFlags |= kApplyTeam;
}

const char* pmaGameStateManager::getCompanionSelectName(int32_t slot) const
{
    // The pointer leads into the slot's own string, so it should be read at once and not kept
    // across the next selection for that slot.
    return slot == 0 || slot == 1 ? m_companionSelectName[slot].c_str() : nullptr;
}

// --- debug switches

void pmaGameStateManager::applySkillTreeFlags(pgmGAcGameState& state, uint32_t changed)
{
    // The two upgrade switches exclude each other and the one just changed wins: with the first
    // on, turning the second on clears the first. If both changed since the last pass, the first
    // wins.
    if (changed & kUnlockFirstUpgrades)
        m_debugFlags &= ~kUnlockSecondUpgrades;
    else if (changed & kUnlockSecondUpgrades)
        m_debugFlags &= ~kUnlockFirstUpgrades;
    // Turning a switch off counts as well as turning it on: the trees are rebuilt from the bits
    // still set, so turning the last one off leaves them reset.
    const bool unlock = (changed & (kUnlockBaseSkills | kUnlockFirstUpgrades | kUnlockSecondUpgrades)) != 0;
    const bool reset = (m_debugFlags & kResetSkills) != 0;
    if (!unlock && !reset)
        return;
    for (uint32_t i = 0; i < state.getPlayerCharacterCount(); ++i)
    {
        pgmGAcCharacter* player = state.getPlayerCharacter(i);
        // Every unlock starts from a reset tree and unspent points.
        if (pgmGCoSkillTreeController* tree = pgmGCoSkillTreeController::getFromActor(player))
        {
            tree->resetLevels();
            // A reset takes precedence over the unlock bits, which are still set at this point:
            // the tree is cleared and nothing is unlocked.
            if (!reset && (m_debugFlags & kUnlockBaseSkills))
                tree->unlockPrerequisiteItems();
            if (!reset && (m_debugFlags & kUnlockFirstUpgrades))
                tree->unlockChainLevel(0);
            if (!reset && (m_debugFlags & kUnlockSecondUpgrades))
                tree->unlockChainLevel(1);
        }
        if (pgmCharacterState* characterState = pgmGetCharacterState(player))
            characterState->resetSkillPoints();
    }
    // The unlock bits go together with the reset bit, so that the switches agree with the trees,
    // where nothing is unlocked any more.
    if (reset)
        m_debugFlags &= ~(kUnlockBaseSkills | kUnlockFirstUpgrades | kUnlockSecondUpgrades | kResetSkills);
}

void pmaGameStateManager::killEnemyFighter(gcoGameActor* actor)
{
    // An enemy (side 1) character still alive takes more than any life.
    pgmFightManager* fights = pgmFightManager::getInstance();
    pgmGAcCharacter* character = pgmGAcCharacter::fromActor(actor);
    if (!fights || !character || character->isDead())
        return;
    const pgmFightingCharacter* fighter = fights->getFightingCharacter(character);
    // A character without a fighter entry or on another side ends here, so neither kill key
    // reaches the party or characters outside the fight.
    if (!fighter || fighter->getSide() != kGameStateManagerEnemySide)
        return;
    pgmDamage damage;
    damage.amount = std::numeric_limits<float>::max();
    // The enemy is named as its own attacker, so no party character appears as the cause of the
    // blow.
    damage.attacker = character;
    damage.target = character;
    fights->applyDamage(damage);
}

void pmaGameStateManager::killAllEnemies()
{
    pgmFightManager* fights = pgmFightManager::getInstance();
    if (!fights)
        return;
    // The list shrinks as fighters die: collect them first.
    CommonCore::zdVector<gcoGameActor*> actors;
    // Actors are collected, not fighter entries, since an entry may be gone after an earlier
    // death; killEnemyFighter looks the entry up again for each actor.
    const pgmFightInstance& fight = fights->getInstanceData();
    for (int32_t i = 0; i < fight.getCount(); ++i)
        if (const pgmFightingCharacter* fighter = fight.getAt(i))
            actors.pushBack(fighter->getActor());
    for (gcoGameActor* actor : actors)
        killEnemyFighter(actor);
}

void pmaGameStateManager::runDebugKeys(Zendel::zdiWorld* world, pgmGAcGameState& state)
{
    Zendel::zdiInputService* input = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getInputService);
    if (!input)
        return;
    pgmGAcCharacter* controlled = state.getControlledCharacter();
    // Gives -1 for the previous set, 1 for the next and 0 for no step; with both keys pressed, the
    // previous set wins.
    const int32_t cycle = input->isKeyPressed(kKeyPreviousSet) ? -1 : input->isKeyPressed(kKeyNextSet) ? 1 : 0;
    if (cycle != 0 && controlled)
        if (pgmGCoPlayerEquipment* equipment =
                pgmGCoPlayerEquipment::castFrom(controlled->findComponentByName("PlayerEquipment")))
            equipment->cycleSet(cycle);
    if (input->isKeyPressed(kKeyKillAllEnemies))
        killAllEnemies();
    if (input->isKeyPressed(kKeyKillTarget) && controlled)
        killEnemyFighter(controlled->getTargetByType(pgmTargetKind_LOCKED_TARGET));
    (void)world;
}

void pmaGameStateManager::respawnDeadSpawns(Zendel::zdiWorld* world)
{
    // A spawn that belongs to a squad is not revived by itself. Its squad is noted once, however
    // many spawns share it, and reset after the walk: three spawns of one squad give one
    // resetMembers(). That reset does not depend on a member being dead, whereas a spawn without a
    // squad is revived only if its character is.
    CommonCore::zdVector<pgmGAcSquad*> squads;
    for (gcoGameActorClassIterator it(world, &pgmGAcSpawnCharacter::s_classDefinition); it.get(); it.next())
    {
        auto* spawn = gcoInstanceAs<pgmGAcSpawnCharacter>(it.get());
        if (!spawn || !spawn->isEnabled())
            continue;
        if (pgmGAcSquad* squad = spawn->findSquad())
        {
            if (squads.findIndex(squad) < 0)
                squads.pushBack(squad);
        }
        else if (pgmGAcCharacter* character = spawn->getSpawnedCharacter(); character && character->isDead())
            spawn->reviveActor();
    }
    for (pgmGAcSquad* squad : squads)
        squad->resetMembers();
}

void pmaGameStateManager::restartLevel(Zendel::zdiWorld* world, pgmGAcGameState& state)
{
    // The party is taken out first and comes back last, so it takes no part while the world is
    // reset around it. Unlike respawnDeadSpawns, the loop that follows covers every spawn it
    // finds, enabled or not, with its character dead or alive.
    setPartyEnabled(state, false);
    for (gcoGameActorClassIterator it(world, &pgmGAcSpawnCharacter::s_classDefinition); it.get(); it.next())
        if (auto* spawn = gcoInstanceAs<pgmGAcSpawnCharacter>(it.get()))
        {
            spawn->reviveActor();
            spawn->resetActor();
        }
    for (gcoGameActorClassIterator it(world, &pgmGAcSquad::s_classDefinition); it.get(); it.next())
        if (auto* squad = gcoInstanceAs<pgmGAcSquad>(it.get()))
            squad->resetMembers();
    // Without this, conditions already spent in the first run would stay spent in the restarted
    // level.
    for (gcoGameActorClassIterator it(world, &pgmTriggerStatic::s_classDefinition); it.get(); it.next())
        if (auto* trigger = gcoInstanceAs<pgmTriggerStatic>(it.get()))
            trigger->resetOnceConditions();
    // Stopped before the party is placed, so that it does not arrive at the start point still in
    // the old fight.
    if (pgmFightManager* fights = pgmFightManager::getInstance())
        fights->stopFight(true);
    // Placed at the first start point, revived and enabled again.
    state.placeAtStartPoint(nullptr);
}

void pmaGameStateManager::setPartyEnabled(pgmGAcGameState& state, bool enabled)
{
    for (uint32_t i = 0; i < state.getPlayerCharacterCount(); ++i)
        if (pgmGAcCharacter* player = state.getPlayerCharacter(i))
            player->setEnabled(enabled);
    for (uint32_t i = 0; i < state.getCompanionCount(); ++i)
        if (pgmGAcCharacter* companion = state.getCompanion(i))
            companion->setEnabled(enabled);
}

void pmaGameStateManager::applyTeam(Zendel::zdiWorld* world, pgmGAcGameState& state)
{
    // Cleared before the checks, so the request is spent even if there is no session manager or
    // world to carry it out.
    m_debugFlags &= ~kApplyTeam;
    pmaSessionManager* sessions = pmaSessionManager::getInstance();
    if (!sessions || !world)
        return;
    // Both slots are emptied before either is filled, so a companion who moves from slot 0 to slot
    // 1 has left the party before joining it again. A slot whose choice is -1 stays empty.
    sessions->removeSessionCompanion(0);
    sessions->removeSessionCompanion(1);
    for (int32_t slot = 0; slot < 2; ++slot)
        if (m_companionSelect[slot] != -1)
            sessions->addSessionCompanionByTag(world->getHandle(), slot, m_companionSelectName[slot].c_str());
    // Placement comes last, when the new companions are already in the party.
    state.placeAtStartPoint(state.getPlayerCharacter(0));
}

void pmaGameStateManager::applyDebugFlags(Zendel::zdiWorld* world)
{
    // Key 142 opens the level choice for a player who has an input.
    Zendel::zdiInputService* input = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getInputService);
    const gcoInputManager* inputs = gcoInputManager::getInstance();
    if (input && input->isKeyPressed(kKeyLevelChoice) && inputs && inputs->getPlayerInput())
        sendGui(false, kGameStateManagerGuiTop, kGameStateManagerGuiOpen, kGameStateManagerLevelChoiceState);
    pgmGAcGameState* state = pgmGAcGameState::findInWorld(world);
    // The level choice key works during the tactical pause, but nothing below does.
    // m_appliedDebugFlags is left as it was, so a toggle made during the pause, such as god mode,
    // still counts as changed on the first update after it.
    if (!state || state->isActivePause())
        return;
    if (pmaDebugManager* debug = pmaDebugManager::getInstance())
        debug->updateWorld(world);
    runDebugKeys(world, *state);
    // The keys have already run by now, since they act on a press and not through the bits.
    if (m_debugFlags == m_appliedDebugFlags)
        return;
    // Marks the bits that differ from the last applied set: applied 0100 and current 0110 give
    // 0010. Toggles test `changed`, so they act when turned on and when turned off; one-shot
    // switches test m_debugFlags and clear their own bit.
    const uint32_t changed = m_debugFlags ^ m_appliedDebugFlags;
    if (m_debugFlags & kRespawn)
    {
        m_debugFlags &= ~kRespawn;
        respawnDeadSpawns(world);
    }
    if (m_debugFlags & kRevive)
    {
        m_debugFlags &= ~kRevive;
        for (uint32_t i = 0; i < state->getPlayerCharacterCount(); ++i)
            if (pgmGAcCharacter* player = state->getPlayerCharacter(i))
                player->revive(1.0f);
        for (uint32_t i = 0; i < state->getCompanionCount(); ++i)
            if (pgmGAcCharacter* companion = state->getCompanion(i))
                companion->revive(1.0f);
    }
    if (m_debugFlags & kRestart)
    {
        m_debugFlags &= ~kRestart;
        restartLevel(world, *state);
    }
    if (changed & kGodModePlayers)
    {
        const bool on = (m_debugFlags & kGodModePlayers) != 0;
        for (uint32_t i = 0; i < state->getPlayerCharacterCount(); ++i)
        {
            pgmGAcCharacter* player = state->getPlayerCharacter(i);
            pgmCharacterState* characterState = pgmGetCharacterState(player);
            if (!characterState)
                continue;
            // A dead player is brought back only when the cheat goes on; turning it off just
            // removes the cheat.
            if (on && player->isDead())
                player->revive(1.0f);
            characterState->setCheatGodMode(on);
        }
    }
    if (changed & kNoEnergyCost)
        for (uint32_t i = 0; i < state->getPlayerCharacterCount(); ++i)
            if (pgmCharacterState* characterState = pgmGetCharacterState(state->getPlayerCharacter(i)))
                characterState->setCheatNoEnergyCost((m_debugFlags & kNoEnergyCost) != 0);
    if (m_debugFlags & kApplyDifficulty)
    {
        state->setDifficulty(m_debugDifficulty);
        // Must be cleared here, or update() would go on to read the bit as a request to fill
        // m_debugDifficulty from the game state.
        m_debugFlags &= ~kApplyDifficulty;
    }
    // Reaches the mobs that are in the world when the switch changes.
    if (changed & kGodModeMobs)
        for (gcoGameActorClassIterator it(world, &pgmGAcMob::s_classDefinition); it.get(); it.next())
            if (pgmCharacterState* characterState = pgmGetCharacterState(gcoInstanceAs<gcoGameActor>(it.get())))
                characterState->setCheatGodMode((m_debugFlags & kGodModeMobs) != 0);
    applySkillTreeFlags(*state, changed);
    for (uint32_t player = 0; player < 2; ++player)
    {
        const uint32_t bit = player == 0 ? kPlayer1Level : kPlayer2Level;
        if (!(m_debugFlags & bit))
            continue;
        if (pgmCharacterState* characterState = pgmGetCharacterState(state->getPlayerCharacter(player)))
        {
            characterState->setLevel(m_debugLevel[player]);
            // Read back after the change, so that the debug field shows the level the character
            // has, should setLevel not take the value as given.
            m_debugLevel[player] = characterState->getLevel();
        }
        // Cleared even when the player has no character state, so the request does not linger
        // until one appears.
        m_debugFlags &= ~bit;
    }
    if (m_debugFlags & kKillAllEnemies)
    {
        m_debugFlags &= ~kKillAllEnemies;
        killAllEnemies();
    }
    if (m_debugFlags & kLoseFight)
    {
        m_debugFlags &= ~kLoseFight;
        // Every party player in the fight takes a deadly blow of its own.
        if (pgmFightManager* fights = pgmFightManager::getInstance())
            for (uint32_t i = 0; i < state->getPlayerCharacterCount(); ++i)
                if (pgmGAcCharacter* player = state->getPlayerCharacter(i); player && fights->isActorInFight(player))
                {
                    pgmDamage damage;
                    damage.amount = kLoseFightDamage;
                    damage.attacker = player;
                    damage.target = player;
                    fights->applyDamage(damage);
                }
    }
    if (m_debugFlags & kUnlockAllEquipments)
    {
        m_debugFlags &= ~kUnlockAllEquipments;
        if (pgmGCoInventory* inventory = state->getInventory())
            inventory->addLibraryItems();
    }
    if (m_debugFlags & kRequestAutoSave)
    {
        state->requestAutosave();
        m_debugFlags &= ~kRequestAutoSave;
    }
    if (m_debugFlags & kApplyTeam)
        applyTeam(world, *state);
    if (m_sleepOnce)
    {
        m_sleepOnce = false;
        if (Zendel::zdiPlatformService* platform =
                Zendel::zdiHostService(&Zendel::zdiZendelInterface::getPlatformService))
            platform->sleep(kDebugSleepMilliseconds);
    }
    // Copied at the end, after the one-shot bits were cleared. A copy taken at the start would
    // keep the respawn bit, 1, against a current 0, and a second respawn request would then
    // compare equal and be missed.
    m_appliedDebugFlags = m_debugFlags;
}

// --- the parameter table

namespace
{
// An object that is not a game state manager gives null, and the accessors below then answer false
// without writing anything.
pmaGameStateManager* gameStateManagerManagerOf(gcoGameObject** object)
{
    return object ? gcoInstanceAs<pmaGameStateManager>(*object) : nullptr;
}

// The table takes plain function pointers, so the bit is fixed as a template argument: getBit<1u
// << 2> reads the bit of value 4.
template <uint32_t Bit> bool getBit(bool* out, gcoGameObject** object, int32_t)
{
    pmaGameStateManager* manager = gameStateManagerManagerOf(object);
    if (!manager || !out)
        return false;
    *out = (manager->getDebugFlags() & Bit) != 0;
    return true;
}

template <uint32_t Bit> bool setBit(gcoGameObject** object, const bool* value, int32_t)
{
    pmaGameStateManager* manager = gameStateManagerManagerOf(object);
    if (!manager || !value)
        return false;
    // Only the bit changes here; its effect comes when update() next reaches the debug flags.
    manager->setDebugFlag(Bit, *value);
    return true;
}

bool getSleep(bool* out, gcoGameObject** object, int32_t)
{
    pmaGameStateManager* manager = gameStateManagerManagerOf(object);
    // The comma expression does the write and then yields true, so the accessor answers true only
    // when the manager and the pointer are there. The accessors below written in one expression
    // work the same way.
    return manager && out && ((*out = manager->getSleepOnce()), true);
}
bool setSleep(gcoGameObject** object, const bool* value, int32_t)
{
    pmaGameStateManager* manager = gameStateManagerManagerOf(object);
    return manager && value && (manager->setSleepOnce(*value), true);
}
bool getAutoSwitch(bool* out, gcoGameObject** object, int32_t)
{
    pmaGameStateManager* manager = gameStateManagerManagerOf(object);
    return manager && out && ((*out = manager->getAutoSwitch()), true);
}
bool setAutoSwitch(gcoGameObject** object, const bool* value, int32_t)
{
    pmaGameStateManager* manager = gameStateManagerManagerOf(object);
    return manager && value && (manager->setAutoSwitch(*value), true);
}
bool getChangeGameType(int32_t* out, gcoGameObject** object, int32_t)
{
    pmaGameStateManager* manager = gameStateManagerManagerOf(object);
    return manager && out && ((*out = manager->getPendingGameType()), true);
}
bool setChangeGameType(gcoGameObject** object, const int32_t* value, int32_t)
{
    pmaGameStateManager* manager = gameStateManagerManagerOf(object);
    // Only stored; update() turns it into a request. Setting 0 before then withdraws the choice.
    return manager && value && (manager->setPendingGameType(*value), true);
}
template <int32_t Slot> bool getSelect(int32_t* out, gcoGameObject** object, int32_t)
{
    pmaGameStateManager* manager = gameStateManagerManagerOf(object);
    return manager && out && ((*out = manager->getCompanionSelect(Slot)), true);
}
template <int32_t Slot> bool setSelect(gcoGameObject** object, const int32_t* value, int32_t)
{
    pmaGameStateManager* manager = gameStateManagerManagerOf(object);
    // The value goes through selectCompanion's wrapping, so it can read back differently: with 3
    // companions, setting 3 reads back as -1.
    return manager && value && (manager->selectCompanion(Slot, *value), true);
}
// The companion the session has in the slot ("" without one).
template <int32_t Slot> bool getSessionCompanion(const char** out, gcoGameObject** object, int32_t)
{
    if (!gameStateManagerManagerOf(object) || !out)
        return false;
    // Reads the party itself, not the choice; the two can differ until the team is applied.
    pmaSessionManager* sessions = pmaSessionManager::getInstance();
    const char* tag = sessions ? sessions->getSessionCompanionTag(Slot) : nullptr;
    *out = tag ? tag : "";
    return true;
}
template <int32_t Slot> bool getSelectName(const char** out, gcoGameObject** object, int32_t)
{
    pmaGameStateManager* manager = gameStateManagerManagerOf(object);
    return manager && out && ((*out = manager->getCompanionSelectName(Slot)), true);
}
// ApplyTeam behaves as a button: it reads as off, and its setter ignores the value, so writing
// false asks for the team just as writing true does.
bool getApplyTeam(bool* out, gcoGameObject** object, int32_t)
{
    if (!gameStateManagerManagerOf(object) || !out)
        return false;
    *out = false;
    return true;
}
bool setApplyTeam(gcoGameObject** object, const bool* value, int32_t)
{
    pmaGameStateManager* manager = gameStateManagerManagerOf(object);
    return manager && value && (manager->setDebugFlag(pmaGameStateManager::kApplyTeam, true), true);
}

template <typename Getter, typename Setter>
gcoPropertyDescriptor gameStateManagerMakeEntry(const char* name, int32_t type, Getter getter, Setter setter,
                                                const CommonCore::zdEnumDictionaryEntry* dictionary = nullptr,
                                                uint32_t maximum = 0)
{
    // A null setter is accepted, as the companion texts show, and leaves the entry without a way
    // to be written. The dictionary and the maximum are given only for the ENUM entry.
    gcoPropertyDescriptor descriptor(name, nullptr, type, false);
    descriptor.value.init(getter, setter, 0, maximum, 0, dictionary);
    return descriptor;
}

using GameStateManagerBoolSetter = gcoPropertySetter<bool>;
// The bits are written as plain shifts and have to stay equal to the class's own flag constants,
// such as kRespawn, kRevive, kRestart and kRequestAutoSave, which the code above tests.
gcoPropertyDescriptor s_gameStateManagerEntries[] = {
    gameStateManagerMakeEntry("GAME\\Restart", gcoPropertyType::BOOL, &getBit<1u << 2>, &setBit<1u << 2>),
    gameStateManagerMakeEntry("GAME\\Respawn", gcoPropertyType::BOOL, &getBit<1u << 0>, &setBit<1u << 0>),
    gameStateManagerMakeEntry("GAME\\Revive", gcoPropertyType::BOOL, &getBit<1u << 1>, &setBit<1u << 1>),
    gameStateManagerMakeEntry("GAME\\Sleep", gcoPropertyType::BOOL, &getSleep, &setSleep),
    gameStateManagerMakeEntry("GAME\\AutoSwitch", gcoPropertyType::BOOL, &getAutoSwitch, &setAutoSwitch),
    gameStateManagerMakeEntry("GAME\\RequestAutoSave", gcoPropertyType::BOOL, &getBit<1u << 20>, &setBit<1u << 20>),
    gameStateManagerMakeEntry("GAME\\ChangeGameType", gcoPropertyType::ENUM, &getChangeGameType, &setChangeGameType,
                              pgmGAcGameState::kGameTypeNames, 5),
    gameStateManagerMakeEntry("GAME\\Companion0", gcoPropertyType::TEXT, &getSessionCompanion<0>, nullptr),
    gameStateManagerMakeEntry("GAME\\Companion1", gcoPropertyType::TEXT, &getSessionCompanion<1>, nullptr),
    gameStateManagerMakeEntry("GAME\\Companion0Select", gcoPropertyType::INT, &getSelect<0>, &setSelect<0>),
    gameStateManagerMakeEntry("GAME\\CheatCompanion0", gcoPropertyType::TEXT, &getSelectName<0>, nullptr),
    gameStateManagerMakeEntry("GAME\\Companion1Select", gcoPropertyType::INT, &getSelect<1>, &setSelect<1>),
    gameStateManagerMakeEntry("GAME\\CheatCompanion1", gcoPropertyType::TEXT, &getSelectName<1>, nullptr),
    gameStateManagerMakeEntry("GAME\\ApplyTeam", gcoPropertyType::BOOL, &getApplyTeam, &setApplyTeam),
};
constexpr uint32_t kEntryCount = sizeof(s_gameStateManagerEntries) / sizeof(s_gameStateManagerEntries[0]);
// Listed by hand, so a new entry needs its address here as well. The array takes its size from
// kEntryCount, so a forgotten address compiles and leaves a null pointer at the end.
gcoPropertyDescriptor* const s_gameStateManagerProperties[kEntryCount] = {
    &s_gameStateManagerEntries[0],  &s_gameStateManagerEntries[1],  &s_gameStateManagerEntries[2],
    &s_gameStateManagerEntries[3],  &s_gameStateManagerEntries[4],  &s_gameStateManagerEntries[5],
    &s_gameStateManagerEntries[6],  &s_gameStateManagerEntries[7],  &s_gameStateManagerEntries[8],
    &s_gameStateManagerEntries[9],  &s_gameStateManagerEntries[10], &s_gameStateManagerEntries[11],
    &s_gameStateManagerEntries[12], &s_gameStateManagerEntries[13],
};
// Defined after the entries and the pointer list because statics of one source file are
// initialised in order of definition, and the table is built from both.
gcoPropertyTable s_gameStateManagerPropertyTable("GameStateManager", &pmaGameStateManager::s_classDefinition,
                                                 s_gameStateManagerProperties, kEntryCount);
} // namespace
} // namespace ZendelGame
