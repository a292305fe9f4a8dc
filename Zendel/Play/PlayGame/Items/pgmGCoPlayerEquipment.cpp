/*
 * Dresses a player character from a list of saved item keys and loads the resources of what is
 * worn. The equip methods rebuild the slots from m_savedItems, let the character's naked set fill
 * the gaps, and raise m_reloadRequested and m_stepRequested. A small state machine then answers
 * the request: it loads a new resource context, tells the owner, and unloads the old one.
 * updateLoading advances it without waiting, while finishLoading blocks until it is idle. Saving
 * stores the key list, and the editor properties go through the same equip methods.
 */
#include "Play/PlayGame/Items/pgmGCoPlayerEquipment.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Game/GameCore/gcoResourceContextProxy.h"
#include "Interfaces/zdiArchive.h"
#include "Interfaces/zdiAsyncService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayLibrary/Items/pliEquipmentItemDesc.h"
#include "Game/GameCore/gcoGameLevelObject.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayLibrary/Items/pliELibItemStackMode.h"
#include "Play/PlayLibrary/Items/pliCraftRecipeItem.h"
#include "Play/PlayLibrary/Items/pliCraftResult.h"
#include "Play/PlayLibrary/Items/pliItemCraftCompatibleRecipe.h"
#include "Play/PlayLibrary/Items/pliItemCraftSettings.h"
#include "Play/PlayLibrary/Items/pliItemCraftSlot.h"
#include "Play/PlayLibrary/Items/pliItemId.h"
#include "Play/PlayLibrary/Items/pliItemLibrary.h"
#include "Play/PlayLibrary/Items/pliLibEEquipmentSlot.h"

#include <cstdio>

