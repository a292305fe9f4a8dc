/*
 * Tests whether the skill carried by a condition context has a given identifier, and supplies what
 * is needed to serialize, copy and edit that condition. The definition record leads to the check
 * function, which runs test() inside the shared cache frame, while the callback table leads to the
 * copy and serialize functions. The editor table at the end reaches the same value field through
 * member-pointer accessors.
 */
#include "Play/PlayLibrary/Conditions/pliCommandCondition_SkillName.h"

#include "Common/CommonCore/zdStringUtil.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Play/PlayLibrary/General/pliLibPropertyAccessor.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayLibrary/Conditions/pliCommandConditionDefinition.h"
#include "Play/PlayLibrary/Skills/pliSkill.h"

namespace ZendelGame
{
namespace
{
bool commandCondition_SkillNameCheckKind(pliConditionCache* cache, const pliCommandCondition* element,
                                         const pliConditionContext& context)
{
    // The cast is unchecked and relies on this function being paired with this kind's metadata in
    // s_definition. The lambda below captures by reference, so it may only run while this call is
    // still on the stack.
    const auto& condition = *static_cast<const pliCommandCondition_SkillName*>(element);
    return pliCommandCondition::checkWithCache(
        cache, context, pliCommandCondition_SkillName::kCacheKeyMode,
        [&] { return pliCommandCondition_SkillName::test(condition, context, cache); });
}

bool commandCondition_SkillNameSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<pliCommandCondition_SkillName*>(element);
    // The version object is built before the field is handed to the archive and stays alive until
    // the return.
    gcoArchiveVersion version(
        archive, 1,
        gliLibInstanciableElt::getSerialTypeName(archive, pliCommandCondition_SkillName::getStaticMetadata(), element));
    pliCommandCondition::serializeText(archive, "value", record.value);
    return true;
}

void commandCondition_SkillNameCopyKind(const gliLibInstanciableElt* sourceElement,
                                        gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const pliCommandCondition_SkillName*>(sourceElement);
    auto& target = *static_cast<pliCommandCondition_SkillName*>(targetElement);
    // Copies only the field this kind adds; nothing of the base type is copied here.
    target.value.assign(source.value.get());
}

gliLibInstanciableEltDef s_commandCondition_SkillNameCallbacks(&commandCondition_SkillNameCopyKind,
                                                               &commandCondition_SkillNameSerializeKind, nullptr,
                                                               nullptr, &pliCommandCondition_SkillName::s_definition);
} // namespace

// constinit guarantees constant initialization, so the record is ready before any dynamic
// initializer can reach it through the callback table above.
constinit pliCommandConditionDefinition
    pliCommandCondition_SkillName::s_definition(&pliCommandCondition_SkillName_Metadata::s_instance,
                                                &commandCondition_SkillNameCheckKind);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliCommandCondition_SkillName, "skillName", &s_commandCondition_SkillNameCallbacks)

bool pliCommandCondition_SkillName::test(const pliCommandCondition_SkillName& condition,
                                         const pliConditionContext& context, pliConditionCache* cache)
{
    // A subject is required even though the comparison below does not use it.
    if (!context.getSubject())
        return false;
    // The skill's identifier is the key text of its id_skill entry.
    const CommonCore::zdLibBaseElement* element =
        context.findElementParam(CommonCore::zdLibElementMetadata::findByName("pliSkill"));
    if (!element)
        return false;
    // This conversion is unchecked and relies on the lookup by type name above, so the name and
    // the cast type must change together.
    const auto* skill = reinterpret_cast<const pliSkill*>(element);
    return CommonCore::zdStringUtil::isEqual(condition.value, skill->getId());
}

// --- editor properties
namespace
{
gcoPropertyDescriptor s_commandCondition_SkillNameProperty0("SKILLNAME\\SkillNameValue", nullptr, gcoPropertyType::TEXT,
                                                            false);
gcoPropertyDescriptor* const s_commandCondition_SkillNameProperties[] = {&s_commandCondition_SkillNameProperty0};
// The comma expression runs init for its side effect and then yields true, which places the call
// in static initialization after the descriptor defined above.
[[maybe_unused]] const bool s_commandCondition_SkillNamePropertiesReady =
    (s_commandCondition_SkillNameProperty0.value.init(
         &pliLibPropertyAccessor::getText<&pliCommandCondition_SkillName::value>,
         &pliLibPropertyAccessor::setText<&pliCommandCondition_SkillName::value>, 0, 0, 0, nullptr),
     true);
// The last argument is the length of the property array and must grow with it.
gcoLibPropertyTable s_commandCondition_SkillNamePropertyTable("pliCommandCondition_SkillName",
                                                              &pliCommandCondition_SkillName_Metadata::s_instance,
                                                              s_commandCondition_SkillNameProperties, 1);
} // namespace
} // namespace ZendelGame
