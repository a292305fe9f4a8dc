/*
 * Asks the world's reputation controller whether a named character's dominant attitude is the
 * wanted one. Control reaches test by way of the check kind and the cache call; test takes the
 * world from the context and goes from game state to controller, answering false as soon as one is
 * missing. Saving, copying and the editor properties work on the same two fields, the character
 * name and the attitude type.
 */
#include "Play/PlayLibrary/Conditions/pliCommandCondition_Attitude.h"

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
bool commandCondition_AttitudeCheckKind(pliConditionCache* cache, const pliCommandCondition* element,
                                        const pliConditionContext& context)
{
    const auto& condition = *static_cast<const pliCommandCondition_Attitude*>(element);
    return pliCommandCondition::checkWithCache(
        cache, context, pliCommandCondition_Attitude::kCacheKeyMode,
        [&] { return pliCommandCondition_Attitude::test(condition, context, cache); });
}

bool commandCondition_AttitudeSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<pliCommandCondition_Attitude*>(element);
    gcoArchiveVersion version(
        archive, 1,
        gliLibInstanciableElt::getSerialTypeName(archive, pliCommandCondition_Attitude::getStaticMetadata(), element));
    // The name comes before the type; for an archive read by position, this order is part of the
    // format.
    pliCommandCondition::serializeText(archive, "CharName", record.charName);
    pliCommandCondition::serializeEnum(archive, "AttitudeType", record.type.m_value, pliLibEAttitudeTypeEnumDict, true);
    return true;
}

void commandCondition_AttitudeCopyKind(const gliLibInstanciableElt* sourceElement, gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const pliCommandCondition_Attitude*>(sourceElement);
    auto& target = *static_cast<pliCommandCondition_Attitude*>(targetElement);
    // The text is handed to assign through the source's get, whereas the enum below is a plain
    // value and is assigned directly.
    target.charName.assign(source.charName.get());
    target.type = source.type;
}

gliLibInstanciableEltDef s_commandCondition_AttitudeCallbacks(&commandCondition_AttitudeCopyKind,
                                                              &commandCondition_AttitudeSerializeKind, nullptr, nullptr,
                                                              &pliCommandCondition_Attitude::s_definition);
} // namespace

// With constinit the compiler rejects a record that would need run-time construction, so its
// pointers are in place before a dynamic initializer, such as a registration at load, can read
// them.
constinit pliCommandConditionDefinition
    pliCommandCondition_Attitude::s_definition(&pliCommandCondition_Attitude_Metadata::s_instance,
                                               &commandCondition_AttitudeCheckKind);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliCommandCondition_Attitude, "Attitude", &s_commandCondition_AttitudeCallbacks)

bool pliCommandCondition_Attitude::test(const pliCommandCondition_Attitude& condition,
                                        const pliConditionContext& context, pliConditionCache* cache)
{
    // Subject and target are not read, so within one world the answer does not depend on which
    // actors the context holds.
    pgmGAcGameState* gameState = pgmGAcGameState::findInWorld(context.getWorld());
    // The conditional keeps a null game state from being dereferenced; the null it yields is
    // caught by the return below.
    pgmGCoReputationController* reputations = gameState ? gameState->getReputationController() : nullptr;
    // A world without a controller answers false even when the wanted type is NEUTRAL.
    return reputations && reputations->isDominantAttitude(condition.charName, condition.type.m_value);
}

// --- editor properties
namespace
{
gcoPropertyDescriptor s_commandCondition_AttitudeProperty0("ATTITUDE\\AttCharname", nullptr, gcoPropertyType::TEXT,
                                                           false);
gcoPropertyDescriptor s_commandCondition_AttitudeProperty1("ATTITUDE\\Attitude", nullptr, gcoPropertyType::ENUM, false);
// Holds pointers to the descriptors and not copies, so the accessors installed by the initializer
// below are seen through this array too.
gcoPropertyDescriptor* const s_commandCondition_AttitudeProperties[] = {&s_commandCondition_AttitudeProperty0,
                                                                        &s_commandCondition_AttitudeProperty1};
// The name uses the text accessors and needs no dictionary, hence the null; the attitude is
// exchanged as an integer and brings its enum dictionary along.
[[maybe_unused]] const bool s_commandCondition_AttitudePropertiesReady =
    (s_commandCondition_AttitudeProperty0.value.init(
         &pliLibPropertyAccessor::getText<&pliCommandCondition_Attitude::charName>,
         &pliLibPropertyAccessor::setText<&pliCommandCondition_Attitude::charName>, 0, 0, 0, nullptr),
     s_commandCondition_AttitudeProperty1.value.init(
         &pliLibPropertyAccessor::getInt<&pliCommandCondition_Attitude::type>,
         &pliLibPropertyAccessor::setInt<&pliCommandCondition_Attitude::type>, 0, 0, 0, pliLibEAttitudeTypeEnumDict),
     true);
gcoLibPropertyTable s_commandCondition_AttitudePropertyTable("pliCommandCondition_Attitude",
                                                             &pliCommandCondition_Attitude_Metadata::s_instance,
                                                             s_commandCondition_AttitudeProperties, 2);
} // namespace
} // namespace ZendelGame
