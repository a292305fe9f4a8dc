/*
 * Blends an integer between two keys in floating point and writes a whole number to the bound
 * parameter. readValue converts to float for the curves, so values beyond 16777216 in size may
 * lose their last digits, even right on a key: 16777217 becomes 16777216.
 */
#include "Game/GameCinematic/gciKeyInterpInt.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Common/CommonCore/zdWholeNumber.h"
#include "Game/GameCore/gcoDescriptorPointers.h"
#include "Game/GameCore/gcoPropertyTable.h"

namespace ZendelGame
{
gcoGameObjectDefinition gciKeyInterpInt::s_classDefinition;

const char* gciKeyInterpInt::getRegisteredName() { return "KeyPropertyInt"; }

gcoGameObject* gciKeyInterpInt::create()
{
    return CommonCore::create<gciKeyInterpInt>("GameCinematic\\gciKeyInterpInt", 1);
}

[[maybe_unused]] static const bool s_keyInterpIntRegistered =
    gciKeyInterpInt::s_classDefinition.initWithFactory(&gciKeyInterpolation::s_classDefinition, sizeof(gciKeyInterpInt),
                                                       &gciKeyInterpInt::getRegisteredName, &gciKeyInterpInt::create);

void gciKeyInterpInt::serializeValue(Zendel::zdiArchive& archive) { archive.serializeInt("Value", Value); }

bool gciKeyInterpInt::writeValue(const gciKeyValueTarget& target, const gciGAcCutscenePlayer*, const gciKeyPair& pair,
                                 float t)
{
    float value = 0.0f;
    evaluatePair<gciKeyInterpInt>(pair, t, 1, true, &value);
    // The cut is toward zero, so it goes down for positive and up for negative results. Halfway on
    // a straight line, 3 and 8 give 5.5 and write 5, while -3 and -8 give -5.5 and write -5.
    return target.service->setIntById(target.object, target.parameter, CommonCore::truncateToInt32(value));
}

// --- the property table: the key's value.
namespace
{
gcoPropertyDescriptor s_keyInterpIntValueDescriptors[] = {
    gciKeyInterpInt::describeValue<int32_t>("CUTSCENE\\ValueInt", gcoPropertyType::INT)};
gcoDescriptorPointers<1> s_keyInterpIntValueDescriptorList(s_keyInterpIntValueDescriptors);
gcoPropertyTable s_keyInterpIntValuePropertyTable("KeyPropertyInt", &gciKeyInterpInt::s_classDefinition,
                                                  s_keyInterpIntValueDescriptorList.items, 1);
} // namespace
} // namespace ZendelGame
