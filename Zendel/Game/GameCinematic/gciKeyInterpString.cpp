/*
 * Sets a text parameter from the earlier key of a pair, without blending. The base class's apply
 * resolves the parameter and passes on the result of writeValue, so its caller gets false when no
 * text was available.
 */
#include "Game/GameCinematic/gciKeyInterpString.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoDescriptorPointers.h"
#include "Game/GameCore/gcoPropertyTable.h"

#include <cstring>

namespace ZendelGame
{
gcoGameObjectDefinition gciKeyInterpString::s_classDefinition;

const char* gciKeyInterpString::getRegisteredName() { return "KeyPropertyString"; }

gcoGameObject* gciKeyInterpString::create()
{
    return CommonCore::create<gciKeyInterpString>("GameCinematic\\gciKeyInterpString", 1);
}

[[maybe_unused]] static const bool s_keyInterpStringRegistered = gciKeyInterpString::s_classDefinition.initWithFactory(
    &gciKeyInterpolation::s_classDefinition, sizeof(gciKeyInterpString), &gciKeyInterpString::getRegisteredName,
    &gciKeyInterpString::create);

void gciKeyInterpString::serializeValue(Zendel::zdiArchive& archive) { archive.serializeString("Value", Value); }

bool gciKeyInterpString::writeValue(const gciKeyValueTarget& target, const gciGAcCutscenePlayer*,
                                    const gciKeyPair& pair, float)
{
    const gciKeyInterpString* before = earlierKey(pair);
    if (!before)
        return false;
    // The string may hand back a null pointer, which strlen must not get, so an empty text takes
    // its place. The length excludes the terminator: "abc" is sent with 3.
    const char* text = before->Value.c_str() ? before->Value.c_str() : "";
    return target.service->setStringById(target.object, target.parameter, text,
                                         static_cast<uint32_t>(std::strlen(text)));
}

// --- the property table: the key's value.
namespace
{
// Reading and writing use different types here. The getter hands out a pointer to the key's own
// characters, valid only while Value is unchanged; the setter takes a pointer to the first
// character of a terminated text.
gcoPropertyDescriptor s_keyInterpStringValueDescriptors[] = {
    gciKeyInterpString::describeValue<const char*, char>("CUTSCENE\\ValueString", gcoPropertyType::TEXT)};
gcoDescriptorPointers<1> s_keyInterpStringValueDescriptorList(s_keyInterpStringValueDescriptors);
gcoPropertyTable s_keyInterpStringValuePropertyTable("KeyPropertyString", &gciKeyInterpString::s_classDefinition,
                                                     s_keyInterpStringValueDescriptorList.items, 1);
} // namespace
} // namespace ZendelGame
