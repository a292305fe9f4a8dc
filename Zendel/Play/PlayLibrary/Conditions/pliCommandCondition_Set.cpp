/*
 * Implements a condition that holds a list of other conditions and owns them, covering its
 * evaluation, copying, storage and editing. Evaluation goes from the check callback through test
 * to checkList, which can come back here for nested sets; pliNestingPath stops such recursion in
 * test, cloning and serializing. A separate walk finds entries that can fail the set before any
 * target is considered, and serves both a direct answer and a compact form. Code that changes the
 * list works on a zero-filled block of pointer slots, where entries and block are released
 * separately. The editor properties reach the first four entries through getConditionKind and
 * setConditionKind.
 */
#include "Play/PlayLibrary/Conditions/pliCommandCondition_Set.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Common/CommonCore/zdString.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Play/PlayLibrary/General/pliLibPropertyAccessor.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Interfaces/zdiArchive.h"
#include "Interfaces/zdiArchive.h"

#include <cstring>
#include "Play/PlayLibrary/Conditions/pliCommandConditionDefinition.h"
#include "Play/PlayLibrary/Conditions/pliNestingPath.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_Once.h"
#include "Play/PlayLibrary/Conditions/pliCompactConditionSet.h"
#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted.h"

namespace ZendelGame
{
namespace
{
// The cache is used for this set's own result and is also passed to test, which hands it on to the
// entries.
bool commandCondition_SetCheckKind(pliConditionCache* cache, const pliCommandCondition* element,
                                   const pliConditionContext& context)
{
    const auto& condition = *static_cast<const pliCommandCondition_Set*>(element);
    return pliCommandCondition::checkWithCache(cache, context, pliCommandCondition_Set::kCacheKeyMode,
                                               [&]
                                               { return pliCommandCondition_Set::test(condition, context, cache); });
}

bool commandCondition_SetSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<pliCommandCondition_Set*>(element);
    gcoArchiveVersion version(
        archive, 2,
        gliLibInstanciableElt::getSerialTypeName(archive, pliCommandCondition_Set::getStaticMetadata(), element));
    // Data stored before version 2 is accepted without reading anything, so the set keeps the
    // conditions and mode it already has. The check is limited to reading; writing continues with
    // the fields below.
    if (version.getStoredVersion() < 2 && archive.isReading())
        return true;
    // The conditions come before the mode when writing and when reading; both directions share
    // this order.
    pliCommandCondition_Set::serializeConditions(archive, record);
    pliCommandCondition::serializeEnum(archive, "mode", record.mode.m_value, pliLibEConditionValidationTypeEnumDict);
    return true;
}

void commandCondition_SetCopyKind(const gliLibInstanciableElt* sourceElement, gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const pliCommandCondition_Set*>(sourceElement);
    auto& target = *static_cast<pliCommandCondition_Set*>(targetElement);
    // The mode is set first, so it is carried over even when cloneConditions returns early and
    // leaves the target without conditions.
    target.mode = source.mode;
    pliCommandCondition_Set::cloneConditions(source, target);
}

// Unlike kinds that own no elements, a set supplies a release callback, because its entries and
// their block have to go with it.
gliLibInstanciableEltDef s_commandCondition_SetCallbacks(&commandCondition_SetCopyKind,
                                                         &commandCondition_SetSerializeKind, nullptr,
                                                         &pliCommandCondition_Set::releaseConditions,
                                                         &pliCommandCondition_Set::s_definition);
} // namespace

constinit pliCommandConditionDefinition
    pliCommandCondition_Set::s_definition(&pliCommandCondition_Set_Metadata::s_instance,
                                          &commandCondition_SetCheckKind);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliCommandCondition_Set, "conditionSet", &s_commandCondition_SetCallbacks)

bool pliCommandCondition_Set::test(const pliCommandCondition_Set& condition, const pliConditionContext& context,
                                   pliConditionCache* cache)
{
    // A set that holds itself, or nests past the bound, does not hold.
    const pliNestingPath path(&condition);
    // The path object lives until this function returns, so it still covers this set while
    // checkList evaluates the entries. A nested reference back to the same set is therefore
    // refused here and counts as a failed entry.
    if (!path.isEntered())
        return false;
    Range range = Range::of(condition.conditions);
    return checkList(range, context, condition.mode.m_value, cache);
}

