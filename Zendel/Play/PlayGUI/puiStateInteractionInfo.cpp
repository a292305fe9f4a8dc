/*
 * Finds the interactions within reach of the controlled character and shows them as up to five
 * prompts around a point in the world. Each open frame runs a chain: canShowPrompts decides
 * whether prompts are allowed, findInteractions fills the slots, refreshSlots writes their texts
 * and picks a layout, and placeOnScreen positions the group. A failure at one link resets the
 * whole screen. The slots carry the chosen references from the search to drawing and to onInput,
 * which executes the one whose key is pressed. The hide timer, set after a use or a fight, blocks
 * the chain until it has run down.
 */
#include "Play/PlayGUI/puiStateInteractionInfo.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Common/CommonCore/zdString.h"
#include "Common/CommonCore/zdUniString.h"
#include "Game/GameCore/gcoCameraHelpers.h"
#include "Game/GameCore/gcoDescriptorPointers.h"
#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Game/GameGUI/guiGuiService.h"
#include "Interfaces/zdiDebugDrawService.h"
#include "Interfaces/zdiInputService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Skills/pgmGCoSkillController.h"
#include "Play/PlayGame/World/pgmGCoTriggerFight.h"
#include "Play/PlayGame/World/pgmGCoTriggerInteraction.h"
#include "Play/PlayGUI/puiComposedText.h"
#include "Play/PlayGUI/puiLocalizeText.h"
#include "Play/PlayGUI/puiStateInfoInteractionSlot.h"
#include "Play/PlayGUI/puiStateInteractiveInteractionSlot.h"
#include "Play/PlayGUI/puiStateTop.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayLibrary/Commands/pliComAction_LaunchDialog.h"
#include "Play/PlayLibrary/Commands/pliCommandActionLibItem.h"
#include "Play/PlayLibrary/Descriptions/pliDescriptionTagLibrary.h"
#include "Play/PlayMain/pmaGameManager.h"

#include <cstdio>

