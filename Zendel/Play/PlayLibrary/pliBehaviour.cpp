/*
 * Supports behaviour records in three ways: it gathers the resources a behaviour tree needs, moves
 * fields to and from an archive, and manages arrays that own their records. The resource walk goes
 * through sets and library links down to random actions and skills, under one shared budget. The
 * archive helpers work in both directions and ask isReading before they replace a field. The array
 * helpers share allocateSlots and releaseArray, so a slot block comes from memoryAlloc and goes
 * back through memoryFree.
 */
#include "Play/PlayLibrary/pliBehaviour.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Common/CommonCore/zdShortText.h"
#include "Common/CommonCore/zdString.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayLibrary/pliActionLibrary.h"
#include "Play/PlayLibrary/pliBehaviourLibrary.h"
#include "Play/PlayLibrary/pliBehaviourLibraryLink.h"
#include "Play/PlayLibrary/pliBehaviourRandomAction.h"
#include "Play/PlayLibrary/pliBehaviourRandomSkill.h"
#include "Play/PlayLibrary/pliBehaviourRuntimeClass.h"
#include "Play/PlayLibrary/pliBehaviourSet.h"
#include "Play/PlayLibrary/pliSkillLibrary.h"

#include <cstring>

namespace ZendelGame
{
namespace
{
constexpr const char* kSource = "PlayLibrary\\pliBehaviour";
// More stored entries than this is not data an array of behaviours holds.
constexpr uint32_t kMaxStoredEntries = 4096;

// Opens a version 1 section named after the record's type and writes no fields of its own in it.
bool serializeBehaviour(Zendel::zdiArchive& archive, gliLibInstanciableElt* record)
{
    gcoArchiveVersion section(
        archive, 1, gliLibInstanciableElt::getSerialTypeName(archive, pliBehaviour::getStaticMetadata(), record));
    return true;
}

// Defined ahead of the type definition below, which takes its address.
gliLibInstanciableEltDef s_callbacks(nullptr, &serializeBehaviour, nullptr, nullptr, &pliBehaviour::s_runtimeClass);

using Slot = CommonCore::zdLibPtr<gliLibInstanciableElt>;
using Array = CommonCore::zdLibPtrArray<gliLibInstanciableElt>;

// The slots start zeroed, so each reads as null until it is set. The result is null when the
// allocation fails, and callers test for that before they touch their array.
Slot* allocateSlots(uint32_t count)
{
    auto* slots = static_cast<Slot*>(CommonCore::memoryAlloc(count * sizeof(Slot), kSource, __LINE__, nullptr));
    if (slots)
        std::memset(slots, 0, count * sizeof(Slot));
    return slots;
}
} // namespace

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliBehaviour, "behaviour", &s_callbacks)

CommonCore::zdLibElementMetadata* pliBehaviour::findMetadataForTag(const char* tag)
{
    if (!tag)
        return nullptr;
    char name[CommonCore::kShortTextSize];
    // The tag "Set", for example, looks up "pliBehaviourSet". A negative result from the
    // formatting counts as no such type.
    if (CommonCore::formatShortText(name, sizeof(name), "pliBehaviour%s", tag) < 0)
        return nullptr;
    return CommonCore::zdLibElementMetadata::findByName(name);
}

