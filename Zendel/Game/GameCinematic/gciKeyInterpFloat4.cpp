/*
 * Blends four floats between two keys and writes them to the bound parameter in one call. Unlike
 * the three-float key, it ignores the player and does no placing through the cut master, so a
 * track relative to the master has no effect on the values here.
 */
#include "Game/GameCinematic/gciKeyInterpFloat4.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCinematic/gciArchiveHelper.h"
#include "Game/GameCore/gcoDescriptorPointers.h"
#include "Game/GameCore/gcoPropertyTable.h"

namespace ZendelGame
{
gcoGameObjectDefinition gciKeyInterpFloat4::s_classDefinition;

const char* gciKeyInterpFloat4::getRegisteredName() { return "KeyPropertyFloat4"; }

gcoGameObject* gciKeyInterpFloat4::create()
{
    return CommonCore::create<gciKeyInterpFloat4>("GameCinematic\\gciKeyInterpFloat4", 1);
}

[[maybe_unused]] static const bool s_keyInterpFloat4Registered = gciKeyInterpFloat4::s_classDefinition.initWithFactory(
    &gciKeyInterpolation::s_classDefinition, sizeof(gciKeyInterpFloat4), &gciKeyInterpFloat4::getRegisteredName,
    &gciKeyInterpFloat4::create);

void gciKeyInterpFloat4::serializeValue(Zendel::zdiArchive& archive)
{
    gciArchiveHelper::serializeFloats(archive, "Value", Value, 4);
}

bool gciKeyInterpFloat4::writeValue(const gciKeyValueTarget& target, const gciGAcCutscenePlayer*,
                                    const gciKeyPair& pair, float t)
{
    float value[4] = {};
    evaluatePair<gciKeyInterpFloat4>(pair, t, 4, false, value);
    return target.service->setVec4ById(target.object, target.parameter, value);
}

// --- the property table: the key's value.
namespace
{
// The editor sees the value as a vector, the key stores an array: gciKeyValueAssign maps x, y, z,
// w to indices 0 to 3 in both directions. The array, the pointer list and the table are built from
// top to bottom, each from the one before, so their order matters, and the count of 1 must match
// in all three.
gcoPropertyDescriptor s_keyInterpFloat4ValueDescriptors[] = {
    gciKeyInterpFloat4::describeValue<Zendel::zdiPropertyVector4>("CUTSCENE\\ValueFloat4", gcoPropertyType::VECTOR4)};
gcoDescriptorPointers<1> s_keyInterpFloat4ValueDescriptorList(s_keyInterpFloat4ValueDescriptors);
gcoPropertyTable s_keyInterpFloat4ValuePropertyTable("KeyPropertyFloat4", &gciKeyInterpFloat4::s_classDefinition,
                                                     s_keyInterpFloat4ValueDescriptorList.items, 1);
} // namespace
} // namespace ZendelGame
