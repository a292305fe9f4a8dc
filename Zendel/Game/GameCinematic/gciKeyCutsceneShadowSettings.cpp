/*
 * Implements the key that drives the four shadow split distances in a cutscene. The player calls
 * apply with a key pair; the four values are evaluated together into a local array and handed to
 * the render service in one call. Copying, storing and the editor accessors all work on the same
 * SplitDistances array, whose index order is the order the renderer receives. Static initialisers
 * register the class under its parent and publish one editor property for each split.
 */
#include "Game/GameCinematic/gciKeyCutsceneShadowSettings.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCinematic/gciArchiveHelper.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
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

// The initialiser runs the registration at program start; the bool exists only to trigger it. The
// parent definition is passed by address, which is valid whatever order the files' statics are
// initialised in.
[[maybe_unused]] static const bool s_keyCutsceneShadowSettingsRegistered =
    gciKeyCutsceneShadowSettings::s_classDefinition.initWithFactory(
        &gciKeyInterpolation::s_classDefinition, sizeof(gciKeyCutsceneShadowSettings),
        &gciKeyCutsceneShadowSettings::getRegisteredName, &gciKeyCutsceneShadowSettings::create);

bool gciKeyCutsceneShadowSettings::copyInto(gcoGameObject* target) const
{
    // The base part is copied first, and its failure stops the copy before any split is touched.
    if (!gciKeyInterpolation::copyInto(target))
        return false;
    // A target of another class gets just the base part, and the result is still true.
    if (gciKeyCutsceneShadowSettings* copy = gcoInstanceAs<gciKeyCutsceneShadowSettings>(target))
        for (int32_t i = 0; i < 4; ++i)
            copy->SplitDistances[i] = SplitDistances[i];
    return true;
}

bool gciKeyCutsceneShadowSettings::serialize(Zendel::zdiArchive& archive)
{
    gcoArchiveVersion version(archive, 2, "KeyCutsceneShadowSettings");
    // The stored version matters only when reading; writing takes the current layout, which has
    // the splits and no biases.
    const bool reading = archive.isReading();
    if (!reading || version.getStoredVersion() >= 1)
    {
        gciArchiveHelper::serializeFloats(archive, "SplitDistances", SplitDistances, 4);
        // Version 1 data has two more floats after the splits. They must be read in this order,
        // though unused, to bring the archive to the start of the parent section. Stored version 1
        // thus reads 4 + 2 floats, version 2 reads 4, and version 0 reads none and keeps the
        // current distances.
        if (reading && version.getStoredVersion() == 1)
        {
            float dropped = 0.0f;
            archive.serializeFloat("ShadowBiasSpot", dropped);
            archive.serializeFloat("ShadowBiasDirectional", dropped);
        }
    }
    // The parent section follows this key's own fields in the archive; swapping the two would
    // break the reading of existing data.
    return gciKeyInterpolation::serialize(archive);
}

bool gciKeyCutsceneShadowSettings::apply(gciGAcCutscenePlayer*, int32_t, gciBoundObject, gciKeyPair& pair, const float*,
                                         const float* to)
{
    float splits[4] = {};
    // The factor comes from the current time and the pair. The count 4 must match both the size of
    // splits and the number of floats readValue writes, or the array would be overrun or partly
    // left at zero.
    evaluatePair<gciKeyCutsceneShadowSettings>(pair, computeInterpolationFactor(to, pair), 4, false, splits);
    // The splits are computed even when there is no render service; then they are discarded and
    // the key still reports success.
    if (Zendel::zdiRenderService* render = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getRenderService))
        render->setShadowSplitDistances(splits);
    return true;
}