namespace ZendelGame
{
gcoGameObjectDefinition puiStateInteractionInfo::s_classDefinition;
// This name has no pui prefix, unlike the one the constructor passes on. The property table below
// is declared under the same string, so the two have to be changed together.
const char* puiStateInteractionInfo::getRegisteredName() { return "StateInteractionInfo"; }
[[maybe_unused]] static const bool s_registeredPuiStateInteractionInfo =
    puiStateInteractionInfo::s_classDefinition.initAbstract(
        &puiState::s_classDefinition, sizeof(puiStateInteractionInfo), &puiStateInteractionInfo::getRegisteredName);

namespace
{
constexpr uint32_t kSlotLine = 30;
// Input command of prompt 0 (up); the others follow in slot order.
constexpr int32_t kFirstInteractionCommand = 6;
// Slots 0 to 3 react to a key. The information prompt comes after them and has an empty key text.
constexpr int32_t kInteractiveSlotCount = 4;
// The prompts' controls and the key tags of their buttons.
constexpr const char* kSlotNames[puiStateInteractionInfo::kSlotCount] = {
    "lab_interaction_up", "lab_interaction_down", "lab_interaction_left", "lab_interaction_right",
    "lab_interaction_info"};
// Same order as kSlotNames: bindSlots pairs the two arrays by index, and pressSlot gets its
// command from that index too.
constexpr const char16_t* kKeyTexts[puiStateInteractionInfo::kSlotCount] = {
    u"@KEY(INTERACTION_UP_VALIDATE)", u"@KEY(INTERACTION_DOWN_VALIDATE)", u"@KEY(INTERACTION_LEFT_VALIDATE)",
    u"@KEY(INTERACTION_RIGHT_VALIDATE)", u""};
// The first choice goes by slot: down, left, information, up, right.
constexpr int32_t kSlotPriority[puiStateInteractionInfo::kSlotCount] = {1, 2, 4, 0, 3};

// The sectors searched, in order: the direction they open around, their
// full opening angle and their radius. All take the same height window.
enum class Direction
{
    // Around the character's own X axis.
    FORWARD,
    // Around the active camera's viewing direction, wherever the character faces.
    CAMERA,
};
struct SearchProfile
{
    Direction direction;
    float aperture;
    float radius;
};
// The angles are in radians: a full circle, then 90 and 60 degrees. The order is a ranking, since
// the search stops at the first sector with a result: an interaction 40 units behind the character
// is found by the full circle and wins over one 150 units ahead in the camera's view.
constexpr SearchProfile kProfiles[] = {
    {Direction::FORWARD, 6.2831855f, 50.0f},  {Direction::CAMERA, 1.5707964f, 200.0f},
    {Direction::CAMERA, 1.0471976f, 300.0f},  {Direction::FORWARD, 1.5707964f, 100.0f},
    {Direction::FORWARD, 1.0471976f, 200.0f},
};
// Heights relative to the character's position, not to the eyes: a prompt point may lie up to 100
// below or 300 above it.
constexpr float kBelowLimit = -100.0f;
constexpr float kAboveLimit = 300.0f;
// The line of sight starts at the eyes.
constexpr float kEyeHeight = 150.0f;
constexpr uint32_t kSightMask = 33;
constexpr float kDebugArrowHead = 5.0f;
constexpr int32_t kStateInteractionInfoDebugLayer = 1;
constexpr float kDebugSphereRadius = 2.0f;
// Pause after a prompt was used, and after a fight.
constexpr float kHideAfterUse = 1.0f;
constexpr float kHideAfterFight = 3.0f;
// The prompts may be pulled back up or down by this much to stay on screen.
constexpr float kMaxVerticalShift = 300.0f;
constexpr int32_t kFightDisengaged = 30;
constexpr int32_t kSwitchCharacter = 13;
// Interactions of this type get the murder text in buildText, whatever their own text key is.
constexpr int32_t kInteractionTypeFight = 1;

Zendel::zdiGuiService* stateInteractionInfoGui() { return guiGuiService(); }

// Null without a game state or a controlled character; both happen in normal use, so callers test
// the result.
pgmGAcCharacter* stateInteractionInfoControlledCharacter()
{
    pgmGAcGameState* gameState = puiGetGameState();
    return gameState ? gameState->getControlledCharacter() : nullptr;
}

// The host's text for the key, pointed at (the table outlives the prompt's
// composing); null when the host has none.
const char16_t* localizedText(const char* key, bool* found = nullptr)
{
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    // Cleared before the early return, so a caller never reads a stale value when the lookup is
    // skipped.
    if (found)
        *found = false;
    if (!host || !key || !key[0] || !host->hasLocalizedText(key))
        return nullptr;
    bool known = false;
    // The host reports separately whether the key was known. Callers that must tell a real text
    // from a substitute test found and not the pointer.
    const char16_t* text = host->getLocalizedText(key, known);
    if (found)
        *found = known;
    return text;
}

// The talk text of a character: "Speak" and its "_TALK" text, else "Speak
// to" with its name.
bool talkText(const pgmGAcCharacter* owner, puiComposedText& out)
{
    const pliCharacter* definition = owner ? owner->getCharacterElement() : nullptr;
    const char* tag = definition ? definition->idDescTag.get() : nullptr;
    // Both texts are built from the description tag, so a character without one has no talk text.
    if (!tag || !tag[0])
        return false;
    char talkKey[256];
    // A tag FOO asks for FOO_TALK. Longer keys are cut to the buffer, terminator included.
    std::snprintf(talkKey, sizeof(talkKey), "%s_TALK", tag);
    bool talkFound = false;
    const char16_t* talk = localizedText(talkKey, &talkFound);
    if (talkFound)
    {
        const char16_t* speak = localizedText("#GUI_INT_SPEAK");
        out.add(speak, CommonCore::zdUniString::textLength(speak));
        out.add(u' ');
        out.add(talk, CommonCore::zdUniString::textLength(talk));
        // An empty composition counts as no text, so the caller can fall back to another one.
        return out.len() != 0;
    }
    puiComposeActorTag(out, localizedText("#GUI_INT_SPEAK_TO"), localizedText(tag));
    return out.len() != 0;
}

// Looks for a dialog-launching action, first among the interaction's own actions and then among
// the external ones. The action only decides that talking is possible; the text itself depends on
// the owner alone.
bool findTalkText(const pgmActionList& actions, const pgmGAcCharacter* owner, puiComposedText& out)
{
    if (!owner)
        return false;
    const CommonCore::zdLibElementMetadata* kind = pliComAction_LaunchDialog::getStaticMetadata();
    for (int32_t i = 0; i < actions.getOwnCount(); ++i)
        if (const pliCommandActionLibItem* action = actions.getOwnAction(i); action && action->isKindOf(kind))
            if (talkText(owner, out))
                return true;
    for (int32_t i = 0; i < actions.getExternalCount(); ++i)
        if (const pliCommandActionLibItem* action = actions.getExternalAction(i); action && action->isKindOf(kind))
            if (talkText(owner, out))
                return true;
    return false;
}

// Controller and index together identify an interaction. assignSlot uses this to keep a slot's
// composed text while its interaction stays the same.
bool sameReference(const pgmInteractionRef& a, const pgmInteractionRef& b)
{
    return a.controller == b.controller && a.index == b.index;
}

// --- the editor's view of the hide timer

float readHideTimer(const puiStateInteractionInfo& screen) { return screen.getHideTimer(); }
bool getHideTimer(float* out, gcoGameObject** object, int32_t)
{
    auto* screen = gcoInstanceAs<puiStateInteractionInfo>(object);
    if (!screen || !out)
        return false;
    *out = readHideTimer(*screen);
    return true;
}
// Writes the timer directly: a positive value keeps the prompts away until the open screen has
// counted it down, while zero or less lets them appear at the next update.
bool setHideTimer(gcoGameObject** object, const float* value, int32_t)
{
    auto* screen = gcoInstanceAs<puiStateInteractionInfo>(object);
    if (!screen || !value)
        return false;
    screen->setHideTimer(*value);
    return true;
}
// Statics in one source file are initialized from top to bottom, so the descriptors stand before
// the pointer list and the list before the table that takes it.
gcoPropertyDescriptor s_stateInteractionInfoDescriptors[] = {
    gcoDescribeProperty("INTERACTIONS\\DisableTimer", gcoPropertyType::FLOAT, &getHideTimer, &setHideTimer),
};
constexpr uint32_t kStateInteractionInfoPropertyCount =
    sizeof(s_stateInteractionInfoDescriptors) / sizeof(s_stateInteractionInfoDescriptors[0]);
gcoDescriptorPointers<kStateInteractionInfoPropertyCount>
    s_stateInteractionInfoDescriptorList(s_stateInteractionInfoDescriptors);
gcoPropertyTable s_stateInteractionInfoPropertyTable("StateInteractionInfo",
                                                     &puiStateInteractionInfo::s_classDefinition,
                                                     s_stateInteractionInfoDescriptorList.items,
                                                     kStateInteractionInfoPropertyCount);
} // namespace

// The screen owns its slot objects. They exist from construction on, before a scene is loaded, and
// their controls are attached later by bindSlots.
puiStateInteractionInfo::puiStateInteractionInfo() : puiState("puiStateInteractionInfo", kId)
{
    for (int32_t i = 0; i < kInteractiveSlotCount; ++i)
        m_slots[i] =
            CommonCore::create<puiStateInteractiveInteractionSlot>("PlayGUI\\puiStateInteractionInfo", kSlotLine);
    m_slots[kInfoSlot] = CommonCore::create<puiStateInfoInteractionSlot>("PlayGUI\\puiStateInteractionInfo", kSlotLine);
}

puiStateInteractionInfo::~puiStateInteractionInfo()
{
    for (puiStateInteractionSlot*& slot : m_slots)
    {
        // Destroyed with the same tag and number that were given to create.
        CommonCore::destroy(slot, "PlayGUI\\puiStateInteractionInfo", kSlotLine);
        slot = nullptr;
    }
}

void puiStateInteractionInfo::load()
{
    // The interactions gathered each frame fit the room kept here.
    m_candidates.reserve(kCandidateRoom);
    Zendel::zdiGuiService* service = stateInteractionInfoGui();
    if (!service)
        return;
    if (loadOwnScene(kSceneFile))
    {
        // bind comes before measure, because measuring reads the controls that binding looks up.
        // Measuring is done here only; later rebinding keeps the margins found now.
        bindSlots();
        for (puiStateInteractionSlot* slot : m_slots)
            if (slot)
                slot->measure();
        setSceneInt(false);
    }
    guiState::load();
}

// Runs at load, at each opening and on certain host events, so the handles are looked up again
// rather than kept for good. Without a scene the slots keep the handles they had.
void puiStateInteractionInfo::bindSlots()
{
    Zendel::zdiGuiService* service = stateInteractionInfoGui();
    if (!service || !m_scene)
        return;
    m_container.setHandle(service->findControl("scn_interactions", m_scene));
    for (int32_t i = 0; i < kSlotCount; ++i)
        if (m_slots[i])
            m_slots[i]->bind(kSlotNames[i], m_container.getHandle(), kKeyTexts[i]);
}

void puiStateInteractionInfo::markAllChanged()
{
    // -1 sets all bits, including bit 0, which makes refreshSlots compose the text again even if
    // the slot's interaction has not changed.
    for (puiStateInteractionSlot* slot : m_slots)
        if (slot)
            slot->setChangeFlags(-1);
}

void puiStateInteractionInfo::handleFightDisengaged(const guiMessage& message)
{
    // param2 is read as an event pointer only for host events; the kind must be tested before the
    // cast.
    if (message.kind != guiMessageKind::HOST_EVENT || !message.param2)
        return;
    const auto* event = reinterpret_cast<const gcoGameEvent*>(message.param2);
    // The pause is set, not added: a second fight ending while it runs starts it again at 3.
    if (event->kind == gcoGameEventKind::GAMEPLAY && event->code == kFightDisengaged)
        m_hideTimer = kHideAfterFight;
}

void puiStateInteractionInfo::onMessage(const guiMessage& message)
{
    if (message.kind == guiMessageKind::HOST_EVENT && message.param2)
    {
        const auto* event = reinterpret_cast<const gcoGameEvent*>(message.param2);
        if (event->kind == 3 && (event->code == 9 || event->code == 10))
        {
            // Rebinding may attach other controls, whose texts have not been written yet, so all
            // slots are marked for composing.
            bindSlots();
            markAllChanged();
        }
        else if (event->kind == gcoGameEventKind::GAMEPLAY && event->code == kSwitchCharacter)
            markAllChanged();
        // The open screen handles the fight's end here, the closed one through
        // onMessageWhileClosed, so the pause starts in both cases.
        handleFightDisengaged(message);
    }
    puiState::onMessage(message);
}

// The prompts stay away for a while after every fight, although the screen
// is closed during it.
void puiStateInteractionInfo::onMessageWhileClosed(const guiMessage& message) { handleFightDisengaged(message); }

void puiStateInteractionInfo::startOpen()
{
    puiState::startOpen();
    bindSlots();
    // Clears what the slots held before and marks them changed, so the first update with prompts
    // writes all its texts.
    resetScreen();
    // Shown without the state's visible mark: the prompts take no input of
    // their own, and the overlay keeps handing the player's input to the
    // character.
    if (Zendel::zdiGuiService* service = stateInteractionInfoGui(); service && m_scene)
        service->showScene(m_scene, true);
}

// Nothing is waited for: the first opening update already moves on to the open phase.
void puiStateInteractionInfo::updateOpening(const gcoFrameData* frame)
{
    guiState::updateOpening(frame);
    nextTransitionPhase();
}

void puiStateInteractionInfo::onOpened() {}

void puiStateInteractionInfo::updateOpen(const gcoFrameData* frame)
{
    puiState::updateOpen(frame);
    // Counts down only while the screen is open; a pause set while it is closed is still whole
    // when it opens. A missing frame leaves the timer as it is.
    m_hideTimer -= frame ? frame->durations[1] : 0.0f;
    // The order matters: refreshSlots shows what findInteractions has just put into the slots, and
    // the search is skipped altogether when prompts are not allowed.
    if (canShowPrompts() && findInteractions() && refreshSlots())
    {
        setPromptFlag(true);
        setSceneInt(true);
    }
    else
        resetScreen();
}

void puiStateInteractionInfo::startClose()
{
    // Done before the base starts closing, so the character's GUI selection and the skill
    // controller's prompt flag do not outlast the prompts.
    resetScreen();
    puiState::startClose();
}

void puiStateInteractionInfo::updateClosing(const gcoFrameData* frame)
{
    guiState::updateClosing(frame);
    nextTransitionPhase();
}

void puiStateInteractionInfo::onClosed()
{
    // The counterpart of startOpen: the scene is hidden and withdrawn before the base finishes
    // closing.
    setSceneInt(false);
    if (Zendel::zdiGuiService* service = stateInteractionInfoGui(); service && m_scene)
        service->showScene(m_scene, false);
    puiState::onClosed();
}

// Takes back everything an update with prompts has set: the slots' references and visibility, the
// character's GUI selection and the prompt flag. It runs on each open frame without prompts, so it
// has to be harmless when repeated. It also works without a GUI service, skipping only the
// visibility.
void puiStateInteractionInfo::resetScreen()
{
    setSceneInt(false);
    Zendel::zdiGuiService* service = stateInteractionInfoGui();
    for (puiStateInteractionSlot* slot : m_slots)
    {
        if (!slot)
            continue;
        // The next interaction in this slot gets its text composed anew, even if it is the one
        // just cleared.
        slot->setChangeFlags(-1);
        slot->clearInteraction();
        if (service)
            service->setVisible(slot->getHandle(), false);
    }
    if (pgmGAcCharacter* controlled = stateInteractionInfoControlledCharacter())
        controlled->setTargetByType(pgmTargetKind_GUI_SELECTION, nullptr);
    setPromptFlag(false);
    puiState::resetScreen();
}

// Tells the controlled character's skill controller whether prompts are up; without a character or
// controller it does nothing.
void puiStateInteractionInfo::setPromptFlag(bool shown)
{
    pgmGAcCharacter* controlled = stateInteractionInfoControlledCharacter();
    if (pgmGCoSkillController* skills = controlled ? controlled->getSkillController() : nullptr)
        skills->setInteractionPromptShown(shown);
}

// Refuses while the pause runs, while the character is dead or a skill is running, and while the
// skill or orders wheel is open. Missing parts other than the character do not block: without a
// character state it counts as alive, without a top state the wheels count as closed.
bool puiStateInteractionInfo::canShowPrompts() const
{
    pgmGAcCharacter* controlled = stateInteractionInfoControlledCharacter();
    if (!controlled || m_hideTimer > 0.0f)
        return false;
    const pgmCharacterState* state = pgmGetCharacterState(controlled);
    if (state && state->isDead())
        return false;
    const pgmGCoSkillController* skills = controlled->getSkillController();
    if (skills && skills->getCurrentSkill())
        return false;
    const puiStateTop* top = puiStateTop::getInstance();
    for (int32_t wheel : {kSkillWheel, kOrdersWheel})
        if (const guiState* state = top ? top->findChildById(wheel) : nullptr; state && state->isOpen())
            return false;
    return true;
}

// Gathers the interactions of the character's trigger and adds the assassinations of its fight
// trigger. Both components are required: a character lacking either gets no prompts at all.
bool puiStateInteractionInfo::collectCandidates(const Query& query)
{
    m_candidates.clear();
    auto* interactions = gcoInstanceAs<pgmGCoTriggerInteraction>(
        query.character->findComponent(&pgmGCoTriggerInteraction::s_classDefinition));
    auto* fights =
        gcoInstanceAs<pgmGCoTriggerFight>(query.character->findComponent(&pgmGCoTriggerFight::s_classDefinition));
    if (!interactions || !fights)
        return false;
    interactions->collectInteractions(m_candidates);
    if (fights->hasAssassinations())
    {
        const CommonCore::zdVector<pgmInteractionRef>& assassinations = fights->getAssassinations();
        for (int32_t i = 0; i < assassinations.getCount(); ++i)
            m_candidates.pushBack(assassinations[i]);
    }
    return true;
}

// Returns the best candidate for one slot, or the empty reference. It tries the sectors in order,
// takes the nearest visible candidate within one, and goes on to the next only when that sector
// gave nothing.
pgmInteractionRef puiStateInteractionInfo::findBestInteraction(const Query& query, int32_t slot)
{
    const pmaGameManager* game = pmaGameManager::getInstance();
    const bool drawRays = game && game->drawInteractions();
    Zendel::zdiDebugDrawService* debug =
        drawRays ? Zendel::zdiHostService(&Zendel::zdiZendelInterface::getDebugDrawService) : nullptr;
    Zendel::zdiWorld* world = query.character ? query.character->getWorld() : nullptr;
    for (const SearchProfile& profile : kProfiles)
    {
        // Distances are compared squared, so a radius of 200 starts the limit at 40000. Each
        // accepted candidate lowers it to its own distance.
        float bestDistance = profile.radius * profile.radius;
        pgmInteractionRef best = puiStateInteractionSlot::kEmptyReference;
        const CommonCore::zdVec3& direction =
            profile.direction == Direction::CAMERA ? query.cameraDirection : query.forward;
        for (int32_t i = 0; i < m_candidates.getCount(); ++i)
        {
            const pgmInteractionRef& candidate = m_candidates[i];
            pgmInteraction* interaction = candidate.getInteraction();
            gcoGameActor* owner = candidate.getOwner();
            // With an owner filter set, only that actor's interactions count; findInteractions
            // sets it once the main prompt is chosen.
            if (!interaction || !owner || (query.ownerFilter && owner != query.ownerFilter) ||
                interaction->getInteractionSlot() != slot)
                continue;
            const CommonCore::zdVec3 point = interaction->getPromptPosition();
            // Measured in the ground plane only; the height is judged by the sector test.
            const float distance = pgmDistance2DSquared(query.position, point);
            // An equal distance passes, so of two equally near candidates the later one wins.
            if (distance > bestDistance)
                continue;
            if (!pgmIsInSector(point - query.position, direction, profile.aperture, profile.radius, kBelowLimit,
                               kAboveLimit))
                continue;
            // The ray is cast last, only for candidates that have already passed the distance and
            // sector tests.
            if (interaction->needsRaycast())
            {
                CommonCore::zdVec3 eye = query.position;
                eye.z += kEyeHeight;
                CommonCore::zdVec3 hit;
                // In this mode the owner's own body does not block the view to its prompt point;
                // in other modes it may.
                const gcoGameActor* ignored =
                    interaction->getRaycastMode() == pliLibEInteractionRaycastMode_EXCEPT_SELF ? owner : nullptr;
                const bool blocked = pgmRaycastSegment(world, eye, point, &hit, kSightMask, true, ignored);
                if (debug)
                {
                    // The arrow gets the ray as an offset from the eye. It is red when blocked,
                    // with a sphere at the hit, and green when clear.
                    const CommonCore::zdVec3 ray = point - eye;
                    const uint8_t red = blocked ? 255 : 0;
                    const uint8_t green = blocked ? 0 : 255;
                    debug->drawArrow(&eye.x, &ray.x, kDebugArrowHead, red, green, 0, 255,
                                     kStateInteractionInfoDebugLayer);
                    if (blocked)
                        debug->drawSphere(&hit.x, kDebugSphereRadius, red, green, 0, 255,
                                          kStateInteractionInfoDebugLayer);
                }
                if (blocked)
                    continue;
            }
            best = candidate;
            bestDistance = distance;
        }
        // A result in this sector ends the search, even if a later sector holds another candidate.
        if (best.controller)
            return best;
    }
    return puiStateInteractionSlot::kEmptyReference;
}

// Returns true if the slot already held this interaction. Otherwise bit 0 is added to its change
// flags, leaving the other bits, and refreshSlots composes a new text.
bool puiStateInteractionInfo::assignSlot(int32_t index, const pgmInteractionRef& reference)
{
    puiStateInteractionSlot* slot = m_slots[index];
    const bool same = sameReference(slot->getInteraction(), reference);
    slot->setInteraction(reference);
    if (same)
        return true;
    slot->setChangeFlags(slot->getChangeFlags() | 1);
    return false;
}

// Works in two passes. The first picks the main interaction from all owners, the second fills the
// other slots from that interaction's owner only. Returns false when there is nothing to show, and
// updateOpen then resets the screen.
bool puiStateInteractionInfo::findInteractions()
{
    pgmGAcGameState* gameState = puiGetGameState();
    pgmGAcCharacter* controlled = gameState ? gameState->getControlledCharacter() : nullptr;
    if (!controlled)
        return false;
    Query query;
    query.character = controlled;
    query.position = controlled->getPosition();
    query.forward = controlled->getAxisX();
    gcoCameraHelpers::getCamDirection(gcoCameraHelpers::getActiveCamera(), query.cameraDirection);
    if (!collectCandidates(query))
        return false;
    pgmInteractionRef chosen = puiStateInteractionSlot::kEmptyReference;
    // Slot priority goes before distance: a "down" interaction 280 units away in the camera's
    // sector is chosen over an "up" one 20 units away.
    for (int32_t slot : kSlotPriority)
    {
        chosen = findBestInteraction(query, slot);
        if (chosen.controller)
            break;
    }
    pgmInteraction* interaction = chosen.getInteraction();
    const int32_t chosenSlot = interaction ? interaction->getInteractionSlot() : -1;
    // Covers both an empty result and a slot number outside the array, before it is used as an
    // index.
    if (chosenSlot < 0 || chosenSlot >= kSlotCount)
    {
        m_candidates.clear();
        return false;
    }
    assignSlot(chosenSlot, chosen);
    // The whole group is placed around the main interaction's point; the other prompts have no
    // influence on it.
    m_promptPoint = interaction->getPromptPosition();
    // All prompts shown at once belong to the chosen interaction's actor.
    query.ownerFilter = chosen.getOwner();
    // The owner becomes the character's GUI selection until resetScreen clears it or a later
    // search replaces it.
    controlled->setTargetByType(pgmTargetKind_GUI_SELECTION, query.ownerFilter);
    for (int32_t slot = 0; slot < kSlotCount; ++slot)
    {
        if (slot == chosenSlot)
            continue;
        const pgmInteractionRef found = findBestInteraction(query, slot);
        if (found.controller)
            assignSlot(slot, found);
        else
            m_slots[slot]->clearInteraction();
    }
    // The candidates are gathered anew in each search, so none are kept between frames.
    m_candidates.clear();
    return true;
}

// Chooses the text by case: a fight gets the murder text, an interaction without a key of its own
// is tried as a talk text, and the rest use their key. An actor's name is worked in when the owner
// is a character with a definition.
void puiStateInteractionInfo::buildText(int32_t index, puiComposedText& text) const
{
    const pgmInteractionRef& reference = m_slots[index]->getInteraction();
    const pgmInteraction* interaction = reference.getInteraction();
    auto* owner = gcoInstanceAs<pgmGAcCharacter>(reference.getOwner());
    if (!interaction)
        return;
    const bool fight = interaction->getInteractionType() == kInteractionTypeFight;
    const char* locKey = interaction->getLocKey();
    // When no talk text comes out, the code goes on with an empty key and ends in the error text
    // below.
    if (!fight && (!locKey || !locKey[0]) && findTalkText(interaction->getActions(), owner, text))
        return;
    const char* key = fight ? "#GUI_INT_MURDER" : (locKey ? locKey : "");
    bool found = false;
    const char16_t* localized = localizedText(key, &found);
    if (!found)
    {
        // A missing text is shown with its key, so it can be traced: key ABC gives "< Error Loc :
        // ABC >".
        static constexpr char16_t kOpen[] = u"< Error Loc : ";
        text.add(kOpen, CommonCore::zdUniString::textLength(kOpen));
        // Widened through unsigned char, because a plain char may be signed: byte 0xE9 becomes
        // 0x00E9 and not 0xFFE9.
        for (const char* at = key; *at; ++at)
            text.add(static_cast<char16_t>(static_cast<unsigned char>(*at)));
        text.add(u" >", 2);
        return;
    }
    const pliCharacter* definition = owner ? owner->getCharacterElement() : nullptr;
    // Owners that are not characters have no name to insert, so the text is used as it stands.
    if (!definition)
    {
        text.add(localized, CommonCore::zdUniString::textLength(localized));
        return;
    }
    puiNameKey nameKey(definition->idDescTag.get());
    puiComposeActorTag(text, localized, localizedText(nameKey.get()));
}

// Brings the labels in line with the slots, chooses the layout by how many are filled and which,
// and places the group. Returns false if nothing is filled or the group has no place on the
// screen.
bool puiStateInteractionInfo::refreshSlots()
{
    Zendel::zdiGuiService* service = stateInteractionInfoGui();
    if (!service)
        return false;
    int32_t count = 0;
    for (int32_t i = 0; i < kSlotCount; ++i)
    {
        puiStateInteractionSlot* slot = m_slots[i];
        if (!slot->hasInteraction())
        {
            service->setVisible(slot->getHandle(), false);
            slot->clearInteraction();
            continue;
        }
        service->setVisible(slot->getHandle(), true);
        // Texts are composed only after a change, while visibility is set on each frame.
        if (slot->getChangeFlags() & 1)
        {
            puiComposedText text;
            buildText(i, text);
            slot->setText(text.c_str() ? text.c_str() : u"");
        }
        slot->setChangeFlags(0);
        ++count;
    }
    if (count == 0)
        return false;
    // One prompt takes CloseUp. Two take CloseUpVertical as up and down, Normal as left and right,
    // and CloseUp in other pairs. Three take CloseUpHorizontal; four or five stay with Normal.
    const char* layout = "Normal";
    if (count == 1 || count == 2)
        layout = "CloseUp";
    if (count == 2 && m_slots[0]->hasInteraction() && m_slots[1]->hasInteraction())
        layout = "CloseUpVertical";
    else if (count == 2 && m_slots[2]->hasInteraction() && m_slots[3]->hasInteraction())
        layout = "Normal";
    else if (count == 3)
        layout = "CloseUpHorizontal";
    service->playAnimation(m_container.getHandle(), layout, 1.0f);
    // Comes last, since placing measures the labels with their new texts.
    return placeOnScreen();
}

// Centres the filled prompts on the projected point and moves the container there, or returns
// false if that cannot be done within the screen.
bool puiStateInteractionInfo::placeOnScreen()
{
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    Zendel::zdiGuiService* service = stateInteractionInfoGui();
    if (!host || !service)
        return false;
    float hud[3] = {0.0f, 0.0f, 0.0f};
    // Starts as true, so a projection that leaves it unset counts as out of view.
    bool offView = true;
    host->projectToHud(&m_promptPoint.x, hud, offView);
    if (offView)
        return false;
    // Starts at the largest float values with opposite signs, so the first filled slot sets all
    // four bounds.
    float minX = 3.4028235e38f;
    float minY = 3.4028235e38f;
    float maxX = -3.4028235e38f;
    float maxY = -3.4028235e38f;
    bool any = false;
    for (const puiStateInteractionSlot* slot : m_slots)
    {
        if (!slot->hasInteraction())
            continue;
        any = true;
        float position[3];
        service->getPosition(slot->getHandle(), position);
        const float right = position[0] + service->getWidth(slot->getHandle());
        const float bottom = position[1] + service->getHeight(slot->getHandle());
        minX = position[0] < minX ? position[0] : minX;
        minY = position[1] < minY ? position[1] : minY;
        maxX = right > maxX ? right : maxX;
        maxY = bottom > maxY ? bottom : maxY;
    }
    if (!any)
        return false;
    // The bounds are relative to the container, so their middle is subtracted: prompts spanning 10
    // to 110 with the point at 400 give x = 340 and cover 350 to 450.
    const float x = hud[0] - (minX + maxX) * 0.5f;
    const float y = hud[1] - (minY + maxY) * 0.5f;
    int32_t area[4] = {0, 0, 0, 0};
    service->getScreenArea(area);
    float origin[2] = {static_cast<float>(area[0]), static_cast<float>(area[1])};
    float extent[2] = {static_cast<float>(area[2]), static_cast<float>(area[3])};
    // The screen area is converted to GUI units first, the units in which the prompts are
    // measured.
    host->screenToGui(origin);
    host->screenToGui(extent);
    // Returns the shift that brings a span back inside: a start at -20 against a limit of 0 gives
    // 20, an end at 650 against 600 gives -50. The low edge is tested first, so a span too large
    // for the area is aligned to its start.
    const auto correction = [](float low, float high, float from, float to)
    {
        if (low > from)
            return low - from;
        if (high < to)
            return high - to;
        return 0.0f;
    };
    const float horizontal = correction(origin[0], origin[0] + extent[0], x + minX, x + maxX);
    const float vertical = correction(origin[1], origin[1] + extent[1], y + minY, y + maxY);
    // Never pushed sideways: a group that would cross the left or right edge
    // is not shown; up or down it is pulled back by up to 300.
    if (horizontal != 0.0f || vertical > kMaxVerticalShift || vertical < -kMaxVerticalShift)
        return false;
    // Only the vertical shift is applied; a nonzero horizontal one has already ended the method.
    const float position[3] = {x, y + vertical, 0.0f};
    service->setPosition3(m_container.getHandle(), position);
    return true;
}

// Executes the slot's interaction if its key is pressed, and returns true only then. An empty slot
// ignores its key.
bool puiStateInteractionInfo::pressSlot(int32_t index, int32_t command)
{
    puiStateInteractionSlot* slot = m_slots[index];
    pgmInteraction* interaction = slot->getInteraction().getInteraction();
    Zendel::zdiInputService* input = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getInputService);
    if (!interaction || !input || !input->isKeyPressed(command))
        return false;
    pgmGAcCharacter* controlled = stateInteractionInfoControlledCharacter();
    interaction->execute(controlled);
    // Makes the next open update fail canShowPrompts and reset the screen, so the used prompt
    // disappears at once.
    m_hideTimer = kHideAfterUse;
    if (Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface())
        host->playSound(nullptr, 0, "bk_ui.pgz", "ui_ingame_valid", 0);
    if (controlled)
        controlled->playMeleeOverspeedEffect();
    return true;
}

// Slot i listens to command 6 + i, from 6 for up to 9 for right. The first pressed slot ends the
// loop, so one call executes at most one interaction even if several keys are down.
void puiStateInteractionInfo::onInput(const gcoFrameData*)
{
    // The information prompt has no button.
    for (int32_t i = 0; i < kInteractiveSlotCount; ++i)
        if (pressSlot(i, kFirstInteractionCommand + i))
            return;
}
} // namespace ZendelGame
