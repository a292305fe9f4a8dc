/*
 * Runs the tactical pause screen with its skill and orders wheels, one of which is current at a
 * time. startOpen pauses the world, opens the skill wheel and notes the active fight order; while
 * open, the screen swaps wheels and turns the pointer's position into targets for the controlled
 * character. startClose gives back cursor and camera and closes the wheel, but the world runs
 * again only in onClosed, which also voices a changed order. m_currentWheel says which wheel to
 * close, so it must be read before it is reset.
 */
#include "Play/PlayGUI/puiStateActivePause.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoWorldHelpers.h"
#include "Game/GameGUI/guiMessagesPool.h"
#include "Interfaces/zdiDeviceService.h"
#include "Interfaces/zdiEngineObject.h"
#include "Interfaces/zdiPhysicsService.h"
#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGUI/puiCommandInput.h"
#include "Play/PlayGUI/puiLocalizeText.h"
#include "Play/PlayGUI/puiStateInGameFightCharacterActions.h"
#include "Play/PlayGUI/puiStateInGameFightSkillBind.h"
#include "Play/PlayGUI/puiStateInGameOrders.h"
#include "Play/PlayGUI/puiStateTop.h"
#include "Play/PlayGame/Camera/pgmGAcCamera.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/Effects/pgmEffectContext.h"
#include "Play/PlayGame/Effects/pgmEffectManager.h"
#include "Play/PlayGame/Fights/pgmFightManager.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayLibrary/Effects/pliEffectLibrary.h"
#include "Play/PlayMain/pmaGameStateManager.h"

