/*
 * Keeps what an actor holds as a list of lines, each an item key with a count (-1 for unlimited)
 * and a new mark. Additions pass one test first and are then stacked by a mode, which comes from
 * the caller or, when that is 0, from the item itself. Names of items not held before gather in a
 * pending list until a flush posts them in one event or disabling drops them. Item ids turn to
 * text before the item library is replaced and are resolved afterwards, and saves carry them as
 * text too. The functions taking an actor look up its inventory and forward to it, and a property
 * table shows the same lines to the editor.
 */
#include "Play/PlayGame/Items/pgmGCoInventory.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Common/CommonCore/zdStringUtil.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Interfaces/zdiArchive.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayLibrary/Items/pliELibItemStackMode.h"
#include "Play/PlayLibrary/Items/pliELibItemType.h"
#include "Play/PlayLibrary/Items/pliEquipmentItemDesc.h"
#include "Play/PlayLibrary/Items/pliInventoryItem.h"
#include "Play/PlayLibrary/Items/pliItemLibrary.h"
#include "Play/PlayLibrary/Items/pliLoot.h"
#include "Play/PlayLibrary/Items/pliLootItem.h"
#include "Play/PlayLibrary/Items/pliLootLibrary.h"
#include "Play/PlayLibrary/Items/pliTradeSettings.h"
#include "Play/PlayLibrary/Skills/pliESkillLaunchFailure.h"
#include "Play/PlayLibrary/Skills/pliSkill.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <utility>

