/*
 * Runs, copies, archives and edits a command that holds a list of other commands. The callback
 * record and the definition hand the engine plain functions that forward to the static methods,
 * and the editor properties at the end reach the same list through getActionType and
 * setActionType. Every path works on one owned block of slots: a new block is filled completely
 * before it is attached to the set, and a command is destroyed only when it leaves the list.
 * Execution, copying and archiving each enter a pliNestingPath first, so a set that contains
 * itself cannot recurse without end.
 */
#include "Play/PlayLibrary/Commands/pliComAction_Set.h"
#include "Play/PlayLibrary/Conditions/pliNestingPath.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayLibrary/Commands/pliCommandActionLibItemDefinition.h"
#include "Play/PlayLibrary/Commands/pliCommandContext.h"

#include <cstring>

namespace ZendelGame
{
namespace
{
constexpr const char* kComAction_SetSource = "PlayLibrary\\pliComAction_Set";
// More stored commands than this is not data a set can hold.
constexpr uint32_t kMaxStoredActions = 4096;
constexpr const char* kComAction_SetTypePrefix = "pliComAction_";

using ComAction_SetSlot = CommonCore::zdLibPtr<pliCommandActionLibItem>;

// Returns a block of cleared slots, or null when the allocation is refused; each caller has to
// test for that before touching its list. The clearing matters because raw memory holds no
// constructed pointers, and the slots are assigned one at a time afterwards.
ComAction_SetSlot* comAction_SetAllocateSlots(uint32_t count)
{
    auto* slots = static_cast<ComAction_SetSlot*>(
        CommonCore::memoryAlloc(count * sizeof(ComAction_SetSlot), kComAction_SetSource, __LINE__, nullptr));
    if (slots)
        std::memset(slots, 0, count * sizeof(ComAction_SetSlot));
    return slots;
}

bool comAction_SetSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<pliComAction_Set*>(element);
    // The version object has to be built before the actions are serialized, in reading and writing
    // alike, so that both directions meet the archive in the same order. Nothing below depends on
    // the stored number.
    gcoArchiveVersion version(
        archive, 1, gliLibInstanciableElt::getSerialTypeName(archive, pliComAction_Set::getStaticMetadata(), element));
    (void)version;
    pliComAction_Set::serializeActions(archive, record);
    return true;
}

void comAction_SetCopyKind(const gliLibInstanciableElt* source, gliLibInstanciableElt* target)
{
    pliComAction_Set::copyActions(*static_cast<const pliComAction_Set*>(source),
                                  *static_cast<pliComAction_Set*>(target));
}

void comAction_SetReleaseKind(gliLibInstanciableElt* element) { pliComAction_Set::releaseActions(element); }

// Unlike the single-value commands, this kind fills the fourth callback, because its slot block
// and the commands in it must be given back when the element goes.
gliLibInstanciableEltDef s_comAction_SetCallbacks(&comAction_SetCopyKind, &comAction_SetSerializeKind, nullptr,
                                                  &comAction_SetReleaseKind, &pliComAction_Set::s_definition);
} // namespace

// Being constinit, the record is ready before any dynamic initializer runs, so the callback object
// above can take its address whatever the initialization order.
constinit pliCommandActionLibItemDefinition pliComAction_Set::s_definition(&pliComAction_Set_Metadata::s_instance,
                                                                           &pliComAction_Set::execute, 0);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliComAction_Set, "ActionSet", &s_comAction_SetCallbacks)

bool pliComAction_Set::execute(const pliCommandActionLibItem* command, const pliCommandContext& context)
{
    // A set that holds itself, or nests past the bound, runs nothing more.
    const pliNestingPath path(command);
    // The path is a named local so that it spans the whole nested run; a temporary would be gone
    // before executeList starts.
    if (!path.isEntered())
        return false;
    return executeList(static_cast<const pliComAction_Set*>(command)->actions, context);
}

// Destroys the commands first, then the block that holds their pointers, then resets the list to
// null and 0. The reset keeps a second call, or a later copy into this set, from reaching freed
// slots.
bool pliComAction_Set::releaseActions(gliLibInstanciableElt* element)
{
    auto& set = *static_cast<pliComAction_Set*>(element);
    for (uint32_t i = 0; i < set.actions.getCount(); ++i)
        gliLibInstanciableElt::destroy(set.actions[i]);
    CommonCore::memoryFree(set.actions.get(), kComAction_SetSource, __LINE__);
    set.actions.set(nullptr, 0);
    return true;
}

void pliComAction_Set::copyActions(const pliComAction_Set& source, pliComAction_Set& target)
{
    // The target is emptied before anything can fail, so a repeat in the path, an empty source or
    // a refused block all leave it as an empty set, not with its former commands.
    releaseActions(&target);
    // A set that holds itself is copied as far as the first repeat.
    const pliNestingPath path(&source);
    if (!path.isEntered())
        return;
    const uint32_t count = source.actions.getCount();
    ComAction_SetSlot* slots = count ? comAction_SetAllocateSlots(count) : nullptr;
    if (!slots)
        return;
    // Cloning a nested set comes back into copyActions through the copy callback, which is why the
    // path is still held here.
    for (uint32_t i = 0; i < count; ++i)
        slots[i].set(static_cast<pliCommandActionLibItem*>(gliLibInstanciableElt::clone(source.actions[i])));
    target.actions.set(slots, count);
}

