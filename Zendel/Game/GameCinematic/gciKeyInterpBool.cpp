/*
 * Implements the boolean property key: its value is stored in the archive, edited through one
 * property and written to the target object by parameter id. The parent class supplies the rest of
 * the key's behaviour.
 */
#include "Game/GameCinematic/gciKeyInterpBool.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoDescriptorPointers.h"
#include "Game/GameCore/gcoPropertyTable.h"

namespace ZendelGame
{
gcoGameObjectDefinition gciKeyInterpBool::s_classDefinition;

// This name differs from the class name; the property table below uses the same string, so change
// both together.
const char* gciKeyInterpBool::getRegisteredName() { return "KeyPropertyBool"; }

gcoGameObject* gciKeyInterpBool::create()
{
    return CommonCore::create<gciKeyInterpBool>("GameCinematic\\gciKeyInterpBool", 1);
}

[[maybe_unused]] static const bool s_keyInterpBoolRegistered = gciKeyInterpBool::s_classDefinition.initWithFactory(
    &gciKeyInterpolation::s_classDefinition, sizeof(gciKeyInterpBool), &gciKeyInterpBool::getRegisteredName,
    &gciKeyInterpBool::create);

void gciKeyInterpBool::serializeValue(Zendel::zdiArchive& archive) { archive.serializeBool("Value", Value); }

bool gciKeyInterpBool::writeValue(const gciKeyValueTarget& target, const gciGAcCutscenePlayer*, const gciKeyPair& pair,
                                  float)
{
    // The unnamed float is ignored, as a bool cannot be blended: a key holding true writes true at
    // factor 0.1 and at 0.9. If earlierKey finds no key, false is written.
    const gciKeyInterpBool* before = earlierKey(pair);
    return target.service->setBoolById(target.object, target.parameter, before ? before->Value : false);
}

// --- the property table: the key's value.
namespace
{
gcoPropertyDescriptor s_keyInterpBoolValueDescriptors[] = {
    gciKeyInterpBool::describeValue<bool>("CUTSCENE\\ValueBool", gcoPropertyType::BOOL)};
gcoDescriptorPointers<1> s_keyInterpBoolValueDescriptorList(s_keyInterpBoolValueDescriptors);
// The count 1 matches the size of the pointer list above.
gcoPropertyTable s_keyInterpBoolValuePropertyTable("KeyPropertyBool", &gciKeyInterpBool::s_classDefinition,
                                                   s_keyInterpBoolValueDescriptorList.items, 1);
} // namespace
} // namespace ZendelGame
