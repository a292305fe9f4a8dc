/*
 * Runs one dialogue from launch to end as a state machine stepped by update. startDialog only
 * resolves the dialogue; the first update stages the speakers and enters the first node, and later
 * ones let tick compare the sentence timer, the line's cutscene and the pending choice to decide
 * when the walker moves on. A line plays the cutscene it names or one found by its key, and
 * starting the sentence starts the voice. Ending is deferred: endDialog marks the state, and a
 * later update cleans up and then launches the level, dialogue or save requested meanwhile.
 */
#include "Play/PlayCinematic/pciGacDialogPlayer.h"

#include "Game/GameCinematic/gciPlayerSpares.h"
#include <cmath>
#include <cstdio>
#include <strings.h>

#include "Game/GameCinematic/gciAnimatedObj.h"
#include "Game/GameCinematic/gciCutscene.h"
#include "Game/GameCinematic/gciCutMiscHelper.h"
#include "Game/GameCinematic/gciCutscenePlayerHelper.h"
#include "Game/GameCinematic/gciGAcCutscenePlayer.h"
#include "Game/GameCinematic/gciGacCutMaster.h"
#include "Game/GameCinematic/gciKeyActPlaySentence.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Game/GameCore/gcoSynchronousLoadingProxy.h"
#include "Interfaces/zdiAnimationService.h"
#include "Interfaces/zdiEngineObject.h"
#include "Interfaces/zdiRenderService.h"
#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiStreamingTarget.h"
#include "Play/PlayCinematic/pciCinematicManager.h"
#include "Play/PlayCinematic/pciCutscenePlayParams.h"
#include "Play/PlayCinematic/pciDialogAction.h"
#include "Play/PlayMain/pmaGameStateManager.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Common/CommonCore/zdStringUtil.h"
#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameCore/gcoGameActorClassIterator.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"
#include "Play/PlayGame/Fights/pgmFightManager.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/Movement/pgmDisplacementOrder.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/World/pgmGAcSpawnCharacter.h"
#include "Play/PlayGame/World/pgmGAcSpawnCompanion.h"
#include "Play/PlayGame/Actions/pgmGCoActionController.h"
#include "Play/PlayGame/Actions/pgmGCoCharacterActionController.h"
#include "Play/PlayGame/Movement/pgmGCoMovementController.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayLibrary/World/pliCharCamera.h"
#include "Play/PlayLibrary/Commands/pliCommandActionLibItem.h"
#include "Play/PlayLibrary/Commands/pliCommandContext.h"
#include "Play/PlayLibrary/Dialogs/pliDialog.h"
#include "Play/PlayLibrary/Dialogs/pliDialogLibrary.h"
#include "Play/PlayLibrary/Dialogs/pliDialogNodeChoice.h"
#include "Play/PlayLibrary/Dialogs/pliDialogDescSpeaker.h"
#include "Play/PlayLibrary/Dialogs/pliDialogNodeText.h"
#include "Play/PlayMain/pmaMixerSnapshotManager.h"
#include "Play/PlayMain/pmaMusicManager.h"
#include "Play/PlayMain/pmaSessionManager.h"