namespace
{
// The entries a set asks before any target, in list order: those of an ALL
// set, not inverted and without Once, up to the first entry that does more
// than read (readsOnly), that ask about no target (of the targeted kinds,
// the only ones marked, those not on the context's target). The walk stops
// where visit answers false. Both forms of the question below walk this, so
// that the compact one keeps exactly what the other asks.
template <typename Visit> void visitAskedBeforeAnyTarget(const pliCommandCondition_Set& set, Visit&& visit)
{
    // Inversion would turn a failing entry into a set that holds, and in an AT_LEAST_ONE set
    // another entry could still succeed. One failure settles the result only for a plain ALL set.
    if (set.isFalse || set.mode.m_value != pliLibEConditionValidationType_ALL)
        return;
    const pliCommandCondition::Range range = pliCommandCondition::Range::of(set.conditions);
    // A Once entry anywhere in the list rules out the shortcut, even if it comes after the entries
    // that would be asked.
    if (pliCommandCondition::hasOnce(range))
        return;
    const CommonCore::zdLibElementMetadata* targeted = pliCommandCondition_Targeted::getStaticMetadata();
    for (uint32_t i = range.current; i < range.end; ++i)
    {
        const pliCommandCondition* entry = range.at(i);
        // Null entries can be left behind by setConditionKind; they are passed over and do not end
        // the walk.
        if (!entry)
            continue;
        const pliCommandConditionDefinition* definition = pliCommandCondition::getDefinition(entry);
        // This comes before the targeted test, so an entry that does more than read ends the walk
        // whatever its kind. For a read-only X, a targeted Y not on the target, a Z that draws and
        // a targeted W, Y alone is visited: X is passed over and Z stops the walk before W.
        if (!definition || !definition->check || !definition->readsOnly)
            return;
        // A read-only entry that may depend on the target is left out but does not stop the walk:
        // a later entry that fails still makes the ALL set fail, and passing over this one loses
        // no side effect.
        if (!entry->isKindOf(targeted) || static_cast<const pliCommandCondition_Targeted*>(entry)->onTarget)
            continue;
        if (!visit(entry))
            return;
    }
}
} // namespace

bool pliCommandCondition_Set::failsWhateverTarget(const pliCommandCondition_Set& set,
                                                  const pliConditionContext& context)
{
    // This stays false when no entry is visited, so a set without suitable entries is never
    // reported as failing.
    bool fails = false;
    visitAskedBeforeAnyTarget(set,
                              [&](const pliCommandCondition* entry)
                              {
                                  // The visitor returns false at the first failure, which ends the
                                  // walk; further entries cannot change the answer. The null cache
                                  // keeps these early checks from using a caller's cache.
                                  fails = !check(entry, context, nullptr);
                                  return !fails;
                              });
    return fails;
}

bool pliCommandCondition_Set::keepFailsWhateverTarget(const pliCommandCondition_Set& set, pliCompactCondition& asked)
{
    // Clearing first means that each false return from the walk, and the case with nothing to ask,
    // leaves no condition from an earlier call.
    asked.clear();
    const pliCommandCondition* found = nullptr;
    bool single = true;
    visitAskedBeforeAnyTarget(set,
                              [&](const pliCommandCondition* entry)
                              {
                                  // The first visit finds no earlier entry, so single stays true
                                  // and the walk goes on. A second visit makes it false and stops,
                                  // since two entries are already too many to keep.
                                  single = found == nullptr;
                                  found = entry;
                                  return single;
                              });
    // With nothing found the result is true and asked stays empty, meaning the set cannot be
    // failed this way. With one entry the result depends on whether build can keep it.
    return single && (!found || asked.build(found));
}

namespace
{
constexpr const char* kCommandCondition_SetSource = "PlayLibrary\\pliCommandCondition_Set";
// More stored conditions than this is not data a set can hold.
constexpr uint32_t kMaxStoredConditions = 4096;
constexpr const char* kCommandCondition_SetTypePrefix = "pliCommandCondition_";

using CommandCondition_SetSlot = CommonCore::zdLibPtr<pliCommandCondition>;

// Returns null when the block is refused, and callers must check for that before touching their
// set. Callers deal with a count of zero themselves and do not ask for an empty block.
CommandCondition_SetSlot* commandCondition_SetAllocateSlots(uint32_t count)
{
    auto* slots = static_cast<CommandCondition_SetSlot*>(CommonCore::memoryAlloc(
        count * sizeof(CommandCondition_SetSlot), kCommandCondition_SetSource, __LINE__, nullptr));
    // The memory arrives raw; zero filling makes the slots start as null pointers before they are
    // assigned one by one.
    if (slots)
        std::memset(slots, 0, count * sizeof(CommandCondition_SetSlot));
    return slots;
}

// Destroys the entries first, since the block holds the pointers to them, then frees the block.
// Resetting pointer and count leaves a valid empty set, so a later release finds no entries to
// destroy twice.
void destroyConditions(pliCommandCondition_Set& set)
{
    for (uint32_t i = 0; i < set.conditions.getCount(); ++i)
        gliLibInstanciableElt::destroy(set.conditions[i]);
    CommonCore::memoryFree(set.conditions.get(), kCommandCondition_SetSource, __LINE__);
    set.conditions.set(nullptr, 0);
}
} // namespace

