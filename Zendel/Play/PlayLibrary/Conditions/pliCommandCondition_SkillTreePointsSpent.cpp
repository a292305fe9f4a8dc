/*
 * Tests the points a subject has spent in one skill tree against an exact value or an inclusive
 * range. The static definition pairs the type's metadata with the check function, and the callback
 * record hands the copy and serialize functions, plus that definition, to the library type macro.
 * The check works on the same four fields that the serializer, the copier and the editor accessors
 * read or write. Each of those three paths names the fields one by one, so a new field must be
 * added to all of them as well as to the field list in the header.
 */
#include "Play/PlayLibrary/Conditions/pliCommandCondition_SkillTreePointsSpent.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayLibrary/Conditions/pliCommandConditionDefinition.h"
#include "Play/PlayGame/Skills/pgmGCoSkillTreeController.h"
#include "Play/PlayGame/Skills/pgmSkillTreeItem.h"
#include "Play/PlayGame/Skills/pgmSkillTree.h"
#include "Play/PlayLibrary/General/pliLibPropertyAccessor.h"

namespace ZendelGame
{
namespace
{
// The downcast is unchecked: it relies on this function being registered only in this type's own
// definition. The test itself goes to checkWithCache as a lambda that captures by reference, so it
// is usable only while this call is running.
bool commandCondition_SkillTreePointsSpentCheckKind(pliConditionCache* cache, const pliCommandCondition* element,
                                                    const pliConditionContext& context)
{
    const auto& condition = *static_cast<const pliCommandCondition_SkillTreePointsSpent*>(element);
    return pliCommandCondition::checkWithCache(
        cache, context, 0,
        [&]
        {
            // A subject without a controller fails the test instead of counting as having spent 0
            // points.
            pgmGCoSkillTreeController* controller = pgmGCoSkillTreeController::getCachedOf(context.getSubject());
            if (!controller)
                return false;
            // A tree the controller can't find also fails, so a range that includes 0 does not
            // hold for a missing page.
            const pgmSkillTree* page = controller->findPage(condition.skillTree.m_value);
            if (!page)
                return false;
            const int32_t spent = page->getPointsSpent();
            // -1, the field's default, means no exact value was asked for. Any other value decides
            // alone and the range is ignored: with pointsSpent 5 and pointsSpentMin 10, a subject
            // with 5 points passes. 0 is a real request, met by a page with nothing spent.
            if (condition.pointsSpent.m_value != -1)
                return spent == condition.pointsSpent.m_value;
            // Both ends are included: with 3 and 6, a count of 3 or 6 passes and 7 fails. The
            // defaults, -1 and 2147483647, let every non-negative count through. The upper end has
            // no -1 convention here, so a maximum of -1 rejects any count of 0 or more.
            return condition.pointsSpentMin.m_value <= spent && spent <= condition.pointsSpentMax.m_value;
        });
}

bool commandCondition_SkillTreePointsSpentSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<pliCommandCondition_SkillTreePointsSpent*>(element);
    // Opened before the fields and kept as a named local, so it stays alive until all four have
    // been passed to the archive.
    gcoArchiveVersion version(archive, 1,
                              gliLibInstanciableElt::getSerialTypeName(
                                  archive, pliCommandCondition_SkillTreePointsSpent::getStaticMetadata(), element));
    // Goes through the enum dictionary, the same one the editor property uses, while the three
    // counts below go through as plain integers.
    pliCommandCondition::serializeEnum(archive, "SkillTree", record.skillTree.m_value, pliLibESkillTreeTypeEnumDict);
    pliCommandCondition::serializeInt(archive, "SkillTreeItemLevel", record.pointsSpent.m_value);
    pliCommandCondition::serializeInt(archive, "SkillTreeItemLevelMin", record.pointsSpentMin.m_value);
    pliCommandCondition::serializeInt(archive, "SkillTreeItemLevelMax", record.pointsSpentMax.m_value);
    return true;
}

// Copies only the fields this type adds; anything held by the base condition is left untouched
// here.
void commandCondition_SkillTreePointsSpentCopyKind(const gliLibInstanciableElt* sourceElement,
                                                   gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const pliCommandCondition_SkillTreePointsSpent*>(sourceElement);
    auto& target = *static_cast<pliCommandCondition_SkillTreePointsSpent*>(targetElement);
    target.skillTree = source.skillTree;
    target.pointsSpent = source.pointsSpent;
    target.pointsSpentMin = source.pointsSpentMin;
    target.pointsSpentMax = source.pointsSpentMax;
}

// Only the address of s_definition is taken, so this record can come before the definition below.
gliLibInstanciableEltDef
    s_commandCondition_SkillTreePointsSpentCallbacks(&commandCondition_SkillTreePointsSpentCopyKind,
                                                     &commandCondition_SkillTreePointsSpentSerializeKind, nullptr,
                                                     nullptr, &pliCommandCondition_SkillTreePointsSpent::s_definition);
} // namespace