// --- the property table: the key's fields for the editor.
namespace
{
// Each split has its own getter and setter because the index is fixed in the function; the last
// int32_t argument is ignored. A getter returns false and leaves the output untouched if the
// object is not this kind of key or the output is null.
bool keyCutsceneShadowSettingsGet0(float* out, gcoGameObject** object, int32_t)
{
    const gciKeyCutsceneShadowSettings* key = gcoInstanceAs<gciKeyCutsceneShadowSettings>(object);
    if (!key || !out)
        return false;
    *out = key->SplitDistances[0];
    return true;
}
// Stores the value as given: no range check, and no check that the splits stay in ascending order.
bool keyCutsceneShadowSettingsSet0(gcoGameObject** object, const float* value, int32_t)
{
    gciKeyCutsceneShadowSettings* key = gcoInstanceAs<gciKeyCutsceneShadowSettings>(object);
    if (!key || !value)
        return false;
    key->SplitDistances[0] = *value;
    return true;
}
bool keyCutsceneShadowSettingsGet1(float* out, gcoGameObject** object, int32_t)
{
    const gciKeyCutsceneShadowSettings* key = gcoInstanceAs<gciKeyCutsceneShadowSettings>(object);
    if (!key || !out)
        return false;
    *out = key->SplitDistances[1];
    return true;
}
bool keyCutsceneShadowSettingsSet1(gcoGameObject** object, const float* value, int32_t)
{
    gciKeyCutsceneShadowSettings* key = gcoInstanceAs<gciKeyCutsceneShadowSettings>(object);
    if (!key || !value)
        return false;
    key->SplitDistances[1] = *value;
    return true;
}
bool keyCutsceneShadowSettingsGet2(float* out, gcoGameObject** object, int32_t)
{
    const gciKeyCutsceneShadowSettings* key = gcoInstanceAs<gciKeyCutsceneShadowSettings>(object);
    if (!key || !out)
        return false;
    *out = key->SplitDistances[2];
    return true;
}
bool keyCutsceneShadowSettingsSet2(gcoGameObject** object, const float* value, int32_t)
{
    gciKeyCutsceneShadowSettings* key = gcoInstanceAs<gciKeyCutsceneShadowSettings>(object);
    if (!key || !value)
        return false;
    key->SplitDistances[2] = *value;
    return true;
}
bool keyCutsceneShadowSettingsGet3(float* out, gcoGameObject** object, int32_t)
{
    const gciKeyCutsceneShadowSettings* key = gcoInstanceAs<gciKeyCutsceneShadowSettings>(object);
    if (!key || !out)
        return false;
    *out = key->SplitDistances[3];
    return true;
}
bool keyCutsceneShadowSettingsSet3(gcoGameObject** object, const float* value, int32_t)
{
    gciKeyCutsceneShadowSettings* key = gcoInstanceAs<gciKeyCutsceneShadowSettings>(object);
    if (!key || !value)
        return false;
    key->SplitDistances[3] = *value;
    return true;
}
// Get and Set are template parameters so that the accessor types reach init unchanged, whatever
// value type they handle.
template <typename Get, typename Set>
gcoPropertyDescriptor keyCutsceneShadowSettingsDescribeKey(const char* name, int32_t type, Get get, Set set)
{
    gcoPropertyDescriptor descriptor(name, nullptr, type, false);
    descriptor.value.init(get, set, 0, 0, 0, nullptr);
    return descriptor;
}
gcoPropertyDescriptor s_keyCutsceneShadowSettingsKeyDescriptors[] = {
    keyCutsceneShadowSettingsDescribeKey("CUTSCENE\\Split0", gcoPropertyType::FLOAT, &keyCutsceneShadowSettingsGet0,
                                         &keyCutsceneShadowSettingsSet0),
    keyCutsceneShadowSettingsDescribeKey("CUTSCENE\\Split1", gcoPropertyType::FLOAT, &keyCutsceneShadowSettingsGet1,
                                         &keyCutsceneShadowSettingsSet1),
    keyCutsceneShadowSettingsDescribeKey("CUTSCENE\\Split2", gcoPropertyType::FLOAT, &keyCutsceneShadowSettingsGet2,
                                         &keyCutsceneShadowSettingsSet2),
    keyCutsceneShadowSettingsDescribeKey("CUTSCENE\\Split3", gcoPropertyType::FLOAT, &keyCutsceneShadowSettingsGet3,
                                         &keyCutsceneShadowSettingsSet3),
};
gcoPropertyDescriptor* const s_keyCutsceneShadowSettingsKeyDescriptorList[] = {
    &s_keyCutsceneShadowSettingsKeyDescriptors[0],
    &s_keyCutsceneShadowSettingsKeyDescriptors[1],
    &s_keyCutsceneShadowSettingsKeyDescriptors[2],
    &s_keyCutsceneShadowSettingsKeyDescriptors[3],
};
// The count 4 must equal the length of the pointer list. The table is defined after the
// descriptors and the list because statics in one file are initialised from top to bottom.
gcoPropertyTable s_keyCutsceneShadowSettingsKeyPropertyTable("KeyCutsceneShadowSettings",
                                                             &gciKeyCutsceneShadowSettings::s_classDefinition,
                                                             s_keyCutsceneShadowSettingsKeyDescriptorList, 4);
} // namespace
} // namespace ZendelGame