void pliCommandCondition_Set::releaseConditions(gliLibInstanciableElt* element)
{
    destroyConditions(*static_cast<pliCommandCondition_Set*>(element));
}

void pliCommandCondition_Set::cloneConditions(const pliCommandCondition_Set& source, pliCommandCondition_Set& target)
{
    // The target is emptied before anything can fail, so the early returns below leave it empty
    // and not half copied. Source and target must be different sets, or the conditions would be
    // gone before they are cloned.
    destroyConditions(target);
    // A set that holds itself is copied as far as the first repeat.
    const pliNestingPath path(&source);
    if (!path.isEntered())
        return;
    const uint32_t count = source.conditions.getCount();
    CommandCondition_SetSlot* slots = count ? commandCondition_SetAllocateSlots(count) : nullptr;
    if (!slots)
        return;
    // Cloning an entry that is itself a set leads back to this function through the copy callback,
    // which is why the nesting path is held throughout the loop.
    for (uint32_t i = 0; i < count; ++i)
        slots[i].set(static_cast<pliCommandCondition*>(gliLibInstanciableElt::clone(source.conditions[i])));
    // The block is attached once it is filled, and from here the target owns both it and the
    // clones.
    target.conditions.set(slots, count);
}

void pliCommandCondition_Set::serializeConditions(Zendel::zdiArchive& archive, pliCommandCondition_Set& set)
{
    constexpr const char* kKey = "ConditionsLibPtrArray";
    // Written, a set that holds itself stops at its first repeat; read, a
    // nesting past the bound is a damaged archive and leaves the set empty.
    const pliNestingPath path(&set);
    // When writing, a refused path gives a count of 0, so the repeated set is stored as an empty
    // list and the recursion ends.
    uint32_t count = path.isEntered() ? set.conditions.getCount() : 0;
    if (!archive.isReading())
    {
        archive.serializeUInt(kKey, count);
        for (uint32_t i = 0; i < count; ++i)
        {
            // A local pointer is passed because the same call fills in the pointer when reading;
            // the set's slot is not exposed to it.
            gliLibInstanciableElt* entry = set.conditions[i];
            gliLibInstanciableElt::serializeObjectType(archive, entry, pliCommandCondition::getStaticMetadata());
        }
        return;
    }
    if (!path.isEntered())
    {
        destroyConditions(set);
        return;
    }
    // A missing or zero count returns before anything has been destroyed or allocated.
    if (!archive.serializeUInt(kKey, count) || count == 0)
        return;
    // The stored conditions replace the set's own, which are not kept.
    CommandCondition_SetSlot* slots =
        count <= kMaxStoredConditions ? commandCondition_SetAllocateSlots(count) : nullptr;
    // Reached with null slots for a count above the limit, such as 4097, or for a refused block.
    // The set's present conditions are still untouched, because they are destroyed only once the
    // new block exists.
    if (!slots)
        return;
    destroyConditions(set);
    for (uint32_t i = 0; i < count; ++i)
    {
        // Starting from null for every slot keeps one entry's pointer from carrying over to the
        // next.
        gliLibInstanciableElt* entry = nullptr;
        gliLibInstanciableElt::serializeObjectType(archive, entry, pliCommandCondition::getStaticMetadata());
        slots[i].set(static_cast<pliCommandCondition*>(entry));
    }
    // While entries are being read the set is empty; the finished list becomes visible in one
    // step.
    set.conditions.set(slots, count);
}

int32_t pliCommandCondition_Set::getConditionKind(const pliCommandCondition_Set* set, uint32_t index)
{
    const pliCommandCondition* entry = set ? set->conditions.at(index) : nullptr;
    const CommonCore::zdLibElementMetadata* type = entry ? entry->getMetadata() : nullptr;
    if (!type)
        return 0;
    const char* typeName = type->getTypeName();
    const size_t prefixLength = std::strlen(kCommandCondition_SetTypePrefix);
    // The dictionary name is the type name without its prefix: pliCommandCondition_Reputation
    // gives Reputation. A type name without the prefix gives an empty name for the lookup.
    const char* kindName =
        std::strncmp(typeName, kCommandCondition_SetTypePrefix, prefixLength) == 0 ? typeName + prefixLength : "";
    return pliCommandConditionDefinition::getList().getTypeValue(kindName);
}