namespace ZendelGame
{
gcoGameObjectDefinition puiStateActivePause::s_classDefinition;
const char* puiStateActivePause::getRegisteredName() { return "puiStateActivePause"; }
[[maybe_unused]] static const bool s_registeredPuiStateActivePause =
    puiStateActivePause::s_classDefinition.initAbstract(&puiState::s_classDefinition, sizeof(puiStateActivePause),
                                                        &puiStateActivePause::getRegisteredName);

namespace
{
// The lines the wheels' allocations report to the host allocator.
constexpr uint32_t kSkillWheelLine = 30;
constexpr uint32_t kOrdersWheelLine = 31;
// Input commands of the pause.
constexpr int32_t kCancelActivePause = 20;
constexpr int32_t kActivePauseNextTab = 130;
// The fight display's action row hides while the pause is open.
constexpr int32_t kActionRow = puiStateInGameFightCharacterActions::kId;
// The game camera holds still while the pause is open.
constexpr int32_t kCameraHeld = 1;
constexpr int32_t kCameraFree = 0;

pgmGAcCharacter* stateActivePauseControlledCharacter()
{
    pgmGAcGameState* gameState = puiGetGameState();
    return gameState ? gameState->getControlledCharacter() : nullptr;
}

void setCameraMode(int32_t mode)
{
    // A missing game state or camera makes this do nothing, so it can be called at both ends of
    // the pause without a test.
    pgmGAcGameState* gameState = puiGetGameState();
    if (pgmGAcCamera* camera = gameState ? gameState->getCamera() : nullptr)
        camera->setMode(mode);
}

void sendToActionRow(int32_t kind)
{
    if (guiMessagesPool* pool = guiMessagesPool::getInstance())
        pool->sendMessage(kActionRow, kind, 0, 0, 0);
}

// The tactical pause of the current world, on or off.
void setActivePause(bool on)
{
    // The change is dropped unless the state manager, the host and the top screen all exist.
    pmaGameStateManager* states = pmaGameStateManager::getInstance();
    if (states && Zendel::zdiGetZendelInterface() && puiStateTop::getInstance())
        states->setActivePause(on, gcoWorldHelpers::getCurrentWorld());
}
} // namespace

puiStateActivePause::puiStateActivePause() : puiState("puiStateActivePause", kId) {}

void puiStateActivePause::load()
{
    Zendel::zdiGuiService* service = guiGuiService();
    loadOwnScene(kSceneFile);
    // The wheels are created once; a repeated load finds the children and does not add a second
    // pair.
    if (getChildren().isEmpty())
    {
        constexpr const char* kSource = "PlayGUI\\puiStateActivePause";
        m_skillWheel = CommonCore::create<puiStateInGameFightSkillBind>(kSource, kSkillWheelLine);
        if (m_skillWheel)
        {
            // The wheel draws in a window inside this screen's scene, so loadOwnScene has to come
            // first. Without a service the handle is 0.
            m_skillWheel->setScene(service ? service->findControlDeep("scn_skills_window", m_scene) : 0);
            addChild(m_skillWheel);
        }
        m_ordersWheel = CommonCore::create<puiStateInGameOrders>(kSource, kOrdersWheelLine);
        if (m_ordersWheel)
        {
            m_ordersWheel->setScene(service ? service->findControlDeep("scn_orders_window", m_scene) : 0);
            addChild(m_ordersWheel);
        }
    }
    // The pause stands in front: while it is open the player's input is its
    // own and no longer reaches the controlled character.
    guiState::setVisible(true);
    guiState::load();
}

// Gives null for NONE, for TOGGLE and for a wheel that was not created, so callers test the result
// before using it.
guiState* puiStateActivePause::wheel(int32_t index) const
{
    if (index == SKILLS)
        return m_skillWheel;
    return index == ORDERS ? m_ordersWheel : nullptr;
}

void puiStateActivePause::onMessage(const guiMessage& message)
{
    if (message.kind == guiMessageKind::HOST_EVENT && message.param2)
    {
        const gcoGameEvent* event = reinterpret_cast<const gcoGameEvent*>(message.param2);
        if (event->kind == 3 && (event->code == 9 || event->code == 10))
            applyCursorMode();
    }
    else if (message.kind == kSwitchWheelMessage)
        switchWheel(TOGGLE, false);
    else if (message.kind == kCloseMessage)
    {
        // The wheel is closed and m_currentWheel reset before the screen is asked to close.
        // startClose then finds no current wheel, so this way of closing plays no closing sound,
        // unlike the cancel command, which leaves the wheel to startClose.
        if (guiState* current = wheel(m_currentWheel); current && current->isOpen())
            current->requestClose();
        m_currentWheel = NONE;
        requestClose();
    }
    // The base also gets the messages handled above, since it checks host events against the one a
    // tutorial box waits for.
    puiState::onMessage(message);
}

void puiStateActivePause::switchWheel(int32_t index, bool silent)
{
    if (index == m_currentWheel)
        return;
    // The old wheel must be asked to close before m_currentWheel changes, because wheel() finds it
    // by that index.
    if (guiState* current = wheel(m_currentWheel); current && current->isOpen())
        current->requestClose();
    // TOGGLE goes from ORDERS to SKILLS and from anything else, NONE included, to ORDERS. Another
    // index is taken as it is, so NONE closes the current wheel and opens nothing.
    if (index == TOGGLE)
        m_currentWheel = m_currentWheel == ORDERS ? SKILLS : ORDERS;
    else
        m_currentWheel = index;
    if (guiState* next = wheel(m_currentWheel))
        next->open();
    if (!silent)
        puiPlayUISound("ui_ingame_active_pause_valid");
}

// With keyboard and mouse the pause counts as a menu for the pointer, once
// however often the device changes; on a pad it gives back what it held.
void puiStateActivePause::applyCursorMode()
{
    puiStateTop* top = puiStateTop::getInstance();
    if (!top)
        return;
    if (puiIsPcMouseMode())
    {
        // The request is made only when none is held, which pairs it with the single release in
        // releaseCursor.
        if (!m_holdsMenuPause)
            top->requestMenuPause(true, false, 0);
        m_holdsMenuPause = true;
        top->setCursorHidden(true);
        return;
    }
    releaseCursor();
}

void puiStateActivePause::releaseCursor()
{
    puiStateTop* top = puiStateTop::getInstance();
    if (!top)
        return;
    // A pause request is given back only if this screen made it. Otherwise the cursor rule is
    // applied again from the present count, which may include requests of other screens.
    if (m_holdsMenuPause)
        top->requestMenuPause(false, true, 0);
    else
        top->applyCursorRule(top->getMenuPauseCount() > 0, true, 0);
    // Clearing the flag keeps a second call from releasing twice: a switch to a pad releases the
    // request, and the later startClose then only reapplies the rule.
    m_holdsMenuPause = false;
}

void puiStateActivePause::startOpen()
{
    guiState::startOpen();
    if (Zendel::zdiGuiService* service = guiGuiService())
    {
        service->setVisible(m_scene, true);
        service->playAnimation(service->findControlDeep("scn_main", m_scene), "Show", 1.0f);
    }
    m_characterUnderPointer = nullptr;
    // The pause starts on the skill wheel. An orders wheel still open from before is closed first,
    // while a current wheel that is already SKILLS is left alone.
    if (m_currentWheel != SKILLS)
    {
        if (m_currentWheel == ORDERS && m_ordersWheel && m_ordersWheel->isOpen())
            m_ordersWheel->requestClose();
        m_currentWheel = SKILLS;
        if (m_skillWheel)
            m_skillWheel->open();
    }
    puiPlayUISound("ui_ingame_active_pause_in");
    setActivePause(true);
    sendToActionRow(puiStateInGameFightCharacterActions::kHideRow);
    const pgmGAcGameState* gameState = puiGetGameState();
    // onClosed compares against this order to tell whether the player changed it during the pause.
    m_lastFightOrder = gameState ? gameState->getActiveFightOrder() : 0;
}

// The opening does not wait for the "Show" animation; the phase moves on at the first update.
void puiStateActivePause::updateOpening(const gcoFrameData*) { nextTransitionPhase(); }

void puiStateActivePause::onOpened()
{
    puiState::onOpened();
    applyCursorMode();
    // The camera is held from here until startClose sets it free, so the two calls must stay
    // paired.
    setCameraMode(kCameraHeld);
}

void puiStateActivePause::updateOpen(const gcoFrameData* frame)
{
    puiState::updateOpen(frame);
    pgmGAcCharacter* controlled = stateActivePauseControlledCharacter();
    const pgmCharacterState* state = controlled ? pgmGetCharacterState(controlled) : nullptr;
    // When the controlled character is dead, the pause stays open only if the other player
    // character exists and can be controlled.
    if (state && state->isDead())
    {
        const pgmGAcGameState* gameState = puiGetGameState();
        pgmGAcCharacter* other = gameState ? gameState->getOtherPlayerCharacter() : nullptr;
        const pgmCharacterState* otherState = other ? pgmGetCharacterState(other) : nullptr;
        if (!otherState || !otherState->canBeControlled())
            requestClose();
    }
    updatePointerTarget();
}

// The character under the pointer is highlighted (target kind 3); the
// pointer's button locks it (kind 7). Nothing under the skill wheel is picked.
void puiStateActivePause::updatePointerTarget()
{
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    Zendel::zdiDeviceService* devices = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getDeviceService);
    Zendel::zdiPointerDevice* device = devices ? devices->getDevice(Zendel::zdiDevicePointer, 0) : nullptr;
    Zendel::zdiPointer* pointer = device ? device->getPointer() : nullptr;
    if (!host || !pointer)
        return;
    int32_t x = 0, y = 0;
    pointer->getPosition(x, y);
    float point[2] = {static_cast<float>(x), static_cast<float>(y)};
    host->screenToGui(point);
    // Returning here leaves the target and m_characterUnderPointer as they were, so moving onto
    // the wheel does not drop the present highlight.
    if (m_skillWheel && m_skillWheel->isOpen() && m_skillWheel->isPointOverWheel(point[0], point[1]))
        return;
    gcoGameActor* picked = nullptr;
    Zendel::zdiPhysicsService* physics = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getPhysicsService);
    Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
    // The ray needs the raw screen position; point can't be reused because screenToGui has
    // converted it in place for the wheel test.
    const float screen[2] = {static_cast<float>(x), static_cast<float>(y)};
    float origin[3], direction[3];
    Zendel::zdiPhysicsHit hit;
    if (physics && scene && physics->getPointerRay(screen, origin, direction) &&
        physics->pickCast(gcoWorldHelpers::getCurrentWorld(), &hit, origin, direction, kPickLength, kPickMask))
    {
        Zendel::zdiEngineObject* object = scene->findObjectById(hit.object);
        picked = object ? gcoInstanceAs<gcoGameActor>(object->getGameObject()) : nullptr;
    }
    const pgmFightManager* fights = pgmFightManager::getInstance();
    // An actor that is not in the fight ends the update and keeps the earlier highlight. This
    // differs from hitting nothing, which goes on with a null pick and clears it. Without a fight
    // manager, a picked actor is treated in the same way.
    if (picked && (!fights || !fights->getFightingCharacter(picked)))
        return;
    const pgmGAcGameState* gameState = puiGetGameState();
    // A player character counts as nothing picked, so pointing at one removes the highlight and a
    // press on it locks nothing.
    if (picked && gameState && gameState->isPlayerCharacter(picked))
        picked = nullptr;
    pgmGAcCharacter* controlled = stateActivePauseControlledCharacter();
    if (!controlled)
        return;
    if (picked && pointer->isButtonPressed(Zendel::zdiPointer::kMainButton))
    {
        // The old highlight must be read before the targets change, because the selection sound is
        // played only if the pressed actor was not highlighted yet.
        const bool wasHighlighted = controlled->getTargetByType(pgmTargetKind_MOUSE_OVER) == picked;
        controlled->setTargetByType(pgmTargetKind_LOCKED_TARGET, picked);
        // Once locked, the actor is no longer highlighted: the call at the end writes this null as
        // the pointer's target.
        m_characterUnderPointer = nullptr;
        if (!wasHighlighted)
            puiPlayUISound("ui_ingame_target_select");
    }
    else
        m_characterUnderPointer = picked;
    controlled->setTargetByType(pgmTargetKind_MOUSE_OVER, m_characterUnderPointer);
}

