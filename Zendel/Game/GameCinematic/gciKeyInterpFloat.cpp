/*
 * Blends a single float between two keys and writes it to the bound parameter. The base class's
 * apply resolves the parameter and computes t before it calls writeValue, so a key whose parameter
 * can't be found evaluates nothing. The value reaches the curves through readValue and the archive
 * through serializeValue.
 */
#include "Game/GameCinematic/gciKeyInterpFloat.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoDescriptorPointers.h"
#include "Game/GameCore/gcoPropertyTable.h"

namespace ZendelGame
{
gcoGameObjectDefinition gciKeyInterpFloat::s_classDefinition;

const char* gciKeyInterpFloat::getRegisteredName() { return "KeyPropertyFloat"; }

gcoGameObject* gciKeyInterpFloat::create()
{
    return CommonCore::create<gciKeyInterpFloat>("GameCinematic\\gciKeyInterpFloat", 1);
}

[[maybe_unused]] static const bool s_keyInterpFloatRegistered = gciKeyInterpFloat::s_classDefinition.initWithFactory(
    &gciKeyInterpolation::s_classDefinition, sizeof(gciKeyInterpFloat), &gciKeyInterpFloat::getRegisteredName,
    &gciKeyInterpFloat::create);

void gciKeyInterpFloat::serializeValue(Zendel::zdiArchive& archive) { archive.serializeFloat("Value", Value); }

bool gciKeyInterpFloat::writeValue(const gciKeyValueTarget& target, const gciGAcCutscenePlayer*, const gciKeyPair& pair,
                                   float t)
{
    float value = 0.0f;
    // Take 2 at time 10 and 6 at time 20: at time 15 t is 0.5, and a linear segment writes 4. The
    // 0 set above is what gets written should the evaluation leave its output untouched.
    evaluatePair<gciKeyInterpFloat>(pair, t, 1, false, &value);
    return target.service->setFloatById(target.object, target.parameter, value);
}

// --- the property table: the key's value.
namespace
{
gcoPropertyDescriptor s_keyInterpFloatValueDescriptors[] = {
    gciKeyInterpFloat::describeValue<float>("CUTSCENE\\ValueFloat", gcoPropertyType::FLOAT)};
gcoDescriptorPointers<1> s_keyInterpFloatValueDescriptorList(s_keyInterpFloatValueDescriptors);
gcoPropertyTable s_keyInterpFloatValuePropertyTable("KeyPropertyFloat", &gciKeyInterpFloat::s_classDefinition,
                                                    s_keyInterpFloatValueDescriptorList.items, 1);
} // namespace
} // namespace ZendelGame
