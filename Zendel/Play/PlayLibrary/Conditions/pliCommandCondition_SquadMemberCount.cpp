/*
 * Tests how many living or dead members the subject's squad has against two optional bounds. The
 * registered check function only adds the cache call around the public test method, which walks
 * from the subject to its character, its spawn object and then its squad before counting. The
 * definition and the callback record connect the check, copy and serialize functions to the
 * library type, and the property table at the end exposes the same three fields to the editor.
 * Serializing, copying and editing each list the fields separately and have to be kept in step.
 */
#include "Play/PlayLibrary/Conditions/pliCommandCondition_SquadMemberCount.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Play/PlayLibrary/General/pliLibPropertyAccessor.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/World/pgmGAcSpawnCharacter.h"
#include "Play/PlayGame/World/pgmGAcSquad.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayLibrary/Conditions/pliCommandConditionDefinition.h"

namespace ZendelGame
{
namespace
{
// Keeps the caching apart from the test, so test can also be called directly and then computes its
// answer afresh. The cast assumes an element of this type, which holds as long as the function is
// registered only in this type's definition.
bool commandCondition_SquadMemberCountCheckKind(pliConditionCache* cache, const pliCommandCondition* element,
                                                const pliConditionContext& context)
{
    const auto& condition = *static_cast<const pliCommandCondition_SquadMemberCount*>(element);
    return pliCommandCondition::checkWithCache(
        cache, context, pliCommandCondition_SquadMemberCount::kCacheKeyMode,
        [&] { return pliCommandCondition_SquadMemberCount::test(condition, context, cache); });
}

// Passes the three fields in a fixed order after the version object and reports success
// unconditionally.
bool commandCondition_SquadMemberCountSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<pliCommandCondition_SquadMemberCount*>(element);
    gcoArchiveVersion version(archive, 1,
                              gliLibInstanciableElt::getSerialTypeName(
                                  archive, pliCommandCondition_SquadMemberCount::getStaticMetadata(), element));
    pliCommandCondition::serializeInt(archive, "count_min", record.count_min.m_value);
    pliCommandCondition::serializeInt(archive, "count_max", record.count_max.m_value);
    pliCommandCondition::serializeFlag(archive, "countDeadMembers", record.countDeadMembers);
    return true;
}

// Both elements must already be of this type, as neither cast is checked. Base condition fields
// are not copied here.
void commandCondition_SquadMemberCountCopyKind(const gliLibInstanciableElt* sourceElement,
                                               gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const pliCommandCondition_SquadMemberCount*>(sourceElement);
    auto& target = *static_cast<pliCommandCondition_SquadMemberCount*>(targetElement);
    target.count_min = source.count_min;
    target.count_max = source.count_max;
    target.countDeadMembers = source.countDeadMembers;
}

gliLibInstanciableEltDef
    s_commandCondition_SquadMemberCountCallbacks(&commandCondition_SquadMemberCountCopyKind,
                                                 &commandCondition_SquadMemberCountSerializeKind, nullptr, nullptr,
                                                 &pliCommandCondition_SquadMemberCount::s_definition);
} // namespace

// Constant-initialized, so the pair of metadata and check function is in place before dynamic
// initialization starts.
constinit pliCommandConditionDefinition
    pliCommandCondition_SquadMemberCount::s_definition(&pliCommandCondition_SquadMemberCount_Metadata::s_instance,
                                                       &commandCondition_SquadMemberCountCheckKind);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliCommandCondition_SquadMemberCount, "SquadMemberCount",
                                  &s_commandCondition_SquadMemberCountCallbacks)

