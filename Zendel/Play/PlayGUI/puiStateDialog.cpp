/*
 * Shows a cinematic dialogue through two child panels, one for subtitles and one for answer
 * choices. Game events are only noted in onMessage; each open frame then updates m_queue and works
 * off the noted events, which hands both panels the event's node and opens or closes them. A
 * chosen answer travels the other way, from a message straight to the dialogue player. The player
 * is found in startOpen and checked again through livePlayer each open frame; the layer closes
 * once it is gone, finished or without a text node. A debug view of the selected answer's effects
 * can be drawn on top.
 */
#include "Play/PlayGUI/puiStateDialog.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Interfaces/zdiDebugDrawService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayCinematic/pciGacDialogPlayer.h"
#include "Play/PlayGUI/puiStateDialogChoices.h"
#include "Play/PlayGUI/puiStateDialogSubtitles.h"
#include "Play/PlayLibrary/Dialogs/pliDialog.h"
#include "Play/PlayLibrary/Commands/pliComAction_AddAttitude.h"
#include "Play/PlayLibrary/Commands/pliComAction_AddReputation.h"
#include "Play/PlayLibrary/Dialogs/pliDialogNodeText.h"
#include "Play/PlayMain/pmaGameManager.h"

namespace ZendelGame
{
gcoGameObjectDefinition puiStateDialog::s_classDefinition;
const char* puiStateDialog::getRegisteredName() { return "puiStateDialog"; }
[[maybe_unused]] static const bool s_registeredPuiStateDialog = puiStateDialog::s_classDefinition.initAbstract(
    &puiStateDialogBase::s_classDefinition, sizeof(puiStateDialog), &puiStateDialog::getRegisteredName);

namespace
{
constexpr uint32_t kChoicesLine = 20;

// The debug view's layout: headers at x 350, lines at x 370, 15 apart.
constexpr float kHeaderX = 350.0f;
constexpr float kLineX = 370.0f;
constexpr float kStateDialogLineStep = 15.0f;
// Serves both as the step from a header to its first line and as the gap after the reputation
// block.
constexpr float kBlockStep = 20.0f;

struct DebugColour
{
    float red;
    float green;
    float blue;
};
constexpr DebugColour kWhite = {255.0f, 255.0f, 255.0f};
constexpr DebugColour kReputationColour = {200.0f, 200.0f, 255.0f};
// By attitude type: NEUTRAL, FRIENDLY, CYNICAL, AGGRESSIVE.
constexpr DebugColour kAttitudeColours[] = {
    {200.0f, 200.0f, 200.0f}, {80.0f, 175.0f, 80.0f}, {175.0f, 128.0f, 55.0f}, {175.0f, 80.0f, 80.0f}};
// In the same order as kAttitudeColours, since one type value indexes both. The bound of 4 in
// drawDebugView has to match the length of the two tables.
constexpr const char* kAttitudeNames[] = {"NEUTRAL", "FRIENDLY", "CYNICAL", "AGGRESSIVE"};
constexpr DebugColour kUnknownAttitudeColour = {200.0f, 255.0f, 200.0f};

template <typename... Args>
void debugText(Zendel::zdiDebugDrawService* draw, float x, float y, const DebugColour& colour, const char* format,
               Args... args)
{
    // The colours are kept on a scale of 0 to 255 and divided here, so 128 is passed as about 0.5.
    draw->drawScreenText(x, y, colour.red / 255.0f, colour.green / 255.0f, colour.blue / 255.0f, 1.0f, format, args...);
}

// Turns a null string into an empty one, because the result is printed with %s, which needs a
// valid pointer.
const char* text(const CommonCore::zdLibString& value) { return value.get() ? value.get() : ""; }
} // namespace

puiStateDialog::puiStateDialog() : puiStateDialogBase("puiStateDialog", kId) {}

void puiStateDialog::load()
{
    if (Zendel::zdiGuiService* service = loadOwnSubScene(kSceneFile, "scn_dialog"))
        service->setVisible(m_scene, false);
    createSubtitles(kSceneFile);
    if (!m_choices)
    {
        m_choices = CommonCore::create<puiStateDialogChoices>("PlayGUI\\puiStateDialog", kChoicesLine);
        addChild(m_choices);
    }
    // Comes after both panels are created, so that the reset reaches them as well.
    resetScreen();
    puiState::load();
}

void puiStateDialog::onMessage(const guiMessage& message)
{
    if (message.kind == guiMessageKind::HOST_EVENT && message.param2)
    {
        // For host events param2 carries the event's address. The codes are only queued here; the
        // panels change later, in processPendingEvents, and other codes are ignored.
        switch (codeForPlayer(reinterpret_cast<const gcoGameEvent*>(message.param2)))
        {
        case gcoGameplayEventCode::DIALOG_START_SENTENCE:
            queueEvent(kSentenceStarts);
            break;
        case gcoGameplayEventCode::DIALOG_END_SENTENCE:
            queueEvent(kSentenceEnds);
            break;
        case gcoGameplayEventCode::DIALOG_ENABLE_CHOICES:
            queueEvent(kChoicesOrFinished);
            break;
        default:
            break;
        }
    }
    else if (message.kind == kAnswerChosen)
    {
        // param1 is the index of the chosen answer. It goes to the player at once, not through the
        // pending events.
        if (pciGacDialogPlayer* player = livePlayer())
            player->selectChoice(static_cast<int32_t>(message.param1));
    }
    puiState::onMessage(message);
}

void puiStateDialog::startOpen()
{
    puiState::startOpen();
    // Has to run before a sentence is queued below, since resetScreen empties the pending events
    // and would drop it.
    resetScreen();
    m_player = findCinematicPlayer();
    if (!m_player)
    {
        requestClose();
        return;
    }
    puiShowDialogScene(m_scene, true);
    // A line already under way when the screen comes up is shown too.
    if (m_player->isSentenceTimerRunning())
        queueEvent(kSentenceStarts);
    if (m_choices)
        m_choices->setPlaceCursorOnOpen(true);
}

void puiStateDialog::updateOpening(const gcoFrameData*)
{
    const pciGacDialogPlayer* player = livePlayer();
    // Normally waits for the player to run. A lost player or a close already asked for also ends
    // the phase, which would otherwise never finish.
    if (!player || isClosing() || player->isRunning())
        nextTransitionPhase();
}

void puiStateDialog::onOpened()
{
    puiState::onOpened();
    const pciGacDialogPlayer* player = livePlayer();
    m_currentNode = player ? player->getCurrentNodeText() : nullptr;
    if (!m_currentNode)
        requestClose();
}

void puiStateDialog::updateOpen(const gcoFrameData* frame)
{
    puiState::updateOpen(frame);
    pciGacDialogPlayer* player = livePlayer();
    if (!player || player->isFinished())
    {
        // The dialogue is over: the layer closes.
        nextTransitionPhase();
        // Leaving here keeps the queue and the pending events from being worked on for a player
        // that is gone or finished.
        return;
    }
    // The queue is updated first, so a panel pushed by the events below gets its first queue
    // update in the next frame.
    m_queue.update();
    processPendingEvents();
    if (!player->getCurrentNodeText())
        requestClose();
    const pmaGameManager* game = pmaGameManager::getInstance();
    if (game && game->drawReputation())
        drawDebugView();
}

void puiStateDialog::drawDebugView() const
{
    Zendel::zdiDebugDrawService* draw = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getDebugDrawService);
    const pciGacDialogPlayer* player = m_player;
    if (!draw || !player || !m_choices || !m_choices->isOpen())
        return;
    const int32_t slot = m_choices->getCurrent();
    // The current slot can be out of range or unused, in which case there is no answer to
    // describe.
    if (slot < 0 || slot >= puiStateDialogChoices::kSlotCount || !m_choices->getSlot(slot).used)
        return;
    // The slot's answerIndex, not its position in the list, selects the choice child of the node.
    const pliDialogNodeText* answer = player->getNodeWalker().getChoiceChild(m_choices->getSlot(slot).answerIndex);
    if (!answer)
        return;
    debugText(draw, kHeaderX, 20.0f, kWhite, "DEBUG DRAW Dialog Reputation/Attitude changes");
    const auto& commands = answer->actions;
    float y = 40.0f;
    bool reputations = false;
    for (uint32_t i = 0; i < commands.getCount(); ++i)
    {
        // The cast is provisional: until isKindOf has confirmed the class, no field of the command
        // is read. The attitude loop works the same way.
        const auto* change = static_cast<const pliComAction_AddReputation*>(commands[i]);
        if (!change || !change->isKindOf(pliComAction_AddReputation::getStaticMetadata()))
            continue;
        if (!reputations)
        {
            debugText(draw, kHeaderX, y, kWhite, "- Reputations");
            y += kBlockStep;
            reputations = true;
        }
        debugText(draw, kLineX, y, kReputationColour, "%s = %.2f", text(change->groupName),
                  static_cast<double>(static_cast<float>(change->value)));
        y += kStateDialogLineStep;
    }
    // Example: two reputations put the header at 40 and lines at 60 and 75, leaving y at 90; this
    // gap moves the attitude header to 110 and its first line to 130. Without reputations the
    // attitude header takes 40.
    if (reputations)
        y += kBlockStep;
    bool attitudes = false;
    for (uint32_t i = 0; i < commands.getCount(); ++i)
    {
        const auto* change = static_cast<const pliComAction_AddAttitude*>(commands[i]);
        if (!change || !change->isKindOf(pliComAction_AddAttitude::getStaticMetadata()))
            continue;
        if (!attitudes)
        {
            debugText(draw, kHeaderX, y, kWhite, "- Attitudes");
            y += kBlockStep;
            attitudes = true;
        }
        const int32_t type = static_cast<int32_t>(change->type.get());
        // Keeps the type inside the two tables: 2 gives CYNICAL in its own colour, while 4 or a
        // negative value gives UNKNOWN in the fallback colour.
        const bool known = type >= 0 && type < 4;
        debugText(draw, kLineX, y, known ? kAttitudeColours[type] : kUnknownAttitudeColour, "- %s - %s = %.2f",
                  text(change->charName), known ? kAttitudeNames[type] : "UNKNOWN",
                  static_cast<double>(static_cast<float>(change->value)));
        y += kStateDialogLineStep;
    }
}

