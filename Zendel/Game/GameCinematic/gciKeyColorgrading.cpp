/*
 * Implements the colour grading key: it stores one table file name and, when the player applies a
 * key pair, sends the names of both keys and the blend factor to the render service. The blending
 * itself happens behind that service, so nothing is interpolated here. Static initialisers
 * register the class and its editor property, which reads and writes the same Filename that
 * serialize stores and apply uses.
 */
#include "Game/GameCinematic/gciKeyColorgrading.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Interfaces/zdiArchive.h"
#include "Interfaces/zdiRenderService.h"
#include "Interfaces/zdiZendelInterface.h"

namespace ZendelGame
{
gcoGameObjectDefinition gciKeyColorgrading::s_classDefinition;

const char* gciKeyColorgrading::getRegisteredName() { return "KeyColorGrading"; }

gcoGameObject* gciKeyColorgrading::create()
{
    return CommonCore::create<gciKeyColorgrading>("GameCinematic\\gciKeyColorgrading", 1);
}

[[maybe_unused]] static const bool s_keyColorgradingRegistered = gciKeyColorgrading::s_classDefinition.initWithFactory(
    &gciKeyInterpolation::s_classDefinition, sizeof(gciKeyColorgrading), &gciKeyColorgrading::getRegisteredName,
    &gciKeyColorgrading::create);

bool gciKeyColorgrading::serialize(Zendel::zdiArchive& archive)
{
    gcoArchiveVersion version(archive, 1, "KeyColorGrading");
    // Writing stores the name in all cases. A read with stored version 0 skips it, so Filename
    // keeps its present value.
    if (!archive.isReading() || version.getStoredVersion() >= 1)
        archive.serializeString("Filename", Filename);
    return gciKeyInterpolation::serialize(archive);
}

bool gciKeyColorgrading::apply(gciGAcCutscenePlayer*, int32_t, gciBoundObject, gciKeyPair& pair, const float*,
                               const float* to)
{
    const gciKeyColorgrading* a = gcoInstanceAs<gciKeyColorgrading>(pair.before);
    const gciKeyColorgrading* b = gcoInstanceAs<gciKeyColorgrading>(pair.after);
    if (!a && !b)
        return true;
    // Past the check above at least one key exists, so these two fallbacks leave both pointers
    // non-null. With only the later key B, the call below gets B, B and the factor.
    if (!a)
        a = b;
    if (!b)
        b = a;
    const float t = computeInterpolationFactor(to, pair);
    Zendel::zdiRenderService* render = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getRenderService);
    // Without a render service the key has no effect but still reports success. Null strings are
    // replaced by empty ones, so the service gets no null name.
    if (render)
        render->setColorGradingBlend(a->Filename.c_str() ? a->Filename.c_str() : "",
                                     b->Filename.c_str() ? b->Filename.c_str() : "", t);
    return true;
}

// --- the property table: the key's fields for the editor.
namespace
{
bool keyColorgradingGet0(const char** out, gcoGameObject** object, int32_t)
{
    const gciKeyColorgrading* key = gcoInstanceAs<gciKeyColorgrading>(object);
    if (!key || !out)
        return false;
    *out = key->Filename.c_str() ? key->Filename.c_str() : "";
    return true;
}
// A null value is refused and leaves the name as it was.
bool keyColorgradingSet0(gcoGameObject** object, const char* value, int32_t)
{
    gciKeyColorgrading* key = gcoInstanceAs<gciKeyColorgrading>(object);
    if (!key || !value)
        return false;
    key->Filename = value;
    return true;
}
template <typename Get, typename Set>
gcoPropertyDescriptor keyColorgradingDescribeKey(const char* name, int32_t type, Get get, Set set)
{
    gcoPropertyDescriptor descriptor(name, nullptr, type, false);
    descriptor.value.init(get, set, 0, 0, 0, nullptr);
    return descriptor;
}
gcoPropertyDescriptor s_keyColorgradingKeyDescriptors[] = {
    keyColorgradingDescribeKey("CUTSCENE\\LutFilename", gcoPropertyType::TEXT, &keyColorgradingGet0,
                               &keyColorgradingSet0),
};
// The table takes an array of pointers, so this list and the count passed below must grow together
// with the descriptors.
gcoPropertyDescriptor* const s_keyColorgradingKeyDescriptorList[] = {
    &s_keyColorgradingKeyDescriptors[0],
};
gcoPropertyTable s_keyColorgradingKeyPropertyTable("KeyColorGrading", &gciKeyColorgrading::s_classDefinition,
                                                   s_keyColorgradingKeyDescriptorList, 1);
} // namespace
} // namespace ZendelGame
