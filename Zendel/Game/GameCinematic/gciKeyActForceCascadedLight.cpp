/*
 * Gives the render service the handle of the bound object as the forced cascaded light, or 0 when
 * Enable is off. Only trigger reaches the renderer; onSkip answers true without a call, so a jump
 * over the key leaves the renderer's setting as it was. Enable and its section come from
 * gciKeyActSwitch, and the property table shows it in the editor.
 */
#include "Game/GameCinematic/gciKeyActForceCascadedLight.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoDescriptorPointers.h"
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

[[maybe_unused]] static const bool s_keyActForceCascadedLightRegistered =
    gciKeyActForceCascadedLight::s_classDefinition.initWithFactory(
        &gciKeyAction::s_classDefinition, sizeof(gciKeyActForceCascadedLight),
        &gciKeyActForceCascadedLight::getRegisteredName, &gciKeyActForceCascadedLight::create);

bool gciKeyActForceCascadedLight::serialize(Zendel::zdiArchive& archive)
{
    return serializeSwitch(archive, "KeyActForceCascadedLight");
}

bool gciKeyActForceCascadedLight::trigger(gciGAcCutscenePlayer*, gciBoundObject bound)
{
    // The binding is required even to switch the light off, although the handle sent is then 0 and
    // does not depend on which object is bound.
    if (!bound)
        return false;
    if (Zendel::zdiRenderService* render = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getRenderService))
        render->setForcedCascadedLight(Enable ? static_cast<Zendel::zdiHandle>(bound) : 0);
    // A missing render service is not reported: the key answers true all the same.
    return true;
}

bool gciKeyActForceCascadedLight::onSkip(gciGAcCutscenePlayer* player, gciBoundObject bound, bool alreadyReached)
{
    return true;
}

// --- the property table: the key's fields for the editor.
namespace
{
gcoPropertyDescriptor s_keyActForceCascadedLightKeyDescriptors[] = {
    gciDescribeSwitchEnable<gciKeyActForceCascadedLight>("CUTSCENE\\Enable")};
gcoDescriptorPointers<1> s_keyActForceCascadedLightKeyDescriptorList(s_keyActForceCascadedLightKeyDescriptors);
// The last argument is the number of descriptors in the list, so it has to change together with
// the array and the gcoDescriptorPointers size.
gcoPropertyTable s_keyActForceCascadedLightKeyPropertyTable("KeyActForceCascadedLight",
                                                            &gciKeyActForceCascadedLight::s_classDefinition,
                                                            s_keyActForceCascadedLightKeyDescriptorList.items, 1);
} // namespace
} // namespace ZendelGame
