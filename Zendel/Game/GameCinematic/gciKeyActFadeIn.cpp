#include "Game/GameCinematic/gciKeyActFadeIn.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCinematic/gciArchiveHelper.h"
#include "Game/GameCinematic/gciGAcCutscenePlayer.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Interfaces/zdiZendelInterface.h"

namespace ZendelGame
{
gcoGameObjectDefinition gciKeyActFadeIn::s_classDefinition;

const char* gciKeyActFadeIn::getRegisteredName() { return "KeyActFadeIn"; }

gcoGameObject* gciKeyActFadeIn::create()
{
    return CommonCore::create<gciKeyActFadeIn>("GameCinematic\\gciKeyActFadeIn", 1);
}

[[maybe_unused]] static const bool s_registered = gciKeyActFadeIn::s_classDefinition.initWithFactory(
    &gciKeyActionDuration::s_classDefinition, sizeof(gciKeyActFadeIn), &gciKeyActFadeIn::getRegisteredName,
    &gciKeyActFadeIn::create);

namespace
{
void fade(float fadeIn, float stay, float fadeOut, bool fromCurrent, const float color[3])
{
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    if (!host)
        return;
    uint32_t words[3];
    for (int32_t i = 0; i < 3; ++i)
        words[i] = color[i] > 0.0f ? static_cast<uint32_t>(color[i] < 255.0f ? color[i] : 255.0f) : 0u;
    host->fadeScreen(fadeIn, stay, fadeOut, fromCurrent, true, words);
}
} // namespace

bool gciKeyActFadeIn::copyInto(gcoGameObject* target) const
{
    if (!gciKeyActionDuration::copyInto(target))
        return false;
    if (gciKeyActFadeIn* copy = gcoInstanceAs<gciKeyActFadeIn>(target))
    {
        for (int32_t i = 0; i < 3; ++i)
            copy->Color[i] = Color[i];
        copy->FromCurrent = FromCurrent;
    }
    return true;
}

bool gciKeyActFadeIn::serialize(Zendel::zdiArchive& archive)
{
    gcoArchiveVersion version(archive, 1, "KeyActFadeIn");
    if (!archive.isReading() || version.getStoredVersion() >= 1)
    {
        gciArchiveHelper::serializeFloats(archive, "Color", Color, 3);
        archive.serializeBool("FromCurrent", FromCurrent);
    }
    return gciKeyActionDuration::serialize(archive);
}

void gciKeyActFadeIn::getDisplayColor(float color[4]) const
{
    for (int32_t i = 0; i < 3; ++i)
    {
        const float channel = Color[i] / 255.0f;
        color[i] = channel < 0.8f ? channel : 0.8f;
    }
    color[3] = 0.7f;
}

bool gciKeyActFadeIn::trigger(gciGAcCutscenePlayer* player, gciBoundObject)
{
    if (player && player->getCameraControlMode() == 2)
        fade(Duration, 3.4028235e38f, 0.0f, FromCurrent, Color);
    return true;
}

bool gciKeyActFadeIn::onStop(gciGAcCutscenePlayer*, gciBoundObject)
{
    fade(0.0f, 0.0f, 0.0f, false, Color);
    return true;
}

bool gciKeyActFadeIn::onSkip(gciGAcCutscenePlayer*, gciBoundObject, bool)
{
    fade(0.0f, 0.0f, 0.0f, false, Color);
    return true;
}

// --- the property table: the key's fields for the editor.
namespace
{
bool get0(CommonCore::zdVec3* out, gcoGameObject** object, int32_t)
{
    const gciKeyActFadeIn* key = gcoInstanceAs<gciKeyActFadeIn>(object);
    if (!key || !out)
        return false;
    *out = {key->Color[0], key->Color[1], key->Color[2]};
    return true;
}
bool set0(gcoGameObject** object, const CommonCore::zdVec3* value, int32_t)
{
    gciKeyActFadeIn* key = gcoInstanceAs<gciKeyActFadeIn>(object);
    if (!key || !value)
        return false;
    key->Color[0] = value->x;
    key->Color[1] = value->y;
    key->Color[2] = value->z;
    return true;
}
bool get1(bool* out, gcoGameObject** object, int32_t)
{
    const gciKeyActFadeIn* key = gcoInstanceAs<gciKeyActFadeIn>(object);
    if (!key || !out)
        return false;
    *out = key->FromCurrent;
    return true;
}
bool set1(gcoGameObject** object, const bool* value, int32_t)
{
    gciKeyActFadeIn* key = gcoInstanceAs<gciKeyActFadeIn>(object);
    if (!key || !value)
        return false;
    key->FromCurrent = *value;
    return true;
}
template <typename Get, typename Set>
gcoPropertyDescriptor describeKey(const char* name, int32_t type, Get get, Set set)
{
    gcoPropertyDescriptor descriptor(name, nullptr, type, false);
    descriptor.value.init(get, set, 0, 0, 0, nullptr);
    return descriptor;
}
gcoPropertyDescriptor s_keyDescriptors[] = {
    describeKey("CUTSCENE\\ColorFadeIn", gcoPropertyType::COLOR, &get0, &set0),
    describeKey("CUTSCENE\\FromCurrentFadeIn", gcoPropertyType::BOOL, &get1, &set1),
};
gcoPropertyDescriptor* const s_keyDescriptorList[] = {
    &s_keyDescriptors[0],
    &s_keyDescriptors[1],
};
gcoPropertyTable s_keyPropertyTable("KeyActFadeIn", &gciKeyActFadeIn::s_classDefinition, s_keyDescriptorList, 2);
} // namespace
} // namespace ZendelGame
