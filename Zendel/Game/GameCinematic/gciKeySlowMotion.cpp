#include "Game/GameCinematic/gciKeySlowMotion.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Interfaces/zdiArchive.h"
#include "Interfaces/zdiZendelInterface.h"

namespace ZendelGame
{
gcoGameObjectDefinition gciKeySlowMotion::s_classDefinition;

const char* gciKeySlowMotion::getRegisteredName() { return "KeySlowMotion"; }

gcoGameObject* gciKeySlowMotion::create()
{
    return CommonCore::create<gciKeySlowMotion>("GameCinematic\\gciKeySlowMotion", 1);
}

[[maybe_unused]] static const bool s_registered = gciKeySlowMotion::s_classDefinition.initWithFactory(
    &gciKeyInterpolation::s_classDefinition, sizeof(gciKeySlowMotion), &gciKeySlowMotion::getRegisteredName,
    &gciKeySlowMotion::create);

bool gciKeySlowMotion::copyInto(gcoGameObject* target) const
{
    if (!gciKeyInterpolation::copyInto(target))
        return false;
    if (gciKeySlowMotion* copy = gcoInstanceAs<gciKeySlowMotion>(target))
        copy->Speed = Speed;
    return true;
}

bool gciKeySlowMotion::serialize(Zendel::zdiArchive& archive)
{
    gcoArchiveVersion version(archive, 1, "KeySlowMotion");
    if (!archive.isReading() || version.getStoredVersion() >= 1)
        archive.serializeFloat("Speed", Speed);
    return gciKeyInterpolation::serialize(archive);
}

bool gciKeySlowMotion::apply(gciGAcCutscenePlayer*, int32_t, gciBoundObject, gciKeyPair& pair, const float*,
                             const float* to)
{
    float speed = 0.0f;
    evaluatePair<gciKeySlowMotion>(pair, computeInterpolationFactor(to, pair), 1, false, &speed);
    if (Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface())
        host->setTimeScale(speed);
    return true;
}
} // namespace ZendelGame
