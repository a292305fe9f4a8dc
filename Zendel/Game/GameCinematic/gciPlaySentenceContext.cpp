#include "Game/GameCinematic/gciPlaySentenceContext.h"

#include "Game/GameCinematic/gciGAcCutscenePlayer.h"
#include "Game/GameCinematic/gciGacDialogPlayer.h"
#include "Game/GameCinematic/gciKeyAction.h"

namespace ZendelGame
{
gcoGameObjectDefinition gciPlaySentenceContext::s_classDefinition;

const char* gciPlaySentenceContext::getRegisteredName() { return "PlaySentenceContext"; }

[[maybe_unused]] static const bool s_registered = gciPlaySentenceContext::s_classDefinition.initAbstract(
    &gciKeyDynamicContext::s_classDefinition, sizeof(gciPlaySentenceContext),
    &gciPlaySentenceContext::getRegisteredName);

bool gciPlaySentenceContext::start(gciGAcCutscenePlayer* player)
{
    gciGacDialogPlayer* dialog = player ? player->getDialogPlayer() : nullptr;
    if (!dialog)
        return false;
    dialog->startSentence();
    return true;
}

bool gciPlaySentenceContext::stop(gciGAcCutscenePlayer* player)
{
    gciGacDialogPlayer* dialog = player ? player->getDialogPlayer() : nullptr;
    if (!dialog)
        return false;
    dialog->endSentence();
    return true;
}

bool gciPlaySentenceContext::cancel(gciGAcCutscenePlayer* player) { return player && player->getDialogPlayer(); }

bool gciPlaySentenceContext::isFinished(gciGAcCutscenePlayer* player, const float& from)
{
    const gciKeyAction* key = getKey();
    return !key || key->Time + key->getLength(player) < from;
}
} // namespace ZendelGame