void pliComAction_Set::serializeActions(Zendel::zdiArchive& archive, pliComAction_Set& set)
{
    constexpr const char* kKey = "ActionsLibPtrArray";
    // Written, a set that holds itself stops at its first repeat; read, a
    // nesting past the bound is a damaged archive and leaves the set empty.
    const pliNestingPath path(&set);
    // Without an entered path the count is written as 0, so the repeat still forms a complete,
    // readable set in the archive.
    uint32_t count = path.isEntered() ? set.actions.getCount() : 0;
    if (!archive.isReading())
    {
        archive.serializeUInt(kKey, count);
        for (uint32_t i = 0; i < count; ++i)
        {
            // Null entries are written too: the number of element slots must match the count that
            // precedes them, or a reader would lose its place.
            gliLibInstanciableElt* entry = set.actions[i];
            gliLibInstanciableElt::serializeObjectType(archive, entry, pliCommandActionLibItem::getStaticMetadata());
        }
        return;
    }
    if (!path.isEntered())
    {
        releaseActions(&set);
        return;
    }
    // A missing or zero count returns before the release below, so the commands already in the set
    // stay.
    if (!archive.serializeUInt(kKey, count) || count == 0)
        return;
    // A count beyond any real list is a damaged archive: nothing is read.
    ComAction_SetSlot* slots = count <= kMaxStoredActions ? comAction_SetAllocateSlots(count) : nullptr;
    if (!slots)
        return;
    // Released only once the new block exists; a refused allocation therefore keeps the old
    // commands.
    releaseActions(&set);
    for (uint32_t i = 0; i < count; ++i)
    {
        gliLibInstanciableElt* entry = nullptr;
        gliLibInstanciableElt::serializeObjectType(archive, entry, pliCommandActionLibItem::getStaticMetadata());
        // The archive may yield an element of another family. It is destroyed here, since the cast
        // below would treat it as a command; its slot stays null and the later entries keep their
        // indexes.
        if (entry && !entry->isKindOf(pliCommandActionLibItem::getStaticMetadata()))
        {
            gliLibInstanciableElt::destroy(entry);
            entry = nullptr;
        }
        slots[i].set(static_cast<pliCommandActionLibItem*>(entry));
    }
    set.actions.set(slots, count);
}

int32_t pliComAction_Set::getActionType(const pliComAction_Set* set, uint32_t index)
{
    // A null set and an index without a command end in the same null entry, so the editor can ask
    // for slot 3 of a set of two and get 0.
    const pliCommandActionLibItem* entry = set ? set->actions.at(index) : nullptr;
    const pliCommandActionLibItemDefinition* definition = getDefinition(entry);
    const char* typeName = entry ? entry->getMetadata()->getTypeName() : nullptr;
    if (!definition || !typeName)
        return 0;
    // The dictionary is searched by the type name without its prefix: "pliComAction_SpawnActor" is
    // looked up as "SpawnActor", 13 characters further on.
    const size_t prefixLength = std::strlen(kComAction_SetTypePrefix);
    const char* kindName =
        std::strncmp(typeName, kComAction_SetTypePrefix, prefixLength) == 0 ? typeName + prefixLength : "";
    return pliCommandActionLibItemDefinition::getList().getTypeValue(kindName);
}

bool pliComAction_Set::setActionType(pliComAction_Set* set, uint32_t index, int32_t value)
{
    if (!set || set->actions.getCount() == kMaxActions)
        return false;
    // The new type is made before the old command goes: an unknown type, or
    // a refused one, leaves the command as it was.
    const char* name = pliCommandActionLibItemDefinition::getList().getTypeName(value);
    const bool none = std::strcmp(name, "None") == 0;
    pliCommandActionLibItem* created = nullptr;
    if (!none)
    {
        CommonCore::zdLibElementMetadata* type = findMetadataByTag(name);
        created = type ? static_cast<pliCommandActionLibItem*>(gliLibInstanciableElt::create(type)) : nullptr;
        if (!created)
            return false;
    }
    bool cleared = false;
    if (index < set->actions.getCount())
    {
        // The slot is nulled right after the destroy, so an early return below can't leave a
        // dangling pointer in the list.
        gliLibInstanciableElt::destroy(set->actions[index]);
        set->actions.get()[index].set(nullptr);
        cleared = true;
    }
    if (!none)
    {
        // A replacement reuses its slot and needs no new block, so it can't fail from here on.
        if (cleared)
        {
            set->actions.get()[index].set(created);
            return true;
        }
        // The index no longer counts when appending: index 3 on a set of one command puts the new
        // one at index 1. The pointers move to the larger block, and only the old block is freed,
        // not the commands.
        const uint32_t count = set->actions.getCount();
        ComAction_SetSlot* slots = comAction_SetAllocateSlots(count + 1);
        if (!slots)
        {
            gliLibInstanciableElt::destroy(created);
            return false;
        }
        for (uint32_t i = 0; i < count; ++i)
            slots[i] = set->actions.get()[i];
        slots[count].set(created);
        CommonCore::memoryFree(set->actions.get(), kComAction_SetSource, __LINE__);
        set->actions.set(slots, count + 1);
        return true;
    }
    if (cleared)
    {
        // Close the gap: the other commands move to the front in their order.
        const uint32_t count = set->actions.getCount();
        // Removing index 1 of three allocates two slots; entries 0 and 2 land at 0 and 1. Removing
        // the only command needs no block, and the list becomes null with count 0.
        ComAction_SetSlot* slots = count > 1 ? comAction_SetAllocateSlots(count - 1) : nullptr;
        if (count > 1 && !slots)
            return true; // the cleared slot stays, as a null entry the runners skip
        uint32_t next = 0;
        for (uint32_t i = 0; i < count; ++i)
        {
            if (i != index)
                slots[next++] = set->actions.get()[i];
        }
        CommonCore::memoryFree(set->actions.get(), kComAction_SetSource, __LINE__);
        set->actions.set(slots, count - 1);
    }
    // Also reached for "None" at an index past the end, where nothing had to change.
    return true;
}