namespace
{
// Library links can make a tree hold itself: the walk goes no deeper than
// this many sets, and visits no more than this many behaviours in all, so
// looping data can neither exhaust the stack nor hang the game.
constexpr uint32_t kMaxSetDepth = 32;
constexpr uint32_t kMaxCollectedBehaviours = 4096;

// The loop deals with anything that is not a set, and the code after it expands a set through
// recursion. The budget is passed by reference, so all branches draw on the same count, while
// depth belongs to each branch.
void collectTree(CommonCore::zdResourceHandler& handler, const pliGameActor* actor, const pliBehaviour* definition,
                 uint32_t depth, uint32_t& budget)
{
    while (definition && !definition->isKindOf(pliBehaviourSet::getStaticMetadata()))
    {
        // Each link followed costs one unit too, so a link that resolves to itself ends after at
        // most 4096 steps.
        if (budget == 0)
            return;
        --budget;
        if (definition->isKindOf(pliBehaviourLibraryLink::getStaticMetadata()))
        {
            // Following a link stays in this loop and adds no depth. A link that resolves to null
            // ends the loop and is caught by the null test below.
            definition = pliBehaviourLibraryLink::resolve(static_cast<const pliBehaviourLibraryLink*>(definition));
            continue;
        }
        if (definition->isKindOf(pliBehaviourRandomAction::getStaticMetadata()))
        {
            for (const pliRandomAction* entry : static_cast<const pliBehaviourRandomAction*>(definition)->randomActions)
            {
                if (entry && !entry->id_action.isEmpty())
                    pliActionLibrary::collectActionResources(handler, actor, entry->id_action);
            }
        }
        else if (definition->isKindOf(pliBehaviourRandomSkill::getStaticMetadata()))
        {
            for (const pliRandomSkill* entry : static_cast<const pliBehaviourRandomSkill*>(definition)->randomSkills)
            {
                if (!entry || entry->id_skill.isEmpty())
                    continue;
                // A skill id that finds no skill is skipped, and the remaining entries are still
                // collected.
                if (const pliSkill* skill = pliSkillLibrary::findSkillFor(actor, entry->id_skill, 0))
                    pliSkillLibrary::collectSkillResources(handler, actor, skill);
            }
        }
        return;
    }
    // The root has depth 0, so sets at depths 0 to 31 are expanded and one at 32 is not.
    // Behaviours at depth 32 that are not sets were already handled in the loop above.
    if (!definition || budget == 0 || depth >= kMaxSetDepth)
        return;
    --budget;
    for (const pliBehaviour* child : static_cast<const pliBehaviourSet*>(definition)->behaviours)
    {
        if (child)
            collectTree(handler, actor, child, depth + 1, budget);
    }
}
} // namespace

void pliBehaviour::collectResources(CommonCore::zdResourceHandler& handler, const pliGameActor* actor,
                                    const pliBehaviour* definition)
{
    // Each call starts with a full budget, so one large tree takes nothing from the next.
    uint32_t budget = kMaxCollectedBehaviours;
    collectTree(handler, actor, definition, 0, budget);
}

// --- archive forms

void pliBehaviour::serializeLibString(Zendel::zdiArchive& archive, const char* key, CommonCore::zdLibString& field)
{
    // The text goes through a temporary string, since the archive works on zdString. On reading, a
    // missing key or an empty text clears the field, whereas serializeWord keeps the old value
    // when the key is missing.
    CommonCore::zdString text(field.get());
    const bool found = archive.serializeString(key, text);
    if (archive.isReading())
        field.assign(found && !text.isEmpty() ? text.c_str() : nullptr);
}

void pliBehaviour::serializeWord(Zendel::zdiArchive& archive, const char* key, uint32_t& field)
{
    // The archive call takes a signed integer; the casts keep all 32 bits, so 0xFFFFFFFF travels
    // as -1 and comes back unchanged.
    int32_t value = static_cast<int32_t>(field);
    if (archive.serializeInt(key, value) && archive.isReading())
        field = static_cast<uint32_t>(value);
}

void pliBehaviour::serializeWord(Zendel::zdiArchive& archive, const char* key, CommonCore::zdLibFloat& field)
{
    // A float is stored as its bit pattern, not as a rounded number: 1.0 travels as 1065353216
    // (0x3F800000). The bits start from the field, so a missing key leaves the value as it was.
    uint32_t bits = 0;
    std::memcpy(&bits, &field.m_value, sizeof bits);
    serializeWord(archive, key, bits);
    std::memcpy(&field.m_value, &bits, sizeof bits);
}

void pliBehaviour::serializeEnum(Zendel::zdiArchive& archive, const char* key, int32_t& field,
                                 const CommonCore::zdEnumDictionaryEntry* names, bool byName)
{
    constexpr uint32_t kEnumByNameFormat = 22;
    // From format 22 on, enums are stored by name; format 21 holds a plain integer unless the
    // caller sets byName. Changing this limit would make existing archives read in the wrong form.
    if (byName || archive.getFormatVersion() >= kEnumByNameFormat)
    {
        int32_t value = field;
        if (archive.serializeEnum(key, value, names) && archive.isReading())
            field = value;
        return;
    }
    uint32_t word = static_cast<uint32_t>(field);
    serializeWord(archive, key, word);
    field = static_cast<int32_t>(word);
}