bool pliCommandCondition_Set::setConditionKind(pliCommandCondition_Set* set, uint32_t index, int32_t value)
{
    // A full set refuses any change, including replacement and removal, and this is decided before
    // anything is created.
    if (!set || set->conditions.getCount() == kMaxConditions)
        return false;
    // The new kind is made before the old entry goes: an unknown kind, or a
    // refused one, leaves the entry as it was.
    const char* name = pliCommandConditionDefinition::getList().getTypeName(value);
    const bool none = std::strcmp(name, "None") == 0;
    pliCommandCondition* created = nullptr;
    if (!none)
    {
        CommonCore::zdLibElementMetadata* type = findDefinition(name);
        // The kind check is what makes the downcast below valid, since a name could belong to a
        // type that is not a condition.
        if (!type || !type->isKindOf(pliCommandCondition::getStaticMetadata()))
            return false;
        created = static_cast<pliCommandCondition*>(gliLibInstanciableElt::create(type));
        if (!created)
            return false;
    }
    bool cleared = false;
    if (index < set->conditions.getCount())
    {
        // The old entry is destroyed and its slot set to null at once, so no dangling pointer
        // remains on any later path.
        gliLibInstanciableElt::destroy(set->conditions[index]);
        set->conditions.get()[index].set(nullptr);
        cleared = true;
    }
    if (!none)
    {
        if (cleared)
        {
            // Replacement reuses the existing block, so it needs no allocation that could fail
            // after the old entry is gone.
            set->conditions.get()[index].set(created);
            return true;
        }
        // An index past the end does not choose the position: with 2 entries and index 4, the new
        // condition becomes entry 2 and the count becomes 3.
        const uint32_t count = set->conditions.getCount();
        CommandCondition_SetSlot* slots = commandCondition_SetAllocateSlots(count + 1);
        if (!slots)
        {
            // The new condition has no owner yet, so it must be destroyed here or it would leak.
            // The set itself is unchanged.
            gliLibInstanciableElt::destroy(created);
            return false;
        }
        for (uint32_t i = 0; i < count; ++i)
            slots[i] = set->conditions.get()[i];
        slots[count].set(created);
        // Only the old block is freed; its entries now belong to the new block and must not be
        // destroyed.
        CommonCore::memoryFree(set->conditions.get(), kCommandCondition_SetSource, __LINE__);
        set->conditions.set(slots, count + 1);
        return true;
    }
    if (cleared)
    {
        // Compact: the remaining entries move to the front in their order.
        uint32_t kept = 0;
        for (uint32_t i = 0; i < set->conditions.getCount(); ++i)
        {
            // Counts every entry that is not null, so nulls left by earlier calls are dropped too.
            // Removing index 1 from three entries keeps 2, and the former entry 2 moves to index
            // 1.
            if (!set->conditions.get()[i].isNull())
                ++kept;
        }
        CommandCondition_SetSlot* slots = kept ? commandCondition_SetAllocateSlots(kept) : nullptr;
        if (kept && !slots)
            return true; // the cleared slot stays, as a null entry the tests skip
        uint32_t next = 0;
        for (uint32_t i = 0; i < set->conditions.getCount(); ++i)
        {
            if (!set->conditions.get()[i].isNull())
                slots[next++] = set->conditions.get()[i];
        }
        CommonCore::memoryFree(set->conditions.get(), kCommandCondition_SetSource, __LINE__);
        // When the last entry was removed, kept is 0 and slots is null, which leaves a proper
        // empty set.
        set->conditions.set(slots, kept);
    }
    // Also reached when None is requested for an index past the end: there is nothing to remove,
    // and that counts as success.
    return true;
}

