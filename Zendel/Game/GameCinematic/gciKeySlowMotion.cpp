/*
 * Turns the pair of speed keys around the playing time into one number and hands it to the host as
 * its time scale. The caller finds the pair; apply gets the factor from the base class, which
 * reads Speed back through readValue. The same field is copied by copyInto, stored by serialize
 * and shown to the editor by the property table at the end, so a new field needs a place in each.
 */
#include "Game/GameCinematic/gciKeySlowMotion.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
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

// The flag exists only for the call that sets it while statics are initialised. It must stay below
// s_classDefinition, because statics of one file are initialised in the order they are written.
[[maybe_unused]] static const bool s_keySlowMotionRegistered = gciKeySlowMotion::s_classDefinition.initWithFactory(
    &gciKeyInterpolation::s_classDefinition, sizeof(gciKeySlowMotion), &gciKeySlowMotion::getRegisteredName,
    &gciKeySlowMotion::create);

bool gciKeySlowMotion::copyInto(gcoGameObject* target) const
{
    if (!gciKeyInterpolation::copyInto(target))
        return false;
    // A target of another class still gets the base fields, and the result stays true.
    if (gciKeySlowMotion* copy = gcoInstanceAs<gciKeySlowMotion>(target))
        copy->Speed = Speed;
    return true;
}

bool gciKeySlowMotion::serialize(Zendel::zdiArchive& archive)
{
    gcoArchiveVersion version(archive, 1, "KeySlowMotion");
    // Data stored with version 0 leaves Speed as it was, 1 on a new key.
    if (!archive.isReading() || version.getStoredVersion() >= 1)
        archive.serializeFloat("Speed", Speed);
    return gciKeyInterpolation::serialize(archive);
}

bool gciKeySlowMotion::apply(gciGAcCutscenePlayer*, int32_t, gciBoundObject, gciKeyPair& pair, const float*,
                             const float* to)
{
    float speed = 0.0f;
    // With Speed 1 at time 2 and 0.5 at time 4, time 3 gives factor 0.5: a LINEAR later key yields
    // 0.75, a STEP one keeps 1.
    evaluatePair<gciKeySlowMotion>(pair, computeInterpolationFactor(to, pair), 1, false, &speed);
    if (Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface())
        host->setTimeScale(speed);
    return true;
}

// --- the property table: the key's fields for the editor.
namespace
{
bool keySlowMotionGet0(float* out, gcoGameObject** object, int32_t)
{
    const gciKeySlowMotion* key = gcoInstanceAs<gciKeySlowMotion>(object);
    if (!key || !out)
        return false;
    *out = key->Speed;
    return true;
}
bool keySlowMotionSet0(gcoGameObject** object, const float* value, int32_t)
{
    gciKeySlowMotion* key = gcoInstanceAs<gciKeySlowMotion>(object);
    if (!key || !value)
        return false;
    key->Speed = *value;
    return true;
}
template <typename Get, typename Set>
gcoPropertyDescriptor keySlowMotionDescribeKey(const char* name, int32_t type, Get get, Set set)
{
    gcoPropertyDescriptor descriptor(name, nullptr, type, false);
    descriptor.value.init(get, set, 0, 0, 0, nullptr);
    return descriptor;
}
gcoPropertyDescriptor s_keySlowMotionKeyDescriptors[] = {
    keySlowMotionDescribeKey("CUTSCENE\\Speed", gcoPropertyType::FLOAT, &keySlowMotionGet0, &keySlowMotionSet0),
};
gcoPropertyDescriptor* const s_keySlowMotionKeyDescriptorList[] = {
    &s_keySlowMotionKeyDescriptors[0],
};
// The last argument is the length of the list above and has to grow with it.
gcoPropertyTable s_keySlowMotionKeyPropertyTable("KeySlowMotion", &gciKeySlowMotion::s_classDefinition,
                                                 s_keySlowMotionKeyDescriptorList, 1);
} // namespace
} // namespace ZendelGame
