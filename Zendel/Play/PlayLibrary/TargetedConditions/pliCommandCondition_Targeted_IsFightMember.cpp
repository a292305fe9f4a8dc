/*
 * Tests whether an actor counts as a member of the fighting team named in the condition. The fight
 * manager takes the whole decision through a static function, so the per-actor test only unpacks
 * the condition and converts the actor. The team value also passes through the copy and serialize
 * callbacks and through an editor property, and these three must agree with the field for it to
 * survive loading, copying and editing.
 */
#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted_IsFightMember.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayGame/Fights/pgmFightManager.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayLibrary/Conditions/pliCommandConditionDefinition.h"
#include "Play/PlayLibrary/General/pliLibPropertyAccessor.h"

namespace ZendelGame
{
namespace
{
bool commandCondition_Targeted_IsFightMemberSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<pliCommandCondition_Targeted_IsFightMember*>(element);
    // The layout is at version 2, but the stored number is not consulted below: the team is
    // serialized in the same way whichever version the data carries.
    gcoArchiveVersion version(archive, 2,
                              gliLibInstanciableElt::getSerialTypeName(
                                  archive, pliCommandCondition_Targeted_IsFightMember::getStaticMetadata(), element));
    // Uses the same dictionary as the editor property further down, so a change to its entries
    // affects both archives and the editor.
    pliCommandCondition::serializeEnum(archive, "team", record.team.m_value, pliELibFightingTeamEnumDict);
    return true;
}

void commandCondition_Targeted_IsFightMemberCopyKind(const gliLibInstanciableElt* sourceElement,
                                                     gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const pliCommandCondition_Targeted_IsFightMember*>(sourceElement);
    auto& target = *static_cast<pliCommandCondition_Targeted_IsFightMember*>(targetElement);
    // Without this line a copied condition would keep whatever team the target already had.
    target.team = source.team;
}

gliLibInstanciableEltDef s_commandCondition_Targeted_IsFightMemberCallbacks(
    &commandCondition_Targeted_IsFightMemberCopyKind, &commandCondition_Targeted_IsFightMemberSerializeKind, nullptr,
    nullptr, &pliCommandCondition_Targeted_IsFightMember::s_definition);

// Leaves the choice of actors to checkTargets and supplies only the question to ask about one of
// them.
bool commandCondition_Targeted_IsFightMemberCheckKind(pliConditionCache*, const pliCommandCondition* condition,
                                                      const pliConditionContext& context)
{
    return pliCommandCondition_Targeted::checkTargets(condition, context,
                                                      &pliCommandCondition_Targeted_IsFightMember::testActor);
}
} // namespace

constinit pliCommandConditionDefinition pliCommandCondition_Targeted_IsFightMember::s_definition(
    &pliCommandCondition_Targeted_IsFightMember_Metadata::s_instance, &commandCondition_Targeted_IsFightMemberCheckKind,
    true, &pliCommandCondition_Targeted_IsFightMember::testActor);

// The name given here is "isFightTeamMember", not the class's IsFightMember, so a text search for
// one form does not find the other.
ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliCommandCondition_Targeted_IsFightMember, "isFightTeamMember",
                                  &s_commandCondition_Targeted_IsFightMemberCallbacks)

// --- editor properties
namespace
{
gcoPropertyDescriptor s_commandCondition_Targeted_IsFightMemberProperty0("ISFIGHTMEMBER\\FightMemberTeam", nullptr,
                                                                         gcoPropertyType::ENUM, false);
gcoPropertyDescriptor* const s_commandCondition_Targeted_IsFightMemberProperties[] = {
    &s_commandCondition_Targeted_IsFightMemberProperty0};
// Gives the descriptor its getter, setter and dictionary. The accessors are templates on the
// member pointer, so renaming or retyping the field has to be followed here.
[[maybe_unused]] const bool s_commandCondition_Targeted_IsFightMemberPropertiesReady =
    (s_commandCondition_Targeted_IsFightMemberProperty0.value.init(
         &pliLibPropertyAccessor::getInt<&pliCommandCondition_Targeted_IsFightMember::team>,
         &pliLibPropertyAccessor::setInt<&pliCommandCondition_Targeted_IsFightMember::team>, 0, 0, 0,
         pliELibFightingTeamEnumDict),
     true);
// The final 1 is the length of the array above, written by hand. A second descriptor needs both a
// new array entry and a 2 here.
gcoLibPropertyTable s_commandCondition_Targeted_IsFightMemberPropertyTable(
    "pliCommandCondition_Targeted_IsFightMember", &pliCommandCondition_Targeted_IsFightMember_Metadata::s_instance,
    s_commandCondition_Targeted_IsFightMemberProperties, 1);
} // namespace

bool pliCommandCondition_Targeted_IsFightMember::testActor(const pliCommandCondition_Targeted& targeted,
                                                           const pliConditionContext& context, gcoGameObject* actor)
{
    (void)context;
    const auto& condition = static_cast<const pliCommandCondition_Targeted_IsFightMember&>(targeted);
    // No fight manager instance is fetched here, unlike in the fightingType and isFighting tests.
    // The result of the actor cast is passed on unchecked.
    return pgmFightManager::isFightTeamMember(gcoInstanceAs<gcoGameActor>(actor), condition.team.m_value);
}
} // namespace ZendelGame