namespace ZendelGame
{
gcoGameObjectDefinition pgmGCoInventory::s_classDefinition;

const char* pgmGCoInventory::getRegisteredName() { return "Inventory"; }

gcoGameObject* pgmGCoInventory::createWithArg(uintptr_t id)
{
    return CommonCore::create<pgmGCoInventory>("PlayGame\\pgmGCoInventory.cpp", __LINE__,
                                               static_cast<Zendel::zdiEngineId>(id));
}

// The value itself is not used: initialising it runs the registration at program start.
// s_classDefinition is defined higher up in this same file, so it is constructed before this line
// uses it.
[[maybe_unused]] static const bool s_gCoInventoryRegistered = pgmGCoInventory::s_classDefinition.initWithArgFactory(
    &gcoGameComponent::s_classDefinition, sizeof(pgmGCoInventory), &pgmGCoInventory::getRegisteredName,
    &pgmGCoInventory::createWithArg);

namespace
{
// Library events (kind LIBRARY, second parameter 0): the data libraries are
// about to be replaced, and were replaced.
constexpr int32_t kGCoInventoryLibraryReplacing = 0;
constexpr int32_t kGCoInventoryLibraryReplaced = 1;

// Gives the item's own stacking mode as a plain number, 0 for no item. Callers use it when the
// mode they were handed is 0.
int32_t stackModeOf(const pliItemDesc* item) { return item ? int32_t(item->stackMode.get()) : 0; }

// a + b for counts that are not unlimited, at most the largest count: a
// count from data never wraps round to a negative one.
int32_t addCounts(int32_t a, int32_t b)
{
    // Added in 64 bits, so the sum itself cannot overflow: 2147483647 + 1 is 2147483648 here and
    // comes back as 2147483647. A negative sum comes back as 0, so the result is never mistaken
    // for the unlimited -1.
    const int64_t sum = int64_t(a) + int64_t(b);
    return sum > INT32_MAX ? INT32_MAX : sum < 0 ? 0 : int32_t(sum);
}

// Narrows a 64-bit difference to the 32 bits of the report. Several large lines may add up to more
// than that: a shortage of 3000000000 is reported as -2147483648 instead of wrapping to a positive
// number.
int32_t clampDifference(int64_t value)
{
    return value > INT32_MAX ? INT32_MAX : value < INT32_MIN ? INT32_MIN : int32_t(value);
}
} // namespace

pgmItemKey& pgmItemKey::operator=(const pgmItemKey& other)
{
    id = other.id;
    upgraded = other.upgraded;
    return *this;
}

// Reads or writes the key as the item id text, followed by the upgraded mark from version 2 on.
// Returns false at the first field that fails; when reading, the key may then be partly changed,
// which is why serializeState reads into a separate line.
bool pgmItemKey::serialize(Zendel::zdiArchive& archive, int32_t version)
{
    CommonCore::zdString text;
    if (archive.isReading())
    {
        if (!archive.serializeString("ItemId", text))
            return false;
        id.clear();
        id.setText(text.c_str());
    }
    else
    {
        // Saved as text: the save outlives the loaded library. A resolved
        // id's text reads back as the same parts, so it is written from a
        // stack room as it stands, without turning textual and back.
        char room[pliItemId::kTextRoom];
        // An id that is not resolved, or whose text storeText does not deliver into the room,
        // takes the slower way below.
        if (id.getKind() == pliItemId::RESOLVED && id.storeText(room, sizeof room))
        {
            if (!archive.writeString("ItemId", room))
                return false;
        }
        else
        {
            // The id is text just for the write. It is resolved again before the result is looked
            // at, so a failed write does not leave a held line textual, where it would match no
            // key.
            id.makeTextual();
            const bool written = id.writeText(archive, "ItemId");
            id.resolve();
            if (!written)
                return false;
        }
    }
    // Version 1 has no such field: `upgraded` then stays as it was, and the key still counts as
    // read.
    return version <= 1 || archive.serializeBool("IsUpgraded", upgraded);
}

pgmInventoryEntry& pgmInventoryEntry::operator=(const pgmInventoryEntry& other)
{
    pgmItemKey::operator=(other);
    isNew = other.isNew;
    count = other.count;
    return *this;
}

// Tells whether an id just read from a save names an item at all; serializeState refuses the whole
// section when one does not. A resolved id needs its first part, a textual one needs real text.
bool pgmHasSavedItemId(const pliItemId& id)
{
    // An id that names items no longer in the library stays as text (it is
    // written back as it came); an empty one is no item at all.
    if (id.getKind() == pliItemId::RESOLVED)
        return id.getPart(0) != nullptr;
    const char* text = id.getKind() == pliItemId::TEXTUAL ? id.getText().c_str() : nullptr;
    // strspn counts the leading '#' characters, so a text made of nothing else counts as empty:
    // "##" is refused, while "a##" is accepted.
    return text && text[0] != '\0' && std::strspn(text, "#") != std::strlen(text);
}

// Tries the quick answers first: the inventory a character keeps at hand, then the one of the game
// state. An actor that has neither falls through to the search of its components, so a character
// without a kept one is still served. Null gives null.
pgmGCoInventory* pgmGCoInventory::fromActor(const gcoGameActor* actor)
{
    // The lookups do not change the actor.
    auto* object = const_cast<gcoGameActor*>(actor);
    if (!object)
        return nullptr;
    if (const auto* character = gcoInstanceAs<pgmGAcCharacter>(object))
        if (auto* cached = gcoInstanceAs<pgmGCoInventory>(character->getInventory()))
            return cached;
    if (const auto* state = gcoInstanceAs<pgmGAcGameState>(object))
        if (state->getInventory())
            return state->getInventory();
    return gcoInstanceAs<pgmGCoInventory>(object->findComponent(&s_classDefinition));
}

// Replaces the target's lines with these. The new-item flags, the pending names and the editor
// filter are not carried over. A target of another class is refused untouched; if a line cannot be
// stored, the target keeps the ones copied so far.
bool pgmGCoInventory::copyInto(gcoGameObject* target) const
{
    auto* other = gcoInstanceAs<pgmGCoInventory>(target);
    if (!other || !gcoGameComponent::copyInto(target))
        return false;
    // Copying onto itself has to stop here, since the clear below would empty the very list being
    // copied.
    if (other == this)
        return true;
    other->m_entries.clear();
    for (const pgmInventoryEntry& entry : m_entries)
        if (!other->m_entries.pushBack(entry))
            return false;
    return true;
}

// Works in two steps around a library change. Resolved ids lead to definitions of the present
// library, so they become text while it still stands, and are looked up again once the new one is
// in place. Library events whose second parameter is not 0 are ignored.
void pgmGCoInventory::onGameEvent(const gcoGameEvent* event)
{
    gcoGameComponent::onGameEvent(event);
    if (!event || event->kind != gcoGameEventKind::LIBRARY || event->param1 != 0)
        return;
    // Lines whose ids are gone after the reload stay text and match nothing.
    if (event->code == kGCoInventoryLibraryReplacing)
        for (pgmInventoryEntry& entry : m_entries)
            entry.id.makeTextual();
    else if (event->code == kGCoInventoryLibraryReplaced)
        for (pgmInventoryEntry& entry : m_entries)
            entry.id.resolve();
}

// Writes the present layout and reads older ones. By stored version, a line has: 1 the id; 2 adds
// IsUpgraded; 3 adds IsNew; 4 adds a signed Count; 5 adds a CountMode text; from 6 on Count is
// unsigned and CountMode is gone. The new-item flags follow the lines from version 5 on. A new
// field needs a higher kSaveVersion and a matching condition in the reading half.
bool pgmGCoInventory::serializeState(Zendel::zdiArchive& archive)
{
    gcoArchiveVersion version(archive, kSaveVersion, "Inventory");
    const uint32_t stored = version.getStoredVersion();
    if (!archive.isReading())
    {
        int32_t size = m_entries.getCount();
        archive.serializeInt("InventorySize", size);
        for (pgmInventoryEntry& entry : m_entries)
        {
            // The order id, upgraded, new, count is the order the reading half expects, so both
            // have to change together.
            entry.serialize(archive, kSaveVersion);
            archive.serializeBool("IsNew", entry.isNew);
            // Unlimited is written as the largest unsigned count.
            uint32_t count = static_cast<uint32_t>(entry.count);
            archive.serializeUInt("Count", count);
        }
        for (int32_t slot = 0; slot < kNewItemFlagCount; ++slot)
        {
            char key[] = "newItemsBySlot_0";
            // The size counts the closing zero, so size - 2 is the index of the last digit: slot 2
            // gives "newItemsBySlot_2". One digit is replaced, which is enough for slots 0 to 9.
            key[sizeof(key) - 2] = static_cast<char>('0' + slot);
            archive.serializeBool(key, m_newItemFlags[slot]);
        }
        // The base part comes after the inventory's own fields, as it does when reading.
        return gcoGameLevelObject::serializeState(archive);
    }

    // Reading: every line goes into a list of its own that replaces the
    // present lines only once the whole section was read, so a damaged save
    // changes nothing.
    int32_t size = 0;
    // Version 0 and versions newer than this code writes are refused, as is a negative size.
    // Nothing has been changed by then.
    if (stored == 0 || stored > uint32_t(kSaveVersion) || !archive.serializeInt("InventorySize", size) || size < 0)
        return false;
    CommonCore::zdVector<pgmInventoryEntry> lines;
    // A field the stored version lacks keeps the previous line's value.
    pgmInventoryEntry line;
    // Each line needs at least its id: a size past the lines present ends
    // at the first missing id, before anything is applied.
    for (int32_t i = 0; i < size; ++i)
    {
        if (!line.serialize(archive, int32_t(stored)) || !pgmHasSavedItemId(line.id))
            return false;
        if (stored > 2 && !archive.serializeBool("IsNew", line.isNew))
            return false;
        if (stored == 4 || stored == 5)
        {
            int32_t count = 0;
            // These versions store the count signed: -1 is unlimited, anything lower refuses the
            // section.
            if (!archive.serializeInt("Count", count) || count < -1)
                return false;
            line.count = count;
        }
        else if (stored >= 6)
        {
            uint32_t count = 0;
            // Accepts 0 to 2147483647, and 4294967295 for unlimited, which the cast below turns
            // into -1. Values between those, such as 2147483648, would become other negative
            // counts and are refused.
            if (!archive.serializeUInt("Count", count) || (count > uint32_t(INT32_MAX) && count != UINT32_MAX))
                return false;
            line.count = static_cast<int32_t>(count);
        }
        // The text is read and dropped, as stacking goes by the item's own mode. It still has to
        // be present for the section to be accepted.
        if (stored == 5)
        {
            CommonCore::zdString mode;
            if (!archive.serializeString("CountMode", mode))
                return false;
        }
        if (!lines.pushBack(line))
            return false;
    }
    // Starts from the present flags, so a save of version 4 or older, which has none, leaves them
    // as they are.
    bool flags[kNewItemFlagCount] = {m_newItemFlags[0], m_newItemFlags[1], m_newItemFlags[2]};
    if (stored > 4)
        for (int32_t slot = 0; slot < kNewItemFlagCount; ++slot)
        {
            char key[] = "newItemsBySlot_0";
            key[sizeof(key) - 2] = static_cast<char>('0' + slot);
            if (!archive.serializeBool(key, flags[slot]))
                return false;
        }
    // Read before the lines and flags are put in place, so a failure of the base part leaves the
    // held items as they were.
    if (!gcoGameLevelObject::serializeState(archive))
        return false;
    // From here on nothing can refuse the section. Loaded lines do not go through addItem, so they
    // queue no names and raise no flags of their own.
    m_entries = std::move(lines);
    for (int32_t slot = 0; slot < kNewItemFlagCount; ++slot)
        m_newItemFlags[slot] = flags[slot];
    return true;
}

// Names still pending when the component is disabled are dropped without an event.
void pgmGCoInventory::refreshEnabled(bool enabled)
{
    gcoGameComponent::refreshEnabled(enabled);
    if (!enabled)
        dropNewItemNames();
}

// Queues a name for the next flush. The last spare string is filled and moved over, so a name that
// fits its room needs no new allocation; without a usable spare a new string is made. No result is
// returned: addItem goes on either way.
void pgmGCoInventory::addNewItemName(const char* id)
{
    if (!m_spareNames.isEmpty())
    {
        CommonCore::zdString& spare = m_spareNames[m_spareNames.getCount() - 1];
        if (spare.assignKeepingRoom(id) && m_newItemNames.pushBack(static_cast<CommonCore::zdString&&>(spare)))
        {
            // Taken off after the move, because `spare` refers to this very element until then.
            m_spareNames.popBack();
            return;
        }
        // Reached when the spare could not take the name or be queued. It is emptied and stays in
        // the list for a later name.
        spare.clear();
    }
    m_newItemNames.pushBack(CommonCore::zdString(id));
}

// Empties the pending list and keeps its strings as spares for addNewItemName. It runs after each
// flush and on disabling.
void pgmGCoInventory::dropNewItemNames()
{
    for (CommonCore::zdString& name : m_newItemNames)
    {
        name.clear();
        // A full keeping list lets the string go with the vector's clear.
        if (m_spareNames.getCount() < m_spareNames.getCapacity())
            m_spareNames.pushBack(static_cast<CommonCore::zdString&&>(name));
    }
    m_newItemNames.clear();
}

// Prepares for `count` more names of up to `length` characters, plus one for the closing zero.
// With 2 pending, 3 spare and count 4, the pending list gets room for at least 6 and the spare
// list for at least 9: the 3 + 4 spares and the 2 that come back. On false, the strings made so
// far are kept.
bool pgmGCoInventory::reserveNewItemNames(int32_t count, uint32_t length)
{
    if (count <= 0)
        return true;
    // Every pending name may go back at once: the keeping list holds them all.
    if (!m_newItemNames.reserve(m_newItemNames.getCount() + count) ||
        !m_spareNames.reserve(m_newItemNames.getCapacity() + m_spareNames.getCount()))
        return false;
    for (int32_t i = 0; i < count; ++i)
    {
        CommonCore::zdString name;
        if (!name.reserve(length + 1) || !m_spareNames.pushBack(static_cast<CommonCore::zdString&&>(name)))
            return false;
    }
    return true;
}

// Looks for the first line matching the key, starting at `from`; a negative start means the
// beginning. Gives -1 when there is none. An entry can be passed as the key.
int32_t pgmGCoInventory::findEntryIndex(const pgmItemKey& key, int32_t from) const
{
    for (int32_t i = from < 0 ? 0 : from; i < m_entries.getCount(); ++i)
        if (m_entries[i] == key)
            return i;
    return -1;
}

// Tells, without changing anything, whether addItem would take the entry. When either side is
// unlimited the mode does not matter, as no count has to be stacked. Otherwise the mode in force
// must be one of the known ones, and a MULTIPLE item may not ask for more than kMaxMultipleLines,
// because each unit becomes a line.
bool pgmGCoInventory::acceptsItem(const pgmInventoryEntry& entry, int32_t mode) const
{
    if (!entry.isResolved() || entry.count < -1)
        return false;
    const int32_t matched = findEntryIndex(entry);
    if (matched >= 0 && (m_entries[matched].count == -1 || entry.count == -1))
        return true;
    if (matched < 0 && entry.count == -1)
        return true;
    const int32_t effective = mode != 0 ? mode : stackModeOf(entry.getBaseItem());
    if (effective < pliELibItemStackMode_UNIQUE || effective > pliELibItemStackMode_STACK_PERSISTENT)
        return false;
    return effective != pliELibItemStackMode_MULTIPLE || entry.count <= kMaxMultipleLines;
}

// True means the entry was accepted, not that the list grew: an item already held without limit,
// or a UNIQUE one already held, adds no line. False comes from the test at the start or from a
// line that could not be stored.
bool pgmGCoInventory::addItem(const pgmInventoryEntry& entry, int32_t mode)
{
    if (!acceptsItem(entry, mode))
        return false;
    const int32_t matched = findEntryIndex(entry);
    if (matched >= 0)
    {
        pgmInventoryEntry& line = m_entries[matched];
        // An unlimited line absorbs whatever is added. Leaving here raises no new-item flag.
        if (line.count == -1)
            return true;
        // One unlimited line is enough for the whole item, since getItemCount answers -1 as soon
        // as it meets one.
        if (entry.count == -1)
        {
            line.count = -1;
            return true;
        }
    }
    const pliItemDesc* base = entry.getBaseItem();
    // An unlimited supply of an item not held yet is one line, whatever the
    // item's mode.
    if (matched < 0 && entry.count == -1)
        mode = pliELibItemStackMode_STACK;
    const int32_t effective = mode != 0 ? mode : stackModeOf(base);
    // Queued just for an item with no line yet, so picking up more of a held item announces
    // nothing.
    if (matched < 0 && base && base->getId())
        addNewItemName(base->getId());
    switch (effective)
    {
    case pliELibItemStackMode_UNIQUE:
        if (matched < 0 && !m_entries.pushBack(entry))
            return false;
        break;
    // Each unit gets a line of its own: a count of 3 adds three lines of count 1. An unlimited
    // count does not reach this case, as it was settled above or switched to STACK.
    case pliELibItemStackMode_MULTIPLE:
        if (entry.count != -1 && entry.count != 0)
        {
            pgmInventoryEntry unit(entry);
            unit.count = 1;
            for (int32_t i = 0; i < entry.count; ++i)
                if (!m_entries.pushBack(unit))
                    return false;
        }
        break;
    default: // STACK and STACK_PERSISTENT
        // A held line of 3 given 5 more becomes 8, and the position in the list stays. Without a
        // line, the entry itself becomes one, with its own new mark.
        if (matched >= 0)
            m_entries[matched].count = addCounts(m_entries[matched].count, entry.count);
        else if (!m_entries.pushBack(entry))
            return false;
        break;
    }
    // Raised for more of an item already held too, not just for a first one. Equipment for the
    // main hand has its own flag, other equipment shares one, and kits have the third.
    if (const pliEquipmentItemDesc* equipment = pliEquipmentItemDesc::fromItem(base))
        m_newItemFlags[equipment->slot.get() == pliLibEEquipmentSlot_WEA_MAIN ? kNewMainWeapon : kNewEquipment] = true;
    else if (base && base->itemType.get() == pliELibItemType_KIT)
        m_newItemFlags[kNewKit] = true;
    return true;
}

// Takes up to entry.count units from the matching lines, front to back, and ignores what is
// missing. With lines of 3 and 4 and 5 to take, the first is used up and removed, and the second
// is left with 2. A count of 0 or less, -1 included, does nothing.
void pgmGCoInventory::removeItem(const pgmInventoryEntry& entry, int32_t mode)
{
    if (!entry.isResolved() || entry.count <= 0)
        return;
    const int32_t effective = mode != 0 ? mode : stackModeOf(entry.getBaseItem());
    int32_t remaining = entry.count;
    int64_t sum = 0;
    for (int32_t i = 0; i < m_entries.getCount() && remaining > 0;)
    {
        pgmInventoryEntry& line = m_entries[i];
        if (!(line == entry))
        {
            ++i;
            continue;
        }
        if (effective == pliELibItemStackMode_UNIQUE || effective == pliELibItemStackMode_MULTIPLE)
        {
            // Here a line stands for one unit. The index stays, since the next line moves into
            // this place.
            m_entries.removeAt(i);
            --remaining;
            continue;
        }
        if (effective != pliELibItemStackMode_STACK && effective != pliELibItemStackMode_STACK_PERSISTENT)
        {
            ++i;
            continue;
        }
        // An unlimited line covers all that is still wanted and stays unchanged.
        if (line.count == -1)
            remaining = 0;
        else if (remaining < line.count)
        {
            line.count -= remaining;
            remaining = 0;
        }
        else
        {
            remaining -= line.count;
            line.count = 0;
        }
        // Adds up what is left on the lines visited. An unlimited line adds -1, which is not zero
        // either, so no empty persistent line is put beside it below.
        sum += line.count;
        if (line.count == 0)
            m_entries.removeAt(i);
        else
            ++i;
    }
    // A persistent item keeps a line at zero, at the end of the list.
    if (effective == pliELibItemStackMode_STACK_PERSISTENT && sum == 0)
        m_entries.pushBack(pgmInventoryEntry(entry, 0, entry.isNew));
}

// Trades oldEntry.count units of one item for the new entry, which takes over the old line's
// position where it can. Too few units held, or a negative count, gives false before anything is
// taken.
bool pgmGCoInventory::replaceItem(const pgmInventoryEntry& oldEntry, const pgmInventoryEntry& newEntry)
{
    if (!oldEntry.isResolved())
        return false;
    const int32_t held = getItemCount(oldEntry);
    // There is nothing to use up: the unlimited line stays and the new item is added in the usual
    // way.
    if (held == -1)
    {
        addItem(newEntry, 0);
        return true;
    }
    int32_t needed = oldEntry.count;
    if (needed < 0 || held < needed)
        return false;
    // The place: the line on which the need reaches 0.
    int32_t place = -1;
    // Lines used up on the way are removed; the one that covers the last of the need is kept, even
    // at 0, because it marks the place. Lines of 2 and 3 with 4 needed: the first gives 2 and
    // goes, the second gives 2, keeps 1 and is the place.
    for (int32_t i = findEntryIndex(oldEntry); i >= 0; i = findEntryIndex(oldEntry, i))
    {
        pgmInventoryEntry& line = m_entries[i];
        const int32_t taken = line.count < needed ? line.count : needed;
        line.count -= taken;
        needed -= taken;
        if (needed == 0)
        {
            place = i;
            break;
        }
        if (line.count == 0)
            m_entries.removeAt(i);
        else
            ++i;
    }
    // Happens when 0 units were asked for and no line matches, so there is no position to give the
    // new item.
    if (place < 0)
        return false;
    const int32_t newMode = stackModeOf(newEntry.getBaseItem());
    // A unique item already held is not added again; one not held yet takes
    // the place like any other (else the item replaced would be lost).
    int32_t target = newMode == pliELibItemStackMode_MULTIPLE ? -1 : findEntryIndex(newEntry);
    // The new item's first line is the very line just taken from, as when an item is traded for
    // itself: 5 held, 2 replaced by 3, gives 5 - 2 + 3 = 6. Unlimited on either side makes the
    // line unlimited.
    if (target == place)
    {
        if (newMode != pliELibItemStackMode_UNIQUE)
            m_entries[place].count = m_entries[place].count == -1 || newEntry.count == -1
                                         ? -1
                                         : addCounts(m_entries[place].count, newEntry.count);
        return true;
    }
    pgmInventoryEntry& placeLine = m_entries[place];
    // Some of the old item is left, so its line has to stay. The new item joins its own line if it
    // has one, else it goes in at this index.
    if (placeLine.count > 0)
    {
        if (target >= 0)
        {
            if (newMode != pliELibItemStackMode_UNIQUE)
                m_entries[target].count = m_entries[target].count == -1 || newEntry.count == -1
                                              ? -1
                                              : addCounts(m_entries[target].count, newEntry.count);
            return true;
        }
        return m_entries.insertAt(place, newEntry);
    }
    // The old line is used up and the new item already has a line elsewhere. The target is updated
    // before the removal, because removing the place shifts the indexes behind it.
    if (target >= 0)
    {
        if (newMode != pliELibItemStackMode_UNIQUE)
            m_entries[target].count = m_entries[target].count == -1 || newEntry.count == -1
                                          ? -1
                                          : addCounts(m_entries[target].count, newEntry.count);
        m_entries.removeAt(place);
        return true;
    }
    // The used-up line is overwritten, so the new item appears where the old one was.
    placeLine = newEntry;
    return true;
}

// Adds up all lines of the key, stopping at the largest count; one unlimited line makes it -1. A
// result of 0 does not mean there is no line, as a persistent item may keep one at zero.
int32_t pgmGCoInventory::getItemCount(const pgmItemKey& key) const
{
    int32_t total = 0;
    for (const pgmInventoryEntry& line : m_entries)
    {
        if (!(line == key))
            continue;
        if (line.count == -1)
            return -1;
        total = addCounts(total, line.count);
    }
    return total;
}

// The pointer leads into the list itself, so use it before lines are added or removed. For an item
// spread over several lines it is the first.
pgmInventoryEntry* pgmGCoInventory::findEntry(const pgmItemKey& key)
{
    const int32_t index = findEntryIndex(key);
    return index >= 0 ? &m_entries[index] : nullptr;
}

const pgmInventoryEntry* pgmGCoInventory::findEntry(const pgmItemKey& key) const
{
    const int32_t index = findEntryIndex(key);
    return index >= 0 ? &m_entries[index] : nullptr;
}

void pgmGCoInventory::setItemNew(const pgmItemKey& key, bool isNew)
{
    if (pgmInventoryEntry* entry = findEntry(key))
        entry->isNew = isNew;
}

bool pgmGCoInventory::getNewItemFlag(int32_t index) const
{
    return index >= 0 && index < kNewItemFlagCount && m_newItemFlags[index];
}

void pgmGCoInventory::setNewItemFlag(int32_t index, bool value)
{
    if (index >= 0 && index < kNewItemFlagCount)
        m_newItemFlags[index] = value;
}

// Starts over from the character's trade settings; a null character or one without settings leaves
// the inventory empty. Entries with an unknown id, a count of 0 or one below -1 are skipped. The
// rest go through addItem, so they queue names and raise flags like items found in play.
void pgmGCoInventory::fillFromCharacterDefinition(const pliCharacter* character)
{
    m_entries.clear();
    const pliTradeSettings* trade = character ? character->tradeSettings.get() : nullptr;
    if (!trade)
        return;
    for (const pliInventoryItem& item : trade->inventoryItems)
    {
        const pliItemDesc* definition = pliItemLibrary::findItem(item.id.get());
        const int32_t count = item.count;
        if (definition && (count > 0 || count == -1))
            addItem(pgmInventoryEntry(pgmItemKey(definition), count, true), 0);
    }
}

namespace
{
// Takes the lines matching the key out of the list; their sum, -1 when one
// of them is unlimited.
int64_t takeMatching(CommonCore::zdVector<pgmInventoryEntry>& lines, const pgmItemKey& key)
{
    // Summed in 64 bits, as several lines together may exceed a 32-bit count.
    int64_t sum = 0;
    bool unlimited = false;
    for (int32_t i = 0; i < lines.getCount();)
    {
        if (!(lines[i] == key))
        {
            ++i;
            continue;
        }
        if (lines[i].count == -1)
            unlimited = true;
        else
            sum += lines[i].count;
        lines.removeAt(i);
    }
    return unlimited ? -1 : sum;
}
} // namespace

// Reports how the held items differ from a reference list: more than expected is positive, less is
// negative. With 5 expected and 2 held the entry is -3. Items unlimited on either side are left
// out, as are equal counts. Results are appended; `out` is not emptied first.
void pgmGCoInventory::computeDifference(const pgmInventoryReferenceItem* reference, int32_t referenceCount,
                                        CommonCore::zdVector<pgmInventoryDifference>& out) const
{
    CommonCore::zdVector<pgmInventoryEntry> expected;
    // A null reference counts as an empty list, so what is held is then reported as surplus.
    // Reference ids that do not resolve are passed over.
    for (int32_t i = 0; reference && i < referenceCount; ++i)
    {
        const pgmItemKey key(reference[i].id);
        if (key.isResolved())
            expected.pushBack(pgmInventoryEntry(key, reference[i].count, true));
    }
    CommonCore::zdVector<pgmInventoryEntry> held;
    held.assign(m_entries);
    while (!expected.isEmpty())
    {
        // A copy is needed: takeMatching removes the line this key comes from while still
        // comparing with it.
        const pgmItemKey key(expected[0]);
        const int64_t wanted = takeMatching(expected, key);
        const int64_t have = takeMatching(held, key);
        if (wanted != -1 && have != -1 && wanted != have)
            out.pushBack(pgmInventoryDifference{key, clampDifference(have - wanted)});
    }
    // What remains was not in the reference, so its whole count is the difference.
    while (!held.isEmpty())
    {
        const pgmItemKey key(held[0]);
        const int64_t have = takeMatching(held, key);
        if (have != -1 && have != 0)
            out.pushBack(pgmInventoryDifference{key, clampDifference(have)});
    }
}

// Posts the pending names in a single event, if there are any. Without a host they are dropped all
// the same.
void pgmGCoInventory::flushNewItemNames()
{
    if (m_newItemNames.isEmpty())
        return;
    if (Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface())
    {
        gcoGameEvent event;
        event.kind = gcoGameEventKind::GAMEPLAY;
        event.code = gcoGameplayEventCode::NEW_ITEMS;
        // The event carries the address of the list, not a copy, and the names are dropped right
        // after the post. A receiver has to read them during the call.
        event.param0 = reinterpret_cast<intptr_t>(&m_newItemNames);
        host->postEvent(&event);
    }
    dropNewItemNames();
}

uint32_t pgmGCoInventory::addAllLibraryItemsOfType(int32_t itemType)
{
    const pliItemLibrary* library = pliItemLibrary::getCurrent();
    if (!library)
        return 0;
    // Relies on the order of the item types: those from INGREDIENT to TRAP are given by ten,
    // others singly. The return value counts the definitions accepted, not the units.
    const int32_t count = itemType >= pliELibItemType_INGREDIENT && itemType <= pliELibItemType_TRAP ? 10 : 1;
    uint32_t added = 0;
    const uint32_t total = library->items.getArray().getCount();
    for (uint32_t i = 0; i < total; ++i)
    {
        const pliItemDesc* item = library->items.elementAt(i);
        if (item && static_cast<int32_t>(item->itemType.get()) == itemType &&
            addItem(pgmInventoryEntry(pgmItemKey(item), count, true), 0))
            ++added;
    }
    return added;
}

uint32_t pgmGCoInventory::addLibraryItems()
{
    const pliItemLibrary* library = pliItemLibrary::getCurrent();
    if (!library)
        return 0;
    uint32_t added = 0;
    const uint32_t total = library->items.getArray().getCount();
    for (uint32_t i = 0; i < total; ++i)
        if (const pliItemDesc* item = library->items.elementAt(i))
            if (addItem(pgmInventoryEntry(pgmItemKey(item), 1, true), 0))
                ++added;
    return added;
}

// Tells whether the held items pay the skill's item cost. No skill means nothing to pay, so no
// failure.
int32_t pgmGCoInventory::checkItemCost(const pliSkill* skill) const
{
    if (!skill)
        return pliESkillLaunchFailure_NONE;
    const pliSkillParameters& parameters = skill->getParameters();
    const int32_t count = getItemCount(pgmItemKey(parameters.itemId.c_str()));
    // An unlimited supply is passed as count 0 with the flag set, because -1 made unsigned would
    // look like a huge real count.
    return parameters.isItemCostPaid(count < 0 ? 0u : uint32_t(count), count == -1)
               ? pliESkillLaunchFailure_NONE
               : pliESkillLaunchFailure_NOT_ENOUGH_ITEMS;
}

// The two filters exclude each other: switching this one on clears the type, and setFilterType
// switches this one off for a type other than 0. Switching either off leaves the other alone.
void pgmGCoInventory::setFilterEquipment(bool value)
{
    m_filterEquipment = value;
    if (value)
        m_filterType = 0;
}

void pgmGCoInventory::setFilterType(int32_t value)
{
    m_filterType = value;
    if (value != 0)
        m_filterEquipment = false;
}

// The equipment filter goes first, then the type, and with neither set every line passes.
// Comparing with the invert mark flips the answer: equipment under an inverted equipment filter
// gives true != true, so it is hidden. Inverting with no filter set hides everything.
bool pgmGCoInventory::passesFilter(const pgmInventoryEntry& entry) const
{
    const pliItemDesc* base = entry.getBaseItem();
    if (m_filterEquipment)
        return (pliEquipmentItemDesc::fromItem(base) != nullptr) != m_invertFilter;
    // A line without a base item fails the type filter, inverted or not.
    if (m_filterType != 0)
        return base && (int32_t(base->itemType.get()) == m_filterType) != m_invertFilter;
    return !m_invertFilter;
}

// The index counts the lines that pass the filter, not places in the list. With three lines of
// which the second is hidden, index 1 shows the third and index 2 gives the empty text.
const char* pgmGCoInventory::getFilteredLineText(int32_t index) const
{
    // One buffer for every inventory: the editor reads it at once.
    static char s_lineText[256];
    s_lineText[0] = '\0';
    if (index < 0 || index >= m_entries.getCount())
        return s_lineText;
    int32_t passed = 0;
    for (const pgmInventoryEntry& entry : m_entries)
    {
        if (!passesFilter(entry))
            continue;
        if (passed++ != index)
            continue;
        CommonCore::zdString text;
        // A line whose item is not in the library shows its saved id text, so it can still be
        // recognised.
        if (entry.isResolved())
            entry.id.buildText(text);
        else
            text = entry.id.getText().c_str();
        char count[16];
        if (entry.count == -1)
            std::snprintf(count, sizeof(count), "+oo");
        else
            std::snprintf(count, sizeof(count), "%d", entry.count);
        std::snprintf(s_lineText, sizeof(s_lineText), "%s - %s", text.isEmpty() ? "" : text.c_str(), count);
        break;
    }
    return s_lineText;
}

bool pgmGCoInventory::addLibraryItem(const char* id)
{
    const pliItemDesc* item = id && *id ? pliItemLibrary::findItem(id) : nullptr;
    return item && addItem(pgmInventoryEntry(pgmItemKey(item), 1, true), stackModeOf(item));
}

// True means the loot exists. Items of it that addItem refuses, such as those whose id does not
// resolve, are passed over and the others still go in.
bool pgmGCoInventory::addLootItems(const char* lootId)
{
    const pliLoot* loot = lootId && *lootId ? pliLootLibrary::findLoot(lootId) : nullptr;
    if (!loot)
        return false;
    for (const pliLootItem& item : loot->lootItemSet)
    {
        // A count from data beyond the largest count is that count.
        const uint32_t count = item.count;
        const pgmItemKey key(item.id.get());
        addItem(pgmInventoryEntry(key, count > uint32_t(INT32_MAX) ? INT32_MAX : int32_t(count), true), 0);
    }
    return true;
}

// --- the actor-level functions
pgmGCoInventory* pgmGetInventory(const gcoGameActor* actor) { return pgmGCoInventory::fromActor(actor); }

// No inventory or an unresolved key gives 0. An unlimited supply comes through as -1, so callers
// have to check for that before comparing amounts.
int32_t pgmGetInventoryItemCount(const gcoGameActor* actor, const pgmItemKey& key)
{
    const pgmGCoInventory* inventory = pgmGetInventory(actor);
    return inventory && key.isResolved() ? inventory->getItemCount(key) : 0;
}

bool pgmInventoryAddItem(gcoGameActor* actor, const pgmInventoryEntry& entry)
{
    pgmGCoInventory* inventory = pgmGetInventory(actor);
    return inventory && inventory->addItem(entry, 0);
}

bool pgmInventoryAddItemCount(gcoGameActor* actor, const pgmItemKey& key, int32_t count)
{
    pgmGCoInventory* inventory = pgmGetInventory(actor);
    return inventory && inventory->addItem(pgmInventoryEntry(key, count, true), 0);
}

void pgmInventoryRemoveItem(gcoGameActor* actor, const pgmItemKey& key, int32_t count)
{
    if (pgmGCoInventory* inventory = pgmGetInventory(actor))
        inventory->removeItem(pgmInventoryEntry(key, count, true), 0);
}

bool pgmReplaceInventoryItem(gcoGameActor* actor, const pgmItemKey& oldKey, int32_t oldCount, const pgmItemKey& newKey,
                             int32_t newCount)
{
    pgmGCoInventory* inventory = pgmGetInventory(actor);
    return inventory &&
           inventory->replaceItem(pgmInventoryEntry(oldKey, oldCount, true), pgmInventoryEntry(newKey, newCount, true));
}

// A count of -1 means all that is held: with 7 held it becomes 7. Other counts below 1 take
// nothing.
void pgmRemoveInventoryItemByName(const char* id, int32_t count, gcoGameActor* actor)
{
    pgmGCoInventory* inventory = pgmGetInventory(actor);
    if (!inventory || !id)
        return;
    const pgmItemKey key(id);
    if (count == -1)
        count = inventory->getItemCount(key);
    // An unlimited supply stays: there is no count of it to take.
    if (count > 0)
        inventory->removeItem(pgmInventoryEntry(key, count, true), 0);
}
} // namespace ZendelGame

