#include "Game/GameCinematic/gciKeyActPlaySentence.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCinematic/gciPlaySentenceContext.h"
#include "Game/GameCinematic/gciGAcCutscenePlayer.h"
#include "Game/GameCinematic/gciGacDialogPlayer.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Interfaces/zdiArchive.h"

namespace ZendelGame
{
gcoGameObjectDefinition gciKeyActPlaySentence::s_classDefinition;

const char* gciKeyActPlaySentence::getRegisteredName() { return "KeyActPlaySentence"; }

gcoGameObject* gciKeyActPlaySentence::create()
{
    return CommonCore::create<gciKeyActPlaySentence>("GameCinematic\\gciKeyActPlaySentence", __LINE__);
}

[[maybe_unused]] static const bool s_registered = gciKeyActPlaySentence::s_classDefinition.initWithFactory(
    &gciKeyAction::s_classDefinition, sizeof(gciKeyActPlaySentence), &gciKeyActPlaySentence::getRegisteredName,
    &gciKeyActPlaySentence::create);

bool gciKeyActPlaySentence::serialize(Zendel::zdiArchive& archive)
{
    gcoArchiveVersion version(archive, 2, "KeyActPlaySentence");
    const bool old = archive.isReading() && version.getStoredVersion() < 2;
    float duration = 1.0f;
    if (old && !archive.serializeFloat("Duration", duration))
        duration = 1.0f;
    const bool done = gciKeyAction::serialize(archive);
    if (old)
        Duration = duration;
    return done;
}

bool gciKeyActPlaySentence::trigger(gciGAcCutscenePlayer* player, gciBoundObject)
{
    if (player)
        player->addKeyContext(
            CommonCore::create<gciPlaySentenceContext>("GameCinematic\\gciKeyActPlaySentence", __LINE__, this));
    return true;
}

bool gciKeyActPlaySentence::onSkip(gciGAcCutscenePlayer* player, gciBoundObject, bool alreadyReached)
{
    if (alreadyReached)
        return true;
    gciGacDialogPlayer* dialog = player ? player->getDialogPlayer() : nullptr;
    if (!dialog || player->getEditionMode() == gciGAcCutscenePlayer::EDITION_CUTSCENE)
        return false;
    dialog->startSentence();
    dialog->endSentence();
    return true;
}
} // namespace ZendelGame
