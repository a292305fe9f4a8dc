#pragma once
// pgmActionList: the ordered command actions a level object runs when
// something happens to it (a trigger entered, a fight ended, an interaction
// used). It owns two arrays of command elements: the own actions, edited slot
// by slot and stored with the level data (a slot may be empty and its index
// counts), and the external actions, clones of library definitions appended
// at run time and never stored.
//
// Running the list hands every command a context whose absent subject is the
// list's owner and whose absent target is the controlled character of the
// world's GameState. Every own command (both passes) runs before any external
// one. Owners embed the list by value and set themselves as its owner.
//
// The list also knows which files its commands will need (the dialogues'
// speakers and voice banks, the cutscenes' sound banks) and has them
// streamed through a streaming item of its own, made on first need, whose
// actor is the owner; the item is never stored with the level data.

#include "Common/CommonCore/zdVector.h"
#include "Game/GameCore/gcoGameObject.h"
#include "Play/PlayLibrary/Commands/pliCommandActionLibItem.h"

namespace CommonCore
{
class zdLibElementMetadata;
class zdResourceHandler;
class zdStreamingItem;
} // namespace CommonCore

namespace ZendelGame
{
class gcoGameLevelObject;
class pliCommandContext;
class pgmActionListResources;

class pgmActionList : public gcoGameObject
{
    GCO_DECLARE_CLASS()

public:
    // Current version of the "ActionList" section.
    static constexpr uint32_t kVersion = 5;

    pgmActionList() = default;
    pgmActionList(const pgmActionList&) = delete;
    pgmActionList& operator=(const pgmActionList&) = delete;
    ~pgmActionList() override;

    // --- overrides
    bool copyInto(gcoGameObject* target) const override;
    bool isDebugDisplayEnabled() const override;
    bool serialize(Zendel::zdiArchive& archive) override;

    // Runs every own command, then every external one, each array in its
    // two passes. Nothing at all (not even the GameState look-up) when both
    // arrays are empty.
    void execute(const pliCommandContext& context) const;
    // execute with {owner's world, owner, no target}.
    void executeDefault() const;

    // Replaces own slot `index` (growing the array to hold it) with a new
    // command of that type. Null, and nothing changed, when the type is not a
    // command kind; null with the slot emptied when the command cannot be made.
    pliCommandActionLibItem* setAction(int32_t index, CommonCore::zdLibElementMetadata* metadata);
    // The same by "Actions" dictionary value; "None" or an unregistered kind
    // leaves the slot empty (null).
    pliCommandActionLibItem* setActionType(int32_t index, int32_t value);
    // The dictionary value of the own slot's command; 0 when empty or beyond.
    int32_t getActionType(int32_t index) const;

    pliCommandActionLibItem* getOwnAction(int32_t index) const;
    pliCommandActionLibItem* getExternalAction(int32_t index) const;
    int32_t getOwnCount() const { return m_own.getCount(); }
    int32_t getExternalCount() const { return m_external.getCount(); }

    // Appends a clone of the element (a null entry when the clone is not a
    // command). False when the array cannot grow.
    bool addExternalAction(const gliLibInstanciableElt* element);
    // Destroys every command: own slots become empty (the array keeps its
    // size), the external array is emptied.
    void clear();
    // Clones both arrays slot for slot into a freshly made list.
    bool copyTo(pgmActionList& target) const;

    // --- resources, both arrays walked in order, the own one first.
    // Names every file the commands need: the sound banks of the dialogues
    // they launch, and each cutscene's file with the extension ".pgz".
    void collectResources(CommonCore::zdResourceHandler& handler) const;
    // Requests what the commands need on the list's streaming item: the
    // speakers' and voice banks of the dialogues, what the cutscenes' keys
    // need. A cutscene command makes the item even when it names nothing.
    void loadResources();
    // Gives every handle of the item back, requests the resources again and
    // has the host load the item.
    void reloadResources();
    // Loads the named files at once, then reloadResources (the editor's
    // "ACTIONS\RefreshResources").
    void refreshResources();
    // Appends the item, when there is one (nothing otherwise).
    void collectStreamingItems(CommonCore::zdVector<CommonCore::zdStreamingItem*>& items) const;
    // Asks the host for the item's load state; nothing without an item or
    // once the owner no longer reaches the item's actor.
    void pollResources();
    // The item, made on first use; null when the host refuses memory.
    pgmActionListResources* getResources();
    pgmActionListResources* findResources() const { return m_resources; }

private:
    gcoGameLevelObject* getLevelOwner() const;
    // Empties slot `index`, or grows the array to index + 1 slots; false
    // when the index is negative or the array cannot grow.
    bool prepareSlot(int32_t index);
    void serializeLegacy(Zendel::zdiArchive& archive, uint32_t version);
    void destroyResources();
    // Whether the owner (or what owns it) is still the actor the item
    // streams for: an item whose actor is gone is not reported to the host.
    bool reachesItemActor() const;

    pliCommandActionLibItem::Vector m_own;
    pliCommandActionLibItem::Vector m_external;
    pgmActionListResources* m_resources = nullptr;
};
} // namespace ZendelGame
