#include "Game/GameCinematic/gciKeyActShakeCamera.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCinematic/gciArchiveHelper.h"
#include "Game/GameCinematic/gciGAcCutscenePlayer.h"
#include "Game/GameCinematic/gciShakeCameraContext.h"
#include "Game/GameCore/gcoArchiveVersion.h"

namespace ZendelGame
{
gcoGameObjectDefinition gciKeyActShakeCamera::s_classDefinition;

const char* gciKeyActShakeCamera::getRegisteredName() { return "KeyActShakeCamera"; }

gcoGameObject* gciKeyActShakeCamera::create()
{
    return CommonCore::create<gciKeyActShakeCamera>("GameCinematic\\gciKeyActShakeCamera", 1);
}

// Recorded under "KeyAction": kind tests by record see an action key, not a
// duration key.
[[maybe_unused]] static const bool s_registered = gciKeyActShakeCamera::s_classDefinition.initWithFactory(
    &gciKeyAction::s_classDefinition, sizeof(gciKeyActShakeCamera), &gciKeyActShakeCamera::getRegisteredName,
    &gciKeyActShakeCamera::create);

bool gciKeyActShakeCamera::copyInto(gcoGameObject* target) const
{
    if (!gciKeyActionDuration::copyInto(target))
        return false;
    if (gciKeyActShakeCamera* copy = gcoInstanceAs<gciKeyActShakeCamera>(target))
    {
        copy->Amplitude = Amplitude;
        copy->AmplitudeMax = AmplitudeMax;
        copy->Speed = Speed;
        copy->NoiseOrientation = NoiseOrientation;
        copy->StartSmooth = StartSmooth;
        copy->EndSmooth = EndSmooth;
    }
    return true;
}

bool gciKeyActShakeCamera::serialize(Zendel::zdiArchive& archive)
{
    gcoArchiveVersion version(archive, 1, "KeyActShakeCamera");
    if (!archive.isReading() || version.getStoredVersion() >= 1)
    {
        archive.serializeFloat("Amplitude", Amplitude);
        archive.serializeFloat("AmplitudeMax", AmplitudeMax);
        archive.serializeFloat("Speed", Speed);
        gciArchiveHelper::serializeFloats(archive, "NoiseOrientation", &NoiseOrientation.x, 3);
        archive.serializeFloat("StartSmooth", StartSmooth);
        archive.serializeFloat("EndSmooth", EndSmooth);
    }
    return gciKeyActionDuration::serialize(archive);
}

bool gciKeyActShakeCamera::trigger(gciGAcCutscenePlayer* player, gciBoundObject)
{
    if (!player)
        return false;
    player->addKeyContext(CommonCore::create<gciShakeCameraContext>("GameCinematic\\gciKeyActShakeCamera", 1, this));
    return true;
}
} // namespace ZendelGame
