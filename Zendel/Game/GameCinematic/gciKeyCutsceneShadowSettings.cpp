#include "Game/GameCinematic/gciKeyCutsceneShadowSettings.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCinematic/gciArchiveHelper.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Interfaces/zdiRenderService.h"
#include "Interfaces/zdiZendelInterface.h"

namespace ZendelGame
{
gcoGameObjectDefinition gciKeyCutsceneShadowSettings::s_classDefinition;

const char* gciKeyCutsceneShadowSettings::getRegisteredName() { return "KeyCutsceneShadowSettings"; }

gcoGameObject* gciKeyCutsceneShadowSettings::create()
{
    return CommonCore::create<gciKeyCutsceneShadowSettings>("GameCinematic\\gciKeyCutsceneShadowSettings", 1);
}

[[maybe_unused]] static const bool s_registered = gciKeyCutsceneShadowSettings::s_classDefinition.initWithFactory(
    &gciKeyInterpolation::s_classDefinition, sizeof(gciKeyCutsceneShadowSettings),
    &gciKeyCutsceneShadowSettings::getRegisteredName, &gciKeyCutsceneShadowSettings::create);

bool gciKeyCutsceneShadowSettings::copyInto(gcoGameObject* target) const
{
    if (!gciKeyInterpolation::copyInto(target))
        return false;
    if (gciKeyCutsceneShadowSettings* copy = gcoInstanceAs<gciKeyCutsceneShadowSettings>(target))
        for (int32_t i = 0; i < 4; ++i)
            copy->SplitDistances[i] = SplitDistances[i];
    return true;
}

bool gciKeyCutsceneShadowSettings::serialize(Zendel::zdiArchive& archive)
{
    gcoArchiveVersion version(archive, 2, "KeyCutsceneShadowSettings");
    const bool reading = archive.isReading();
    if (!reading || version.getStoredVersion() >= 1)
    {
        gciArchiveHelper::serializeFloats(archive, "SplitDistances", SplitDistances, 4);
        if (reading && version.getStoredVersion() == 1)
        {
            float dropped = 0.0f;
            archive.serializeFloat("ShadowBiasSpot", dropped);
            archive.serializeFloat("ShadowBiasDirectional", dropped);
        }
    }
    return gciKeyInterpolation::serialize(archive);
}

bool gciKeyCutsceneShadowSettings::apply(gciGAcCutscenePlayer*, int32_t, gciBoundObject, gciKeyPair& pair, const float*,
                                         const float* to)
{
    float splits[4] = {};
    evaluatePair<gciKeyCutsceneShadowSettings>(pair, computeInterpolationFactor(to, pair), 4, false, splits);
    if (Zendel::zdiRenderService* render = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getRenderService))
        render->setShadowSplitDistances(splits);
    return true;
}
} // namespace ZendelGame
