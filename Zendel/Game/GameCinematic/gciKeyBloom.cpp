#include "Game/GameCinematic/gciKeyBloom.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Interfaces/zdiArchive.h"
#include "Interfaces/zdiRenderService.h"
#include "Interfaces/zdiZendelInterface.h"

namespace ZendelGame
{
gcoGameObjectDefinition gciKeyBloom::s_classDefinition;

const char* gciKeyBloom::getRegisteredName() { return "KeyBloom"; }

gcoGameObject* gciKeyBloom::create() { return CommonCore::create<gciKeyBloom>("GameCinematic\\gciKeyBloom", 1); }

[[maybe_unused]] static const bool s_registered =
    gciKeyBloom::s_classDefinition.initWithFactory(&gciKeyInterpolation::s_classDefinition, sizeof(gciKeyBloom),
                                                   &gciKeyBloom::getRegisteredName, &gciKeyBloom::create);

bool gciKeyBloom::copyInto(gcoGameObject* target) const
{
    if (!gciKeyInterpolation::copyInto(target))
        return false;
    if (gciKeyBloom* copy = gcoInstanceAs<gciKeyBloom>(target))
    {
        copy->BloomMultiplier = BloomMultiplier;
        copy->BloomThresholdMultiplier = BloomThresholdMultiplier;
    }
    return true;
}

bool gciKeyBloom::serialize(Zendel::zdiArchive& archive)
{
    gcoArchiveVersion version(archive, 1, "KeyBloom");
    archive.serializeFloat("BloomMultiplier", BloomMultiplier);
    archive.serializeFloat("BloomThresholdMultiplier", BloomThresholdMultiplier);
    return gciKeyInterpolation::serialize(archive);
}

bool gciKeyBloom::apply(gciGAcCutscenePlayer*, int32_t, gciBoundObject, gciKeyPair& pair, const float*, const float* to)
{
    const float t = computeInterpolationFactor(to, pair);
    float multiplier = 0.0f;
    float threshold = 0.0f;
    evaluatePairBy<gciKeyBloom>(pair, t, 1, false, &multiplier,
                                [](const gciKeyBloom* key, float* value) { value[0] = key->BloomMultiplier; });
    evaluatePairBy<gciKeyBloom>(pair, t, 1, false, &threshold,
                                [](const gciKeyBloom* key, float* value) { value[0] = key->BloomThresholdMultiplier; });
    if (Zendel::zdiRenderService* render = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getRenderService))
    {
        render->setBloomMultiplier(multiplier);
        render->setBloomThresholdMultiplier(threshold);
    }
    return true;
}
} // namespace ZendelGame
