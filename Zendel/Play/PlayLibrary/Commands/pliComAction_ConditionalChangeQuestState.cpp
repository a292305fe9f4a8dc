/*
 * Puts an optional condition set in front of a quest state change: execute checks the set, if
 * there is one, and then calls the inherited applyState. The command owns its set, and the slot
 * holds either null or an element of the Set kind. Loading, copying, the editor switch and the
 * release callback all keep to that by destroying the old set before the slot is refilled or
 * cleared. An empty slot means that the change is unconditional.
 */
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
using ComAction_ConditionalChangeQuestStateKind = pliComAction_ConditionalChangeQuestState;

// The condition set is the section's only content, as an element slot; the
// quest and state follow in the ChangeQuestState section.
bool comAction_ConditionalChangeQuestStateSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<ComAction_ConditionalChangeQuestStateKind*>(element);
    gcoArchiveVersion version(archive, 1,
                              gliLibInstanciableElt::getSerialTypeName(
                                  archive, ComAction_ConditionalChangeQuestStateKind::getStaticMetadata(), element));
    (void)version;
    // When writing, this is the set to store, or null for a command without one; when reading, it
    // is reset below.
    gliLibInstanciableElt* set = record.conditionSet.get();
    if (archive.isReading())
    {
        // The old set is destroyed before the new one is read, or it would leak. The local pointer
        // is cleared with it, because it would otherwise still point at the destroyed element.
        ComAction_ConditionalChangeQuestStateKind::releaseConditionSet(element);
        set = nullptr;
    }
    gliLibInstanciableElt::serializeObjectType(archive, set, pliCommandCondition_Set::getStaticMetadata());
    if (archive.isReading())
    {
        // What was read may be of another kind, and the cast below does not check. Such an element
        // is destroyed and the slot ends up null, which leaves the command unconditional.
        if (set && !set->isKindOf(pliCommandCondition_Set::getStaticMetadata()))
        {
            gliLibInstanciableElt::destroy(set);
            set = nullptr;
        }
        record.conditionSet.set(static_cast<pliCommandCondition_Set*>(set));
    }
    return true;
}

void comAction_ConditionalChangeQuestStateCopyKind(const gliLibInstanciableElt* source, gliLibInstanciableElt* target)
{
    // Only the set is dealt with here; the quest and state belong to the base kind.
    ComAction_ConditionalChangeQuestStateKind::copyConditionSet(
        *static_cast<const ComAction_ConditionalChangeQuestStateKind*>(source),
        *static_cast<ComAction_ConditionalChangeQuestStateKind*>(target));
}

void comAction_ConditionalChangeQuestStateReleaseKind(gliLibInstanciableElt* element)
{
    ComAction_ConditionalChangeQuestStateKind::releaseConditionSet(element);
}

// The fourth argument is the release callback. The ChangeQuestState kind passes null there because
// it owns no element, while this one must destroy its set.
gliLibInstanciableEltDef s_comAction_ConditionalChangeQuestStateCallbacks(
    &comAction_ConditionalChangeQuestStateCopyKind, &comAction_ConditionalChangeQuestStateSerializeKind, nullptr,
    &comAction_ConditionalChangeQuestStateReleaseKind, &ComAction_ConditionalChangeQuestStateKind::s_definition);
} // namespace

constinit pliCommandActionLibItemDefinition pliComAction_ConditionalChangeQuestState::s_definition(
    &pliComAction_ConditionalChangeQuestState_Metadata::s_instance, &pliComAction_ConditionalChangeQuestState::execute,
    0);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliComAction_ConditionalChangeQuestState, "ConditionalChangeQuestState",
                                  &s_comAction_ConditionalChangeQuestStateCallbacks)

bool pliComAction_ConditionalChangeQuestState::execute(const pliCommandActionLibItem* command,
                                                       const pliCommandContext& context)
{
    const auto& action = *static_cast<const ComAction_ConditionalChangeQuestStateKind*>(command);
    // Without a set the test is skipped altogether and the change is applied.
    if (!action.conditionSet.isNull())
    {
        const pliConditionContext conditionContext(context);
        // A slot holding anything but a condition is a failed test.
        const pliCommandCondition* set = pliCommandCondition::fromElement(action.conditionSet.get());
        // An unmet condition is a normal outcome, not a failure: the command returns true and the
        // quest keeps its state. False can only come from applyState, when the world has no quest
        // log.
        if (!pliCommandCondition::check(set, conditionContext, nullptr))
            return true;
    }
    return applyState(action, context);
}