namespace ZendelGame
{
gcoGameObjectDefinition pgmGCoPlayerEquipment::s_classDefinition;

const char* pgmGCoPlayerEquipment::getRegisteredName() { return "PlayerEquipment"; }

gcoGameObject* pgmGCoPlayerEquipment::createWithArg(uintptr_t id)
{
    return CommonCore::create<pgmGCoPlayerEquipment>("PlayGame\\pgmGCoPlayerEquipment.cpp", __LINE__,
                                                     static_cast<Zendel::zdiEngineId>(id));
}

// The flag exists so that the registration runs during static initialisation. The definition is
// hung under that of pgmGCoEquipment, the class this one extends.
[[maybe_unused]] static const bool s_gCoPlayerEquipmentRegistered =
    pgmGCoPlayerEquipment::s_classDefinition.initWithArgFactory(
        &pgmGCoEquipment::s_classDefinition, sizeof(pgmGCoPlayerEquipment), &pgmGCoPlayerEquipment::getRegisteredName,
        &pgmGCoPlayerEquipment::createWithArg);

pgmGCoPlayerEquipment* pgmGCoPlayerEquipment::castFrom(gcoGameObject* object)
{
    return gcoInstanceAs<pgmGCoPlayerEquipment>(object);
}

void pgmGCoPlayerEquipment::setCharacterDefinition(const pliCharacter* definition)
{
    // Both fields point into the definition being replaced, so they are emptied before either
    // branch can return.
    m_cyclingSets.clear();
    m_defaultSet = nullptr;
    if (!definition)
    {
        // The saved keys turn to text: they survive a reload of the item
        // library and are resolved again with the next definition.
        pgmGCoEquipment::setCharacterDefinition(nullptr);
        for (pgmItemKey& key : m_savedItems)
            key.id.makeTextual();
        return;
    }
    // Has to come before equipItemList, which asks for the current definition to find the naked
    // set.
    storeCharacterDefinition(definition);
    m_defaultSet = definition->defaultSet.get();
    // A library may leave a slot of the list empty: it is no set to cycle to.
    for (const pliEquipmentDefaultSet* set : definition->cyclingSets)
        if (set)
            m_cyclingSets.pushBack(set);
    // Must run before the list is worn: equipItemList drops keys that are not resolved, and a
    // player's choices would be lost with them.
    for (pgmItemKey& key : m_savedItems)
        key.id.resolve();
    // equipItemList clears the saved list first: it gets a copy.
    CommonCore::zdVector<pgmItemKey> saved;
    saved.assign(m_savedItems);
    equipItemList(saved.getItems(), saved.getCount());
    // What a player wears changes in play (the party's choices, the book's
    // preview at every item it focuses): the blocks of a change are kept
    // now, while the character is made.
    constexpr int32_t kSlotsAdded = 6;
    reserveItemBlocks(kSlotsAdded);
    // A list worn whole (the preview wears its party character's) saves at
    // most a key a slot.
    m_savedItems.reserve(kSlotCount);
}

// An item equipped with kReplace counts as a choice and joins the saved list. With another mode,
// such as kFillEmpty, it is worn without being saved, so a later equipItemList does not bring it
// back from the list.
void pgmGCoPlayerEquipment::equipByName(const char* itemId, int32_t mode)
{
    if (mode == kReplace)
        m_savedItems.pushBack(pgmItemKey(itemId));
    pgmGCoEquipment::equipByName(itemId, mode);
}

// Replaces the saved list and the worn items together. Of three keys with one unresolved, two are
// worn and saved. Null keys or a count of 0 leave an empty list and just the naked set. The keys
// must not lie in this object's own m_savedItems, which is emptied before they are read.
void pgmGCoPlayerEquipment::equipItemList(const pgmItemKey* keys, int32_t count)
{
    m_savedItems.clear();
    pgmEquipmentItem* previous[kSlotCount];
    beginSwap(previous);
    for (int32_t i = 0; keys && i < count; ++i)
    {
        // Keys whose ids are no longer in the item library are dropped.
        if (!keys[i].isResolved())
            continue;
        equipKey(keys[i]);
        m_savedItems.pushBack(keys[i]);
    }
    // Comes after the keys and fills empty slots only, so it cannot cover a chosen item.
    if (const pliCharacter* definition = getCharacterDefinition())
        equipSet(definition->nakedSet.get(), kFillEmpty);
    // These flags only ask for the load. It starts when the loading machine is next stepped, so a
    // caller that needs the resources at once calls finishLoading afterwards.
    m_reloadRequested = true;
    m_stepRequested = true;
    endSwap(previous);
}

// Puts a key into the saved list in place of the one its slot shows, then wears the whole list
// again. With a helmet and a sword saved, a second sword takes the first one's entry and the list
// keeps two keys. When the slot holds no resolved item, the key is appended instead. A key that is
// no equipment changes nothing.
void pgmGCoPlayerEquipment::equipSavedItem(const pgmItemKey& key)
{
    const pliEquipmentItemDesc* definition = pliEquipmentItemDesc::fromItem(key.getBaseItem());
    if (!definition)
        return;
    // equipItemList clears the saved list first: it gets a copy.
    CommonCore::zdVector<pgmItemKey> saved;
    saved.assign(m_savedItems);
    const pgmEquipmentItem* worn = getItem(int32_t(definition->slot.get()));
    if (worn && worn->getItemKey().isResolved())
    {
        // The saved entry of what the slot holds; an item the naked set put
        // there has none and stays.
        for (pgmItemKey& each : saved)
            if (each == worn->getItemKey())
            {
                each = key;
                break;
            }
    }
    else
        saved.pushBack(key);
    equipItemList(saved.getItems(), saved.getCount());
}

// Drops each entry equal to the key and wears the rest again, which lets the naked set fill the
// freed slot. A piece of equipment that was not in the list still causes the list to be worn again
// and a reload to be requested.
void pgmGCoPlayerEquipment::removeSavedItem(const pgmItemKey& key)
{
    if (!pliEquipmentItemDesc::fromItem(key.getBaseItem()))
        return;
    CommonCore::zdVector<pgmItemKey> saved;
    for (const pgmItemKey& each : m_savedItems)
        if (!(each == key))
            saved.pushBack(each);
    equipItemList(saved.getItems(), saved.getCount());
}

// Dresses in steps within one beginSwap and endSwap pair: the naked set, the default set over it,
// then the naked set again for slots left empty. The saved items go to the inventory after the
// first and the last step, marked as not new; items already added by the first pass are not added
// again. Without a definition nothing happens.
void pgmGCoPlayerEquipment::resetToDefaultSets()
{
    const pliCharacter* definition = getCharacterDefinition();
    if (!definition)
        return;
    pgmEquipmentItem* previous[kSlotCount];
    beginSwap(previous);
    equipSet(definition->nakedSet.get(), kReplace);
    addSavedItemsToInventory(true);
    equipSet(definition->defaultSet.get(), kReplace);
    equipSet(definition->nakedSet.get(), kFillEmpty);
    addSavedItemsToInventory(true);
    endSwap(previous);
}

// Takes the component's world or, failing that, the owner's, and does nothing when no game state
// or inventory is found there. Mind the parameter's sense: true means the entries are not marked
// new.
void pgmGCoPlayerEquipment::addSavedItemsToInventory(bool notNew)
{
    Zendel::zdiWorld* world = getWorld();
    if (!world)
        if (const auto* owner = gcoInstanceAs<gcoGameLevelObject>(getOwner()))
            world = owner->getWorld();
    pgmGAcGameState* state = pgmGAcGameState::findInWorld(world);
    pgmGCoInventory* inventory = state ? state->getInventory() : nullptr;
    if (!inventory)
        return;
    // Unique: a line is added only for an item not held yet.
    for (const pgmItemKey& key : m_savedItems)
        inventory->addItem(pgmInventoryEntry(key, 1, !notNew), pliELibItemStackMode_UNIQUE);
}

// An index outside the cycling sets picks the default set: with two sets, 0 and 1 select them
// while -1 or 5 gives m_defaultSet. m_selectedSet is not touched; cycleSet and setSelectedSet keep
// it. The call blocks until the new resources are loaded.
void pgmGCoPlayerEquipment::selectSet(int32_t index)
{
    const int32_t count = m_cyclingSets.getCount();
    if (index < 0 || index >= count)
        index = -1;
    // Emptied before the set is worn, so that earlier choices are not carried into the inventory
    // with the set's items below.
    m_savedItems.clear();
    const pliEquipmentDefaultSet* set = index < 0 ? m_defaultSet : m_cyclingSets[index];
    m_reloadRequested = true;
    m_stepRequested = true;
    pgmEquipmentItem* previous[kSlotCount];
    beginSwap(previous);
    equipSet(set, kReplace);
    if (const pliCharacter* definition = getCharacterDefinition())
        equipSet(definition->nakedSet.get(), kFillEmpty);
    endSwap(previous);
    // The set's items arrive in the party's inventory, marked new.
    addSavedItemsToInventory(false);
    finishLoading();
}

// Wraps around at both ends. With three sets and the first selected, a delta of -1 gives (-1 + 3 +
// 0) % 3 = 2, the last one. The count is added once, which keeps the sum from going negative for
// deltas down to -count. With no cycling sets the index stays 0 and selectSet falls back to the
// default set.
void pgmGCoPlayerEquipment::cycleSet(int32_t delta)
{
    const int32_t count = m_cyclingSets.getCount();
    if (m_selectedSet < 0 || m_selectedSet >= count)
        m_selectedSet = 0;
    if (count > 0)
        m_selectedSet = (delta + count + m_selectedSet) % count;
    selectSet(m_selectedSet);
}

// An index out of range becomes 0, the first cycling set, whereas selectSet called directly would
// take the default set for it. An index in range comes through the modulo unchanged: (3 + 2) % 3 =
// 2.
void pgmGCoPlayerEquipment::setSelectedSet(int32_t index)
{
    const int32_t count = m_cyclingSets.getCount();
    m_selectedSet = index;
    if (m_selectedSet < 0 || m_selectedSet >= count)
        m_selectedSet = 0;
    if (count > 0)
        m_selectedSet = (count + m_selectedSet) % count;
    selectSet(m_selectedSet);
}

// Reading and writing keep one order: both versions, the count, the keys, the item states, then
// the level object's part. The first version tells which parts are present, and the second tells
// how a single key is laid out.
bool pgmGCoPlayerEquipment::serializeState(Zendel::zdiArchive& archive)
{
    gcoArchiveVersion version(archive, 2, "PlayerEquipment");
    // The keys' own format, under the same name: the inventory's.
    gcoArchiveVersion keyVersion(archive, pgmGCoInventory::kSaveVersion, "PlayerEquipment");
    const uint32_t stored = version.getStoredVersion();
    const int32_t keyFormat = int32_t(keyVersion.getStoredVersion());
    if (!archive.isReading())
    {
        int32_t count = m_savedItems.getCount();
        archive.serializeInt("ItemCount", count);
        for (pgmItemKey& key : m_savedItems)
            key.serialize(archive, keyFormat);
        serializeItemStates(archive);
        return gcoGameLevelObject::serializeState(archive);
    }

    // Reading: the keys go into a list of their own that replaces the
    // saved list only once the whole section was read.
    int32_t count = 0;
    // Refuses data newer than this code knows, as well as a missing or negative count, before the
    // keys are read.
    if (stored > 2 || keyFormat > pgmGCoInventory::kSaveVersion || !archive.serializeInt("ItemCount", count) ||
        count < 0)
        return false;
    CommonCore::zdVector<pgmItemKey> keys;
    // Each key needs its id: a count past the keys present ends at the
    // first missing one, before anything is applied.
    for (int32_t i = 0; i < count; ++i)
    {
        pgmItemKey key;
        if (!key.serialize(archive, keyFormat) || !pgmHasSavedItemId(key.id) || !keys.pushBack(key))
            return false;
    }
    // Version 1 data holds no item states, so for it the read goes straight on to the level
    // object's part.
    if (stored >= 2 && !serializeItemStates(archive))
        return false;
    if (!gcoGameLevelObject::serializeState(archive))
        return false;
    m_savedItems = std::move(keys);
    // The loaded list is worn at once, as it was when it was saved (a
    // definition set afterwards wears it again); the weapons keep the modes
    // read.
    CommonCore::zdVector<pgmItemKey> saved;
    saved.assign(m_savedItems);
    equipItemList(saved.getItems(), saved.getCount());
    return true;
}

// Also waits for the resources, unlike equipSavedItem, which leaves the load requested.
void pgmGCoPlayerEquipment::equipSavedItemByName(const char* itemId)
{
    equipSavedItem(pgmItemKey(itemId));
    finishLoading();
}

void pgmGCoPlayerEquipment::removeSavedItemByName(const char* itemId)
{
    removeSavedItem(pgmItemKey(itemId));
    finishLoading();
}

// Copying from itself has to be refused: equipItemList would empty the very list it is about to
// read. The load is requested but not waited for.
void pgmGCoPlayerEquipment::copySavedItemsFrom(const pgmGCoPlayerEquipment* other)
{
    if (!other || other == this)
        return;
    // Equipping this one leaves the other's list as it is: it is read where
    // it lies, with no copy to ask a block for.
    equipItemList(other->m_savedItems.getItems(), other->m_savedItems.getCount());
}

// The saved list is kept. If the slots are empty when the machine next runs, it takes its branch
// for no items, which unloads the active context without loading another.
void pgmGCoPlayerEquipment::releaseItemsAndReload()
{
    releaseAllItems();
    m_reloadRequested = true;
    m_stepRequested = true;
}

bool pgmGCoPlayerEquipment::hasNoItems() const
{
    for (int32_t slot = 0; slot < kSlotCount; ++slot)
        if (!isSlotEmpty(slot))
            return false;
    return true;
}

// --- loading

namespace
{
Zendel::zdiResourceService* equipmentResources()
{
    return Zendel::zdiHostService(&Zendel::zdiZendelInterface::getResourceService);
}
Zendel::zdiAsyncService* equipmentAsync()
{
    return Zendel::zdiHostService(&Zendel::zdiZendelInterface::getAsyncService);
}
} // namespace

// The id is cut off if it does not fit the buffer, and without a definition or tag the name ends
// after the fixed part.
void pgmGCoPlayerEquipment::makeContextName(char (&out)[kContextNameRoom]) const
{
    const pliCharacter* definition = getCharacterDefinition();
    const char* id = definition ? definition->getTag() : nullptr;
    std::snprintf(out, kContextNameRoom, "session equipment %s", id ? id : "");
}

// Creates a context and lists in it the resources of the naked set and of each worn item; the
// loading itself is requested separately. The output is 0 when the resource service or the
// definition is missing. Its previous value is overwritten and not released, so a caller that
// still holds a context there has to let go of it first.
void pgmGCoPlayerEquipment::buildSessionContext(uint32_t& out) const
{
    out = 0;
    Zendel::zdiResourceService* resources = equipmentResources();
    const pliCharacter* definition = getCharacterDefinition();
    if (!resources || !definition)
        return;
    char name[kContextNameRoom];
    makeContextName(name);
    out = resources->createContext(name);
    uint32_t load = 0;
    if (out == 0 || !resources->beginLoad(&load, out))
        return;
    gcoResourceContextProxy proxy(load);
    pliEquipmentDefaultSet::collectResources(proxy, definition->nakedSet.get(), true);
    for (int32_t slot = 0; slot < kSlotCount; ++slot)
        if (const pgmEquipmentItem* item = getItem(slot))
            pliEquipmentItemDesc::collectResources(proxy, item->getDefinition(), true);
    resources->endLoad(load);
}

void pgmGCoPlayerEquipment::rebuildActiveContext() { buildSessionContext(m_activeContext); }

pgmGCoPlayerEquipment::~pgmGCoPlayerEquipment()
{
    Zendel::zdiResourceService* resources = equipmentResources();
    // The running operation may still be working on the pending context, so it is waited for
    // before any context is released.
    if (Zendel::zdiAsyncService* async = equipmentAsync(); async && m_operation != 0)
    {
        async->wait(m_operation);
        async->release(m_operation);
    }
    m_operation = 0;
    if (resources && m_pendingContext != 0)
        resources->releaseResource(m_pendingContext);
    m_pendingContext = 0;
    releaseActiveContext();
}

void pgmGCoPlayerEquipment::releaseActiveContext()
{
    if (m_activeContext == 0)
        return;
    if (Zendel::zdiResourceService* resources = equipmentResources())
        resources->releaseResource(m_activeContext);
    m_activeContext = 0;
}

namespace
{
// An operation of 0 stands for a request that was refused or not made, so there is nothing to wait
// for.
void waitAndReleaseOperation(uint32_t operation)
{
    Zendel::zdiAsyncService* async = equipmentAsync();
    if (!async || operation == 0)
        return;
    async->wait(operation);
    async->release(operation);
}
} // namespace

// Loads the active context at once and waits for it, without going through the state machine or
// touching m_operation. Given another equipment, the request also names that one's active context
// for reuse.
void pgmGCoPlayerEquipment::loadActiveContext(const pgmGCoPlayerEquipment* other)
{
    Zendel::zdiResourceService* resources = equipmentResources();
    if (!resources || m_activeContext == 0)
        return;
    waitAndReleaseOperation(other ? resources->requestLoadReusing(other->m_activeContext, m_activeContext)
                                  : resources->requestLoad(m_activeContext, 0));
}

// The counterpart of loadActiveContext, blocking as well. The arguments are in the opposite order
// here: this object's context comes first and the one to keep second.
void pgmGCoPlayerEquipment::unloadActiveContext(const pgmGCoPlayerEquipment* other)
{
    Zendel::zdiResourceService* resources = equipmentResources();
    if (!resources || m_activeContext == 0)
        return;
    waitAndReleaseOperation(other ? resources->requestUnloadKeeping(m_activeContext, other->m_activeContext)
                                  : resources->requestUnload(m_activeContext));
}

void pgmGCoPlayerEquipment::postEquipmentChanged()
{
    // The owner rebuilds its look with the resources now loaded.
    gcoGameLevelObject* owner = gcoInstanceAs<gcoGameLevelObject>(getOwner());
    if (!owner)
        return;
    gcoGameEvent event;
    event.kind = gcoGameEventKind::GAMEPLAY;
    event.code = gcoGameplayEventCode::EQUIPMENT_CHANGED;
    // Calls the owner directly rather than posting to the host, so its reaction has finished when
    // this returns.
    owner->onGameEvent(&event);
}

// Takes one step and returns true if it moved, false if it is idle or still waiting. State 0 is
// idle, 1 loads the pending context, 2 unloads it. With context 7 active and 9 newly built, 9 is
// loaded in state 1, becomes active, and 7 moves to pending to be unloaded and released in state
// 2. With no active context before, state 1 goes straight back to 0.
bool pgmGCoPlayerEquipment::stepLoadingMachine()
{
    Zendel::zdiResourceService* resources = equipmentResources();
    Zendel::zdiAsyncService* async = equipmentAsync();
    // A host task refused (0) counts as done: the machine never waits on a
    // handle that does not exist.
    auto isDone = [async](uint32_t operation) { return operation == 0 || !async || async->isDone(operation); };
    auto releaseOperation = [this, async]
    {
        if (async && m_operation != 0)
            async->release(m_operation);
        m_operation = 0;
    };
    // The active context gives way to the one just loaded (or to none):
    // the owner is told, and the old one is unloaded.
    auto activate = [this, resources](uint32_t context)
    {
        // Sent before the old context is unloaded, so the owner can change its look while the
        // resources of both are still there.
        postEquipmentChanged();
        const uint32_t old = m_activeContext;
        m_activeContext = context;
        // The handle passed in from case 1 is a copy of this field, so clearing it loses nothing.
        m_pendingContext = 0;
        if (old == 0)
        {
            m_loadingState = 0;
            return;
        }
        // From here on the pending field names the context to get rid of. State 2 can therefore
        // serve both a replaced context and a load that was thrown away.
        m_pendingContext = old;
        m_operation = resources ? resources->requestUnload(old) : 0;
        m_loadingState = 2;
    };
    switch (m_loadingState)
    {
    case 0:
        if (!m_reloadRequested)
            return false;
        // Cleared before the context is built, so that a change made during the load raises it
        // again and case 1 can notice.
        m_reloadRequested = false;
        if (hasNoItems())
        {
            activate(0);
            return true;
        }
        buildSessionContext(m_pendingContext);
        // If no context could be built or the request is refused, the operation is 0, which counts
        // as done, and the next step moves on.
        m_operation = resources && m_pendingContext ? resources->requestLoad(m_pendingContext, 0) : 0;
        m_loadingState = 1;
        return true;
    case 1:
        if (!isDone(m_operation))
            return false;
        releaseOperation();
        if (m_reloadRequested)
        {
            // What was loaded is already out of date: thrown away, and
            // the next idle pass starts over.
            m_operation = resources && m_pendingContext ? resources->requestUnload(m_pendingContext) : 0;
            m_loadingState = 2;
            return true;
        }
        activate(m_pendingContext);
        return true;
    case 2:
        if (!isDone(m_operation))
            return false;
        releaseOperation();
        // The context is given back only now that its unload has ended.
        if (resources && m_pendingContext != 0)
            resources->releaseResource(m_pendingContext);
        m_pendingContext = 0;
        m_loadingState = 0;
        return true;
    default:
        // A state outside the machine's: back to idle, asking again.
        m_loadingState = 0;
        m_reloadRequested = true;
        return true;
    }
}

// Steps as far as possible without waiting. The result is true only when the machine is idle with
// no request open; false means an operation is still running and the call has to be repeated
// later.
bool pgmGCoPlayerEquipment::updateLoading()
{
    while (stepLoadingMachine())
    {
    }
    return !m_reloadRequested && m_loadingState == 0;
}

// Alternates between stepping and waiting on the current operation until the machine is idle.
// m_stepRequested stays set; the next stepLoadingIfRequested finds the work done and clears it.
void pgmGCoPlayerEquipment::finishLoading()
{
    Zendel::zdiAsyncService* async = equipmentAsync();
    for (;;)
    {
        if (stepLoadingMachine())
            continue;
        if (!m_reloadRequested && m_loadingState == 0)
            return;
        // Without an operation to wait on, going round again would only spin.
        if (!async || m_operation == 0)
            return;
        async->wait(m_operation);
    }
}

// The flag is held until updateLoading reports the end, so a load that spans several calls is
// carried on by each of them.
void pgmGCoPlayerEquipment::stepLoadingIfRequested()
{
    if (m_stepRequested && updateLoading())
        m_stepRequested = false;
}

// --- the editor's best equipment

uint32_t pgmGCoPlayerEquipment::equipAndMeasure(const pgmItemKey& key, uint32_t value)
{
    // Worn for real and loaded to the end: the host measures what shows.
    equipSavedItem(key);
    finishLoading();
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    // The host's return value is the measure that pickBestForSlot compares. Without a host it is
    // 0, which beats nothing.
    return host ? host->releaseStreamingHandle(value) : 0;
}

// Tries each library item that fits the slot, improved by craft parts, and leaves the best one
// worn. Parts are chosen one craft slot at a time, not in combination: two craft slots with three
// usable recipes each take six measurements plus one for the finished candidate, instead of nine
// combinations. Every measurement equips and loads for real, so the call is slow and changes the
// saved list as it goes.
void pgmGCoPlayerEquipment::pickBestForSlot(int32_t slot, uint32_t value)
{
    const pliItemLibrary* library = pliItemLibrary::getCurrent();
    if (!library)
        return;
    pgmItemKey best;
    uint32_t max = 0;
    const uint32_t total = library->items.getArray().getCount();
    for (uint32_t i = 0; i < total; ++i)
    {
        const pliItemDesc* item = library->items.elementAt(i);
        const pliEquipmentItemDesc* equipment = pliEquipmentItemDesc::fromItem(item);
        if (!equipment || int32_t(equipment->slot.get()) != slot)
            continue;
        pgmItemKey candidate(item);
        // The craft result of each recipe that measures best on the item.
        const pliItemCraftSettings* craft = item->craftSettings.get();
        const uint32_t craftSlots = craft ? craft->craftSlots.getCount() : 0;
        for (uint32_t c = 0; c < craftSlots; ++c)
        {
            const pliItemCraftSlot* craftSlot = craft->craftSlots[c];
            const pliItemDesc* kept = nullptr;
            uint32_t keptMeasure = 0;
            const uint32_t recipes = craftSlot ? craftSlot->compatibleRecipes.getCount() : 0;
            for (uint32_t r = 0; r < recipes; ++r)
            {
                const pliItemCraftCompatibleRecipe* compatible = craftSlot->compatibleRecipes[r];
                const pliCraftRecipeItem* recipe = compatible ? compatible->findRecipe() : nullptr;
                const pliCraftResult* result = recipe ? recipe->result.get() : nullptr;
                const pliItemDesc* made = result ? pliItemLibrary::findItem(result->id.get()) : nullptr;
                if (!made)
                    continue;
                // Starts from the bare item each time, so a part is measured without those kept
                // for other craft slots.
                pgmItemKey crafted(item);
                crafted.id.addPart(made);
                const uint32_t measure = equipAndMeasure(crafted, value);
                // The comparison is strict: among equal measures the first recipe stays, and one
                // that measures 0 is not kept.
                if (measure > keptMeasure)
                {
                    keptMeasure = measure;
                    kept = made;
                }
            }
            if (kept)
                candidate.id.addPart(kept);
        }
        const uint32_t measure = equipAndMeasure(candidate, value);
        if (measure > max)
        {
            max = measure;
            best = candidate;
        }
    }
    // The last candidate tried is still worn at this point, so the winner has to be put on again.
    equipAndMeasure(best, value);
}

// The slots are settled in this order and each result stays worn, so the off hand is measured
// beside the main hand already chosen. The inventory is filled once at the end, from the final
// saved list, so candidates that lost do not end up there.
void pgmGCoPlayerEquipment::equipBestItems(uint32_t value)
{
    if (!pliItemLibrary::getCurrent())
        return;
    for (int32_t slot : {int32_t(pliLibEEquipmentSlot_BOD), int32_t(kSlotMainHand), int32_t(kSlotOffHand)})
        pickBestForSlot(slot, value);
    addSavedItemsToInventory(false);
}

// --- the property table "PlayerEquipment": the selected set, and items put
// into (or taken from) the saved list by id.
namespace
{
pgmGCoPlayerEquipment* gCoPlayerEquipmentPlayerEquipmentOf(gcoGameObject** object)
{
    return object ? pgmGCoPlayerEquipment::castFrom(*object) : nullptr;
}
bool getSelectedSetProperty(int32_t* out, gcoGameObject** object, int32_t)
{
    pgmGCoPlayerEquipment* equipment = gCoPlayerEquipmentPlayerEquipmentOf(object);
    if (!equipment || !out)
        return false;
    *out = equipment->getSelectedSet();
    return true;
}
// Applies the set even if the index is the current one, and returns only after its resources are
// loaded.
bool setSelectedSetProperty(gcoGameObject** object, const int32_t* value, int32_t)
{
    pgmGCoPlayerEquipment* equipment = gCoPlayerEquipmentPlayerEquipmentOf(object);
    if (!equipment || !value)
        return false;
    equipment->setSelectedSet(*value);
    return true;
}
// Shared by EquipItem and UnequipItem. Writing to those two carries out an action and stores no
// value of its own, so there is nothing to read back.
bool getNoItemText(const char** out, gcoGameObject** object, int32_t)
{
    if (!out || !gCoPlayerEquipmentPlayerEquipmentOf(object))
        return false;
    *out = "";
    return true;
}
// True means that the component was found, not that the item was equipped: an id that is no
// equipment is passed over silently.
bool setEquipItemProperty(gcoGameObject** object, const char* value, int32_t)
{
    pgmGCoPlayerEquipment* equipment = gCoPlayerEquipmentPlayerEquipmentOf(object);
    if (!equipment)
        return false;
    equipment->equipSavedItemByName(value);
    return true;
}
// As with EquipItem, the result does not tell whether an item was taken off.
bool setUnequipItemProperty(gcoGameObject** object, const char* value, int32_t)
{
    pgmGCoPlayerEquipment* equipment = gCoPlayerEquipmentPlayerEquipmentOf(object);
    if (!equipment)
        return false;
    equipment->removeSavedItemByName(value);
    return true;
}
gcoPropertyDescriptor s_playerEquipmentDescriptors[] = {
    gcoDescribeProperty("EQUIPMENT\\SelectedSet", gcoPropertyType::INT, &getSelectedSetProperty,
                        &setSelectedSetProperty),
    gcoDescribeProperty("EQUIPMENT\\EquipItem", gcoPropertyType::TEXT, &getNoItemText, &setEquipItemProperty),
    gcoDescribeProperty("EQUIPMENT\\UnequipItem", gcoPropertyType::TEXT, &getNoItemText, &setUnequipItemProperty),
};
// The pointers and the count of 3 below are kept by hand: a new descriptor needs an entry here and
// a higher count there.
gcoPropertyDescriptor* s_playerEquipmentDescriptorList[] = {
    &s_playerEquipmentDescriptors[0], &s_playerEquipmentDescriptors[1], &s_playerEquipmentDescriptors[2]};
gcoPropertyTable s_playerEquipmentProperties("PlayerEquipment", &pgmGCoPlayerEquipment::s_classDefinition,
                                             s_playerEquipmentDescriptorList, 3);
} // namespace
} // namespace ZendelGame
