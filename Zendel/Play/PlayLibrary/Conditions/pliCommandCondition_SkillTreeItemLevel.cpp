/*
 * Compares the subject's one-based level on a skill-tree item with either one exact level or an
 * inclusive range. The check goes from the subject to its skill-tree controller, from the
 * configured name to a library item, and from that item to the controller's state for it; a gap
 * anywhere on this path makes the condition false. The serialize, copy and editor parts handle the
 * same four fields, so a new field has to be added to each of them as well as to the check.
 */
#include "Play/PlayLibrary/Conditions/pliCommandCondition_SkillTreeItemLevel.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayLibrary/Conditions/pliCommandConditionDefinition.h"
#include "Play/PlayGame/Skills/pgmGCoSkillTreeController.h"
#include "Play/PlayGame/Skills/pgmSkillTreeItem.h"
#include "Play/PlayLibrary/Skills/pliSkillTreeLibrary.h"

#include <cstdio>
#include "Play/PlayLibrary/General/pliLibPropertyAccessor.h"

namespace ZendelGame
{
namespace
{
bool commandCondition_SkillTreeItemLevelCheckKind(pliConditionCache* cache, const pliCommandCondition* element,
                                                  const pliConditionContext& context)
{
    // The downcast is unchecked: s_definition pairs this function with the metadata of this kind,
    // and the element must be of that kind.
    const auto& condition = *static_cast<const pliCommandCondition_SkillTreeItemLevel*>(element);
    return pliCommandCondition::checkWithCache(
        cache, context, 0,
        [&]
        {
            // The lambda holds the whole evaluation, so the cache frame decides when it runs. It
            // uses condition and context by reference and must not outlive this call.
            pgmGCoSkillTreeController* controller = pgmGCoSkillTreeController::getCachedOf(context.getSubject());
            if (!controller)
                return false;
            // A null name has to stop here, because below it would be formatted with %s, which is
            // undefined for a null pointer.
            const char* id = condition.idSkillTree.get();
            if (!id)
                return false;
            const pliSkillTreeItem* item = pliSkillTreeLibrary::findItem(id);
            if (!item)
            {
                // Levels are often named after the skill with "_1".
                char numbered[65];
                // The buffer holds 64 characters and the terminator, so with "_1" added a name of
                // up to 62 characters fits. For 63 characters snprintf returns 65, which is not
                // below the size, and the name is cleared; otherwise a cut-off name could match
                // some other item.
                const int written = std::snprintf(numbered, sizeof(numbered), "%s_1", id);
                if (written < 0 || written >= int(sizeof(numbered)))
                    numbered[0] = '\0';
                item = pliSkillTreeLibrary::findItem(numbered);
            }
            // The state stays null both when neither name gave an item and when the controller has
            // no state for the item found.
            const pgmSkillTreeItem* state = item ? controller->findItemState(item) : nullptr;
            if (!state)
                return false;
            // The controller's level is raised by one, so the condition's numbers count from 1: a
            // getItemLevel result of 2 is compared as 3.
            const int32_t current = 1 + controller->getItemLevel(state);
            // An exact level takes precedence and the range is then ignored; -1 means that no
            // exact level is set. With current at 3, level 3 passes and level 2 fails, whatever
            // levelMin and levelMax say.
            if (condition.level.m_value != -1)
                return current == condition.level.m_value;
            // Both ends are inclusive: current 3 passes for 2 to 4 and for 3 to 3. With the
            // default bounds of -1 and 2147483647 the range excludes no level from 1 up. A
            // levelMax of -1 is compared as a plain number here and does not mean unbounded.
            return condition.levelMin.m_value <= current && current <= condition.levelMax.m_value;
        });
}

bool commandCondition_SkillTreeItemLevelSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<pliCommandCondition_SkillTreeItemLevel*>(element);
    // Created before the first field is passed to the archive, and alive until all four are done.
    gcoArchiveVersion version(archive, 1,
                              gliLibInstanciableElt::getSerialTypeName(
                                  archive, pliCommandCondition_SkillTreeItemLevel::getStaticMetadata(), element));
    pliCommandCondition::serializeText(archive, "SkillTreeItemLevelId", record.idSkillTree);
    pliCommandCondition::serializeInt(archive, "SkillTreeItemLevel", record.level.m_value);
    pliCommandCondition::serializeInt(archive, "SkillTreeItemLevelMin", record.levelMin.m_value);
    pliCommandCondition::serializeInt(archive, "SkillTreeItemLevelMax", record.levelMax.m_value);
    return true;
}

void commandCondition_SkillTreeItemLevelCopyKind(const gliLibInstanciableElt* sourceElement,
                                                 gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const pliCommandCondition_SkillTreeItemLevel*>(sourceElement);
    auto& target = *static_cast<pliCommandCondition_SkillTreeItemLevel*>(targetElement);
    // The string is assigned from its text, while the integer wrappers below are copied whole.
    target.idSkillTree.assign(source.idSkillTree.get());
    target.level = source.level;
    target.levelMin = source.levelMin;
    target.levelMax = source.levelMax;
}

gliLibInstanciableEltDef
    s_commandCondition_SkillTreeItemLevelCallbacks(&commandCondition_SkillTreeItemLevelCopyKind,
                                                   &commandCondition_SkillTreeItemLevelSerializeKind, nullptr, nullptr,
                                                   &pliCommandCondition_SkillTreeItemLevel::s_definition);
} // namespace