// --- the property table "Inventory": adding items and loots by id, the line
// count, and the lines that pass the editor's filter.
namespace ZendelGame
{
namespace
{
// Raising this needs as many more names in kLineNames, because entries without a name would be
// null pointers.
constexpr int32_t kEditorLineCount = 30;

pgmGCoInventory* inventoryOf(gcoGameObject** object)
{
    return object ? gcoInstanceAs<pgmGCoInventory>(*object) : nullptr;
}

// AddItem and AddLoot act as commands: the field always reads as empty, and writing an id to it
// performs the addition.
bool getEmptyText(const char** out, gcoGameObject** object, int32_t)
{
    if (!out || !inventoryOf(object))
        return false;
    *out = "";
    return true;
}
// Succeeds even when the id names no item or the item is refused; it fails just when the object
// has no such component.
bool setAddItem(gcoGameObject** object, const char* value, int32_t)
{
    pgmGCoInventory* inventory = inventoryOf(object);
    if (!inventory)
        return false;
    inventory->addLibraryItem(value);
    return true;
}
bool setAddLoot(gcoGameObject** object, const char* value, int32_t)
{
    pgmGCoInventory* inventory = inventoryOf(object);
    if (!inventory)
        return false;
    inventory->addLootItems(value);
    return true;
}
bool getItemCountProperty(int32_t* out, gcoGameObject** object, int32_t)
{
    pgmGCoInventory* inventory = inventoryOf(object);
    if (!inventory || !out)
        return false;
    *out = inventory->getEntryCount();
    return true;
}
bool getFilterEquipment(bool* out, gcoGameObject** object, int32_t)
{
    pgmGCoInventory* inventory = inventoryOf(object);
    if (!inventory || !out)
        return false;
    *out = inventory->getFilterEquipment();
    return true;
}
bool setFilterEquipment(gcoGameObject** object, const bool* value, int32_t)
{
    pgmGCoInventory* inventory = inventoryOf(object);
    if (!inventory || !value)
        return false;
    inventory->setFilterEquipment(*value);
    return true;
}
bool getFilterType(int32_t* out, gcoGameObject** object, int32_t)
{
    pgmGCoInventory* inventory = inventoryOf(object);
    if (!inventory || !out)
        return false;
    *out = inventory->getFilterType();
    return true;
}
bool setFilterType(gcoGameObject** object, const int32_t* value, int32_t)
{
    pgmGCoInventory* inventory = inventoryOf(object);
    if (!inventory || !value)
        return false;
    inventory->setFilterType(*value);
    return true;
}
bool getInvertFilter(bool* out, gcoGameObject** object, int32_t)
{
    pgmGCoInventory* inventory = inventoryOf(object);
    if (!inventory || !out)
        return false;
    *out = inventory->getInvertFilter();
    return true;
}
bool setInvertFilter(gcoGameObject** object, const bool* value, int32_t)
{
    pgmGCoInventory* inventory = inventoryOf(object);
    if (!inventory || !value)
        return false;
    inventory->setInvertFilter(*value);
    return true;
}
// The line number is a template argument, so each editor line has a getter function of its own and
// the index parameter is not used. A line past the last one shown gives empty text, not a failure.
template <int32_t Line> bool getLineText(const char** out, gcoGameObject** object, int32_t)
{
    pgmGCoInventory* inventory = inventoryOf(object);
    if (!inventory || !out)
        return false;
    *out = inventory->getFilteredLineText(Line);
    return true;
}

using GCoInventoryTextSetter = bool (*)(gcoGameObject**, const char*, int32_t);

const char* const kLineNames[kEditorLineCount] = {
    "ITEM\\Item0",  "ITEM\\Item1",  "ITEM\\Item2",  "ITEM\\Item3",  "ITEM\\Item4",  "ITEM\\Item5",
    "ITEM\\Item6",  "ITEM\\Item7",  "ITEM\\Item8",  "ITEM\\Item9",  "ITEM\\Item10", "ITEM\\Item11",
    "ITEM\\Item12", "ITEM\\Item13", "ITEM\\Item14", "ITEM\\Item15", "ITEM\\Item16", "ITEM\\Item17",
    "ITEM\\Item18", "ITEM\\Item19", "ITEM\\Item20", "ITEM\\Item21", "ITEM\\Item22", "ITEM\\Item23",
    "ITEM\\Item24", "ITEM\\Item25", "ITEM\\Item26", "ITEM\\Item27", "ITEM\\Item28", "ITEM\\Item29"};

// Expands the indexes 0 to 29 into one descriptor each, pairing a name with the getter for the
// same number. The null setter makes the lines read-only; its cast gives the null the type of a
// text setter.
template <std::size_t... Index>
std::array<gcoPropertyDescriptor, sizeof...(Index)> describeLines(std::index_sequence<Index...>)
{
    return {gcoDescribeProperty(kLineNames[Index], gcoPropertyType::TEXT, &getLineText<int32_t(Index)>,
                                GCoInventoryTextSetter(nullptr))...};
}

gcoPropertyDescriptor s_gCoInventoryDescriptors[] = {
    gcoDescribeProperty("ITEMS\\AddItem", gcoPropertyType::TEXT, &getEmptyText, &setAddItem),
    gcoDescribeProperty("ITEMS\\AddLoot", gcoPropertyType::TEXT, &getEmptyText, &setAddLoot),
    gcoDescribeProperty("ITEMS\\ItemCount", gcoPropertyType::INT, &getItemCountProperty,
                        static_cast<bool (*)(gcoGameObject**, const int32_t*, int32_t)>(nullptr)),
    gcoDescribeProperty("FILTER\\FilterEquipment", gcoPropertyType::BOOL, &getFilterEquipment, &setFilterEquipment),
    gcoDescribeProperty("FILTER\\FilterType", gcoPropertyType::ENUM, &getFilterType, &setFilterType,
                        pliELibItemTypeEnumDict),
    gcoDescribeProperty("FILTER\\InvertFilter", gcoPropertyType::BOOL, &getInvertFilter, &setInvertFilter),
};
std::array<gcoPropertyDescriptor, kEditorLineCount> s_lineDescriptors =
    describeLines(std::make_index_sequence<kEditorLineCount>{});

// The 6 fixed properties and the 30 lines make 36 entries. The first number follows the array
// above, so a property added there is counted without a change here.
constexpr uint32_t kFixedCount = sizeof(s_gCoInventoryDescriptors) / sizeof(s_gCoInventoryDescriptors[0]);
constexpr uint32_t kGCoInventoryPropertyCount = kFixedCount + kEditorLineCount;
gcoPropertyDescriptor* s_gCoInventoryDescriptorList[kGCoInventoryPropertyCount];
// Joins both descriptor arrays into one pointer list, the fixed ones at 0 to 5 and the lines at 6
// to 35. Variables of one file are initialised in the order they are written, so this has to stay
// above the table, which is handed the filled list.
[[maybe_unused]] const bool s_descriptorListReady = []
{
    for (uint32_t i = 0; i < kFixedCount; ++i)
        s_gCoInventoryDescriptorList[i] = &s_gCoInventoryDescriptors[i];
    for (uint32_t i = 0; i < uint32_t(kEditorLineCount); ++i)
        s_gCoInventoryDescriptorList[kFixedCount + i] = &s_lineDescriptors[i];
    return true;
}();
gcoPropertyTable s_gCoInventoryPropertyTable("Inventory", &pgmGCoInventory::s_classDefinition,
                                             s_gCoInventoryDescriptorList, kGCoInventoryPropertyCount);
} // namespace
} // namespace ZendelGame

namespace ZendelGame
{
// Logs each line with the definition's id, or the saved text when the item is not in the library.
// The count is printed as stored, so an unlimited line reads "x-1" here, not "+oo" as in the
// editor.
void pgmGCoInventory::dumpState() const
{
    CommonCore::logLine("Inventory: %d lines", m_entries.getCount());
    for (const pgmInventoryEntry& entry : m_entries)
    {
        const pliItemDesc* item = entry.getBaseItem();
        const char* id = item && item->getId() ? item->getId() : entry.id.getText().c_str();
        CommonCore::logLine("  %s%s x%d%s", id ? id : "-", entry.upgraded ? " (upgraded)" : "", entry.count,
                            entry.isNew ? " new" : "");
    }
}
} // namespace ZendelGame
