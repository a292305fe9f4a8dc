#pragma once
// pgmGCoPlayerEquipment (component "PlayerEquipment"): the equipment of the
// player characters. Besides the slots it keeps the saved list, the item
// keys the player chose to wear (re-equipped whenever the character
// definition is set again, the naked set filling what they leave empty),
// and the definition's default set and cycling sets with the index of the
// selected one, so that the player can switch between prepared sets.
//
// Every edit of what is worn marks a reload of the equipment's resources as
// requested. The resources live in a host resource context of the
// equipment's own ("session equipment <character id>"): the loading machine
// builds a new context for what is worn, loads it in the background, and
// only then tells the owner (event {5, 27}, on which characters rebuild
// their look) and unloads the previous one, so the old resources stay while
// the new ones stream in.

#include "Play/PlayGame/Items/pgmGCoEquipment.h"

namespace ZendelGame
{
class pgmGCoPlayerEquipment : public pgmGCoEquipment
{
    GCO_DECLARE_CLASS()

public:
    using pgmGCoEquipment::pgmGCoEquipment;
    // Whatever resources it still holds go back to the host: the operation
    // under way is finished first, then the pending and active contexts
    // are released (the game state releases the active one before, when it
    // manages it).
    ~pgmGCoPlayerEquipment() override;
    static gcoGameObject* createWithArg(uintptr_t id);
    // The object when it is a player equipment, else null.
    static pgmGCoPlayerEquipment* castFrom(gcoGameObject* object);

    // With a definition: remembers its default and cycling sets and wears
    // the saved list plus the naked set (not the default set). Null removes
    // the models only.
    void setCharacterDefinition(const pliCharacter* definition) override;
    // Replacing equips also join the saved list.
    void equipByName(const char* itemId, int32_t mode) override;
    // The saved section "PlayerEquipment" (version 2): the saved list's keys,
    // then the weapons' display state ("Equipment"); the loaded list is worn
    // at once. A damaged section (a
    // negative count or one past the keys present, a key without its id, a
    // damaged "Equipment") is refused whole: nothing changes.
    bool serializeState(Zendel::zdiArchive& archive) override;

    // The saved list becomes the keys that resolve, in order, each equipped
    // (replacing); the naked set fills the rest; items left over go. The
    // keys must not be the saved list itself.
    void equipItemList(const pgmItemKey* keys, int32_t count);
    // Wears cycling set `index`, or the default set for an index out of
    // range; the saved list becomes the set's items.
    void selectSet(int32_t index);
    // Moves the selection by delta with wrap-around (from 0 when the
    // selection is out of range).
    void cycleSet(int32_t delta);
    // Selects index, 0 when out of range.
    void setSelectedSet(int32_t index);

    // Puts an equipment item into the saved list and wears the list: it
    // takes the saved entry of the item its slot holds, or is appended when
    // the slot is empty (an item of the naked set, not saved, stays where
    // it is). Nothing when part 0 of the key is no equipment item.
    void equipSavedItem(const pgmItemKey& key);
    // Drops every saved entry of the key and wears the list; nothing when
    // part 0 of the key is no equipment item.
    void removeSavedItem(const pgmItemKey& key);

    // The naked set, then the default set, each put into the party's
    // inventory as it is equipped (lines marked seen); the saved list then
    // holds the items of both. Nothing without a character definition.
    void resetToDefaultSets();
    // Adds one unit of each saved item to the party inventory (the game
    // state of the owner's world) unless the inventory holds it already;
    // the new lines are marked new unless notNew. Nothing without a game
    // state.
    void addSavedItemsToInventory(bool notNew);
    // The key of the text, equipped into the saved list (or dropped from
    // it), then loaded at once.
    void equipSavedItemByName(const char* itemId);
    void removeSavedItemByName(const char* itemId);
    // Wears the other equipment's saved list; nothing for null.
    void copySavedItemsFrom(const pgmGCoPlayerEquipment* other);
    // Destroys every item and its models, and asks for the resources again.
    void releaseItemsAndReload();

    // Runs the loading machine until a pass changes nothing; true when it
    // is idle with no reload requested.
    bool updateLoading();
    // Runs the machine to its end, waiting on the host's operations.
    void finishLoading();
    // One updateLoading when a step was requested (every edit of what is
    // worn requests one, so a per-frame pass loads it in the background);
    // the request stays until the machine answers idle.
    void stepLoadingIfRequested();
    void requestLoadingStep() { m_stepRequested = true; }
    // Marks the models of what is worn to be loaded again (the next
    // updateLoading passes load them).
    void requestReload()
    {
        m_reloadRequested = true;
        m_stepRequested = true;
    }
    // A new context with the resources of the naked set and of every worn
    // item (models included), filled but not loaded; 0 when the host
    // refuses or there is no character definition.
    void buildSessionContext(uint32_t& out) const;
    // The active context built anew for what is worn, without loading it.
    void rebuildActiveContext();
    void releaseActiveContext();
    // Loads (unloads) the active context at once, keeping what the other
    // equipment's active context holds when one is given.
    void loadActiveContext(const pgmGCoPlayerEquipment* other);
    void unloadActiveContext(const pgmGCoPlayerEquipment* other);
    bool hasNoItems() const;
    uint32_t getActiveContext() const { return m_activeContext; }
    int32_t getLoadingState() const { return m_loadingState; }

    // Wears, for the body and both hands, the library's item (with the best
    // craft result of each of its recipes) that the host measures best for
    // the value, then puts what is worn into the party's inventory.
    void equipBestItems(uint32_t value);

    int32_t getSelectedSet() const { return m_selectedSet; }
    int32_t getCyclingSetCount() const { return m_cyclingSets.getCount(); }
    int32_t getSavedItemCount() const { return m_savedItems.getCount(); }
    const pgmItemKey& getSavedItem(int32_t index) const { return m_savedItems[index]; }
    bool isReloadRequested() const { return m_reloadRequested; }

private:
    // The equipment's resource context: its name, made from the character
    // definition's id, in a room of the caller's (the preview builds its
    // context again at every change of what is worn), cut to the room as a
    // formatted text is.
    static constexpr uint32_t kContextNameRoom = 1024;
    void makeContextName(char (&out)[kContextNameRoom]) const;
    // One pass of the loading machine; true when it changed the state.
    bool stepLoadingMachine();
    void postEquipmentChanged();
    uint32_t equipAndMeasure(const pgmItemKey& key, uint32_t value);
    // Wears the item of the slot (with its best craft results) that the
    // host measures best; with none measuring above 0 the slot keeps what
    // the last measure wore.
    void pickBestForSlot(int32_t slot, uint32_t value);

    uint32_t m_activeContext = 0;
    bool m_reloadRequested = false;
    int32_t m_loadingState = 0;
    uint32_t m_pendingContext = 0;
    uint32_t m_operation = 0;
    bool m_stepRequested = false;
    CommonCore::zdVector<pgmItemKey> m_savedItems;
    const pliEquipmentDefaultSet* m_defaultSet = nullptr;
    CommonCore::zdVector<const pliEquipmentDefaultSet*> m_cyclingSets;
    int32_t m_selectedSet = -1;
};
} // namespace ZendelGame
