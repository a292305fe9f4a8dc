/*
 * Switches the player's active cut camera, from trigger when the time crosses the key and from
 * onSkip when a jump passes it. Both remember the camera object that was active, make the switch
 * and pass the old object to announceCut, which asks the camera post-processor for a cut if the
 * object differs. They part ways on a name that finds no camera: trigger gives up and leaves the
 * current camera, while onSkip hands the name to the player regardless.
 */
#include "Game/GameCinematic/gciKeyActCameraActive.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCinematic/gciCamPostProcessor.h"
#include "Game/GameCinematic/gciGAcCutscenePlayer.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Interfaces/zdiArchive.h"

namespace ZendelGame
{
gcoGameObjectDefinition gciKeyActCameraActive::s_classDefinition;

const char* gciKeyActCameraActive::getRegisteredName() { return "KeyActCameraActive"; }

gcoGameObject* gciKeyActCameraActive::create()
{
    return CommonCore::create<gciKeyActCameraActive>("GameCinematic\\gciKeyActCameraActive", 1);
}

[[maybe_unused]] static const bool s_keyActCameraActiveRegistered =
    gciKeyActCameraActive::s_classDefinition.initWithFactory(
        &gciKeyAction::s_classDefinition, sizeof(gciKeyActCameraActive), &gciKeyActCameraActive::getRegisteredName,
        &gciKeyActCameraActive::create);

bool gciKeyActCameraActive::copyInto(gcoGameObject* target) const
{
    if (!gciKeyAction::copyInto(target))
        return false;
    // The string's text may be null, so an empty one is assigned in its place; the getter for the
    // editor does the same.
    if (gciKeyActCameraActive* copy = gcoInstanceAs<gciKeyActCameraActive>(target))
        copy->CameraID = CameraID.c_str() ? CameraID.c_str() : "";
    return true;
}

bool gciKeyActCameraActive::serialize(Zendel::zdiArchive& archive)
{
    gcoArchiveVersion version(archive, 1, "KeyActCameraActive");
    // The camera name is stored before the action key's sections, and reading relies on the same
    // order.
    if (!archive.isReading() || version.getStoredVersion() >= 1)
        archive.serializeString("CameraID", CameraID);
    return gciKeyAction::serialize(archive);
}

bool gciKeyActCameraActive::trigger(gciGAcCutscenePlayer* player, gciBoundObject)
{
    const char* name = CameraID.c_str();
    if (!player || !name || !*name)
        return false;
    // The lookup comes before any change, so an unknown name leaves the active camera alone and
    // announces nothing.
    const int32_t index = player->findCamera(name);
    if (index == -1)
        return false;
    // Must be read before the switch; taken afterwards it would equal the new camera and
    // announceCut would see no change.
    const gciGAcCutCamera* before = player->getActiveCameraObject();
    player->setActiveCamera(index);
    announceCut(player, before);
    return true;
}

// The flag for a key already reached is not consulted: the camera is set again either way. If it
// was active already, the object is the same and no cut is announced.
bool gciKeyActCameraActive::onSkip(gciGAcCutscenePlayer* player, gciBoundObject, bool)
{
    if (!player)
        return true;
    const gciGAcCutCamera* before = player->getActiveCameraObject();
    player->setActiveCameraByName(CameraID.c_str());
    announceCut(player, before);
    return true;
}

void gciKeyActCameraActive::announceCut(gciGAcCutscenePlayer* player, const gciGAcCutCamera* before)
{
    // Only a real change of camera is a cut.
    if (player->getActiveCameraObject() == before)
        return;
    // The comparison is exact: a key at 0 s requests the cut with true, one at 0.04 s with false.
    // Without a camera post-processor the switch stands and no cut is requested.
    if (auto* cuts = static_cast<gciCamPostProcessor*>(
            player->getPostProcessors().findByClass(&gciCamPostProcessor::s_classDefinition)))
        cuts->requestCut(getTrack(), Time == 0.0f);
}

// --- the property table: the key's fields for the editor.
namespace
{
// The text handed out belongs to the key's own string, so it must be used before CameraID changes
// or the key is destroyed.
bool keyActCameraActiveGet0(const char** out, gcoGameObject** object, int32_t)
{
    const gciKeyActCameraActive* key = gcoInstanceAs<gciKeyActCameraActive>(object);
    if (!key || !out)
        return false;
    *out = key->CameraID.c_str() ? key->CameraID.c_str() : "";
    return true;
}
// Null is refused but an empty text is accepted; trigger then returns false for the key.
bool keyActCameraActiveSet0(gcoGameObject** object, const char* value, int32_t)
{
    gciKeyActCameraActive* key = gcoInstanceAs<gciKeyActCameraActive>(object);
    if (!key || !value)
        return false;
    key->CameraID = value;
    return true;
}
// The accessor types are deduced, so the getter and setter must match the value type that the
// descriptor is given.
template <typename Get, typename Set>
gcoPropertyDescriptor keyActCameraActiveDescribeKey(const char* name, int32_t type, Get get, Set set)
{
    gcoPropertyDescriptor descriptor(name, nullptr, type, false);
    descriptor.value.init(get, set, 0, 0, 0, nullptr);
    return descriptor;
}
gcoPropertyDescriptor s_keyActCameraActiveKeyDescriptors[] = {
    keyActCameraActiveDescribeKey("CUTSCENE\\CameraID", gcoPropertyType::TEXT, &keyActCameraActiveGet0,
                                  &keyActCameraActiveSet0),
};
gcoPropertyDescriptor* const s_keyActCameraActiveKeyDescriptorList[] = {
    &s_keyActCameraActiveKeyDescriptors[0],
};
// The last argument is the number of entries in the list and has to grow with it.
gcoPropertyTable s_keyActCameraActiveKeyPropertyTable("KeyActCameraActive", &gciKeyActCameraActive::s_classDefinition,
                                                      s_keyActCameraActiveKeyDescriptorList, 1);
} // namespace
} // namespace ZendelGame