bool puiStateDialog::isShowing(guiState* panel) const
{
    // A panel that is already closing does not count as showing, so a line that starts meanwhile
    // pushes it again.
    return panel && m_queue.contains(panel) && panel->isOpen() && !panel->isClosing();
}

void puiStateDialog::processPendingEvents()
{
    pciGacDialogPlayer* player = livePlayer();
    const pliDialog* dialog = player ? player->getDialogDefinition() : nullptr;
    // Events are worked off in order of arrival, and several can fall in one frame. Both panels
    // get the node stored with the event before either is opened, so that a panel comes up with
    // the right content.
    for (const PendingEvent& pending : m_pendingEvents)
    {
        if (m_subtitles)
        {
            m_subtitles->setNode(pending.node);
            m_subtitles->setDialog(dialog);
        }
        if (m_choices && player)
        {
            m_choices->setWalker(&player->getNodeWalker(), pending.node);
            m_choices->setDialog(dialog);
        }
        // Decides the last branch below: an event that is neither a start nor an end opens the
        // choices only if the node's first child is a choice. Otherwise it opens nothing.
        m_choicesOffered = pliDialogNode::firstChildIsChoice(pending.node, dialog);
        if (pending.kind == kSentenceStarts)
        {
            // A panel already showing is not pushed twice; setNode above has handed it the new
            // line.
            if (!isShowing(m_subtitles))
                m_queue.push(m_subtitles, true);
        }
        else if (pending.kind == kSentenceEnds)
        {
            // Only asks the panel to close; it is not taken out of the queue here.
            if (m_subtitles && m_queue.contains(m_subtitles))
                m_subtitles->requestClose();
        }
        else if (m_choicesOffered && !isShowing(m_choices))
            m_queue.push(m_choices, true);
    }
    // Emptied only after the loop, which is still walking the list until then.
    m_pendingEvents.clear();
}

void puiStateDialog::onClosed()
{
    puiState::onClosed();
    puiShowDialogScene(m_scene, false);
    if (m_subtitles)
        m_subtitles->requestClose();
    if (m_choices)
    {
        // The panels are asked to close before the queue is cleared, and the cursor request made
        // in startOpen is withdrawn.
        m_choices->requestClose();
        m_choices->setPlaceCursorOnOpen(false);
    }
    m_queue.clear(true);
}

void puiStateDialog::resetScreen()
{
    // Shared by load and startOpen. It leaves m_player alone; startOpen looks that up right
    // afterwards.
    m_currentNode = nullptr;
    if (m_subtitles)
        m_subtitles->requestClose();
    if (m_choices)
        m_choices->requestClose();
    m_queue.clear(true);
    m_pendingEvents.clear();
}
} // namespace ZendelGame
