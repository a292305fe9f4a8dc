/*
 * Blends two colour keys and sends the result to a parameter as whole numbers. The base class's
 * apply finds the parameter and the factor t, then calls writeValue here. The curves get the
 * channels from readValue, divided by 255, while the archive and the editor's property use the
 * stored scale.
 */
#include "Game/GameCinematic/gciKeyInterpColor.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCinematic/gciArchiveHelper.h"
#include "Game/GameCore/gcoDescriptorPointers.h"
#include "Game/GameCore/gcoPropertyTable.h"

#include <cmath>

namespace ZendelGame
{
gcoGameObjectDefinition gciKeyInterpColor::s_classDefinition;

const char* gciKeyInterpColor::getRegisteredName() { return "KeyPropertyColor"; }

gcoGameObject* gciKeyInterpColor::create()
{
    return CommonCore::create<gciKeyInterpColor>("GameCinematic\\gciKeyInterpColor", 1);
}

[[maybe_unused]] static const bool s_keyInterpColorRegistered = gciKeyInterpColor::s_classDefinition.initWithFactory(
    &gciKeyInterpolation::s_classDefinition, sizeof(gciKeyInterpColor), &gciKeyInterpColor::getRegisteredName,
    &gciKeyInterpColor::create);

void gciKeyInterpColor::serializeValue(Zendel::zdiArchive& archive)
{
    gciArchiveHelper::serializeFloats(archive, "Value", Value, 3);
}

bool gciKeyInterpColor::writeValue(const gciKeyValueTarget& target, const gciGAcCutscenePlayer*, const gciKeyPair& pair,
                                   float t)
{
    float value[3] = {};
    evaluatePair<gciKeyInterpColor>(pair, t, 3, false, value);
    // The blend ran on the 0-1 scale, so it has to be scaled back before the write. The fraction
    // is cut off, not rounded: halfway between 0 and 255 on a straight line is 0.5, which becomes
    // 127.5 and is written as 127.
    for (float& channel : value)
        channel = std::trunc(channel * 255.0f);
    return target.service->setColorById(target.object, target.parameter, value);
}

// --- the property table: the key's value.
namespace
{
gcoPropertyDescriptor s_keyInterpColorValueDescriptors[] = {
    gciKeyInterpColor::describeValue<CommonCore::zdVec3>("CUTSCENE\\ValueColor", gcoPropertyType::COLOR)};
gcoDescriptorPointers<1> s_keyInterpColorValueDescriptorList(s_keyInterpColorValueDescriptors);
gcoPropertyTable s_keyInterpColorValuePropertyTable("KeyPropertyColor", &gciKeyInterpColor::s_classDefinition,
                                                    s_keyInterpColorValueDescriptorList.items, 1);
} // namespace
} // namespace ZendelGame
