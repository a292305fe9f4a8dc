#include "Game/GameCinematic/gciKeyActEnableGameLvlObj.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Interfaces/zdiArchive.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Game/GameCore/gcoGameLevelObject.h"
#include "Interfaces/zdiEngineObject.h"
#include "Interfaces/zdiSceneService.h"

namespace ZendelGame
{
gcoGameObjectDefinition gciKeyActEnableGameLvlObj::s_classDefinition;

const char* gciKeyActEnableGameLvlObj::getRegisteredName() { return "KeyActEnableGameLvlObj"; }

gcoGameObject* gciKeyActEnableGameLvlObj::create()
{
    return CommonCore::create<gciKeyActEnableGameLvlObj>("GameCinematic\\gciKeyActEnableGameLvlObj", 1);
}

[[maybe_unused]] static const bool s_registered = gciKeyActEnableGameLvlObj::s_classDefinition.initWithFactory(
    &gciKeyAction::s_classDefinition, sizeof(gciKeyActEnableGameLvlObj), &gciKeyActEnableGameLvlObj::getRegisteredName,
    &gciKeyActEnableGameLvlObj::create);

bool gciKeyActEnableGameLvlObj::copyInto(gcoGameObject* target) const
{
    if (!gciKeyAction::copyInto(target))
        return false;
    if (gciKeyActEnableGameLvlObj* copy = gcoInstanceAs<gciKeyActEnableGameLvlObj>(target))
        copy->Enable = Enable;
    return true;
}

bool gciKeyActEnableGameLvlObj::serialize(Zendel::zdiArchive& archive)
{
    [[maybe_unused]] gcoArchiveVersion version(archive, 1, "KeyActEnableGameLvlObj");
    if (!archive.isReading() || version.getStoredVersion() >= 1)
        archive.serializeBool("Enable", Enable);
    return gciKeyAction::serialize(archive);
}

bool gciKeyActEnableGameLvlObj::trigger(gciGAcCutscenePlayer*, gciBoundObject bound)
{
    if (!bound)
        return false;
    Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
    Zendel::zdiEngineObject* object = scene ? scene->getObjectLink(static_cast<Zendel::zdiHandle>(bound)) : nullptr;
    gcoGameObject* game = object ? object->getGameObject() : nullptr;
    if (!game)
        return false;
    if (gcoGameLevelObject* level = gcoInstanceAs<gcoGameLevelObject>(game))
        level->setEnabled(Enable);
    return true;
}

bool gciKeyActEnableGameLvlObj::onSkip(gciGAcCutscenePlayer* player, gciBoundObject bound, bool alreadyReached)
{
    if (alreadyReached)
        return false;
    return trigger(player, bound);
}
} // namespace ZendelGame
