/*
 * Evaluates a condition that compares one named reputation value with an inclusive range, and
 * registers its kind with the library and the editor. The check callback hands test to
 * checkWithCache; test reaches the value through the game state of the context's world and that
 * state's reputation controller. The copy callback, the serialize callback and the property list
 * each name the same three fields, so a new field has to be added to all of them. The registration
 * objects are linked by address, and the editor properties are initialised while the program's
 * static objects are being set up.
 */
#include "Play/PlayLibrary/Conditions/pliCommandCondition_Reputation.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Play/PlayLibrary/General/pliLibPropertyAccessor.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Quests/pgmGCoReputationController.h"
#include "Play/PlayLibrary/Conditions/pliCommandConditionDefinition.h"

namespace ZendelGame
{
namespace
{
// The downcast is unchecked and relies on this callback being reached through the definition of
// its own kind. The test is passed as a lambda, so checkWithCache controls when it runs.
bool commandCondition_ReputationCheckKind(pliConditionCache* cache, const pliCommandCondition* element,
                                          const pliConditionContext& context)
{
    const auto& condition = *static_cast<const pliCommandCondition_Reputation*>(element);
    return pliCommandCondition::checkWithCache(
        cache, context, pliCommandCondition_Reputation::kCacheKeyMode,
        [&] { return pliCommandCondition_Reputation::test(condition, context, cache); });
}

bool commandCondition_ReputationSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<pliCommandCondition_Reputation*>(element);
    // The version scope is opened before the first field. There is one layout so far, so nothing
    // below branches on the stored version.
    gcoArchiveVersion version(archive, 1,
                              gliLibInstanciableElt::getSerialTypeName(
                                  archive, pliCommandCondition_Reputation::getStaticMetadata(), element));
    // The archive keys are spelled out separately from the member names, so renaming a member does
    // not alter stored data, while changing a key does.
    pliCommandCondition::serializeText(archive, "GroupName", record.groupName);
    pliCommandCondition::serializeFloatBits(archive, "MinValue", record.min.m_value);
    pliCommandCondition::serializeFloatBits(archive, "MaxValue", record.max.m_value);
    return true;
}

void commandCondition_ReputationCopyKind(const gliLibInstanciableElt* sourceElement,
                                         gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const pliCommandCondition_Reputation*>(sourceElement);
    auto& target = *static_cast<pliCommandCondition_Reputation*>(targetElement);
    // The three fields of this kind are carried over here; inherited fields such as the inversion
    // flag are not handled by this callback.
    target.groupName.assign(source.groupName.get());
    target.min = source.min;
    target.max = source.max;
}

// The fourth slot is the release callback, null here because this kind registers no release step.
// The address of s_definition can be taken before its definition below, since no value is read
// from it at this point.
gliLibInstanciableEltDef s_commandCondition_ReputationCallbacks(&commandCondition_ReputationCopyKind,
                                                                &commandCondition_ReputationSerializeKind, nullptr,
                                                                nullptr, &pliCommandCondition_Reputation::s_definition);
} // namespace

// constinit forces constant initialisation, so the record is complete before any dynamic
// initialiser, in whatever translation unit, can look at it.
constinit pliCommandConditionDefinition
    pliCommandCondition_Reputation::s_definition(&pliCommandCondition_Reputation_Metadata::s_instance,
                                                 &commandCondition_ReputationCheckKind);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliCommandCondition_Reputation, "Reputation", &s_commandCondition_ReputationCallbacks)

bool pliCommandCondition_Reputation::test(const pliCommandCondition_Reputation& condition,
                                          const pliConditionContext& context, pliConditionCache* cache)
{
    pgmGAcGameState* gameState = pgmGAcGameState::findInWorld(context.getWorld());
    // A missing game state becomes a null controller, so the single check below covers both cases.
    pgmGCoReputationController* reputations = gameState ? gameState->getReputationController() : nullptr;
    // Without a controller the result is false even for a range that contains 0. That differs from
    // a group without an entry, which reads as 0 and can pass.
    if (!reputations)
        return false;
    const float value = reputations->getReputation(condition.groupName);
    // Both ends are inclusive: with min 10 and max 20, the values 10 and 20 hold and 20.5 does
    // not. The default bounds are the lowest and highest finite floats, so a bound left unset
    // excludes no finite value. If min is greater than max, nothing holds.
    return static_cast<float>(condition.min) <= value && value <= static_cast<float>(condition.max);
}

// --- editor properties
namespace
{
gcoPropertyDescriptor s_commandCondition_ReputationProperty0("REPUTATION\\RepGroupName", nullptr, gcoPropertyType::TEXT,
                                                             false);
gcoPropertyDescriptor s_commandCondition_ReputationProperty1("REPUTATION\\MinValue", nullptr, gcoPropertyType::FLOAT,
                                                             false);
gcoPropertyDescriptor s_commandCondition_ReputationProperty2("REPUTATION\\MaxValue", nullptr, gcoPropertyType::FLOAT,
                                                             false);
// The array holds pointers, so the descriptors can be filled in afterwards by the initialiser
// below.
gcoPropertyDescriptor* const s_commandCondition_ReputationProperties[] = {&s_commandCondition_ReputationProperty0,
                                                                          &s_commandCondition_ReputationProperty1,
                                                                          &s_commandCondition_ReputationProperty2};
// The comma expression runs the three init calls in order during static initialisation, and its
// final true merely gives the constant a value. It has to stay below the descriptors, since
// objects in one translation unit are initialised from top to bottom.
[[maybe_unused]] const bool s_commandCondition_ReputationPropertiesReady =
    (s_commandCondition_ReputationProperty0.value.init(
         &pliLibPropertyAccessor::getText<&pliCommandCondition_Reputation::groupName>,
         &pliLibPropertyAccessor::setText<&pliCommandCondition_Reputation::groupName>, 0, 0, 0, nullptr),
     s_commandCondition_ReputationProperty1.value.init(
         &pliLibPropertyAccessor::getFloat<&pliCommandCondition_Reputation::min>,
         &pliLibPropertyAccessor::setFloat<&pliCommandCondition_Reputation::min>, 0, 0, 0, nullptr),
     s_commandCondition_ReputationProperty2.value.init(
         &pliLibPropertyAccessor::getFloat<&pliCommandCondition_Reputation::max>,
         &pliLibPropertyAccessor::setFloat<&pliCommandCondition_Reputation::max>, 0, 0, 0, nullptr),
     true);
// The last argument is the length of the pointer array and must be changed together with it.
gcoLibPropertyTable s_commandCondition_ReputationPropertyTable("pliCommandCondition_Reputation",
                                                               &pliCommandCondition_Reputation_Metadata::s_instance,
                                                               s_commandCondition_ReputationProperties, 3);
} // namespace
} // namespace ZendelGame