// --- editor properties: for each of the first four slots its kind (over the
// "Actions" dictionary) and the command.
namespace
{
pliComAction_Set& comAction_SetSetOf(gcoGameObject** holder) { return *reinterpret_cast<pliComAction_Set*>(*holder); }

// The slot number is a template argument because the descriptor takes plain function pointers;
// each slot thus gets its own getter and setter.
template <uint32_t Index> bool comAction_SetGetKind(int32_t* out, gcoGameObject** holder, int32_t)
{
    *out = pliComAction_Set::getActionType(&comAction_SetSetOf(holder), Index);
    return true;
}
template <uint32_t Index> bool comAction_SetSetKind(gcoGameObject** holder, const int32_t* value, int32_t)
{
    return pliComAction_Set::setActionType(&comAction_SetSetOf(holder), Index, *value);
}
template <uint32_t Index> bool comAction_SetGetAction(void** out, gcoGameObject** holder, int32_t)
{
    *out = comAction_SetSetOf(holder).actions.at(Index);
    return true;
}

gcoPropertyDescriptor s_comAction_SetKind0("SET\\ActionType0", nullptr, gcoPropertyType::ENUM, false);
gcoPropertyDescriptor s_action0("SET\\Action0", nullptr, gcoPropertyType::LIBRARY_ELEMENT, false);
gcoPropertyDescriptor s_comAction_SetKind1("SET\\ActionType1", nullptr, gcoPropertyType::ENUM, false);
gcoPropertyDescriptor s_action1("SET\\Action1", nullptr, gcoPropertyType::LIBRARY_ELEMENT, false);
gcoPropertyDescriptor s_comAction_SetKind2("SET\\ActionType2", nullptr, gcoPropertyType::ENUM, false);
gcoPropertyDescriptor s_action2("SET\\Action2", nullptr, gcoPropertyType::LIBRARY_ELEMENT, false);
gcoPropertyDescriptor s_comAction_SetKind3("SET\\ActionType3", nullptr, gcoPropertyType::ENUM, false);
gcoPropertyDescriptor s_action3("SET\\Action3", nullptr, gcoPropertyType::LIBRARY_ELEMENT, false);
gcoPropertyDescriptor* const s_comAction_SetProperties[] = {
    &s_comAction_SetKind0, &s_action0, &s_comAction_SetKind1, &s_action1,
    &s_comAction_SetKind2, &s_action2, &s_comAction_SetKind3, &s_action3};

// The command property has no setter: a command is exchanged through its kind property, and its
// own fields are then edited through the reference.
template <uint32_t Index> void comAction_SetInitPair(gcoPropertyDescriptor& kind, gcoPropertyDescriptor& action)
{
    kind.value.init(&comAction_SetGetKind<Index>, &comAction_SetSetKind<Index>, 0, 0, 0,
                    pliCommandActionLibItemDefinition::getList().getEntries());
    action.value.init(&comAction_SetGetAction<Index>, nullptr, 0, 0, 0, nullptr);
    action.value.setReferenceType(pliCommandActionLibItem::getStaticMetadata());
}

// The comma expression runs the four initializations during static initialization and ends in
// true. It stands before the table so that the descriptors are filled in when the table is
// constructed.
[[maybe_unused]] const bool s_comAction_SetPropertiesReady =
    (comAction_SetInitPair<0>(s_comAction_SetKind0, s_action0),
     comAction_SetInitPair<1>(s_comAction_SetKind1, s_action1),
     comAction_SetInitPair<2>(s_comAction_SetKind2, s_action2),
     comAction_SetInitPair<3>(s_comAction_SetKind3, s_action3), true);
// The 8 is the length of the array above, two descriptors for each of four slots; both must change
// together.
gcoLibPropertyTable s_comAction_SetPropertyTable("ActionSet", &pliComAction_Set_Metadata::s_instance,
                                                 s_comAction_SetProperties, 8);
} // namespace
} // namespace ZendelGame