// Constant initialization makes the record usable from other static initializers, whatever order
// they run in.
constinit pliCommandConditionDefinition
    pliCommandCondition_SkillTreeItemLevel::s_definition(&pliCommandCondition_SkillTreeItemLevel_Metadata::s_instance,
                                                         &commandCondition_SkillTreeItemLevelCheckKind);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliCommandCondition_SkillTreeItemLevel, "skillTreeItemLevel",
                                  &s_commandCondition_SkillTreeItemLevelCallbacks)

// --- editor properties
namespace
{
gcoPropertyDescriptor s_commandCondition_SkillTreeItemLevelProperty0("SKILL_TREE_ITEM_LEVEL\\Id", nullptr,
                                                                     gcoPropertyType::TEXT, false);
gcoPropertyDescriptor s_commandCondition_SkillTreeItemLevelProperty1("SKILL_TREE_ITEM_LEVEL\\Level", nullptr,
                                                                     gcoPropertyType::INT, false);
gcoPropertyDescriptor s_commandCondition_SkillTreeItemLevelProperty2("SKILL_TREE_ITEM_LEVEL\\LevelMin", nullptr,
                                                                     gcoPropertyType::INT, false);
gcoPropertyDescriptor s_commandCondition_SkillTreeItemLevelProperty3("SKILL_TREE_ITEM_LEVEL\\LevelMax", nullptr,
                                                                     gcoPropertyType::INT, false);
// The order matches the numbering of the descriptors; the table below receives this array with an
// explicit count.
gcoPropertyDescriptor* const s_commandCondition_SkillTreeItemLevelProperties[] = {
    &s_commandCondition_SkillTreeItemLevelProperty0, &s_commandCondition_SkillTreeItemLevelProperty1,
    &s_commandCondition_SkillTreeItemLevelProperty2, &s_commandCondition_SkillTreeItemLevelProperty3};
// Each init call binds a descriptor to the getter and setter of one field. The commas run them in
// order and the final true is only there to initialize the variable, so the calls happen during
// static initialization.
[[maybe_unused]] const bool s_commandCondition_SkillTreeItemLevelPropertiesReady =
    (s_commandCondition_SkillTreeItemLevelProperty0.value.init(
         &pliLibPropertyAccessor::getText<&pliCommandCondition_SkillTreeItemLevel::idSkillTree>,
         &pliLibPropertyAccessor::setText<&pliCommandCondition_SkillTreeItemLevel::idSkillTree>, 0, 0, 0, nullptr),
     s_commandCondition_SkillTreeItemLevelProperty1.value.init(
         &pliLibPropertyAccessor::getInt<&pliCommandCondition_SkillTreeItemLevel::level>,
         &pliLibPropertyAccessor::setInt<&pliCommandCondition_SkillTreeItemLevel::level>, 0, 0, 0, nullptr),
     s_commandCondition_SkillTreeItemLevelProperty2.value.init(
         &pliLibPropertyAccessor::getInt<&pliCommandCondition_SkillTreeItemLevel::levelMin>,
         &pliLibPropertyAccessor::setInt<&pliCommandCondition_SkillTreeItemLevel::levelMin>, 0, 0, 0, nullptr),
     s_commandCondition_SkillTreeItemLevelProperty3.value.init(
         &pliLibPropertyAccessor::getInt<&pliCommandCondition_SkillTreeItemLevel::levelMax>,
         &pliLibPropertyAccessor::setInt<&pliCommandCondition_SkillTreeItemLevel::levelMax>, 0, 0, 0, nullptr),
     true);
// The count of 4 must equal the number of entries in the property array.
gcoLibPropertyTable
    s_commandCondition_SkillTreeItemLevelPropertyTable("pliCommandCondition_SkillTreeItemLevel",
                                                       &pliCommandCondition_SkillTreeItemLevel_Metadata::s_instance,
                                                       s_commandCondition_SkillTreeItemLevelProperties, 4);
} // namespace
} // namespace ZendelGame
