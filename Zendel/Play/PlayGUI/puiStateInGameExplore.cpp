/*
 * Creates the HUD screens as children and steers them by id; a helper whose lookup finds no child
 * does nothing. startOpen opens the permanent screens, updateOpen then advances the child queue
 * and matches the interaction prompts to the fight state, and onInput passes the frame time to the
 * controlled character before turning keys into child changes or messages. The tactical pause is
 * scheduled through m_queue rather than opened at once, so the quick-load branch has to look at
 * the queue as well as at the child. startClose remembers an open pause in m_reopenActivePause,
 * and the next startOpen brings it back.
 */
#include "Play/PlayGUI/puiStateInGameExplore.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoWorldHelpers.h"
#include "Game/GameGUI/guiMessagesPool.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/Fights/pgmFightManager.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGUI/puiCommandInput.h"
#include "Play/PlayGUI/puiStateActivePause.h"
#include "Play/PlayGUI/puiStateAmbianceDialog.h"
#include "Play/PlayGUI/puiStateInGameFight.h"
#include "Play/PlayGUI/puiStateInGameQuickMap.h"
#include "Play/PlayGUI/puiStateInputPlayerTarget.h"
#include "Play/PlayGUI/puiStateInteractionInfo.h"
#include "Play/PlayGUI/puiStateLoot.h"
#include "Play/PlayGUI/puiStateSkillInfo.h"
#include "Play/PlayGUI/puiStateTop.h"
#include "Play/PlayGUI/puiStateTutorialInfoBoxManager.h"
#include "Play/PlayMain/pmaGameStateManager.h"

