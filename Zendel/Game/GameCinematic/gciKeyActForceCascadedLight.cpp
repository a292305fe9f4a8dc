#include "Game/GameCinematic/gciKeyActForceCascadedLight.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Interfaces/zdiArchive.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Interfaces/zdiRenderService.h"

namespace ZendelGame
{
gcoGameObjectDefinition gciKeyActForceCascadedLight::s_classDefinition;

const char* gciKeyActForceCascadedLight::getRegisteredName() { return "KeyActForceCascadedLight"; }

gcoGameObject* gciKeyActForceCascadedLight::create()
{
    return CommonCore::create<gciKeyActForceCascadedLight>("GameCinematic\\gciKeyActForceCascadedLight", 1);
}

[[maybe_unused]] static const bool s_registered = gciKeyActForceCascadedLight::s_classDefinition.initWithFactory(
    &gciKeyAction::s_classDefinition, sizeof(gciKeyActForceCascadedLight),
    &gciKeyActForceCascadedLight::getRegisteredName, &gciKeyActForceCascadedLight::create);

bool gciKeyActForceCascadedLight::copyInto(gcoGameObject* target) const
{
    if (!gciKeyAction::copyInto(target))
        return false;
    if (gciKeyActForceCascadedLight* copy = gcoInstanceAs<gciKeyActForceCascadedLight>(target))
        copy->Enable = Enable;
    return true;
}

bool gciKeyActForceCascadedLight::serialize(Zendel::zdiArchive& archive)
{
    [[maybe_unused]] gcoArchiveVersion version(archive, 1, "KeyActForceCascadedLight");
    if (!archive.isReading() || version.getStoredVersion() >= 1)
        archive.serializeBool("Enable", Enable);
    return gciKeyAction::serialize(archive);
}

bool gciKeyActForceCascadedLight::trigger(gciGAcCutscenePlayer*, gciBoundObject bound)
{
    if (!bound)
        return false;
    if (Zendel::zdiRenderService* render = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getRenderService))
        render->setForcedCascadedLight(Enable ? static_cast<Zendel::zdiHandle>(bound) : 0);
    return true;
}

bool gciKeyActForceCascadedLight::onSkip(gciGAcCutscenePlayer* player, gciBoundObject bound, bool alreadyReached)
{
    return true;
}
} // namespace ZendelGame