// constinit forces constant initialization, so the record is complete before any dynamic
// initializer runs, whatever the order of the translation units.
constinit pliCommandConditionDefinition pliCommandCondition_SkillTreePointsSpent::s_definition(
    &pliCommandCondition_SkillTreePointsSpent_Metadata::s_instance, &commandCondition_SkillTreePointsSpentCheckKind);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliCommandCondition_SkillTreePointsSpent, "skillTreePointsSpent",
                                  &s_commandCondition_SkillTreePointsSpentCallbacks)

// --- editor properties
namespace
{
// Descriptors are created without accessors; the initializer further down attaches them.
gcoPropertyDescriptor s_commandCondition_SkillTreePointsSpentProperty0("SKILL_TREE_ITEM_LEVEL\\SkillTree", nullptr,
                                                                       gcoPropertyType::ENUM, false);
gcoPropertyDescriptor s_commandCondition_SkillTreePointsSpentProperty1("SKILL_TREE_POINTS_SPENT\\PointsSpent", nullptr,
                                                                       gcoPropertyType::INT, false);
gcoPropertyDescriptor s_commandCondition_SkillTreePointsSpentProperty2("SKILL_TREE_ITEM_LEVEL\\PointsSpentMin", nullptr,
                                                                       gcoPropertyType::INT, false);
gcoPropertyDescriptor s_commandCondition_SkillTreePointsSpentProperty3("SKILL_TREE_ITEM_LEVEL\\PointsSpentMax", nullptr,
                                                                       gcoPropertyType::INT, false);
gcoPropertyDescriptor* const s_commandCondition_SkillTreePointsSpentProperties[] = {
    &s_commandCondition_SkillTreePointsSpentProperty0, &s_commandCondition_SkillTreePointsSpentProperty1,
    &s_commandCondition_SkillTreePointsSpentProperty2, &s_commandCondition_SkillTreePointsSpentProperty3};
// The flag exists for its initializer: the comma operators run the four init calls from left to
// right and the final true becomes its value. It must stay below the descriptors, since objects in
// one translation unit are initialized in the order they are defined.
[[maybe_unused]] const bool s_commandCondition_SkillTreePointsSpentPropertiesReady =
    (s_commandCondition_SkillTreePointsSpentProperty0.value.init(
         &pliLibPropertyAccessor::getInt<&pliCommandCondition_SkillTreePointsSpent::skillTree>,
         &pliLibPropertyAccessor::setInt<&pliCommandCondition_SkillTreePointsSpent::skillTree>, 0, 0, 0,
         pliLibESkillTreeTypeEnumDict),
     s_commandCondition_SkillTreePointsSpentProperty1.value.init(
         &pliLibPropertyAccessor::getInt<&pliCommandCondition_SkillTreePointsSpent::pointsSpent>,
         &pliLibPropertyAccessor::setInt<&pliCommandCondition_SkillTreePointsSpent::pointsSpent>, 0, 0, 0, nullptr),
     s_commandCondition_SkillTreePointsSpentProperty2.value.init(
         &pliLibPropertyAccessor::getInt<&pliCommandCondition_SkillTreePointsSpent::pointsSpentMin>,
         &pliLibPropertyAccessor::setInt<&pliCommandCondition_SkillTreePointsSpent::pointsSpentMin>, 0, 0, 0, nullptr),
     s_commandCondition_SkillTreePointsSpentProperty3.value.init(
         &pliLibPropertyAccessor::getInt<&pliCommandCondition_SkillTreePointsSpent::pointsSpentMax>,
         &pliLibPropertyAccessor::setInt<&pliCommandCondition_SkillTreePointsSpent::pointsSpentMax>, 0, 0, 0, nullptr),
     true);
// The 4 is the length of the pointer array above and has to change with it.
gcoLibPropertyTable
    s_commandCondition_SkillTreePointsSpentPropertyTable("pliCommandCondition_SkillTreePointsSpent",
                                                         &pliCommandCondition_SkillTreePointsSpent_Metadata::s_instance,
                                                         s_commandCondition_SkillTreePointsSpentProperties, 4);
} // namespace
} // namespace ZendelGame