void pliBehaviour::serializeLibPtrArray(Zendel::zdiArchive& archive, const char* key, Array& array,
                                        const CommonCore::zdLibElementMetadata* declaredType)
{
    uint32_t count = array.getCount();
    if (!archive.isReading())
    {
        // The count goes first under the key, followed by the entries in array order; reading
        // relies on the same order.
        serializeWord(archive, key, count);
        for (uint32_t i = 0; i < count; ++i)
        {
            gliLibInstanciableElt* entry = array[i];
            gliLibInstanciableElt::serializeObjectType(archive, entry, declaredType);
        }
        return;
    }
    int32_t stored = 0;
    if (!archive.serializeInt(key, stored) || stored == 0)
        return;
    // A saved level is outside input: a count no array holds reads nothing.
    count = static_cast<uint32_t>(stored);
    // A negative count turns into a huge unsigned one, as -1 becomes 4294967295, and fails this
    // limit. The new block is allocated before the old array is released, so a refusal or a failed
    // allocation leaves the array untouched.
    Slot* slots = count <= kMaxStoredEntries ? allocateSlots(count) : nullptr;
    if (!slots)
        return;
    releaseArray(array);
    for (uint32_t i = 0; i < count; ++i)
    {
        gliLibInstanciableElt* entry = nullptr;
        gliLibInstanciableElt::serializeObjectType(archive, entry, declaredType);
        // Position is kept: a null entry still takes its slot, so later entries do not move up.
        slots[i].set(entry);
    }
    array.set(slots, count);
}

// --- owned pointer arrays

void pliBehaviour::releaseArray(Array& array)
{
    // The records are destroyed before the block that points to them is freed. The array is then
    // reset to empty, so no stale pointer is left behind.
    for (uint32_t i = 0; i < array.getCount(); ++i)
        gliLibInstanciableElt::destroy(array[i]);
    CommonCore::memoryFree(array.get(), kSource, __LINE__);
    array.set(nullptr, 0);
}

void pliBehaviour::cloneArray(const Array& source, Array& target)
{
    // A record copied onto itself keeps what it has.
    if (&source == &target)
        return;
    // The target owns its entries: the clones replace them.
    releaseArray(target);
    // An empty source leaves the target empty, as its old entries are already gone by now.
    const uint32_t count = source.getCount();
    Slot* slots = count ? allocateSlots(count) : nullptr;
    if (!slots)
        return;
    for (uint32_t i = 0; i < count; ++i)
        slots[i].set(gliLibInstanciableElt::clone(source[i]));
    target.set(slots, count);
}

// Grows the array by exactly one slot, copying pointers and not records. With three entries, a
// block of four is made and the new record goes into slot 3. When false is returned, the array is
// unchanged and the record was not taken over, so it stays with the caller.
bool pliBehaviour::appendToArray(Array& array, gliLibInstanciableElt* record)
{
    const uint32_t count = array.getCount();
    Slot* slots = allocateSlots(count + 1);
    if (!slots)
        return false;
    for (uint32_t i = 0; i < count; ++i)
        slots[i] = array.get()[i];
    slots[count].set(record);
    CommonCore::memoryFree(array.get(), kSource, __LINE__);
    array.set(slots, count + 1);
    return true;
}

// Removes null slots and keeps the order of the rest: A, null, B counts two kept entries and
// becomes A, B. The records themselves are only moved, not cloned or destroyed.
void pliBehaviour::compactArray(Array& array)
{
    uint32_t kept = 0;
    for (uint32_t i = 0; i < array.getCount(); ++i)
        kept += array.get()[i].isNull() ? 0 : 1;
    if (kept == array.getCount())
        return;
    // With nothing kept, no block is allocated and the array ends up as null with count 0; only a
    // failed allocation for kept entries returns early.
    Slot* slots = kept ? allocateSlots(kept) : nullptr;
    if (kept && !slots)
        return; // the null slots stay; every reader skips them
    uint32_t next = 0;
    for (uint32_t i = 0; i < array.getCount(); ++i)
    {
        if (!array.get()[i].isNull())
            slots[next++] = array.get()[i];
    }
    CommonCore::memoryFree(array.get(), kSource, __LINE__);
    array.set(slots, kept);
}
} // namespace ZendelGame