// --- editor properties: the mode, then for each of the first four
// conditions its kind (over the "Conditions" dictionary) and the condition.
namespace
{
// The property callbacks receive every element as a gcoGameObject, so the real type has to be
// restored by hand. This is valid only for holders that are sets, as the property table below ties
// these callbacks to the set's metadata.
pliCommandCondition_Set& commandCondition_SetSetOf(gcoGameObject** holder)
{
    return *reinterpret_cast<pliCommandCondition_Set*>(*holder);
}

// The index is a template argument, so each list position gets a callback of its own; the unnamed
// integer parameter is ignored.
template <uint32_t Index> bool commandCondition_SetGetKind(int32_t* out, gcoGameObject** holder, int32_t)
{
    *out = pliCommandCondition_Set::getConditionKind(&commandCondition_SetSetOf(holder), Index);
    return true;
}
// A refusal from setConditionKind is passed on to the caller of the property.
template <uint32_t Index> bool commandCondition_SetSetKind(gcoGameObject** holder, const int32_t* value, int32_t)
{
    return pliCommandCondition_Set::setConditionKind(&commandCondition_SetSetOf(holder), Index, *value);
}
// Hands out the set's own pointer without giving up ownership; changing the kind at this index
// destroys the object behind it.
template <uint32_t Index> bool commandCondition_SetGetCondition(void** out, gcoGameObject** holder, int32_t)
{
    *out = commandCondition_SetSetOf(holder).conditions.at(Index);
    return true;
}

gcoPropertyDescriptor s_mode("SET\\Mode", nullptr, gcoPropertyType::ENUM, false);
gcoPropertyDescriptor s_commandCondition_SetKind0("SET\\ConditionType0", nullptr, gcoPropertyType::ENUM, false);
gcoPropertyDescriptor s_condition0("SET\\Condition0", nullptr, gcoPropertyType::LIBRARY_ELEMENT, false);
gcoPropertyDescriptor s_commandCondition_SetKind1("SET\\ConditionType1", nullptr, gcoPropertyType::ENUM, false);
gcoPropertyDescriptor s_condition1("SET\\Condition1", nullptr, gcoPropertyType::LIBRARY_ELEMENT, false);
gcoPropertyDescriptor s_commandCondition_SetKind2("SET\\ConditionType2", nullptr, gcoPropertyType::ENUM, false);
gcoPropertyDescriptor s_condition2("SET\\Condition2", nullptr, gcoPropertyType::LIBRARY_ELEMENT, false);
gcoPropertyDescriptor s_commandCondition_SetKind3("SET\\ConditionType3", nullptr, gcoPropertyType::ENUM, false);
gcoPropertyDescriptor s_condition3("SET\\Condition3", nullptr, gcoPropertyType::LIBRARY_ELEMENT, false);
// The mode comes first, followed by four pairs of kind and condition, which makes 1 + 4 * 2 = 9
// entries.
gcoPropertyDescriptor* const s_commandCondition_SetProperties[] = {
    &s_mode,       &s_commandCondition_SetKind0, &s_condition0, &s_commandCondition_SetKind1,
    &s_condition1, &s_commandCondition_SetKind2, &s_condition2, &s_commandCondition_SetKind3,
    &s_condition3};

template <uint32_t Index>
void commandCondition_SetInitPair(gcoPropertyDescriptor& kind, gcoPropertyDescriptor& condition)
{
    kind.value.init(&commandCondition_SetGetKind<Index>, &commandCondition_SetSetKind<Index>, 0, 0, 0,
                    pliCommandConditionDefinition::getList().getEntries());
    // The condition property has no setter: an entry is exchanged through its kind property, which
    // keeps creation and destruction in setConditionKind.
    condition.value.init(&commandCondition_SetGetCondition<Index>, nullptr, 0, 0, 0, nullptr);
    condition.value.setReferenceType(pliCommandCondition::getStaticMetadata());
}

// Each pair is given the index that matches its label; a mismatch would make a kind property edit
// a different entry from the one shown beside it.
[[maybe_unused]] const bool s_commandCondition_SetPropertiesReady =
    (s_mode.value.init(&pliLibPropertyAccessor::getInt<&pliCommandCondition_Set::mode>,
                       &pliLibPropertyAccessor::setInt<&pliCommandCondition_Set::mode>, 0, 0, 0,
                       pliLibEConditionValidationTypeEnumDict),
     commandCondition_SetInitPair<0>(s_commandCondition_SetKind0, s_condition0),
     commandCondition_SetInitPair<1>(s_commandCondition_SetKind1, s_condition1),
     commandCondition_SetInitPair<2>(s_commandCondition_SetKind2, s_condition2),
     commandCondition_SetInitPair<3>(s_commandCondition_SetKind3, s_condition3), true);
// The count of 9 must match the pointer array above.
gcoLibPropertyTable s_commandCondition_SetPropertyTable("pliCommandCondition_Set",
                                                        &pliCommandCondition_Set_Metadata::s_instance,
                                                        s_commandCondition_SetProperties, 9);
} // namespace
} // namespace ZendelGame
