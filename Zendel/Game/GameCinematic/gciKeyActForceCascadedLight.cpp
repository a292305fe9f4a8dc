#include "Game/GameCinematic/gciKeyActForceCascadedLight.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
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

// --- the property table: the key's fields for the editor.
namespace
{
bool get0(bool* out, gcoGameObject** object, int32_t)
{
    const gciKeyActForceCascadedLight* key = gcoInstanceAs<gciKeyActForceCascadedLight>(object);
    if (!key || !out)
        return false;
    *out = key->Enable;
    return true;
}
bool set0(gcoGameObject** object, const bool* value, int32_t)
{
    gciKeyActForceCascadedLight* key = gcoInstanceAs<gciKeyActForceCascadedLight>(object);
    if (!key || !value)
        return false;
    key->Enable = *value;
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
    describeKey("CUTSCENE\\Enable", gcoPropertyType::BOOL, &get0, &set0),
};
gcoPropertyDescriptor* const s_keyDescriptorList[] = {
    &s_keyDescriptors[0],
};
gcoPropertyTable s_keyPropertyTable("KeyActForceCascadedLight", &gciKeyActForceCascadedLight::s_classDefinition,
                                    s_keyDescriptorList, 1);
} // namespace
} // namespace ZendelGame