namespace ZendelGame
{
gcoGameObjectDefinition pciGacDialogPlayer::s_classDefinition;

const char* pciGacDialogPlayer::getRegisteredName() { return "DialogPlayer"; }

gcoGameObject* pciGacDialogPlayer::createWithArg(uintptr_t handle)
{
    return createAroundHandle<pciGacDialogPlayer>(handle, "PlayCinematic\\pciGacDialogPlayer.h", __LINE__,
                                                  &gciPlayerSpares::takeActorBlock,
                                                  &gciPlayerSpares::lendActorNameRoom);
}

pciGacDialogPlayer* pciGacDialogPlayer::fromObject(gcoGameObject* object)
{
    // The kind check is what makes the static_cast valid, so null and objects of other classes
    // both come back as null.
    return object && object->isKindOf(&s_classDefinition) ? static_cast<pciGacDialogPlayer*>(object) : nullptr;
}

// The initialiser runs for its side effect, registering the class during static initialisation;
// the bool itself is not read.
[[maybe_unused]] static const bool s_gacDialogPlayerRegistered =
    pciGacDialogPlayer::s_classDefinition.initWithArgFactory(
        &gcoGameActor::s_classDefinition, sizeof(pciGacDialogPlayer), &pciGacDialogPlayer::getRegisteredName,
        &pciGacDialogPlayer::createWithArg);

namespace
{
// The mixer slot that lowers the other sounds while a voice speaks.
constexpr int32_t kVoiceMixerSlot = 8;
// An ambient dialogue's interruption looks at the first two party members.
constexpr uint32_t kPartyChecked = 2;
// The party's actions of a priority up to 3 stop at the end of a story
// dialogue, over 0.2 s.
constexpr int32_t kPartyActionPriority = 3;
constexpr float kPartyActionBlend = 0.2f;
// The cutscene type an ambient dialogue refuses for its lines.
constexpr int32_t kCutsceneTypeCinematic = 0;
// Cinematic view modes: the cutscene drives the camera, the game camera.
constexpr int32_t kViewModeCutscene = 1;
constexpr int32_t kViewModeGame = 3;
// The staging of a "Talk" dialogue: the party's rows stand this far in front
// of the speaker, this much above its feet, this far apart; actors are put
// on the ground found within kGacDialogPlayerGroundSearch below a point kStageRaise above.
constexpr float kFirstRow = 200.0f;
constexpr float kSecondRow = 300.0f;
constexpr float kRowHeight = 50.0f;
constexpr float kGacDialogPlayerRowSpacing = 200.0f;
constexpr float kStageRaise = 100.0f;
constexpr float kGacDialogPlayerGroundSearch = 600.0f;
// The speaker of a following "Talk" dialogue turns on the spot at this speed.
constexpr float kTurnSpeed = 50.0f;
constexpr float kTurnTolerance = 1.0f;
// The engine sub-object kind of a character's node.
constexpr int32_t kGacDialogPlayerCharacterNodeKind = 17;
// At most this many characters of a definition are weighed as a speaker.
constexpr int32_t kMaxSpeakerCandidates = 10;

bool gacDialogPlayerIsEmpty(const char* text) { return !text || !text[0]; }

// Null equals only null. The loop stops at the end of the shorter text, and the last comparison
// then tells equal texts from a mere prefix: "Talk" against "Talks" ends on a terminator against
// an 's' and fails.
bool gacDialogPlayerEqualsNoCase(const char* a, const char* b)
{
    if (!a || !b)
        return a == b;
    for (; *a && *b; ++a, ++b)
    {
        if (CommonCore::zdStringUtil::toLower(*a) != CommonCore::zdStringUtil::toLower(*b))
            return false;
    }
    return *a == *b;
}

// Without a game state the loop does not run, so nobody counts as a party member.
bool isPartyMember(pgmGAcGameState* gameState, const gcoGameActor* actor)
{
    for (uint32_t i = 0; gameState && i < gameState->getPlayerCharacterCount(); ++i)
    {
        if (gameState->getPlayerCharacter(i) == actor)
            return true;
    }
    return false;
}

bool gacDialogPlayerIsChoice(const pliDialogNode* node)
{
    return node && node->isKindOf(pliDialogNodeChoice::getStaticMetadata());
}

// Whether an object of the cutscene carries the key that starts and ends a
// line's sentence.
bool hasSentenceKey(const gciCutscene* cutscene)
{
    if (!cutscene)
        return false;
    for (const gciAnimatedObj* object : cutscene->getAnimatedObjects())
    {
        if (object && object->hasKeyOfClass(&gciKeyActPlaySentence::s_classDefinition))
            return true;
    }
    return false;
}

// The manager's kept speaker actions, null without a manager.
pciDialogActionSpares* dialogActionSpares()
{
    pciCinematicManager* manager = pciCinematicManager::getInstanceGuarded();
    return manager ? &manager->getDialogActionSpares() : nullptr;
}

// A speaker action in a kept block when the manager has one.
pciDialogAction* makeDialogAction()
{
    if (pciDialogActionSpares* spares = dialogActionSpares())
        return spares->make();
    return CommonCore::create<pciDialogAction>("PlayCinematic\\pciGacDialogPlayer", __LINE__);
}

// An action done with: destroyed, its block kept by the manager or freed.
void dropDialogAction(pciDialogAction* action)
{
    if (pciDialogActionSpares* spares = dialogActionSpares())
        spares->keep(action);
    else
        CommonCore::destroy(action, "PlayCinematic\\pciGacDialogPlayer", __LINE__);
}

// An actor without a character state counts as alive.
bool isDeadActor(const gcoGameActor* actor)
{
    const pgmCharacterState* state = pgmGetCharacterState(actor);
    return state && state->isDead();
}
} // namespace

pciGacDialogPlayer::~pciGacDialogPlayer()
{
    // Nothing reads the walker or the action list after this: their room
    // serves the next dialogue.
    if (pciCinematicManager* manager = pciCinematicManager::getInstanceGuarded())
    {
        manager->keepWalkerRoom(m_walker);
        manager->getDialogActionSpares().keepListRoom(m_actions);
    }
    gciPlayerSpares::keepActorNameRoom(m_label);
}

// After a normal end, update's kEnding step has already emptied most of this. The calls are
// repeated here for a player that is released while its dialogue is still running, and they
// tolerate fields that are already empty.
void pciGacDialogPlayer::release(bool destroying)
{
    gcoGameActor::release(destroying);
    releaseCutscenePlayer();
    releaseActions(false);
    stopVoice(nullptr);
    setHeldResource(0);
}

void pciGacDialogPlayer::activate()
{
    gcoGameActor::activate();
    if (Zendel::zdiEngineObject* object = getEngineObject())
    {
        object->setState(0);
        if (!object->getSceneNode())
            object->createSceneNode();
    }
}

// Falls back to an empty text, never null, so the CurLocKey property can hand the pointer on
// without a check.
const char* pciGacDialogPlayer::getCurrentLineKey() const
{
    const pliDialogNodeText* line = m_walker.getCurrentTextNode();
    return line && line->text.get() ? line->text.get() : "";
}

// --- launch and run

bool pciGacDialogPlayer::startDialog(const pciDialogLaunchParams& params)
{
    m_isLeftOnFight = params.isLeftOnFight;
    m_maxDistance = params.maxDistance;
    m_allowChangeOrientation = params.allowChangeOrientation;
    // A dialogue that cannot be resolved goes straight to kFinished, so update never tries to
    // begin it.
    if (!m_walker.start(this, params.characterName, params.dialogName))
    {
        m_state = kFinished;
        return false;
    }
    const pliDialog* dialog = m_walker.getDialog();
    Zendel::zdiWorld* world = getWorld();
    if (m_activeEdition)
    {
        // The editor plays the dialogue at once: what it needs is loaded now.
        gcoSynchronousLoadingProxy loader;
        pliDialogLibrary::collectDialogResources(loader, params.characterName, params.dialogName, nullptr);
        pliDialogLibrary::collectSpeakerResources(loader, world, params.characterName, params.dialogName, nullptr);
        if (Zendel::zdiAnimationService* animations =
                Zendel::zdiHostService(&Zendel::zdiZendelInterface::getAnimationService))
            animations->refreshObject(getEngineObject());
    }
    // The type has to be known before the first line plays: it decides the staging, the voice
    // mixer state and which cutscenes setCutscenePlayer accepts.
    m_dialogType = static_cast<int32_t>(dialog->description->dialogType);
    m_state = kStarting;

    // The stage cutscene holds the stage's cameras.
    const char* stageFile = dialog->description->stageFile.get();
    if (!gacDialogPlayerIsEmpty(stageFile))
    {
        Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
        const Zendel::zdiHandle handle = scene ? scene->findObjectByNameInWorld(world, stageFile) : 0;
        m_stage = handle ? gcoInstanceAs<gciCutscene>(scene->getObjectOfHandle(handle)) : nullptr;
        if (!m_stage)
            return false;
    }

    // An ambient dialogue gives way to a new one sharing one of its speakers.
    const auto& speakers = dialog->description->speakers;
    // Only instance names are compared, so speakers known by tag alone end nothing. The inner
    // break leaves the speaker loop and not the scan, so several ambient dialogues can give way to
    // one launch. endDialog merely marks them, and each cleans up in its own next update.
    for (gcoGameActorClassIterator it(world, &s_classDefinition); it.get(); it.next())
    {
        pciGacDialogPlayer* other = fromObject(it.get());
        if (!other || other == this || other->isFinished() || other->m_dialogType != kAmbient)
            continue;
        for (uint32_t i = 0; i < speakers.getCount(); ++i)
        {
            if (!gacDialogPlayerIsEmpty(speakers[i].instance.get()) &&
                other->hasSpeakerInstance(speakers[i].instance.get()))
            {
                other->endDialog();
                break;
            }
        }
    }
    return true;
}

void pciGacDialogPlayer::update(const gcoFrameData* frameData)
{
    // Without frame data the timers stand still, while the state machine still takes its step.
    const float dt = frameData ? frameData->durations[0] : 0.0f;
    switch (m_state)
    {
    // The first node is entered and ticked within the same update.
    case kStarting:
        m_elapsed = 0.0f;
        m_previousElapsed = 0.0f;
        m_sentenceTimer = 0.0f;
        m_choicesShown = false;
        beginDialog();
        tick();
        // beginDialog or tick may already have ended the dialogue, and setting kPlaying
        // unconditionally would undo that.
        if (m_state == kStarting)
            m_state = kPlaying;
        break;
    case kPlaying:
        m_previousElapsed = m_elapsed;
        m_elapsed += dt;
        // The sentence timer runs only between startSentence and endSentence, while m_elapsed
        // counts all the playing time.
        if (m_sentenceTimerRunning)
            m_sentenceTimer += dt;
        tick();
        break;
    // finishDialog comes first because it still reads the current line and the speakers. The
    // cutscene player is then brought to its end and only afterwards detached.
    case kEnding:
        finishDialog();
        if (m_cutscenePlayer)
            m_cutscenePlayer->reachEnd();
        releaseCutscenePlayer();
        if (m_activeEdition)
        {
            if (Zendel::zdiRenderService* render =
                    Zendel::zdiHostService(&Zendel::zdiZendelInterface::getRenderService))
                render->resetPostEffects();
        }
        // kFinished is set before the requests run, so a dialogue launched from them meets this
        // one as already finished.
        m_state = kFinished;
        runPendingRequests();
        break;
    default:
        break;
    }
    // Tested after the switch, so a paused dialogue, which the switch does not advance, can still
    // be interrupted. A dialogue that finished in this update is no longer in one of these states
    // and is left alone.
    if ((m_state == kPlaying || m_state == kPaused || m_state == kEnding) && shouldInterrupt())
    {
        skipActiveCutscene();
        m_state = kEnding;
    }
}

// Stops the playing cutscene and leaves the cleanup to update's kEnding step. A finished dialogue
// stays finished, so calling this twice does not run the cleanup again.
bool pciGacDialogPlayer::endDialog()
{
    skipActiveCutscene();
    if (m_state != kFinished)
        m_state = kEnding;
    return true;
}

// kPaused has no case in update, so the timers and the walker stop there. The cutscene player
// itself is paused only in edition mode, whereas resume calls play on any attached player.
bool pciGacDialogPlayer::pause()
{
    if (m_cutscenePlayer && m_cutscenePlayer->isInEditionMode())
        m_cutscenePlayer->pause();
    m_state = kPaused;
    return true;
}

bool pciGacDialogPlayer::resume()
{
    if (m_cutscenePlayer)
        m_cutscenePlayer->play();
    m_state = kPlaying;
    return true;
}

// This goes through skipSentence, so in game a locked skip leaves the cutscene running. When the
// dialogue is ending, the kEnding step then brings it to its end.
void pciGacDialogPlayer::skipActiveCutscene()
{
    if (m_cutscenePlayer && m_cutscenePlayer->getState() == gciGAcCutscenePlayer::PLAYING)
        skipSentence();
}

void pciGacDialogPlayer::setCutscenePlayer(gciGAcCutscenePlayer* player)
{
    // The previous player is detached even when the new one is null or refused below, so callers
    // that go on to use the new player must check that it was really taken.
    releaseCutscenePlayer();
    // An ambient chat never takes the screen for a story cutscene.
    if (!player || (m_dialogType == kAmbient && player->getCutsceneType() == kCutsceneTypeCinematic))
        return;
    m_cutscenePlayer = player;
    player->setDialogPlayer(this);
    player->addObserver(this);
    if (m_activeEdition)
    {
        player->setEditionMode(gciGAcCutscenePlayer::EDITION_DIALOG);
        player->setLoop(false);
    }
    // A cinematic start that arrived before there was a cutscene player is passed to the first one
    // accepted, once.
    if (m_initCinematicPending)
    {
        player->onCinematicStart();
        m_initCinematicPending = false;
    }
}

// Undoes both links made by setCutscenePlayer: the player's pointer back to this dialogue and the
// observer entry. The player is neither stopped nor destroyed, so a caller that wants it ended
// must do that first.
void pciGacDialogPlayer::releaseCutscenePlayer()
{
    if (!m_cutscenePlayer)
        return;
    m_cutscenePlayer->setDialogPlayer(nullptr);
    m_cutscenePlayer->removeObserver(this);
    m_cutscenePlayer = nullptr;
}

void pciGacDialogPlayer::reloadDialog() { m_walker.reloadDialog(); }

bool pciGacDialogPlayer::stepBack()
{
    if (!m_activeEdition)
        return false;
    // Conditions stay ignored from here on; nothing in this function turns them back on, even when
    // goBack fails.
    m_walker.setIgnoreConditions(true);
    if (!m_walker.goBack())
        return false;
    skipSentence();
    return true;
}

// An ambient dialogue tolerates any other. A staged or following one tolerates only an ambient
// newcomer, so two story dialogues do not run side by side.
bool pciGacDialogPlayer::canCoexistWith(int32_t newDialogType) const
{
    if (m_dialogType == kAmbient)
        return true;
    return (m_dialogType == kStaged || m_dialogType == kFollowing) && newDialogType == kAmbient;
}

// Only ambient dialogues interrupt themselves. A dead speaker ends them at once, and so does a
// speaker in a fight when the launch asked for it. Otherwise the distance between party and
// speakers decides, after the whole speaker list has been looked at.
bool pciGacDialogPlayer::shouldInterrupt() const
{
    const pliDialog* dialog = m_walker.getDialog();
    if (m_dialogType != kAmbient || !dialog)
        return false;
    Zendel::zdiWorld* world = getWorld();
    pgmGAcGameState* gameState = pgmGAcGameState::findInWorld(world);
    const gcoGameActor* party[kPartyChecked] = {};
    uint32_t partyCount = 0;
    // A negative maximum distance means no distance limit. The party list then stays empty and
    // only death and fights can interrupt.
    if (m_maxDistance >= 0.0f && gameState)
    {
        for (uint32_t i = 0; i < kPartyChecked; ++i)
        {
            pgmGAcCharacter* member = gameState->getPlayerCharacter(i);
            if (member && member->isEnabled() && member->getCharacterState() && !isDeadActor(member))
                party[partyCount++] = member;
        }
    }
    pgmFightManager* fights = pgmFightManager::getInstance();
    const auto& speakers = dialog->description->speakers;
    bool found = false;
    float nearest = 0.0f;
    for (uint32_t i = 0; i < speakers.getCount(); ++i)
    {
        gcoGameActor* actor = findActorForSpeaker(speakers[i].tag.get(), speakers[i].instance.get(), false);
        if (!actor)
            continue;
        if (isDeadActor(actor))
            return true;
        if (m_isLeftOnFight && fights && fights->isActorInFight(actor))
            return true;
        // A party member who speaks is left out of the distance test, since being close to itself
        // would keep the dialogue alive anywhere.
        if (isPartyMember(gameState, actor))
            continue;
        for (uint32_t p = 0; p < partyCount; ++p)
        {
            const CommonCore::zdVec3 offset = actor->getPosition() - party[p]->getPosition();
            const float distance = offset.x * offset.x + offset.y * offset.y + offset.z * offset.z;
            // The smallest squared distance over all pairs is kept; found marks the first pair,
            // because the initial zero would otherwise win against every real distance.
            if (!found || distance < nearest)
                nearest = distance;
            found = true;
        }
    }
    if (m_maxDistance < 0.0f)
        return false;
    // Both sides are squared, which spares a root. With a limit of 500, a nearest pair 600 apart
    // gives 360000 against 250000 and interrupts, while one speaker within 400 keeps the dialogue
    // going. Without a single pair to measure, it goes on.
    return found && nearest > m_maxDistance * m_maxDistance;
}

void pciGacDialogPlayer::beginDialog()
{
    if (!m_walker.getDialog())
        return;
    Zendel::zdiWorld* world = getWorld();
    // With no first node to enter, m_started is still unset, so the tick that follows does nothing
    // and the next update finishes the dialogue.
    if (!m_walker.advance(world))
    {
        endDialog();
        return;
    }
    m_walker.enterNode();
    m_started = 1;
    // The preview's spawns are switched on before staging, because staging places speakers through
    // a lookup that refuses disabled actors.
    setSpeakerSpawnsActive(true);
    stageSpeakers();
    if (m_walker.getCurrentTextNode())
    {
        m_sentenceTimer = 0.0f;
        m_choicesShown = false;
        m_flags = 0;
        m_walker.recordLevelState(world, 1);
        runNodeCommands(m_walker.getCurrentNode());
    }
}

// No player at all counts as done. So does one that was merely asked to stop, so a skip moves to
// the next line without waiting for the player to wind down.
bool pciGacDialogPlayer::isCutsceneDone() const
{
    return !m_cutscenePlayer || m_cutscenePlayer->isFinished() || m_cutscenePlayer->isStopRequested();
}

bool pciGacDialogPlayer::isSentenceFinished() const
{
    if (!isCutsceneDone())
        return false;
    const float duration = m_walker.getSentenceDuration();
    // A timer still at zero means that no sentence has begun, so a line with a duration of zero or
    // more passes at once. A negative duration goes to the test below, where 0 > -1 holds but a
    // pending choice keeps the node open. For a duration of 2 seconds, the line is over as soon as
    // the timer passes 2.
    if (m_sentenceTimer == 0.0f && duration >= 0.0f)
        return true;
    return m_sentenceTimer > duration && !m_walker.isWaitingForChoice();
}

// The order of the checks matters. A sentence closed by its cutscene must be ended before the
// finished test, so that the same tick can move on, and the choice changes are handled before the
// walker advances. The voice comes last, with the speaker of whichever node is current by then.
void pciGacDialogPlayer::tick()
{
    if (!m_started)
        return;
    Zendel::zdiWorld* world = getWorld();
    if (m_dialogType == kAmbient)
    {
        // Disabled actors are accepted here on purpose: a lookup that refused them would return
        // null, and a speaker being switched off could not end the chat.
        gcoGameActor* speaker = speakerActorOfNode(m_walker.getCurrentNode(), true);
        if (speaker && !speaker->isEnabled())
        {
            endDialog();
            return;
        }
    }
    if (!m_walker.hasNode())
        return;
    if (m_endLineWithCutscene && isCutsceneDone())
    {
        // Cleared first so that one line is ended only once. endSentence moves the timer beyond
        // the duration, which lets isSentenceFinished succeed further down.
        m_endLineWithCutscene = false;
        endSentence();
    }
    if (isCutsceneDone() && m_walker.isWaitingForChoice() && !m_choicesShown && !m_walker.isPlayFullDialog())
    {
        // Set before the call because onChoicesShown tests it. It also limits the event to one per
        // choice; with the full dialogue played through, choices are not shown at all.
        m_choicesShown = true;
        onChoicesShown();
        postDialogEvent(gcoGameplayEventCode::DIALOG_ENABLE_CHOICES);
    }
    // The walker no longer waits although the choices were shown, so an answer has been taken.
    if (m_choicesShown && !m_walker.isWaitingForChoice())
    {
        m_choicesShown = false;
        onChoiceMade();
    }
    if (isSentenceFinished())
    {
        // The line is read before advancing, since afterwards the walker stands on another one and
        // the music manager would be told the wrong line has ended.
        const pliDialogNodeText* line = m_walker.getCurrentTextNode();
        if (pmaMusicManager* music = pmaMusicManager::getInstance(); music && line)
            music->onDialogEnd(world, line->text.get());
        if (!m_walker.advance(world))
        {
            endDialog();
            return;
        }
        m_walker.enterNode();
        startNode();
    }
    gcoGameActor* speaker = speakerActorOfCurrentNode();
    m_voice.update(speaker);
    // A voice that ran out by itself still leaves its mixer state active; this lowers it without
    // waiting for the end of the sentence.
    if (m_voice.isFinished() && m_voiceMixerActive)
        stopVoice(speaker);
}

// Resets what belongs to a single line and then runs its commands. A node without text changes
// nothing and returns false.
bool pciGacDialogPlayer::startNode()
{
    if (!m_walker.getCurrentTextNode())
        return false;
    m_choicesShown = false;
    m_flags = 0;
    m_sentenceTimer = 0.0f;
    m_walker.recordLevelState(getWorld(), 1);
    return runNodeCommands(m_walker.getCurrentNode());
}

bool pciGacDialogPlayer::runNodeCommands(const pliDialogNode* node)
{
    const pliDialogNodeText* line = pliDialogNodeText::fromNode(node);
    if (!node)
        return false;
    // Assumed for each node. playAutoCutscene sets it to 0 once it takes over a line with a
    // duration, and endSentence and onChoicesShown act on the difference.
    m_lineUsesNodeCutscene = 1;
    Zendel::zdiWorld* world = getWorld();
    if (line)
    {
        // Commands of a line see the dialogue player as their subject: the
        // ones that would break the dialogue hand their work to it.
        pliCommandContext context(world, this, nullptr);
        pliCommandActionLibItem::executeList(pliCommandActionLibItem::Range::of(line->actions), context);
    }
    // The cutscene is looked at only after the line's commands have run. An empty name leaves
    // player null, as does a cutscene that could not be played, and both lead to the automatic
    // cutscene below.
    const char* cutscene = line ? line->cutscene.get() : nullptr;
    gciGAcCutscenePlayer* player = nullptr;
    if (!gacDialogPlayerIsEmpty(cutscene))
    {
        pciCinematicManager* cinematics = pciCinematicManager::getInstanceGuarded();
        const pciCutscenePlayParams params(getLauncher(), false, pciCutscenePlacement(), 1.0f);
        player = cinematics ? cinematics->playCutsceneForDialog(this, world, cutscene, params) : nullptr;
        if (player)
        {
            // A following dialogue hands the camera to the line's cutscene.
            pmaGameStateManager* gameState = pmaGameStateManager::getInstance();
            if (m_dialogType == kFollowing && gameState)
            {
                // Any non-zero mode saved here also tells onChoiceMade that the camera was taken
                // from the game.
                m_savedCameraControl = gameState->getCinematicViewMode();
                gameState->setCinematicViewMode(kViewModeCutscene);
            }
            setCutscenePlayer(player);
            // Without a sentence key of its own, the cutscene is the sentence.
            if (player->getCutscene() && !hasSentenceKey(player->getCutscene()))
            {
                // tick ends the sentence as soon as this cutscene is done, in place of the key it
                // lacks.
                m_endLineWithCutscene = true;
                startSentence();
            }
        }
    }
    // A choice plays only its own cutscene; other lines get one made for them.
    if (!player && line && !gacDialogPlayerIsChoice(line))
        playAutoCutscene(line);
    // The line reported is the walker's current one, not the node passed in, because selectChoice
    // also calls this with the node of a choice.
    if (const pliDialogNodeText* current = m_walker.getCurrentTextNode())
    {
        if (pmaMusicManager* music = pmaMusicManager::getInstance())
            music->onDialogStart(world, current->text.get());
    }
    return true;
}

// Starts the clock that isSentenceFinished reads, together with the voice. runNodeCommands calls
// it directly for a cutscene without a sentence key. A cutscene that has the key times its own
// sentence.
void pciGacDialogPlayer::startSentence()
{
    m_sentenceTimer = 0.0f;
    m_choicesShown = false;
    m_sentenceTimerRunning = true;
    setSpeakersAnimationOverride();
    playVoice();
    postDialogEvent(gcoGameplayEventCode::DIALOG_START_SENTENCE);
}

void pciGacDialogPlayer::endSentence()
{
    const float duration = m_walker.getSentenceDuration();
    // A sentence cut short is pushed beyond its end: with a duration of 3 seconds stopped at 1.2,
    // the timer becomes 3 plus kSkipMargin. The clock stops below, so the value stays there until
    // the next line resets it.
    if (m_sentenceTimer <= duration)
        m_sentenceTimer = duration + kSkipMargin;
    if (m_lineUsesNodeCutscene)
        setSpeakersAnimationOverride();
    stopVoice(speakerActorOfCurrentNode());
    m_sentenceTimerRunning = false;
    postDialogEvent(gcoGameplayEventCode::DIALOG_END_SENTENCE);
}

// tick sets m_choicesShown before calling, so from there the speakers are always turned to each
// other. setupActions then creates the speakers' actions, or replays the ones already there.
void pciGacDialogPlayer::onChoicesShown()
{
    if (m_lineUsesNodeCutscene == 0 || m_choicesShown)
        setSpeakersLookAt();
    setupActions();
}

// A key "abc" gives "abc_cutscene_auto". snprintf ends the text within the room given, so a long
// key is cut and then names a different object or none.
void pciGacDialogPlayer::formatLineCutsceneName(char* out, uint32_t room, const pliDialogNodeText& line)
{
    std::snprintf(out, room, "%s_cutscene_auto", line.text.get() ? line.text.get() : "");
}

void pciGacDialogPlayer::playAutoCutscene(const pliDialogNode* node)
{
    const pliDialogNodeText* line = pliDialogNodeText::fromNode(node);
    // Saved before anything can return, so that even a line without a cutscene of its own moves
    // the camera key on.
    m_previousCameraKey = textOf(m_cameraKey);
    if (!line || m_walker.getSentenceDuration() <= 0.0f)
        return;
    // Set before the lookup, so it stays 0 for a timed line even when no cutscene is found for it.
    m_lineUsesNodeCutscene = 0;
    // The host's cutscene made for the line, by the line's key; the name is
    // formed on the stack, cut as a formatted string is, so that a line asks
    // no block for it.
    char name[kLineCutsceneNameRoom];
    formatLineCutsceneName(name, sizeof name, *line);
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    Zendel::zdiSceneService* scene = host ? host->getSceneService() : nullptr;
    const Zendel::zdiHandle handle = scene ? scene->findObjectByNameInWorld(getWorld(), name) : 0;
    if (!handle)
        return;
    pciCinematicManager* cinematics = pciCinematicManager::getInstanceGuarded();
    const pciCutscenePlayParams params(getLauncher(), false, pciCutscenePlacement(), 1.0f);
    gciGAcCutscenePlayer* player =
        cinematics ? cinematics->playCutsceneHandleForDialog(this, getWorld(), handle, params) : nullptr;
    if (!player)
    {
        // The lookup's handle is given back when no player took it. host cannot be null here,
        // because a non-zero handle came from its own scene service.
        host->releaseCutsceneResource(handle);
        return;
    }
    // The line's keys time the sentence; a staged dialogue's cutscene is a
    // story cutscene, the others take the dialogue's type.
    gciCutscenePlayerHelper::buildSentenceCutscene(player, m_walker.getSentenceDuration(),
                                                   m_dialogType == kStaged ? kCutsceneTypeCinematic : m_dialogType);
    // The build step above is given the cutscene type that setCutscenePlayer tests, so it has to
    // come first.
    setCutscenePlayer(player);
    // False means that the speaker's camera file could not be found, and the player is then not
    // bound again.
    if (m_dialogType == kStaged && !addStageCamera(*line, player))
        return;
    // Bound again, the player takes the objects and keys just added and starts its clock over.
    if (player == m_cutscenePlayer && player->getCutscene())
        player->loadCutscene(player->getCutscene(), player->getSettings());
}

namespace
{
// "NONE" (any case) names no camera and no target.
bool namesSomething(const char* text) { return !gacDialogPlayerIsEmpty(text) && strcasecmp(text, "NONE") != 0; }
} // namespace

// Copies one camera into the line's cutscene. Having no camera to add is not a failure: an empty
// name, an absent actor or an unknown camera all return true. Only a camera shots file that cannot
// be found returns false.
bool pciGacDialogPlayer::addStageCamera(const pliDialogNodeText& line, gciGAcCutscenePlayer* player)
{
    const pliDialog* dialog = m_walker.getDialog();
    const char* cameraTarget = line.cameraTarget.get();
    // The camera target, when it names something, chooses whose default camera is used; otherwise
    // the line's speaker does. A camera named by the line itself overrides that default.
    const pliDialogDescSpeaker* speaker =
        pliDialog::findSpeaker(dialog, namesSomething(cameraTarget) ? cameraTarget : line.speaker.get());
    const char* camera = speaker ? speaker->defaultCamera.get() : nullptr;
    if (namesSomething(line.camera.get()))
        camera = line.camera.get();
    if (gacDialogPlayerIsEmpty(camera))
        return true;

    // The stage's camera of that name; else the speaker's own camera shots,
    // taken around the speaker (the line's master stands on it).
    // The key names the cutscene by the name the level knows it under.
    const gciCutscene* shots = m_stage;
    const char* shotsName = dialog ? dialog->description->stageFile.get() : nullptr;
    gciAnimatedObj* found = gciCutMiscHelper::findAnimatedObjectByName(m_stage, camera);
    if (!found)
    {
        // From here shots and found must come from the same cutscene, so the stage is dropped
        // before the speaker's own file is tried.
        shots = nullptr;
        gcoGameActor* actor =
            speaker ? findActorForSpeaker(speaker->tag.get(), speaker->instance.get(), false) : nullptr;
        if (!actor)
            return true;
        if (gciGacCutMaster* master = player->getMaster())
        {
            master->setPosition(actor->getPosition());
            master->setRotation(actor->getRotation());
            master->setAnchorName(actor->getName());
        }
        const pgmGAcCharacter* character = pgmGAcCharacter::fromActor(actor);
        const pliCharacter* definition = character ? character->getCharacterElement() : nullptr;
        const pliCharCamera* settings = definition ? definition->cameraSettings.get() : nullptr;
        if (settings)
        {
            shotsName = settings->cutCameraShotsFile.get();
            Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
            const Zendel::zdiHandle handle = scene ? scene->findObjectByNameInWorld(getWorld(), shotsName) : 0;
            shots = handle ? gcoInstanceAs<gciCutscene>(scene->getObjectOfHandle(handle)) : nullptr;
            if (!shots)
                return false;
            found = gciCutMiscHelper::findAnimatedObjectByName(shots, camera);
        }
    }
    if (!found || !shots || !player->getCutscene())
        return true;
    // For a file "stage" and a camera "cam1" the key is "stage#cam1". It is written only when a
    // camera is really copied; otherwise it keeps the value of an earlier line.
    m_cameraKey.format("%s#%s", shotsName ? shotsName : "", camera);
    gciCutMiscHelper::copyAnimatedObject(*shots, found, *player->getCutscene());
    return true;
}

void pciGacDialogPlayer::setupActions()
{
    // The actions are built once per dialogue. At later choices the existing ones are only played
    // again, with false in place of the true used for the first play.
    if (!m_actions.isEmpty())
    {
        for (pciDialogAction* action : m_actions)
            action->play(false);
        return;
    }
    const pliDialog* dialog = m_walker.getDialog();
    if (!dialog)
        return;
    const auto& speakers = dialog->description->speakers;
    for (uint32_t i = 0; i < speakers.getCount(); ++i)
    {
        const pliDialogDescSpeaker& speaker = speakers[i];
        gcoGameActor* actor = gacDialogPlayerIsEmpty(speaker.tag.get())
                                  ? nullptr
                                  : findActorForSpeaker(speaker.tag.get(), speaker.instance.get(), false);
        if (!actor)
            continue;
        auto* action = makeDialogAction();
        if (!action)
            return;
        action->setDialogPlayer(this);
        action->owner = actor;
        // Only a list without any room borrows some, so room it already has is not replaced.
        if (m_actions.getCapacity() == 0)
            if (pciDialogActionSpares* spares = dialogActionSpares())
                spares->lendListRoom(m_actions);
        // An action that could not be listed is dropped at once, before the actor is observed,
        // because releaseActions would not find it. The remaining speakers then get none either.
        if (!action->setSpeakerTag(speaker.tag.get()) || !m_actions.pushBack(action))
        {
            dropDialogAction(action);
            return;
        }
        // Two speakers can resolve to the same actor, so this object is added to its observers
        // only if it is not there yet.
        if (!actor->hasObserver(this))
            actor->addObserver(this);
        action->play(true);
    }
}

// The owner is detached before its action is dropped, while the pointer can still be read. The
// list is emptied last, so a second call finds nothing to release.
void pciGacDialogPlayer::releaseActions(bool notify)
{
    for (pciDialogAction* action : m_actions)
    {
        if (action->owner)
            action->owner->removeObserver(this);
        action->reset(notify);
        dropDialogAction(action);
    }
    m_actions.clear();
}

void pciGacDialogPlayer::updateActions(const gcoFrameData*)
{
    for (pciDialogAction* action : m_actions)
        action->updateFromDialog();
}

void pciGacDialogPlayer::onActorDestroyed(gcoGameActor* actor)
{
    if (actor && actor == m_cutscenePlayer)
        m_cutscenePlayer = nullptr;
    // Walked backwards because removeAt shifts the later entries down; going forward would skip
    // the one that follows a removed action. The loop does not stop at the first match, since one
    // actor may own several actions.
    for (int32_t i = m_actions.getCount() - 1; i >= 0; --i)
    {
        pciDialogAction* action = m_actions[i];
        if (action->owner != actor)
            continue;
        action->reset(false);
        action->owner = nullptr;
        dropDialogAction(action);
        m_actions.removeAt(i);
    }
}

void pciGacDialogPlayer::onChoiceMade()
{
    // The answer given, a following dialogue gives the camera back to the game.
    if (m_dialogType == kFollowing && m_savedCameraControl != 0)
    {
        m_savedCameraControl = 0;
        if (pmaGameStateManager* gameState = pmaGameStateManager::getInstance())
            gameState->setCinematicViewMode(kViewModeGame);
    }
    setSpeakersAnimationOverride();
}

// Lets the mouths of the enabled speakers that have an action controller move. It sets the same
// value at the start and end of a sentence, after a choice and at the end of the dialogue.
void pciGacDialogPlayer::setSpeakersAnimationOverride()
{
    const int32_t count = getSpeakerCount();
    for (int32_t i = 0; i < count; ++i)
    {
        if (pgmGCoCharacterActionController* controller = pgmGetCharacterActionController(getSpeakerActor(i)))
            controller->setMouthAllowed(true);
    }
}

gcoGameActor* pciGacDialogPlayer::speakerActorByTag(const char* tag) const
{
    const pliDialogDescSpeaker* speaker = pliDialog::findSpeaker(m_walker.getDialog(), tag);
    return speaker ? findActorForSpeaker(speaker->tag.get(), speaker->instance.get(), false) : nullptr;
}

// Picks one target for the speaker and one for the listeners. A text of "NOBODY" or "LOOK_FRONT"
// gives no target, as does a tag that finds no actor, and a null target is still passed on so that
// an older one is replaced.
void pciGacDialogPlayer::setSpeakersLookAt()
{
    const pliDialog* dialog = m_walker.getDialog();
    const pliDialogNodeText* line = pliDialog::resolveTextNode(dialog, m_walker.getCurrentNode());
    gcoGameActor* speaker = speakerActorOfCurrentNode();
    if (!dialog || !line)
        return;
    const auto lookNowhere = [](const char* name)
    { return gacDialogPlayerEqualsNoCase(name, "NOBODY") || gacDialogPlayerEqualsNoCase(name, "LOOK_FRONT"); };
    const int32_t count = getSpeakerCount();

    gcoGameActor* speakerTarget = nullptr;
    const char* wanted = line->speakerTarget.get();
    // A named target wins. With nothing named, the speaker looks at the first other speaker found
    // in list order, which needs at least two speakers in the dialogue.
    if (!gacDialogPlayerIsEmpty(wanted) && !lookNowhere(wanted))
        speakerTarget = speakerActorByTag(wanted);
    else if (gacDialogPlayerIsEmpty(wanted) && count >= 2)
    {
        for (int32_t i = 0; i < count && !speakerTarget; ++i)
        {
            gcoGameActor* other = getSpeakerActor(i);
            if (other && other != speaker)
                speakerTarget = other;
        }
    }
    if (pgmGCoMovementController* movement = pgmGetMovementController(speaker))
        movement->setLookAtActor(speakerTarget);

    gcoGameActor* listenerTarget = nullptr;
    const char* listeners = line->listenerTarget.get();
    if (gacDialogPlayerIsEmpty(listeners))
        listenerTarget = speaker;
    else if (!lookNowhere(listeners))
        listenerTarget = speakerActorByTag(listeners);
    for (int32_t i = 0; i < count; ++i)
    {
        gcoGameActor* listener = getSpeakerActor(i);
        if (!listener || listener == speaker)
            continue;
        // A listener that is itself the target looks back at the speaker instead of at itself.
        // With A speaking, B and C listening and B named as the target, C looks at B and B looks
        // at A.
        if (pgmGCoMovementController* movement = pgmGetMovementController(listener))
            movement->setLookAtActor(listener == listenerTarget ? speaker : listenerTarget);
    }
}

void pciGacDialogPlayer::finishDialog()
{
    m_started = 0;
    Zendel::zdiWorld* world = getWorld();
    setSpeakersAnimationOverride();
    const int32_t count = getSpeakerCount();
    for (int32_t i = 0; i < count; ++i)
    {
        if (pgmGCoMovementController* movement = pgmGetMovementController(getSpeakerActor(i)))
            movement->setLookAtActor(nullptr);
    }
    // The actions are blended out before releaseActions resets and drops them; after that the list
    // is empty and nothing would be left to blend.
    for (pciDialogAction* action : m_actions)
        action->blendOut(pciDialogAction::kBlendOut);
    releaseActions(true);
    // The music and the voice need the current line and its speaker, so both are dealt with before
    // the walker is reset. The steps after the reset still read the dialogue's speakers through
    // the walker.
    if (const pliDialogNodeText* line = m_walker.getCurrentTextNode())
    {
        if (pmaMusicManager* music = pmaMusicManager::getInstance())
            music->onDialogEnd(world, line->text.get());
    }
    stopVoice(speakerActorOfCurrentNode());
    m_walker.reset();
    setSpeakerSpawnsActive(false);
    setHeldResource(0);
    // Turns the speaker back along the axis that stageSpeakers saved, under the same launch option
    // that allowed the first turn.
    if (m_dialogType == kFollowing && m_allowChangeOrientation && isTalkDialog())
    {
        pgmDisplacementTarget facing;
        facing.setDirectionTarget(m_savedSpeakerAxis);
        if (gcoGameActor* npc = talkSpeaker(pgmGAcGameState::findInWorld(world)))
            turnSpeaker(npc, facing);
    }
    // The party gets back to its own actions after a story dialogue.
    if (isStagedOrFollowing())
    {
        pgmGAcGameState* gameState = pgmGAcGameState::findInWorld(world);
        for (uint32_t i = 0; gameState && i < gameState->getPlayerCharacterCount(); ++i)
        {
            if (pgmGCoActionController* controller = pgmGetActionController(gameState->getPlayerCharacter(i)))
                controller->stopActionsByMask(-1, kPartyActionPriority, kPartyActionBlend);
        }
    }
    postDialogEvent(gcoGameplayEventCode::DIALOG_FINISHED);
}

// Runs what scripts asked for during the dialogue, in a fixed order: a level change first, which
// leaves the other two requests unserved, then a follow-up dialogue, then the checkpoint save. The
// editor's preview runs none of them.
void pciGacDialogPlayer::runPendingRequests()
{
    if (m_activeEdition)
        return;
    Zendel::zdiWorld* world = getWorld();
    if (!m_pendingLevelFile.getString().isEmpty())
    {
        // A change of level ends everything: no dialogue follows it.
        if (pmaSessionManager* sessions = pmaSessionManager::getInstance())
            sessions->requestLoadLevel(m_pendingLevelFile, getPendingStart(), nullptr, false);
        m_pendingLevelFile.set("");
        return;
    }
    if (!m_pendingDialogCharacter.isEmpty())
    {
        // The names are copied and the request cleared before playDialog runs, so it cannot be
        // served twice and the texts passed do not change during the call. An empty character name
        // is what marks the absence of a request.
        CommonCore::zdString character = m_pendingDialogCharacter;
        CommonCore::zdString dialog = m_pendingDialogName;
        m_pendingDialogCharacter = "";
        if (pciCinematicManager* cinematics = pciCinematicManager::getInstanceGuarded())
            cinematics->playDialog(world, getLauncher(), text(character), text(dialog), m_pendingIsLeftOnFight,
                                   m_pendingMaxDistance, m_pendingAllowChangeOrientation);
    }
    if (m_pendingCheckpointSave)
    {
        m_pendingCheckpointSave = false;
        if (pgmGAcGameState* gameState = pgmGAcGameState::findInWorld(world))
            gameState->requestAutosave();
    }
}

void pciGacDialogPlayer::postDialogEvent(int32_t code)
{
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    if (!host)
        return;
    gcoGameEvent event;
    event.kind = gcoGameEventKind::GAMEPLAY;
    event.code = code;
    // The pointer is converted to gcoGameObject before it becomes an integer. A receiver has to
    // cast it back to that same type, because with several base classes the address of another
    // base may differ.
    event.param0 = reinterpret_cast<intptr_t>(static_cast<gcoGameObject*>(this));
    host->postEvent(&event);
}

// --- staging

void pciGacDialogPlayer::placeSpeaker(gcoGameActor* actor, CommonCore::zdVec3 position, float raise,
                                      const gcoGameActor* facing)
{
    if (!actor)
        return;
    // Raising the start point lets the search downwards find ground that lies somewhat higher than
    // the given point.
    position.z += raise;
    pgmFindGroundPosition(getWorld(), position, kGacDialogPlayerGroundSearch);
    actor->setPosition(position);
    if (pgmGCoMovementController* movement = pgmGetMovementController(actor))
        movement->raisePosition(kStageRaise, -kGacDialogPlayerGroundSearch);
    if (!facing)
        return;
    const CommonCore::zdVec3 to = facing->getPosition() - position;
    // An actor straight above or below has no heading to turn to, so the present rotation is kept.
    if (to.x == 0.0f && to.y == 0.0f)
        return;
    CommonCore::zdVec3 rotation = actor->getRotation();
    // A quarter turn minus atan2(x, y) is the usual heading measured from the X axis. For an
    // offset of (1, 0) it gives 0, and for (0, 1) it gives 1.5708, or 90 degrees.
    rotation.z = 1.5707964f - std::atan2(to.x, to.y);
    actor->setRotation(rotation);
}

void pciGacDialogPlayer::setSpeakerSpawnsActive(bool active)
{
    // The editor's preview shows the speakers whatever their spawns decide.
    const pliDialog* dialog = m_walker.getDialog();
    if (CommonCore::isGameMode() || !m_activeEdition || !dialog)
        return;
    const auto& speakers = dialog->description->speakers;
    for (uint32_t i = 0; i < speakers.getCount(); ++i)
    {
        // Disabled actors are accepted, since the speakers that need their spawn switched on are
        // likely to be disabled at this point.
        pgmGAcCharacter* actor =
            pgmGAcCharacter::fromActor(findActorForSpeaker(speakers[i].tag.get(), speakers[i].instance.get(), true));
        if (pgmGAcSpawn* spawn = actor ? actor->getSpawn() : nullptr)
            spawn->setActive(active);
    }
}

bool pciGacDialogPlayer::isTalkDialog() const
{
    const char* name = m_walker.getDialogName();
    return CommonCore::zdStringUtil::isEqual(name, "Talk") || CommonCore::zdStringUtil::isEqual(name, "TALK");
}

// Finds the one the party talks to: the first speaker outside the party who is not a companion, or
// else the first companion. With a player, a companion and a villager as speakers, in any order,
// the villager is returned.
gcoGameActor* pciGacDialogPlayer::talkSpeaker(pgmGAcGameState* gameState)
{
    gcoGameActor* fallback = nullptr;
    const int32_t count = getSpeakerCount();
    for (int32_t i = 0; i < count && gameState; ++i)
    {
        gcoGameActor* actor = getSpeakerActor(i);
        if (!actor || gameState->isPlayerCharacter(actor))
            continue;
        if (!gameState->isCompanion(actor))
            return actor;
        if (!fallback)
            fallback = actor;
    }
    return fallback;
}

void pciGacDialogPlayer::turnSpeaker(gcoGameActor* actor, const pgmDisplacementTarget& facing)
{
    // Turning needs a character action controller; an actor without one keeps its orientation.
    pgmGCoCharacterActionController* controller = pgmGetCharacterActionController(actor);
    if (!controller)
        return;
    // An order to stay where it stands, facing the target.
    pgmDisplacementRequest stay;
    stay.init();
    stay.initToPosition(actor->getPosition());
    pgmDisplacementOrder order;
    order.init(stay, facing, kTurnSpeed, kTurnTolerance, nullptr);
    order.requester = this;
    controller->startDisplacement(order);
}

void pciGacDialogPlayer::linkSpeakerNodes()
{
    // The speakers' character nodes follow the launcher's during a story
    // dialogue, so the engine streams around the one who started it.
    Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
    gcoGameActor* launcher = getLauncher();
    const Zendel::zdiHandle launcherNode =
        launcher ? launcher->getEngineComponent(kGacDialogPlayerCharacterNodeKind) : 0;
    Zendel::zdiStreamingTarget* launcherRecord =
        scene && launcherNode ? scene->getCharacterNode(launcherNode) : nullptr;
    const pliDialog* dialog = m_walker.getDialog();
    // A non-null launcherRecord also proves that scene is there, which the loop below relies on.
    if (!launcherRecord || !dialog || !isStagedOrFollowing())
        return;
    const auto& speakers = dialog->description->speakers;
    for (uint32_t i = 0; i < speakers.getCount(); ++i)
    {
        gcoGameActor* actor = findActorForSpeaker(speakers[i].tag.get(), speakers[i].instance.get(), true);
        // The launcher is left out so that its node is not told to follow itself.
        const Zendel::zdiHandle node =
            actor && actor != launcher ? actor->getEngineComponent(kGacDialogPlayerCharacterNodeKind) : 0;
        if (Zendel::zdiStreamingTarget* record = node ? scene->getCharacterNode(node) : nullptr)
            record->follow(launcherRecord);
    }
}

// Does nothing for an ambient dialogue. A following one may turn its "Talk" speaker to the first
// player character but moves nobody. A staged one gathers the party for a "Talk" dialogue and then
// puts speakers on their stage marks.
void pciGacDialogPlayer::stageSpeakers()
{
    const pliDialog* dialog = m_walker.getDialog();
    if (!dialog || !isStagedOrFollowing())
        return;
    if (m_dialogType != kStaged)
    {
        // A following "Talk" dialogue turns its speaker towards the player
        // (and back at the end) when the launch allows it.
        pgmGAcGameState* gameState = pgmGAcGameState::findInWorld(getWorld());
        gcoGameActor* npc = isTalkDialog() ? talkSpeaker(gameState) : nullptr;
        gcoGameActor* player = gameState ? gameState->getPlayerCharacter(0) : nullptr;
        if (m_allowChangeOrientation && npc && player)
        {
            // Has to be read before the turn is ordered, because finishDialog uses it to restore
            // the old direction.
            m_savedSpeakerAxis = npc->getAxisX();
            pgmDisplacementTarget facing;
            facing.setActor(player, pgmDisplacementTargetKind_ACTOR_NEAR);
            turnSpeaker(npc, facing);
        }
        linkSpeakerNodes();
        return;
    }
    pgmGAcGameState* gameState = pgmGAcGameState::findInWorld(getWorld());
    // A "Talk" dialogue gathers the party in front of the speaker it talks to.
    if (gameState && isTalkDialog())
    {
        if (gcoGameActor* npc = talkSpeaker(gameState))
        {
            const CommonCore::zdVec3 axis = npc->getAxisX();
            // For an axis of (1, 0, 0) the cross product with up is (0, -1, 0), a horizontal
            // direction along which both rows are laid out.
            const CommonCore::zdVec3 side = axis.cross(CommonCore::zdVec3(0.0f, 0.0f, 1.0f));
            CommonCore::zdVec3 first = npc->getPosition() + axis * kFirstRow;
            CommonCore::zdVec3 second = npc->getPosition() + axis * kSecondRow;
            // Added to the raise passed to placeSpeaker: the ground search starts 50 + 100 = 150
            // above the speaker's own height.
            first.z += kRowHeight;
            second.z += kRowHeight;
            const uint32_t players = gameState->getPlayerCharacterCount();
            for (uint32_t i = 0; i < players; ++i)
            {
                gcoGameActor* member = gameState->getPlayerCharacter(i);
                if (member && member != npc)
                {
                    // Centres the row on the speaker's axis: three players get the offsets -200, 0
                    // and 200. If the speaker is in the list itself, it is skipped but its place
                    // stays empty.
                    const float offset = float(players - 1) * -(kGacDialogPlayerRowSpacing * 0.5f) +
                                         float(i) * kGacDialogPlayerRowSpacing;
                    placeSpeaker(member, first + side * offset, kStageRaise, npc);
                }
            }
            const uint32_t companions = gameState->getCompanionCount();
            for (uint32_t i = 0; i < companions; ++i)
            {
                gcoGameActor* companion = gameState->getCompanion(i);
                if (companion && companion != npc)
                {
                    // Counts down instead of up, starting from half a spacing per companion: two
                    // companions get 200 and 0.
                    const float offset =
                        float(companions) * (kGacDialogPlayerRowSpacing * 0.5f) - float(i) * kGacDialogPlayerRowSpacing;
                    placeSpeaker(companion, second + side * offset, kStageRaise, npc);
                }
            }
        }
    }
    linkSpeakerNodes();
    // Speakers with a stage mark stand on it, turned as it is.
    Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
    const auto& speakers = dialog->description->speakers;
    // Comes after the gathering, so a party member who also has a stage mark ends up on the mark.
    // A mark that cannot be found leaves its speaker where it was.
    for (uint32_t i = 0; scene && i < speakers.getCount(); ++i)
    {
        const pliDialogDescSpeaker& speaker = speakers[i];
        if (gacDialogPlayerIsEmpty(speaker.stagePos.get()) || gacDialogPlayerIsEmpty(speaker.tag.get()))
            continue;
        gcoGameActor* actor = findActorForSpeaker(speaker.tag.get(), speaker.instance.get(), false);
        const Zendel::zdiHandle mark = actor ? scene->getHandleObject(getHandle(), speaker.stagePos.get()) : 0;
        Zendel::zdiEngineObject* object = mark ? scene->getObjectLink(mark) : nullptr;
        if (!object)
            continue;
        const float* at = object->getPosition();
        // No actor to face is passed, because the mark's own rotation is applied next.
        placeSpeaker(actor, CommonCore::zdVec3(at[0], at[1], at[2]), 0.0f, nullptr);
        float degrees[3] = {};
        object->getRotation(degrees);
        actor->setRotationDegrees(CommonCore::zdVec3(degrees[0], degrees[1], degrees[2]));
    }
}

// --- speakers

bool pciGacDialogPlayer::hasSpeakerInstance(const char* name) const
{
    const pliDialog* dialog = m_walker.getDialog();
    if (!dialog || !name)
        return false;
    const auto& speakers = dialog->description->speakers;
    for (uint32_t i = 0; i < speakers.getCount(); ++i)
    {
        // The second test keeps an empty name from matching the speakers that have no instance.
        if (CommonCore::zdStringUtil::isEqual(speakers[i].instance.get(), name) && !gacDialogPlayerIsEmpty(name))
            return true;
    }
    return false;
}

// A given instance name decides alone and the tag is then ignored; the tag is used only when there
// is no instance. The world's characters are searched again at each call, so the answer can change
// as actors are enabled, disabled or removed.
gcoGameActor* pciGacDialogPlayer::findActorForSpeaker(const char* tag, const char* instance, bool acceptDisabled) const
{
    if (gacDialogPlayerIsEmpty(tag) && gacDialogPlayerIsEmpty(instance))
        return nullptr;
    Zendel::zdiWorld* world = getWorld();
    if (!gacDialogPlayerIsEmpty(instance))
    {
        for (gcoGameActorClassIterator it(world, &pgmGAcCharacter::s_classDefinition); it.get(); it.next())
        {
            pgmGAcCharacter* character = pgmGAcCharacter::fromActor(it.get());
            // The first character of that name settles it: if it is disabled and that is not
            // accepted, the answer is null and the search does not go on.
            if (character && CommonCore::zdStringUtil::isEqual(character->getName(), instance))
                return acceptDisabled || character->isEnabled() ? character : nullptr;
        }
        return nullptr;
    }
    gcoGameActor* enabled = nullptr;
    gcoGameActor* disabled = nullptr;
    int32_t enabledCount = 0;
    int32_t disabledCount = 0;
    for (gcoGameActorClassIterator it(world, &pgmGAcCharacter::s_classDefinition); it.get(); it.next())
    {
        pgmGAcCharacter* character = pgmGAcCharacter::fromActor(it.get());
        const pliCharacter* definition = character ? character->getCharacterElement() : nullptr;
        if (!definition || !gacDialogPlayerEqualsNoCase(definition->getTag(), tag))
            continue;
        // The cap only stops the counting. What matters below is whether exactly one was seen, so
        // the last actor stored is used only when it is also the only one.
        if (character->isEnabled() && enabledCount < kMaxSpeakerCandidates)
        {
            enabled = character;
            ++enabledCount;
        }
        else if (!character->isEnabled() && disabledCount < kMaxSpeakerCandidates)
        {
            disabled = character;
            ++disabledCount;
        }
    }
    // Two characters of one definition cannot tell which one speaks.
    if (enabledCount == 1)
        return enabled;
    // A single disabled character serves only when no enabled one exists. One enabled and two
    // disabled give the enabled one; two enabled give null, whatever the caller accepts.
    if (enabledCount == 0 && acceptDisabled && disabledCount == 1)
        return disabled;
    return nullptr;
}

gcoGameActor* pciGacDialogPlayer::speakerActorOfNode(const pliDialogNode* node, bool acceptDisabled) const
{
    const pliDialogNodeText* line = pliDialog::resolveTextNode(m_walker.getDialog(), node);
    if (!line || gacDialogPlayerIsEmpty(line->speaker.get()))
        return nullptr;
    const pliDialogDescSpeaker* speaker = pliDialog::findSpeaker(m_walker.getDialog(), line->speaker.get());
    return speaker ? findActorForSpeaker(speaker->tag.get(), speaker->instance.get(), acceptDisabled) : nullptr;
}

gcoGameActor* pciGacDialogPlayer::getSpeakerActor(int32_t index)
{
    const pliDialog* dialog = m_walker.getDialog();
    // An index out of range, a missing dialogue or a speaker without a tag gives null, as does an
    // actor who is absent or disabled, so callers looping over getSpeakerCount must expect gaps.
    if (!dialog || index < 0 || static_cast<uint32_t>(index) >= dialog->description->speakers.getCount())
        return nullptr;
    const pliDialogDescSpeaker& speaker = dialog->description->speakers[static_cast<uint32_t>(index)];
    if (gacDialogPlayerIsEmpty(speaker.tag.get()))
        return nullptr;
    return findActorForSpeaker(speaker.tag.get(), speaker.instance.get(), false);
}

// Accepts disabled actors, so a speaker who is switched off for the moment still belongs to the
// dialogue.
bool pciGacDialogPlayer::holdsSpeaker(const gcoGameActor* actor)
{
    const pliDialog* dialog = m_walker.getDialog();
    if (!dialog || !actor)
        return false;
    const auto& speakers = dialog->description->speakers;
    for (uint32_t i = 0; i < speakers.getCount(); ++i)
        if (!gacDialogPlayerIsEmpty(speakers[i].tag.get()) &&
            findActorForSpeaker(speakers[i].tag.get(), speakers[i].instance.get(), true) == actor)
            return true;
    return false;
}

int32_t pciGacDialogPlayer::getSpeakerCount()
{
    const pliDialog* dialog = m_walker.getDialog();
    return dialog ? static_cast<int32_t>(dialog->description->speakers.getCount()) : 0;
}

float pciGacDialogPlayer::voiceLength() const
{
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    const pliDialogNodeText* line = m_walker.getCurrentTextNode();
    // -1 stands for an unknown length, which is the answer in game mode too: only the editor's
    // property gets a real one.
    if (!host || CommonCore::isGameMode() || !line || gacDialogPlayerIsEmpty(line->text.get()))
        return -1.0f;
    CommonCore::zdFileName bank;
    pliDialogLibrary::getVoiceBankFileName(m_walker.getCharacterName(), m_walker.getDialogName(), bank);
    // The event's name is the line's key without its first character. The test for an empty key
    // above keeps this inside the text.
    const char* event = line->text.get() + 1;
    if (!host->hasSoundEvent(bank, event))
        return -1.0f;
    return host->getSoundEventLength(bank, event);
}

// --- the player's actions

bool pciGacDialogPlayer::skipSentence()
{
    // The lock holds only in game mode; the editor can always skip.
    if (CommonCore::isGameMode() && isSkipLocked())
        return false;
    // The timer is moved even when no cutscene plays, so the line still ends at the next tick
    // although false is returned. True only says that a playing cutscene was asked to stop, which
    // isCutsceneDone already accepts as done.
    m_sentenceTimer = m_walker.getSentenceDuration() + kSkipMargin;
    if (m_cutscenePlayer && m_cutscenePlayer->getState() == gciGAcCutscenePlayer::PLAYING)
    {
        m_cutscenePlayer->requestStop();
        return true;
    }
    return false;
}

bool pciGacDialogPlayer::selectChoice(int32_t index)
{
    // An index the walker does not accept gives no node and runs no commands; the return value is
    // true in both cases.
    const pliDialogNodeText* choice = m_walker.selectChoice(index);
    if (choice)
        runNodeCommands(choice);
    return true;
}

// --- requests of the scripts

void pciGacDialogPlayer::setPendingLevelChange(const char* levelFileName, const char* startPoint)
{
    // Null is stored as empty, and an empty file name means that no change is wanted. A later
    // request replaces an earlier one, and nothing happens before the dialogue has ended.
    m_pendingLevelFile.set(levelFileName ? levelFileName : "");
    m_pendingLevelStart = startPoint ? startPoint : "";
}

void pciGacDialogPlayer::setPendingDialog(const char* characterName, const char* dialogName, bool isLeftOnFight,
                                          float maxDistance, bool allowChangeOrientation)
{
    // Stored until runPendingRequests launches it, so only the last request made during a dialogue
    // is served.
    m_pendingDialogCharacter = characterName ? characterName : "";
    m_pendingDialogName = dialogName ? dialogName : "";
    m_pendingIsLeftOnFight = isLeftOnFight;
    m_pendingMaxDistance = maxDistance;
    m_pendingAllowChangeOrientation = allowChangeOrientation;
    // The next dialogue follows at once: the camera snaps behind the
    // character between the two rather than blending back.
    if (pgmGAcGameState* gameState = pgmGAcGameState::findInWorld(getWorld()))
        gameState->setCameraFreed(false);
}

void pciGacDialogPlayer::setHeldResource(uint32_t handle)
{
    // The handle held before is released only if it differs, so setting the same one again keeps
    // it alive. Passing 0 just lets go of it.
    if (m_heldResource && m_heldResource != handle)
    {
        if (Zendel::zdiResourceService* resources =
                Zendel::zdiHostService(&Zendel::zdiZendelInterface::getResourceService))
            resources->releaseStreamingScheduler(m_heldResource);
    }
    m_heldResource = handle;
}

// --- voice

void pciGacDialogPlayer::playVoice()
{
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    const pliDialogNodeText* line = m_walker.getCurrentTextNode();
    gcoGameActor* speaker = speakerActorOfCurrentNode();
    if (!host || !line || !speaker || gacDialogPlayerIsEmpty(line->text.get()))
        return;
    const char* event = line->text.get() + 1;
    const char* mixer = nullptr;
    // Story dialogues always use the "voice" state. For the others mixer stays null unless a party
    // member speaks, and then no mixer state is activated at all.
    if (m_dialogType == kStaged || m_dialogType == kFollowing)
        mixer = "voice";
    else
    {
        // An ambient chat is lowered like a voice only when the party speaks in it.
        pgmGAcGameState* gameState = pgmGAcGameState::findInWorld(getWorld());
        const int32_t count = getSpeakerCount();
        for (int32_t i = 0; i < count && !mixer; ++i)
        {
            if (gcoGameActor* actor = getSpeakerActor(i); actor && isPartyMember(gameState, actor))
                mixer = "voice_ambience";
        }
    }
    // Ends the previous voice and its mixer state first, so that a mixer state left from the last
    // line does not stay active if this one cannot be played.
    stopVoice(speaker);
    if (!m_voice.playLine(speaker, speaker->getHandle(), m_walker.getCharacterName(), m_walker.getDialogName(), event))
        return;

    const char* lipSync = line->lipSynch.get();
    // The line's own setting comes first, then the speaker's, then "True". Only the value "True"
    // starts the lip movement below.
    if (gacDialogPlayerIsEmpty(lipSync))
    {
        const pliDialogDescSpeaker* record = pliDialog::findSpeaker(m_walker.getDialog(), line->speaker.get());
        lipSync = record && !gacDialogPlayerIsEmpty(record->lipSynch.get()) ? record->lipSynch.get() : "True";
    }
    char room[pliDialogLibrary::kVoiceBankRoom];
    const char* bank = pliDialogLibrary::writeVoiceBankFileName(m_walker.getCharacterName(), m_walker.getDialogName(),
                                                                room, sizeof room)
                           ? room
                           : nullptr;
    // An event that loops has no end for the lips to follow, so it gets no lip movement.
    if (!host->isSoundEventLooping(bank, event) && CommonCore::zdStringUtil::isEqual(lipSync, "True"))
        m_voice.startLipSync(speaker);
    if (mixer)
    {
        if (pmaMixerSnapshotManager* mixers = pmaMixerSnapshotManager::getInstance())
        {
            mixers->activateState(kVoiceMixerSlot, mixer);
            // Set only when the state was really activated; stopVoice and tick rely on it to know
            // whether there is something to undo.
            m_voiceMixerActive = true;
        }
    }
}

// The flag is cleared even without a mixer manager, so the state is not lowered twice. The voice
// itself is stopped in every case, whether or not it used a mixer state.
void pciGacDialogPlayer::stopVoice(gcoGameActor* actor)
{
    if (m_voiceMixerActive)
    {
        if (pmaMixerSnapshotManager* mixers = pmaMixerSnapshotManager::getInstance())
            mixers->deactivateState(kVoiceMixerSlot);
        m_voiceMixerActive = false;
    }
    m_voice.stop(actor);
}

// --- editor properties
namespace
{
// The accessors below share this check and report failure with false for a null pointer or an
// object of another class.
pciGacDialogPlayer* dialogPlayerOf(gcoGameObject** object)
{
    return object ? pciGacDialogPlayer::fromObject(*object) : nullptr;
}
bool getActiveEdition(bool* out, gcoGameObject** object, int32_t)
{
    pciGacDialogPlayer* player = dialogPlayerOf(object);
    if (!player || !out)
        return false;
    *out = player->isActiveEdition();
    return true;
}
bool setActiveEdition(gcoGameObject** object, const bool* value, int32_t)
{
    pciGacDialogPlayer* player = dialogPlayerOf(object);
    if (!player || !value)
        return false;
    player->setActiveEdition(*value);
    return true;
}
bool getPlayFullDialog(bool* out, gcoGameObject** object, int32_t)
{
    pciGacDialogPlayer* player = dialogPlayerOf(object);
    if (!player || !out)
        return false;
    *out = player->getNodeWalker().isPlayFullDialog();
    return true;
}
bool setPlayFullDialog(gcoGameObject** object, const bool* value, int32_t)
{
    pciGacDialogPlayer* player = dialogPlayerOf(object);
    if (!player || !value)
        return false;
    player->getNodeWalker().setPlayFullDialog(*value);
    return true;
}
// The text is not copied: the pointer leads into the dialogue's line, or to a constant empty text,
// so a reader should not keep it.
bool getCurLocKey(const char** out, gcoGameObject** object, int32_t)
{
    pciGacDialogPlayer* player = dialogPlayerOf(object);
    if (!player || !out)
        return false;
    *out = player->getCurrentLineKey();
    return true;
}
bool getVoiceDuration(float* out, gcoGameObject** object, int32_t)
{
    pciGacDialogPlayer* player = dialogPlayerOf(object);
    if (!player || !out)
        return false;
    *out = player->voiceLength();
    return true;
}
// Get and Set are deduced from the arguments, and a bare nullptr would lose the setter's
// signature. Properties without a setter therefore pass a null of the typed aliases below.
template <typename Get, typename Set>
gcoPropertyDescriptor gacDialogPlayerDescribe(const char* name, int32_t type, Get get, Set set)
{
    gcoPropertyDescriptor descriptor(name, nullptr, type, false);
    descriptor.value.init(get, set, 0, 0, 0, nullptr);
    return descriptor;
}
using GacDialogPlayerTextSetter = bool (*)(gcoGameObject**, const char*, int32_t);
using GacDialogPlayerFloatSetter = bool (*)(gcoGameObject**, const float*, int32_t);
// CurLocKey and VoiceDuration have null setters, so the editor can show them but not change them.
gcoPropertyDescriptor s_gacDialogPlayerDescriptors[] = {
    gacDialogPlayerDescribe("DIALOGPLAYER\\ActiveEdition", gcoPropertyType::BOOL, &getActiveEdition, &setActiveEdition),
    gacDialogPlayerDescribe("DIALOGPLAYER\\DebugPlayFullDialog", gcoPropertyType::BOOL, &getPlayFullDialog,
                            &setPlayFullDialog),
    gacDialogPlayerDescribe("DIALOGPLAYER\\CurLocKey", gcoPropertyType::TEXT, &getCurLocKey,
                            GacDialogPlayerTextSetter(nullptr)),
    gacDialogPlayerDescribe("DIALOGPLAYER\\VoiceDuration", gcoPropertyType::FLOAT, &getVoiceDuration,
                            GacDialogPlayerFloatSetter(nullptr)),
};
constexpr uint32_t kGacDialogPlayerPropertyCount =
    sizeof(s_gacDialogPlayerDescriptors) / sizeof(s_gacDialogPlayerDescriptors[0]);
// Has to name each descriptor above by hand. Its size follows the descriptor array, so a new
// descriptor without an entry here would leave a null pointer at the end of the list.
gcoPropertyDescriptor* s_gacDialogPlayerDescriptorList[kGacDialogPlayerPropertyCount] = {
    &s_gacDialogPlayerDescriptors[0], &s_gacDialogPlayerDescriptors[1], &s_gacDialogPlayerDescriptors[2],
    &s_gacDialogPlayerDescriptors[3]};
gcoPropertyTable s_gacDialogPlayerPropertyTable("DialogPlayer", &pciGacDialogPlayer::s_classDefinition,
                                                s_gacDialogPlayerDescriptorList, kGacDialogPlayerPropertyCount);
} // namespace
} // namespace ZendelGame