bool pliCommandCondition_SquadMemberCount::test(const pliCommandCondition_SquadMemberCount& condition,
                                                const pliConditionContext& context, pliConditionCache* cache)
{
    // Without any bound the condition fails at once, before the subject is looked at, although
    // each -1 alone would let every count pass in the comparison below.
    if (condition.count_min == -1 && condition.count_max == -1)
        return false;
    // Each step depends on the one before, so the chain carries null forward: a subject that is no
    // character, a character without a spawn object or a spawn object without a squad all end in
    // the single null test below.
    pgmGAcCharacter* character = pgmGAcCharacter::fromActor(context.getSubject());
    pgmGAcSpawnCharacter* spawn = character ? character->getSpawnCharacter() : nullptr;
    pgmGAcSquad* squad = spawn ? spawn->findSquad() : nullptr;
    if (!squad)
        return false;
    // Both totals come back through these variables from one countMembers call.
    int32_t alive = 0;
    int32_t members = 0;
    squad->countMembers(alive, members);
    // The flag switches from the living to the dead; it does not add the dead to the living. With
    // 4 members of whom 1 is alive, the count is 3 when the flag is set and 1 when it is not.
    const int32_t count = condition.countDeadMembers ? members - alive : alive;
    // Bounds are inclusive and -1 switches one off. A count of 3 passes with minimum 2 and maximum
    // -1, and fails with minimum -1 and maximum 2. A maximum of 0 with the flag set asks for a
    // squad with no dead members.
    return (condition.count_min == -1 || count >= condition.count_min) &&
           (condition.count_max == -1 || count <= condition.count_max);
}

// --- editor properties
namespace
{
// Property paths repeat the field names, but the link to a field is made only by the accessors
// attached below.
gcoPropertyDescriptor s_commandCondition_SquadMemberCountProperty0("SquadMemberCount\\count_min", nullptr,
                                                                   gcoPropertyType::INT, false);
gcoPropertyDescriptor s_commandCondition_SquadMemberCountProperty1("SquadMemberCount\\count_max", nullptr,
                                                                   gcoPropertyType::INT, false);
gcoPropertyDescriptor s_commandCondition_SquadMemberCountProperty2("SquadMemberCount\\countDeadMembers", nullptr,
                                                                   gcoPropertyType::BOOL, false);
gcoPropertyDescriptor* const s_commandCondition_SquadMemberCountProperties[] = {
    &s_commandCondition_SquadMemberCountProperty0, &s_commandCondition_SquadMemberCountProperty1,
    &s_commandCondition_SquadMemberCountProperty2};
// Runs the init calls during static initialization, after the descriptors above have been
// constructed. The last operand supplies the value, so the flag says nothing about whether the
// calls succeeded.
[[maybe_unused]] const bool s_commandCondition_SquadMemberCountPropertiesReady =
    (s_commandCondition_SquadMemberCountProperty0.value.init(
         &pliLibPropertyAccessor::getInt<&pliCommandCondition_SquadMemberCount::count_min>,
         &pliLibPropertyAccessor::setInt<&pliCommandCondition_SquadMemberCount::count_min>, 0, 0, 0, nullptr),
     s_commandCondition_SquadMemberCountProperty1.value.init(
         &pliLibPropertyAccessor::getInt<&pliCommandCondition_SquadMemberCount::count_max>,
         &pliLibPropertyAccessor::setInt<&pliCommandCondition_SquadMemberCount::count_max>, 0, 0, 0, nullptr),
     s_commandCondition_SquadMemberCountProperty2.value.init(
         &pliLibPropertyAccessor::getFlag<&pliCommandCondition_SquadMemberCount::countDeadMembers>,
         &pliLibPropertyAccessor::setFlag<&pliCommandCondition_SquadMemberCount::countDeadMembers>, 0, 0, 0, nullptr),
     true);
// The 3 must match the number of pointers in the array.
gcoLibPropertyTable
    s_commandCondition_SquadMemberCountPropertyTable("pliCommandCondition_SquadMemberCount",
                                                     &pliCommandCondition_SquadMemberCount_Metadata::s_instance,
                                                     s_commandCondition_SquadMemberCountProperties, 3);
} // namespace
} // namespace ZendelGame
