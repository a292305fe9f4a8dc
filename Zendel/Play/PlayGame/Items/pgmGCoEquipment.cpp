/*
 * Keeps one item object per equipment slot of a wearer and swaps, drives, saves and lists them.
 * Definitions arrive by item name, key, library set or character; their parts go through
 * equipDefinition, which builds the right kind of item and lets it take over from the old one
 * before that is freed. Equipping does not create models: updateItems does that afterwards. Items
 * made here live in reusable blocks of one size, while items read from a save are allocated by
 * their class, and freeItem tells the two apart. The property table near the end exposes the
 * slots.
 */
#include "Play/PlayGame/Items/pgmGCoEquipment.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Play/PlayGame/Effects/pgmEquipmentEffectLifeUserData.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayGame/Items/pgmEquipmentDeformation.h"
#include "Play/PlayGame/Items/pgmEquipmentLinkedToSlot.h"
#include "Play/PlayGame/Items/pgmEquipmentMerged.h"
#include "Play/PlayGame/Items/pgmEquipmentWeapon.h"
#include "Play/PlayGame/Items/pgmItemPartCursor.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayLibrary/Items/pliEquipmentDeformation.h"
#include "Play/PlayLibrary/Items/pliEquipmentLibrary.h"
#include "Play/PlayLibrary/Items/pliEquipmentLinkedToSlot.h"
#include "Play/PlayLibrary/Items/pliEquipmentMerge.h"
#include "Play/PlayLibrary/Items/pliEquipmentWeaponDesc.h"
#include "Play/PlayLibrary/Effects/pliEventEffectSet.h"
#include "Play/PlayLibrary/Items/pliLibEEquipmentSlot.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>