namespace ZendelGame
{
gcoGameObjectDefinition puiStateInGameExplore::s_classDefinition;
const char* puiStateInGameExplore::getRegisteredName() { return "puiStateInGameExplore"; }
// The initializer runs during static initialization purely for its side effect, hence the
// otherwise unused bool. s_classDefinition must stay defined above it: within one source file,
// objects are initialized in the order they are written.
[[maybe_unused]] static const bool s_registeredPuiStateInGameExplore =
    puiStateInGameExplore::s_classDefinition.initAbstract(&puiState::s_classDefinition, sizeof(puiStateInGameExplore),
                                                          &puiStateInGameExplore::getRegisteredName);

namespace
{
// The lines the children's allocations report to the host allocator.
constexpr uint32_t kInteractionsLine = 20;
constexpr uint32_t kTargetSelectionLine = 21;
constexpr uint32_t kSkillInfoLine = 22;
constexpr uint32_t kFightHudLine = 23;
constexpr uint32_t kAmbianceLine = 24;
constexpr uint32_t kActivePauseLine = 25;
constexpr uint32_t kQuickMapLine = 26;
constexpr uint32_t kTutorialsLine = 27;
constexpr uint32_t kLootLine = 28;
// Input commands read by the overlay.
constexpr int32_t kQuickSave = 50;
constexpr int32_t kQuickLoadKey = 51;
constexpr int32_t kOpenQuickMap = 73;
constexpr int32_t kOpenQuickMapToggle = 74;
constexpr int32_t kActivePauseKey = 128;
// Fight states of a fight under way or finishing.
constexpr int32_t kStateInGameExploreFightRunning = 2;
constexpr int32_t kStateInGameExploreFightEnding = 3;

void send(int32_t target, int32_t kind)
{
    if (guiMessagesPool* pool = guiMessagesPool::getInstance())
        pool->sendMessage(target, kind, 0, 0, 0);
}

// Session start and stop and the game over end a tactical pause. Only
// gameplay events count: an input device's change (kind 3) shares code 9
// with the session's stop.
bool endsActivePause(const guiMessage& message)
{
    // param2 holds the event's address as an integer, so zero means there is no event. The kind is
    // tested first because only a host event may be read through the cast below.
    if (message.kind != guiMessageKind::HOST_EVENT || !message.param2)
        return false;
    const gcoGameEvent* event = reinterpret_cast<const gcoGameEvent*>(message.param2);
    const int32_t code = event->code;
    return event->kind == gcoGameEventKind::GAMEPLAY &&
           (code == gcoGameplayEventCode::SESSION_START || code == gcoGameplayEventCode::SESSION_STOP ||
            code == gcoGameplayEventCode::GAME_OVER);
}
} // namespace

puiStateInGameExplore::puiStateInGameExplore() : puiState("puiStateInGameExplore", kId) {}

// The HUD screens are created in the order target selection, skill
// information, fight HUD, ambiance lines, tutorial boxes, interaction
// prompts, loot, tactical pause, quick map; those not built yet are left out.
void puiStateInGameExplore::load()
{
    // A second load keeps the children it finds. Without this test every screen would be added
    // again under an id that is already taken.
    if (getChildren().isEmpty())
    {
        // The line constants are only allocation labels and say nothing about order: creation runs
        // through 21, 22, 23, 24, 27, 20, 28, 25, 26.
        constexpr const char* kSource = "PlayGUI\\puiStateInGameExplore";
        addChild(CommonCore::create<puiStateInputPlayerTarget>(kSource, kTargetSelectionLine));
        addChild(CommonCore::create<puiStateSkillInfo>(kSource, kSkillInfoLine));
        addChild(CommonCore::create<puiStateInGameFight>(kSource, kFightHudLine));
        addChild(CommonCore::create<puiStateAmbianceDialog>(kSource, kAmbianceLine));
        addChild(CommonCore::create<puiStateTutorialInfoBoxManager>(kSource, kTutorialsLine));
        addChild(CommonCore::create<puiStateInteractionInfo>(kSource, kInteractionsLine));
        addChild(CommonCore::create<puiStateLoot>(kSource, kLootLine));
        addChild(CommonCore::create<puiStateActivePause>(kSource, kActivePauseLine));
        addChild(CommonCore::create<puiStateInGameQuickMap>(kSource, kQuickMapLine));
    }
    guiState::load();
}

void puiStateInGameExplore::openChild(int32_t id)
{
    if (guiState* child = findDirectChildById(id))
        child->open();
}

void puiStateInGameExplore::closeChild(int32_t id)
{
    guiState* child = findDirectChildById(id);
    // updateOpen and updateQuickMap call this on every pass while the child should be shut.
    // Leaving out a child that is already closing keeps the request from being repeated until the
    // close is done.
    if (child && child->isOpen() && !child->isClosing())
        child->requestClose();
}

bool puiStateInGameExplore::isChildOpen(int32_t id) const
{
    const guiState* child = findDirectChildById(id);
    return child && child->isOpen();
}

void puiStateInGameExplore::onMessage(const guiMessage& message)
{
    // The event is observed, not consumed: the base class still receives the same message
    // afterwards.
    if (endsActivePause(message))
        closeChild(kActivePause);
    puiState::onMessage(message);
}

// The empty override keeps the base handling from running, so a message that arrives while the
// overlay is closed has no effect here.
void puiStateInGameExplore::onMessageWhileClosed(const guiMessage&) {}

void puiStateInGameExplore::startOpen()
{
    puiState::startOpen();
    if (puiStateTop* top = puiStateTop::getInstance())
        top->setMenuBackground(0);
    // These five stay up with the overlay. The interaction prompts are left to updateOpen, which
    // knows the fight state, and the quick map to updateQuickMap.
    for (int32_t id : {kTargetSelection, kSkillInfo, kFightHud, kAmbiance, kTutorials})
        openChild(id);
    // The pointer refers to a child made in load. It needs no reset here because startClose
    // overwrites it at each close, with null when no pause is open.
    if (m_reopenActivePause)
        m_reopenActivePause->open();
    // A latch left from the previous opening would make updateQuickMap return early and ignore the
    // hold key.
    m_quickMapLatched = false;
}

// There is no opening animation to wait for, so the phase is left on its first update.
void puiStateInGameExplore::updateOpening(const gcoFrameData*) { nextTransitionPhase(); }

void puiStateInGameExplore::updateOpen(const gcoFrameData* frame)
{
    // onInput only schedules the pause; the queue is advanced here.
    m_queue.update();
    const pgmFightManager* fights = pgmFightManager::getInstance();
    // Without a fight manager the state is 0, which matches neither fight constant, so the prompts
    // open as they do outside a fight.
    const int32_t fightState = fights ? fights->getFightState() : 0;
    if (fightState == kStateInGameExploreFightRunning || fightState == kStateInGameExploreFightEnding)
        closeChild(kInteractions);
    else if (!isChildOpen(kInteractions))
        openChild(kInteractions);
    puiState::updateOpen(frame);
}

void puiStateInGameExplore::startClose()
{
    guiState* pause = findDirectChildById(kActivePause);
    // Must be read before the base class starts closing, while the pause's open flag still tells
    // whether the player had it up.
    m_reopenActivePause = pause && pause->isOpen() ? pause : nullptr;
    puiState::startClose();
}

void puiStateInGameExplore::updateClosing(const gcoFrameData*) { nextTransitionPhase(); }

void puiStateInGameExplore::onClosed() { puiState::onClosed(); }

void puiStateInGameExplore::onFrameHook(const gcoFrameData*) {}

void puiStateInGameExplore::onInput(const gcoFrameData* frame)
{
    pgmGAcGameState* gameState = puiGetGameState();
    // During a cutscene nothing below runs: the character gets no update from here, and the pause,
    // map, save and load keys are not read.
    if (!gameState || gameState->getGameType() == pgmGAcGameState::CUTSCENE)
        return;
    // The player's input reaches the controlled character here. A character
    // the host marked as its input target reads its input in its own update;
    // it is not handed the frame a second time.
    pgmGAcCharacter* controlled = gameState->getControlledCharacter();
    if (controlled && !controlled->isInputTarget())
        controlled->updateByControl(frame ? frame->durations[0] : 0.0f);
    const puiStateTop* top = puiStateTop::getInstance();
    const guiState* quickLoad = top ? top->findDirectChildById(kQuickLoad) : nullptr;
    const bool quickLoadOpen = quickLoad && quickLoad->isOpen();
    // A character without a state can still pause; only a state that reports death blocks the key.
    const pgmCharacterState* state = controlled ? pgmGetCharacterState(controlled) : nullptr;
    // Without a controlled character there is nobody to pause the fight for.
    if (!quickLoadOpen && controlled && !(state && state->isDead()) && puiIsCommandPressed(kActivePauseKey))
        m_queue.scheduleChild(this, kActivePause, kInteractions);
    updateQuickMap();
    if (puiIsCommandPressed(kQuickSave))
        send(kAutosave, kQuickSaveMessage);
    if (puiIsCommandPressed(kQuickLoadKey))
    {
        guiState* pause = findDirectChildById(kActivePause);
        // A pause counts as up in three stages: open, held by the queue, or still waiting as the
        // scheduled id. Testing the open flag alone would let a quick load start between the key
        // press and the pause's appearance.
        const bool pauseUp =
            pause && (pause->isOpen() || m_queue.contains(pause) || m_queue.getScheduledId() == kActivePause);
        if (!pauseUp)
        {
            // Whatever is scheduled at this point is not the pause, since that case was excluded
            // above. It is dropped so that it cannot open over the quick load.
            m_queue.cancelScheduled();
            send(kQuickLoad, kQuickLoadMessage);
        }
    }
}

// The toggle key latches the quick map open until pressed again; otherwise
// the map is open exactly while its key is held.
void puiStateInGameExplore::updateQuickMap()
{
    // Pressing the toggle while the map is up only through the hold key changes nothing, because
    // neither branch accepts an open map without a latch.
    if (puiIsCommandPressed(kOpenQuickMapToggle))
    {
        if (!isChildOpen(kQuickMap))
        {
            openChild(kQuickMap);
            m_quickMapLatched = true;
        }
        else if (m_quickMapLatched)
        {
            m_quickMapLatched = false;
            closeChild(kQuickMap);
        }
    }
    // Also covers the pass that has just latched the map: without this return, the hold key being
    // up would close it again at once.
    if (m_quickMapLatched)
        return;
    if (puiIsCommandPressed(kOpenQuickMap))
        openChild(kQuickMap);
    else
        closeChild(kQuickMap);
}
} // namespace ZendelGame
