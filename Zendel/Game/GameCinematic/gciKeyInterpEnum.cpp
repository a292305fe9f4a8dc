/*
 * Steps a parameter from one enumerator to the next without blending, as a number between two
 * enumerators would name an unrelated one. The base class's apply calls writeValue, which ignores
 * the factor and uses only the earlier key of the pair.
 */
#include "Game/GameCinematic/gciKeyInterpEnum.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoDescriptorPointers.h"
#include "Game/GameCore/gcoPropertyTable.h"

namespace ZendelGame
{
gcoGameObjectDefinition gciKeyInterpEnum::s_classDefinition;

const char* gciKeyInterpEnum::getRegisteredName() { return "KeyPropertyEnum"; }

gcoGameObject* gciKeyInterpEnum::create()
{
    return CommonCore::create<gciKeyInterpEnum>("GameCinematic\\gciKeyInterpEnum", 1);
}

[[maybe_unused]] static const bool s_keyInterpEnumRegistered = gciKeyInterpEnum::s_classDefinition.initWithFactory(
    &gciKeyInterpolation::s_classDefinition, sizeof(gciKeyInterpEnum), &gciKeyInterpEnum::getRegisteredName,
    &gciKeyInterpEnum::create);

void gciKeyInterpEnum::serializeValue(Zendel::zdiArchive& archive) { archive.serializeInt("Value", Value); }

bool gciKeyInterpEnum::writeValue(const gciKeyValueTarget& target, const gciGAcCutscenePlayer*, const gciKeyPair& pair,
                                  float)
{
    // With values 2 at time 1 and 5 at time 3, a pair from findKeyPair gives 2 up to time 3 and 5
    // from exactly 3 on. Without an earlier key of this class the write still happens, with 0,
    // whereas the string key then writes nothing.
    const gciKeyInterpEnum* before = earlierKey(pair);
    return target.service->setEnumById(target.object, target.parameter, before ? before->Value : 0);
}

// --- the property table: the key's value.
namespace
{
gcoPropertyDescriptor s_keyInterpEnumValueDescriptors[] = {
    gciKeyInterpEnum::describeValue<int32_t>("CUTSCENE\\ValueEnum", gcoPropertyType::INT)};
gcoDescriptorPointers<1> s_keyInterpEnumValueDescriptorList(s_keyInterpEnumValueDescriptors);
gcoPropertyTable s_keyInterpEnumValuePropertyTable("KeyPropertyEnum", &gciKeyInterpEnum::s_classDefinition,
                                                   s_keyInterpEnumValueDescriptorList.items, 1);
} // namespace
} // namespace ZendelGame
