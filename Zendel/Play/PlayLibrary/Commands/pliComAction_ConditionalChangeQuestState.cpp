#include "Play/PlayLibrary/Commands/pliComAction_ConditionalChangeQuestState.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayLibrary/Commands/pliCommandActionLibItemDefinition.h"
#include "Play/PlayLibrary/Conditions/pliCommandConditionDefinition.h"
#include "Play/PlayLibrary/Commands/pliCommandContext.h"
#include "Play/PlayLibrary/Conditions/pliConditionContext.h"

namespace ZendelGame
{
namespace
{
using Kind = pliComAction_ConditionalChangeQuestState;

// The condition set is the section's only content, as an element slot; the
// quest and state follow in the ChangeQuestState section.
bool serializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<Kind*>(element);
    gcoArchiveVersion version(archive, 1,
                              gliLibInstanciableElt::getSerialTypeName(archive, Kind::getStaticMetadata(), element));
    (void)version;
    gliLibInstanciableElt* set = record.conditionSet.get();
    if (archive.isReading())
    {
        Kind::releaseConditionSet(element);
        set = nullptr;
    }
    gliLibInstanciableElt::serializeObjectType(archive, set, pliCommandCondition_Set::getStaticMetadata());
    if (archive.isReading())
    {
        if (set && !set->isKindOf(pliCommandCondition_Set::getStaticMetadata()))
        {
            gliLibInstanciableElt::destroy(set);
            set = nullptr;
        }
        record.conditionSet.set(static_cast<pliCommandCondition_Set*>(set));
    }
    return true;
}

void copyKind(const gliLibInstanciableElt* source, gliLibInstanciableElt* target)
{
    Kind::copyConditionSet(*static_cast<const Kind*>(source), *static_cast<Kind*>(target));
}

void releaseKind(gliLibInstanciableElt* element) { Kind::releaseConditionSet(element); }

gliLibInstanciableEltDef s_callbacks(&copyKind, &serializeKind, nullptr, &releaseKind, &Kind::s_definition);
} // namespace

constinit pliCommandActionLibItemDefinition pliComAction_ConditionalChangeQuestState::s_definition(
    &pliComAction_ConditionalChangeQuestState_Metadata::s_instance, &pliComAction_ConditionalChangeQuestState::execute,
    0);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliComAction_ConditionalChangeQuestState, "ConditionalChangeQuestState", &s_callbacks)

bool pliComAction_ConditionalChangeQuestState::execute(const pliCommandActionLibItem* command,
                                                       const pliCommandContext& context)
{
    const auto& action = *static_cast<const Kind*>(command);
    if (!action.conditionSet.isNull())
    {
        const pliConditionContext conditionContext(context);
        // A slot holding anything but a condition is a failed test.
        const pliCommandCondition* set = pliCommandCondition::fromElement(action.conditionSet.get());
        if (!pliCommandCondition::check(set, conditionContext, nullptr))
            return true;
    }
    return applyState(action, context);
}

void pliComAction_ConditionalChangeQuestState::setUseConditionSet(Kind* element, bool use)
{
    if (!element)
        return;
    if (use && element->conditionSet.isNull())
    {
        CommonCore::zdLibElementMetadata* type = pliCommandCondition::findDefinition("Set");
        gliLibInstanciableElt* created = type ? gliLibInstanciableElt::create(type) : nullptr;
        if (created && !created->isKindOf(pliCommandCondition_Set::getStaticMetadata()))
        {
            gliLibInstanciableElt::destroy(created);
            created = nullptr;
        }
        element->conditionSet.set(static_cast<pliCommandCondition_Set*>(created));
    }
    else if (!use && !element->conditionSet.isNull())
        releaseConditionSet(element);
}

bool pliComAction_ConditionalChangeQuestState::copyConditionSet(const Kind& source, Kind& target)
{
    releaseConditionSet(&target);
    if (source.conditionSet.isNull())
        return true;
    gliLibInstanciableElt* clone = gliLibInstanciableElt::clone(source.conditionSet.get());
    if (clone && !clone->isKindOf(pliCommandCondition_Set::getStaticMetadata()))
    {
        gliLibInstanciableElt::destroy(clone);
        clone = nullptr;
    }
    target.conditionSet.set(static_cast<pliCommandCondition_Set*>(clone));
    return true;
}

bool pliComAction_ConditionalChangeQuestState::releaseConditionSet(gliLibInstanciableElt* element)
{
    auto& record = *static_cast<Kind*>(element);
    if (!record.conditionSet.isNull())
        gliLibInstanciableElt::destroy(record.conditionSet.get());
    record.conditionSet.set(nullptr);
    return true;
}

// --- editor properties: whether the command has a condition set, and the set
namespace
{
bool getUse(bool* out, gcoGameObject** holder, int32_t)
{
    *out = !reinterpret_cast<Kind*>(*holder)->conditionSet.isNull();
    return true;
}
bool setUse(gcoGameObject** holder, const bool* value, int32_t)
{
    Kind::setUseConditionSet(reinterpret_cast<Kind*>(*holder), *value);
    return true;
}
bool getSet(void** out, gcoGameObject** holder, int32_t)
{
    *out = reinterpret_cast<Kind*>(*holder)->conditionSet.get();
    return true;
}

gcoPropertyDescriptor s_use("CONDITONQUEST\\UseConditionSet", nullptr, gcoPropertyType::BOOL, false);
gcoPropertyDescriptor s_set("CONDITONQUEST\\ConditionSet", nullptr, gcoPropertyType::LIBRARY_ELEMENT, false);
gcoPropertyDescriptor* const s_properties[] = {&s_use, &s_set};
[[maybe_unused]] const bool s_propertiesReady =
    (s_use.value.init(&getUse, &setUse, 0, 0, 0, nullptr), s_set.value.init(&getSet, nullptr, 0, 0, 0, nullptr),
     s_set.value.setReferenceType(pliCommandCondition_Set::getStaticMetadata()), true);
gcoLibPropertyTable s_propertyTable("ConditionalChangeQuestState",
                                    &pliComAction_ConditionalChangeQuestState_Metadata::s_instance, s_properties, 2);
} // namespace
} // namespace ZendelGame
