#include "Game/GameCinematic/gciStartNodeContext.h"

#include "Game/GameCinematic/gciGAcCutscenePlayer.h"
#include "Game/GameCinematic/gciGacDialogPlayer.h"
#include "Game/GameCinematic/gciKeyAction.h"

namespace ZendelGame
{
gcoGameObjectDefinition gciStartNodeContext::s_classDefinition;

const char* gciStartNodeContext::getRegisteredName() { return "StartNodeContext"; }

[[maybe_unused]] static const bool s_registered = gciStartNodeContext::s_classDefinition.initAbstract(
    &gciKeyDynamicContext::s_classDefinition, sizeof(gciStartNodeContext), &gciStartNodeContext::getRegisteredName);

bool gciStartNodeContext::start(gciGAcCutscenePlayer* player)
{
    gciGacDialogPlayer* dialog = player ? player->getDialogPlayer() : nullptr;
    if (!dialog)
        return false;
    dialog->onChoicesShown();
    return true;
}

bool gciStartNodeContext::stop(gciGAcCutscenePlayer* player)
{
    gciGacDialogPlayer* dialog = player ? player->getDialogPlayer() : nullptr;
    if (!dialog)
        return false;
    dialog->onChoiceMade();
    return true;
}

bool gciStartNodeContext::cancel(gciGAcCutscenePlayer* player) { return player && player->getDialogPlayer(); }

bool gciStartNodeContext::isFinished(gciGAcCutscenePlayer* player, const float& from)
{
    const gciKeyAction* key = getKey();
    return !key || key->Time + key->getLength(player) < from;
}
} // namespace ZendelGame