// Creates or destroys the set so that its presence matches the flag. A call that asks for the
// present situation changes nothing: with a set in place, use = true keeps it along with its
// content.
void pliComAction_ConditionalChangeQuestState::setUseConditionSet(ComAction_ConditionalChangeQuestStateKind* element,
                                                                  bool use)
{
    if (!element)
        return;
    if (use && element->conditionSet.isNull())
    {
        // The type is looked up by its name, "Set". If it is not found, nothing is created and the
        // slot stays null.
        CommonCore::zdLibElementMetadata* type = pliCommandCondition::findDefinition("Set");
        gliLibInstanciableElt* created = type ? gliLibInstanciableElt::create(type) : nullptr;
        // The kind is verified before the cast below, so the slot never holds an element that is
        // not a set.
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

// Gives the target a clone instead of the source's pointer. Sharing one set would have it
// destroyed twice, once by each owner. Source and target must be different commands, because the
// target's set is destroyed before the source's is read.
bool pliComAction_ConditionalChangeQuestState::copyConditionSet(const ComAction_ConditionalChangeQuestStateKind& source,
                                                                ComAction_ConditionalChangeQuestStateKind& target)
{
    releaseConditionSet(&target);
    if (source.conditionSet.isNull())
        return true;
    gliLibInstanciableElt* clone = gliLibInstanciableElt::clone(source.conditionSet.get());
    // A null clone passes this test and is stored as null, so the target then has no set.
    if (clone && !clone->isKindOf(pliCommandCondition_Set::getStaticMetadata()))
    {
        gliLibInstanciableElt::destroy(clone);
        clone = nullptr;
    }
    target.conditionSet.set(static_cast<pliCommandCondition_Set*>(clone));
    return true;
}

// Takes the base type so that the release callback can pass its element straight on. It can be
// called repeatedly: after the first call the slot is null and there is nothing left to destroy.
bool pliComAction_ConditionalChangeQuestState::releaseConditionSet(gliLibInstanciableElt* element)
{
    auto& record = *static_cast<ComAction_ConditionalChangeQuestStateKind*>(element);
    if (!record.conditionSet.isNull())
        gliLibInstanciableElt::destroy(record.conditionSet.get());
    // Clearing the slot is what keeps a later release, copy or check from reaching the destroyed
    // set.
    record.conditionSet.set(nullptr);
    return true;
}

// --- editor properties: whether the command has a condition set, and the set
namespace
{
// The holder is typed as a game object pointer, but what it points to here is the command itself,
// hence the reinterpret_cast in these accessors.
bool comAction_ConditionalChangeQuestStateGetUse(bool* out, gcoGameObject** holder, int32_t)
{
    *out = !reinterpret_cast<ComAction_ConditionalChangeQuestStateKind*>(*holder)->conditionSet.isNull();
    return true;
}
bool comAction_ConditionalChangeQuestStateSetUse(gcoGameObject** holder, const bool* value, int32_t)
{
    // Goes through setUseConditionSet, so switching off in the editor also destroys the set, and
    // switching on again starts with a new one.
    ComAction_ConditionalChangeQuestStateKind::setUseConditionSet(
        reinterpret_cast<ComAction_ConditionalChangeQuestStateKind*>(*holder), *value);
    return true;
}
// Lends out the slot's pointer, null included; the command remains the owner.
bool comAction_ConditionalChangeQuestStateGetSet(void** out, gcoGameObject** holder, int32_t)
{
    *out = reinterpret_cast<ComAction_ConditionalChangeQuestStateKind*>(*holder)->conditionSet.get();
    return true;
}

gcoPropertyDescriptor s_comAction_ConditionalChangeQuestStateUse("CONDITONQUEST\\UseConditionSet", nullptr,
                                                                 gcoPropertyType::BOOL, false);
gcoPropertyDescriptor s_comAction_ConditionalChangeQuestStateSet("CONDITONQUEST\\ConditionSet", nullptr,
                                                                 gcoPropertyType::LIBRARY_ELEMENT, false);
gcoPropertyDescriptor* const s_comAction_ConditionalChangeQuestStateProperties[] = {
    &s_comAction_ConditionalChangeQuestStateUse, &s_comAction_ConditionalChangeQuestStateSet};
// The set is bound without a setter, so this property cannot replace it; its presence changes
// through the UseConditionSet property. The reference type is given after init and names the Set
// kind, the only one the slot accepts.
[[maybe_unused]] const bool s_comAction_ConditionalChangeQuestStatePropertiesReady =
    (s_comAction_ConditionalChangeQuestStateUse.value.init(
         &comAction_ConditionalChangeQuestStateGetUse, &comAction_ConditionalChangeQuestStateSetUse, 0, 0, 0, nullptr),
     s_comAction_ConditionalChangeQuestStateSet.value.init(&comAction_ConditionalChangeQuestStateGetSet, nullptr, 0, 0,
                                                           0, nullptr),
     s_comAction_ConditionalChangeQuestStateSet.value.setReferenceType(pliCommandCondition_Set::getStaticMetadata()),
     true);
// Lists just the two properties this kind adds; the quest name and state are described in the
// ChangeQuestState table.
gcoLibPropertyTable
    s_comAction_ConditionalChangeQuestStatePropertyTable("ConditionalChangeQuestState",
                                                         &pliComAction_ConditionalChangeQuestState_Metadata::s_instance,
                                                         s_comAction_ConditionalChangeQuestStateProperties, 2);
} // namespace
} // namespace ZendelGame