namespace ZendelGame
{
gcoGameObjectDefinition pgmGCoEquipment::s_classDefinition;

const char* pgmGCoEquipment::getRegisteredName() { return "Equipment"; }

gcoGameObject* pgmGCoEquipment::createWithArg(uintptr_t id)
{
    return CommonCore::create<pgmGCoEquipment>("PlayGame\\pgmGCoEquipment.cpp", __LINE__,
                                               static_cast<Zendel::zdiEngineId>(id));
}

[[maybe_unused]] static const bool s_gCoEquipmentRegistered = pgmGCoEquipment::s_classDefinition.initWithArgFactory(
    &gcoGameComponent::s_classDefinition, sizeof(pgmGCoEquipment), &pgmGCoEquipment::getRegisteredName,
    &pgmGCoEquipment::createWithArg);

namespace
{
// The largest of the six item kinds, so a block given back by one kind can hold another. A new
// kind belongs in this list; if it is larger than the rest, the static_assert in makeItem stops
// the build until it is added.
constexpr uint32_t kItemBlockSize =
    uint32_t(std::max({sizeof(pgmEquipmentItem), sizeof(pgmEquipmentWeapon), sizeof(pgmEquipmentMerged),
                       sizeof(pgmEquipmentDeformation), sizeof(pgmEquipmentLinked), sizeof(pgmEquipmentLinkedToSlot)}));
constexpr uint32_t kItemBlockLine = __LINE__;
} // namespace

pgmGCoEquipment::pgmGCoEquipment(Zendel::zdiEngineId engineComponent)
    : gcoGameComponent(engineComponent),
      m_itemBlocks(kItemBlockSize, "PlayGame\\pgmGCoEquipment.cpp", kItemBlockLine, "EquipmentItem")
{
    // User data belongs to the slot, not to the item: it is made once here, and items that come
    // and go borrow the pointer.
    for (int32_t slot = 0; slot < kSlotCount; ++slot)
        m_lifeUserData[slot] =
            CommonCore::create<pgmEquipmentEffectLifeUserData>("PlayGame\\pgmGCoEquipment.cpp", __LINE__, this, slot);
}

pgmGCoEquipment::~pgmGCoEquipment()
{
    // Three passes in a fixed order: items are released while their user data still exists, then
    // the user data goes, then the items. In the last pass items still hold the old user data
    // pointer, so an item destructor must not follow it. The flag is false, so models stay with
    // the host.
    for (pgmEquipmentItem* item : m_items)
        if (item)
            item->release(false);
    for (pgmEquipmentEffectLifeUserData*& userData : m_lifeUserData)
    {
        if (userData)
            userData->destroy(gcoGameObject::kDestroyFree);
        userData = nullptr;
    }
    for (pgmEquipmentItem*& item : m_items)
    {
        freeItem(item);
        item = nullptr;
    }
}

pgmGCoEquipment* pgmGCoEquipment::fromActor(gcoGameActor* actor)
{
    return actor ? gcoInstanceAs<pgmGCoEquipment>(actor->findComponent(&s_classDefinition)) : nullptr;
}

void pgmGCoEquipment::freeItem(pgmEquipmentItem* item)
{
    if (!item)
        return;
    // Items read from a save come from their class's own factory and free their own memory. Those
    // built in a kept block are destroyed without freeing, and the block then goes back to the
    // store for the next item.
    if (!item->isInKeptBlock())
    {
        item->destroy(gcoGameObject::kDestroyFree);
        return;
    }
    item->destroy(0);
    m_itemBlocks.give(item);
}

template <typename T> pgmEquipmentItem* pgmGCoEquipment::makeItem()
{
    static_assert(sizeof(T) <= kItemBlockSize);
    void* block = m_itemBlocks.take();
    // With no block to be had, null travels up through createItem, and equipDefinition leaves the
    // slot as it was.
    if (!block)
        return nullptr;
    pgmEquipmentItem* item = ::new (block) T();
    // The mark is what freeItem goes by; without it the block would be freed as an ordinary
    // allocation.
    item->markKeptBlock();
    return item;
}

void pgmGCoEquipment::release(bool destroyModels)
{
    gcoGameComponent::release(destroyModels);
    for (pgmEquipmentItem* item : m_items)
        if (item)
            item->release(destroyModels);
}

void pgmGCoEquipment::applyEnabled(bool enabled)
{
    gcoGameComponent::applyEnabled(enabled);
    for (pgmEquipmentItem* item : m_items)
        if (item)
            item->applyEnabled(enabled);
}

void pgmGCoEquipment::attachToEngineActor(Zendel::zdiHandle handle, uintptr_t flag)
{
    gcoGameComponent::attachToEngineActor(handle, flag);
    for (pgmEquipmentItem* item : m_items)
        if (item)
        {
            // Set first because weapons keep this owner, while the base binding, which plain and
            // linked items run, replaces it with the one found through the handle.
            item->setOwner(getOwner());
            item->bindEngineObject(handle, flag);
        }
}

pgmEquipmentItem* pgmGCoEquipment::getItem(int32_t slot) const
{
    // The range test lets callers pass a slot taken from data, as a linked item does with its
    // linkSlot.
    return slot >= 0 && slot < kSlotCount ? m_items[slot] : nullptr;
}

pgmEquipmentWeapon* pgmGCoEquipment::getWeapon(int32_t slot) const
{
    return pgmEquipmentWeapon::castFrom(getItem(slot));
}

pgmEquipmentEffectLifeUserData* pgmGCoEquipment::getLifeUserData(int32_t slot) const
{
    return slot >= 0 && slot < kSlotCount ? m_lifeUserData[slot] : nullptr;
}

pgmEquipmentItem* pgmGCoEquipment::createItem(const pgmItemKey& key, const pliEquipmentItemDesc* definition)
{
    // The most specific kind first.
    pgmEquipmentItem* item = nullptr;
    // The order matters for linked items: a pliEquipmentLinkedToSlot is also a pliEquipmentLinked,
    // so testing the latter first would hang the model on the wearer instead of on the other
    // slot's item. A definition matching none of the tests gets a plain item.
    if (definition->isKindOf(pliEquipmentWeaponDesc::getStaticMetadata()))
        item = makeItem<pgmEquipmentWeapon>();
    else if (definition->isKindOf(pliEquipmentMerge::getStaticMetadata()))
        item = makeItem<pgmEquipmentMerged>();
    else if (definition->isKindOf(pliEquipmentDeformation::getStaticMetadata()))
        item = makeItem<pgmEquipmentDeformation>();
    else if (definition->isKindOf(pliEquipmentLinkedToSlot::getStaticMetadata()))
        item = makeItem<pgmEquipmentLinkedToSlot>();
    else if (definition->isKindOf(pliEquipmentLinked::getStaticMetadata()))
        item = makeItem<pgmEquipmentLinked>();
    else
        item = makeItem<pgmEquipmentItem>();
    if (!item)
        return nullptr;
    item->setDefinition(definition);
    item->setItemKey(key);
    item->setOwner(getOwner());
    return item;
}

void pgmGCoEquipment::equipDefinition(int32_t slot, const pgmItemKey& key, const pliEquipmentItemDesc* definition)
{
    if (!definition || slot < 0 || slot >= kSlotCount)
        return;
    // Built before the old item leaves, so a failure keeps the slot as it was. For a moment old
    // and new both hold a block.
    pgmEquipmentItem* item = createItem(key, definition);
    if (!item)
        return;
    pgmEquipmentItem* previous = m_items[slot];
    // Has to come before the old item is freed, since a weapon reads its models and mode from it.
    item->takeOver(previous);
    item->setLifeUserData(m_lifeUserData[slot]);
    m_items[slot] = item;
    freeItem(previous);
}

void pgmGCoEquipment::equipByName(const char* itemId, int32_t mode)
{
    if (mode != kReplace && mode != kFillEmpty)
        return;
    const pgmItemKey key(itemId);
    for (pgmItemPartCursor cursor(key.id, false); cursor.isValid(); cursor.next())
    {
        const pliEquipmentItemDesc* part = cursor.getPart();
        const int32_t slot = int32_t(part->slot.get());
        // An item can have parts for several slots, and each is decided alone. When filling, an
        // item with parts for slots 3 and 5 equips just slot 3 if 5 is already worn.
        if (mode == kReplace || isSlotEmpty(slot))
            equipDefinition(slot, key, part);
    }
}

void pgmGCoEquipment::equipKey(const pgmItemKey& key)
{
    // A key whose base item has no definition is refused as a whole, before a slot changes.
    // Otherwise its parts replace what is worn.
    if (!pliEquipmentItemDesc::fromItem(key.getBaseItem()))
        return;
    for (pgmItemPartCursor cursor(key.id, false); cursor.isValid(); cursor.next())
        equipDefinition(int32_t(cursor.getPart()->slot.get()), key, cursor.getPart());
}

void pgmGCoEquipment::equipLibrarySet(const char* setId, int32_t mode)
{
    const pliEquipmentSet* set = setId && *setId ? pliEquipmentLibrary::findSet(setId) : nullptr;
    if (!set)
        return;
    // Entries go in list order. If two want the same slot, the later one wins with kReplace and
    // the earlier one with kFillEmpty.
    for (const pliEquipmentSetEntry* entry : set->items)
        if (entry && !entry->id.isNull())
            equipByName(entry->id, mode);
}

void pgmGCoEquipment::equipSet(const pliEquipmentDefaultSet* set, int32_t mode)
{
    if (!set)
        return;
    // The named library set goes first, so with kReplace the set's own entries override it, and
    // with kFillEmpty they take what it left open. A missing or unknown id skips just the library
    // part.
    equipLibrarySet(set->id, mode);
    for (const pliEquipmentSetEntry* entry : set->items)
        if (entry && !entry->id.isNull())
            equipByName(entry->id, mode);
}

void pgmGCoEquipment::beginSwap(pgmEquipmentItem* (&previous)[kSlotCount])
{
    for (int32_t slot = 0; slot < kSlotCount; ++slot)
    {
        // The old items move out so that the slots count as empty: filling then looks at the new
        // equipment alone. The caller's array owns them until endSwap, which has to follow or they
        // are lost.
        previous[slot] = m_items[slot];
        m_items[slot] = nullptr;
    }
}

bool pgmGCoEquipment::reserveItemBlocks(int32_t extra)
{
    uint32_t worn = 0;
    for (const pgmEquipmentItem* item : m_items)
        worn += item ? 1u : 0u;
    // Twice the largest outfit is wanted, because during a swap the old and new items exist
    // together. With 5 worn, 3 extra and 2 kept blocks, and at least 8 slots, largest is 8 and
    // held is 7, so 16 - 7 = 9 more are reserved.
    const uint32_t largest = std::min(worn + (extra > 0 ? uint32_t(extra) : 0u), uint32_t(kSlotCount));
    const uint32_t held = worn + m_itemBlocks.getKeptCount();
    // The first test also keeps the unsigned subtraction from wrapping when more than enough is
    // held.
    return held >= 2 * largest || m_itemBlocks.reserve(2 * largest - held);
}

void pgmGCoEquipment::endSwap(pgmEquipmentItem* (&previous)[kSlotCount])
{
    // While the swap ran, equipDefinition found the slots empty and had nothing of the old outfit
    // to hand on. It is made up for here, so a weapon gets the models and mode of the one worn
    // before.
    for (int32_t slot = 0; slot < kSlotCount; ++slot)
        if (m_items[slot] && m_items[slot] != previous[slot])
            m_items[slot]->takeOver(previous[slot]);
    // Old items go after the hand-over, including those whose slot stays empty now.
    for (pgmEquipmentItem*& item : previous)
    {
        freeItem(item);
        item = nullptr;
    }
}

void pgmGCoEquipment::setCharacterDefinition(const pliCharacter* definition)
{
    if (!definition)
    {
        // Without a character the models are destroyed, but the item objects stay in their slots.
        release(true);
        m_definition = nullptr;
        return;
    }
    m_definition = definition;
    pgmEquipmentItem* previous[kSlotCount];
    beginSwap(previous);
    equipSet(definition->defaultSet.get(), kReplace);
    // The naked set fills what the default set left open. If the default set covers slot 1 and the
    // naked set has entries for 1 and 2, just the one for 2 is equipped.
    equipSet(definition->nakedSet.get(), kFillEmpty);
    endSwap(previous);
}

void pgmGCoEquipment::destroySlot(int32_t slot)
{
    if (slot < 0 || slot >= kSlotCount)
        return;
    // Frees the item object without asking for its models to be destroyed; a caller who wants them
    // gone calls release(true) first.
    freeItem(m_items[slot]);
    m_items[slot] = nullptr;
}

void pgmGCoEquipment::releaseAllItems()
{
    // Models go first, while the items still hold the handles needed to destroy them.
    release(true);
    for (int32_t slot = 0; slot < kSlotCount; ++slot)
        destroySlot(slot);
}

void pgmGCoEquipment::updateItems(bool flag)
{
    // Two loops, not one: placed in the same pass, an item linked to a higher slot would get
    // parent 0 and stay unplaced.
    for (pgmEquipmentItem* item : m_items)
        if (item)
            item->createModels(flag);
    for (pgmEquipmentItem* item : m_items)
        if (item)
            item->placeModels();
}

void pgmGCoEquipment::visitEventEffects(int32_t eventType, uint32_t impactMask, EventEffectVisit visit,
                                        void* user) const
{
    for (int32_t slot = 0; slot < kSlotCount; ++slot)
    {
        const pgmEquipmentItem* item = m_items[slot];
        // matchesImpactSlots is false without a definition, so the definition read below is not
        // null.
        if (!item || !item->matchesImpactSlots(impactMask))
            continue;
        for (const pliEventEffectSet& set : item->getDefinition()->eventEffectSets)
        {
            if (set.eventType.m_value != eventType)
                continue;
            pgmEquipmentEventEffect entry;
            entry.effect = &set;
            // The slot's user data travels as an integer holding its address, and the visitor has
            // to turn it back. The entry is a local: its effect points into the definition, but
            // the entry itself is gone after the call.
            entry.slotParam =
                gcoActionParam(gcoActionParam::OBJECT, nullptr, reinterpret_cast<uintptr_t>(m_lifeUserData[slot]));
            visit(user, entry);
        }
    }
}

bool pgmGCoEquipment::collectMeshFiles(pgmMeshFileLists& lists) const
{
    bool any = false;
    // The loop goes on after the first true, as later items have files to add too. The result can
    // be true with both lists empty, since merged items answer true even without a model.
    for (const pgmEquipmentItem* item : m_items)
        if (item && item->collectMeshFiles(lists))
            any = true;
    return any;
}

void pgmGCoEquipment::collectModelResources(pgmModelResourceLists& lists) const
{
    for (const pgmEquipmentItem* item : m_items)
        if (item)
            item->collectModelResources(lists);
}

bool pgmGCoEquipment::serializeItemStates(Zendel::zdiArchive& archive)
{
    gcoArchiveVersion version(archive, 1, "Equipment");
    // The version found in the save, or the one being written, is handed on to the items' own
    // sections.
    const int32_t stored = int32_t(version.getStoredVersion());
    char key[32];
    if (!archive.isReading())
    {
        // Writing covers the two hands, while reading takes whatever valid slots the save lists.
        // The layout is the count, the slot numbers, then a type name and state per slot.
        const int32_t slots[] = {kSlotMainHand, kSlotOffHand};
        int32_t count = 2;
        archive.serializeInt("slot", count);
        for (int32_t i = 0; i < count; ++i)
        {
            std::snprintf(key, sizeof(key), "slot_element_%d", i);
            int32_t slot = slots[i];
            archive.serializeInt(key, slot);
        }
        for (int32_t slot : slots)
        {
            pgmEquipmentItem* item = m_items[slot];
            // An empty type name marks an empty slot, and no item state follows it.
            archive.writeString("typeName", item ? item->getClassName() : "");
            if (item)
                item->serializeItem(archive, stored);
        }
        return true;
    }

    // Reading: every slot's item is read into an item of its own first;
    // the slots change only once the whole section was read.
    int32_t count = 0;
    // A save without a slot count reads as a count of 0: success, with the worn items unchanged.
    if (!archive.serializeIntEx("slot", count))
        count = 0;
    // The count bounds the fixed arrays below, so it is checked before they are filled.
    if (count < 0 || count > kSlotCount)
        return false;
    int32_t slots[kSlotCount] = {};
    for (int32_t i = 0; i < count; ++i)
    {
        std::snprintf(key, sizeof(key), "slot_element_%d", i);
        // The numbers become subscripts of m_items further down, so one outside the slots refuses
        // the section.
        if (!archive.serializeInt(key, slots[i]) || slots[i] < 0 || slots[i] >= kSlotCount)
            return false;
    }
    pgmEquipmentItem* read[kSlotCount] = {};
    // The array starts out null and freeItem ignores null, so this can run after a failure at any
    // entry.
    auto discard = [this, &read, count]
    {
        for (int32_t i = 0; i < count; ++i)
            freeItem(read[i]);
    };
    for (int32_t i = 0; i < count; ++i)
    {
        CommonCore::zdString typeName;
        if (!archive.serializeString("typeName", typeName))
        {
            discard();
            return false;
        }
        // A slot saved as empty leaves its entry null, so what is worn there now stays worn.
        if (typeName.isEmpty() || !typeName.c_str()[0])
            continue;
        // Only a registered equipment item class is made from a save.
        const gcoGameObjectDefinition* kind = gcoGameObjectDefinition::findByName(typeName.c_str());
        if (kind && kind->isKindOf(&pgmEquipmentItem::s_classDefinition))
            read[i] = gcoInstanceAs<pgmEquipmentItem>(kind->create());
        // An unknown class, a class that is no equipment item, a failed creation and a refused
        // state all end the read here with the slots untouched.
        if (!read[i] || !read[i]->serializeItem(archive, stored))
        {
            discard();
            return false;
        }
    }
    for (int32_t i = 0; i < count; ++i)
    {
        if (!read[i])
            continue;
        pgmEquipmentItem*& worn = m_items[slots[i]];
        // The classes must be identical, not just related. The worn item then keeps its
        // definition, key and models and takes just the saved state. A slot listed twice is
        // handled in order, the later entry on top of the earlier.
        if (worn && worn->getClassDefinition() == read[i]->getClassDefinition())
        {
            worn->adoptSavedState(*read[i]);
            freeItem(read[i]);
        }
        else
        {
            // A new item of the saved class: no definition, owner or key
            // until the slot is equipped again, which hands its state on.
            freeItem(worn);
            // equipDefinition is bypassed here, so the slot's user data is set by hand.
            read[i]->setLifeUserData(m_lifeUserData[slots[i]]);
            worn = read[i];
        }
        read[i] = nullptr;
    }
    return true;
}

void pgmGCoEquipment::collectModelParts(CommonCore::zdVector<const char*>& parts) const
{
    // Both lists are members reused between calls, so leftovers must go first. Deformations are
    // gathered as well because the items fill both lists, but just the merged files are passed on.
    // The caller's list is appended to, not cleared.
    m_modelPartFiles.merged.clear();
    m_modelPartFiles.deformations.clear();
    collectMeshFiles(m_modelPartFiles);
    for (const char* file : m_modelPartFiles.merged)
        parts.pushBack(file);
}

bool pgmGCoEquipment::keepModelPartRoom() const
{
    // One entry per slot is room enough, as a slot holds one item and an item adds at most one
    // file. If the first reservation fails, the second is not tried.
    return m_modelPartFiles.merged.reserve(kSlotCount) && m_modelPartFiles.deformations.reserve(kSlotCount);
}

void pgmGCoEquipment::collectCharacterSetResources(CommonCore::zdResourceHandler& handler,
                                                   const pliCharacter* definition, bool withModels)
{
    if (!definition)
        return;
    pliEquipmentDefaultSet::collectResources(handler, definition->defaultSet.get(), withModels);
    pliEquipmentDefaultSet::collectResources(handler, definition->nakedSet.get(), withModels);
}

// --- the property table "Equipment": the id of each slot's definition and
// the slot's item, read only, for every slot but WEA_BOOK.
namespace
{
pgmGCoEquipment* gCoEquipmentEquipmentOf(gcoGameObject** object)
{
    return object ? gcoInstanceAs<pgmGCoEquipment>(*object) : nullptr;
}
// The slot is a template argument because the table takes plain function pointers, so there is one
// getter per slot. An empty slot gives a null name and still true; false means a missing target or
// an object that is no equipment.
template <int32_t Slot> bool getSlotName(const char** out, gcoGameObject** object, int32_t)
{
    pgmGCoEquipment* equipment = gCoEquipmentEquipmentOf(object);
    if (!equipment || !out)
        return false;
    const pgmEquipmentItem* item = equipment->getItem(Slot);
    const pliEquipmentItemDesc* definition = item ? item->getDefinition() : nullptr;
    *out = definition ? definition->getId() : nullptr;
    return true;
}
// An empty slot gives null and true, as for the name.
template <int32_t Slot> bool getSlotItem(gcoGameObject** out, gcoGameObject** object, int32_t)
{
    pgmGCoEquipment* equipment = gCoEquipmentEquipmentOf(object);
    if (!equipment || !out)
        return false;
    *out = equipment->getItem(Slot);
    return true;
}

using SlotNameSetter = bool (*)(gcoGameObject**, const char* const*, int32_t);
using SlotItemSetter = bool (*)(gcoGameObject**, gcoGameObject* const*, int32_t);

constexpr int32_t kGCoEquipmentBookSlot = pliLibEEquipmentSlot_WEA_BOOK;
// One less for the book slot, which the table leaves out.
constexpr int32_t kShownSlotCount = pgmGCoEquipment::kSlotCount - 1;

// "EQUIPMENT\Name_<slot>" and "EQUIPMENT\Item_<slot>", made once from the
// slot dictionary (texts of static storage, as the table keeps them).
struct SlotPropertyNames
{
    // The prefix takes 15 of the 48 characters, which leaves 32 for the slot name and one for the
    // end mark; snprintf cuts a longer name.
    char name[kShownSlotCount][48];
    char item[kShownSlotCount][48];
};
const SlotPropertyNames& slotPropertyNames()
{
    static const SlotPropertyNames names = []
    {
        SlotPropertyNames made{};
        int32_t shown = 0;
        for (int32_t slot = 0; slot < pgmGCoEquipment::kSlotCount; ++slot)
        {
            if (slot == kGCoEquipmentBookSlot)
                continue;
            // Kept when the dictionary has no entry for the slot. The search runs to the null name
            // at the end without stopping, so the last of several matches wins.
            const char* slotName = "UNKNOWN";
            for (const CommonCore::zdEnumDictionaryEntry* entry = pliLibEEquipmentSlotEnumDict; entry->name; ++entry)
                if (entry->value == slot)
                    slotName = entry->name;
            std::snprintf(made.name[shown], sizeof(made.name[shown]), "EQUIPMENT\\Name_%s", slotName);
            std::snprintf(made.item[shown], sizeof(made.item[shown]), "EQUIPMENT\\Item_%s", slotName);
            ++shown;
        }
        return made;
    }();
    return names;
}

// Turns a position in the table into a slot number by stepping over the book: if the book were
// slot 5, positions 0 to 4 stay and 5 becomes 6. It must skip as slotPropertyNames does, or names
// and getters would belong to different slots.
constexpr int32_t shownSlot(int32_t index) { return index < kGCoEquipmentBookSlot ? index : index + 1; }

template <std::size_t... Index>
std::array<gcoPropertyDescriptor, 2 * sizeof...(Index)> describeSlots(std::index_sequence<Index...>)
{
    const SlotPropertyNames& names = slotPropertyNames();
    // Two expansions, one after the other: first the names of all shown slots, then all the items.
    // Descriptor i is therefore a name, and its item is kShownSlotCount further on.
    std::array<gcoPropertyDescriptor, 2 * sizeof...(Index)> made = {
        gcoDescribeProperty(names.name[Index], gcoPropertyType::TEXT, &getSlotName<shownSlot(int32_t(Index))>,
                            SlotNameSetter(nullptr))...,
        gcoDescribeProperty(names.item[Index], gcoPropertyType::OBJECT, &getSlotItem<shownSlot(int32_t(Index))>,
                            SlotItemSetter(nullptr))...};
    return made;
}

std::array<gcoPropertyDescriptor, 2 * kShownSlotCount> s_slotDescriptors =
    describeSlots(std::make_index_sequence<kShownSlotCount>{});
gcoPropertyDescriptor* s_slotDescriptorList[2 * kShownSlotCount];
// Its initialiser fills the list. Statics of one source file are initialised from top to bottom,
// so it must stay below the descriptors and above the table, which would otherwise be built on
// null entries.
[[maybe_unused]] const bool s_slotDescriptorListReady = []
{
    // In slot order, Name first.
    for (int32_t i = 0; i < kShownSlotCount; ++i)
    {
        // Weaves the two halves together: for i = 2, entry 4 points to descriptor 2 (the name) and
        // entry 5 to descriptor kShownSlotCount + 2 (the item).
        s_slotDescriptorList[2 * i] = &s_slotDescriptors[size_t(i)];
        s_slotDescriptorList[2 * i + 1] = &s_slotDescriptors[size_t(kShownSlotCount + i)];
    }
    return true;
}();
gcoPropertyTable s_equipmentProperties("Equipment", &pgmGCoEquipment::s_classDefinition, s_slotDescriptorList,
                                       2 * kShownSlotCount);
} // namespace
} // namespace ZendelGame

namespace ZendelGame
{
void pgmGCoEquipment::dumpState() const
{
    const pliCharacter* definition = getCharacterDefinition();
    // A dash stands for a missing character or tag, so that no null text reaches the format.
    CommonCore::logLine("Equipment %s:", definition && definition->getTag() ? definition->getTag() : "-");
    for (int32_t slot = 0; slot < kSlotCount; ++slot)
        if (const pgmEquipmentItem* item = getItem(slot))
        {
            const pliEquipmentItemDesc* worn = item->getDefinition();
            // An item just read from a save has no definition yet and shows as a dash, while empty
            // slots print no line.
            CommonCore::logLine("  slot %d: %s", slot, worn && worn->getId() ? worn->getId() : "-");
        }
}
} // namespace ZendelGame
