/*
 * Drives one speaker's animation from the state of the dialogue player. chooseMode reads that
 * state, update turns the mode into action data at each step of the action, and updateFromDialog
 * starts the action or blends it out as the mode changes. The action plays through the owner's
 * action controller, and stop asks for it again so that it loops. setDialogPlayer has to come
 * first, as the mode and the priority both come from the player.
 */
#include "Play/PlayCinematic/pciDialogAction.h"

#include "Common/CommonCore/zdStringUtil.h"
#include "Play/PlayCinematic/pciGacDialogPlayer.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"
#include "Play/PlayGame/Actions/pgmGCoActionController.h"
#include "Play/PlayLibrary/Actions/pliActionLibrary.h"
#include "Play/PlayLibrary/Dialogs/pliDialog.h"
#include "Play/PlayLibrary/Dialogs/pliDialogNodeText.h"

namespace ZendelGame
{
namespace
{
bool dialogActionIsEmpty(const char* text) { return !text || !text[0]; }
} // namespace

void pciDialogAction::setDialogPlayer(pciGacDialogPlayer* player)
{
    m_dialogPlayer = player;
    // The type is read only here, so the priority stays as it is until a player is set again; a
    // null player gives 2.
    m_priority = player && player->getDialogType() == pciGacDialogPlayer::kAmbient ? 1 : 2;
}

bool pciDialogAction::setSpeakerTag(const char* tag)
{
    m_speakerTag = tag ? tag : "";
    return !CommonCore::zdIsLostCopy(m_speakerTag, tag);
}

void pciDialogAction::play(bool immediate)
{
    pgmGCoActionController* controller = pgmGetActionController(owner);
    // The request is dropped, not queued, when the controller refuses; updateFromDialog asks again
    // on a later pass.
    if (controller && controller->canInterrupt(getPriority()))
        controller->setCurrentAction(this, immediate);
}

void pciDialogAction::blendOut(float seconds)
{
    if (pgmGCoActionController* controller = pgmGetActionController(owner))
        controller->stopAction(this, seconds);
}

int32_t pciDialogAction::chooseMode() const
{
    const pgmCharacterState* state = pgmGetCharacterState(owner);
    // The order decides: death wins over everything, and shown choices win over a line's cutscene.
    if (state && state->isDead())
        return kNone;
    if (!m_dialogPlayer)
        return kIdle;
    if (m_dialogPlayer->areChoicesShown())
        return kIdle;
    if (m_dialogPlayer->isLinePlayingNodeCutscene())
        return kStandAside;
    return m_dialogPlayer->speakerActorOfCurrentNode() == owner ? kTalk : kListen;
}

void pciDialogAction::update(const pgmActionUpdateContext& context)
{
    if (!m_dialogPlayer)
        return;
    m_mode = chooseMode();
    if (m_mode != kIdle && m_mode != kTalk && m_mode != kListen)
    {
        // Without action data nothing is left to animate while the owner is dead or a cutscene has
        // the speakers.
        m_actionData = nullptr;
        return;
    }
    const pliDialog* dialog = m_dialogPlayer->getDialogDefinition();
    const pliDialogNodeText* line = pliDialogNodeText::fromNode(m_dialogPlayer->getCurrentNode());
    const pliDialogDescSpeaker* speaker = pliDialog::findSpeaker(dialog, getSpeakerTag());
    const char* name = nullptr;
    if (line && speaker)
    {
        // The line's own names override the speakers' for everyone in that mode.
        switch (m_mode)
        {
        case kIdle:
            name = !dialogActionIsEmpty(line->idle.get()) ? line->idle.get() : speaker->idle.get();
            break;
        case kTalk:
            name = !dialogActionIsEmpty(line->talk.get()) ? line->talk.get() : speaker->talk.get();
            break;
        default:
            name = !dialogActionIsEmpty(line->listen.get()) ? line->listen.get() : speaker->listen.get();
            break;
        }
    }
    // The lookup is by name at each update, so a new line or mode takes effect at the next step;
    // no name gives no action.
    m_actionData = dialogActionIsEmpty(name) ? nullptr : pliActionLibrary::findAction(name);
}

void pciDialogAction::updateFromDialog()
{
    m_mode = chooseMode();
    // Only the started phase counts as running; in any other phase each pass asks to play.
    if (phase == pgmActionPhase_STARTED)
    {
        if (m_mode == kStandAside)
            blendOut(kBlendOut);
    }
    else if (m_mode != kNone && m_mode != kStandAside)
        play(false);
}

void pciDialogAction::stop()
{
    pgmAction::stop();
    if (m_replaying)
        return;
    // play may bring the controller back into this method; the flag ends that second call after
    // the base stop.
    m_replaying = true;
    play(true);
    m_replaying = false;
}

void pciDialogAction::cancel()
{
    pgmAction::cancel();
    m_actionData = nullptr;
}
} // namespace ZendelGame