void puiStateActivePause::onInput(const gcoFrameData*)
{
    // Cancel is tested first, so when both commands arrive in one frame the screen closes and the
    // wheels are not switched.
    if (puiIsCommandPressed(kCancelActivePause))
        requestClose();
    else if (puiIsCommandPressed(kActivePauseNextTab))
        switchWheel(TOGGLE, false);
}

void puiStateActivePause::startClose()
{
    puiState::startClose();
    Zendel::zdiGuiService* service = guiGuiService();
    if (service)
        service->playAnimation(service->findControlDeep("scn_main", m_scene), "Hide", 1.0f);
    // The current wheel is fetched before m_currentWheel becomes NONE. It must also still be open
    // for the sound test, so its own close request comes after that.
    guiState* current = wheel(m_currentWheel);
    if (current && current->isOpen())
        puiPlayUISound("ui_ingame_active_pause_out");
    releaseCursor();
    setCameraMode(kCameraFree);
    if (current && current->isOpen())
        current->requestClose();
    m_currentWheel = NONE;
}

// As with opening, the phase moves on at once, so onClosed can hide the scene before the "Hide"
// animation has ended.
void puiStateActivePause::updateClosing(const gcoFrameData*) { nextTransitionPhase(); }

void puiStateActivePause::onClosed()
{
    // The world stays paused through the whole closing phase and resumes here, before the order's
    // voice is launched.
    setActivePause(false);
    sendToActionRow(puiStateInGameFightCharacterActions::kShowRow);
    m_characterUnderPointer = nullptr;
    pgmGAcCharacter* controlled = stateActivePauseControlledCharacter();
    if (controlled)
        controlled->setTargetByType(pgmTargetKind_MOUSE_OVER, nullptr);
    if (Zendel::zdiGuiService* service = guiGuiService())
        service->setVisible(m_scene, false);
    const pgmGAcGameState* gameState = puiGetGameState();
    // Without a game state the remembered order is used, which makes the comparison equal and
    // plays no voice.
    const int32_t order = gameState ? gameState->getActiveFightOrder() : m_lastFightOrder;
    // Only the order at the end counts: going from 1 to 2 plays the voice of 2, while going from 1
    // to 2 and back to 1 stays silent.
    if (order != m_lastFightOrder)
    {
        m_lastFightOrder = order;
        const char* voice = puiStateInGameOrders::orderVoiceEffect(order);
        const pliEffectLibraryEntry* entry = voice ? pliEffectLibrary::findEntry(voice) : nullptr;
        pgmEffectManager* effects = pgmEffectManager::getInstanceDirect();
        // The voice needs a known effect, the effect manager and a controlled character to launch
        // it from; if one is absent, the changed order is still remembered.
        if (entry && effects && controlled)
        {
            const pgmEffectContext context(controlled);
            effects->launchEffect(entry, context, -1, true);
        }
    }
    // The base runs last and tells the tutorial manager if a box was still shown when the screen
    // closed.
    puiState::onClosed();
}
} // namespace ZendelGame
