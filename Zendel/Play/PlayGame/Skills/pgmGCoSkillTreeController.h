#pragma once
// pgmGCoSkillTreeController: a character's skill tree ("PlaySkillTreeController").
// It builds one page per tree of the character's skill-tree set (the set
// whose idCharacterTree is the definition's skillTreeId), keeps which items
// are unlocked, the points spent per page and the items bound to the fifteen
// skill-bind slots, answers the book's skill-tree screen with a status per
// item, and saves all this as the section "PlaySkillTreeController"
// (version 5).
//
// An item's level chain is the item followed by the items of its tree that
// name it in a level condition (pliSkillTree::collectDependentItems): its
// first level, then its upgrades.
//
// A save read before the pages exist is kept aside and applied when
// setSkillTree builds them; names that match nothing are dropped then.
//
// Debug properties: "Debug\Item" (an item name), "Debug\ItemActivated"
// (whether that item is unlocked; writing sets or clears its level) and
// "Debug\LogContent" (writing composes the listing of the pages).

#include "Common/CommonCore/zdString.h"
#include "Common/CommonCore/zdVector.h"
#include "Game/GameCore/gcoGameComponent.h"
#include "Play/PlayLibrary/Descriptions/pliDescriptionLineResult.h"

namespace CommonCore
{
class zdUniString;
}

namespace ZendelGame
{
class pgmGAcGameState;
class pgmSkillTree;
class pgmSkillTreeItem;
class pliConditionContext;
struct pliCharacter;
struct pliSkill;
struct pliSkillTreeItem;

class pgmGCoSkillTreeController : public gcoGameComponent
{
    GCO_DECLARE_CLASS()

public:
    // The bind slots.
    enum BindSlot : int32_t
    {
        ROLL = 0,
        ATTDAMAGE = 1,
        ATTFURTIVE = 2,
        ATTPUSH = 3,
        SHORTCUT_1 = 4, // "1" to "9" are 4 to 12
        SHORTCUT_9 = 12,
        SHORTCUT_0 = 13,
        NONE = 14,
    };
    static constexpr int32_t kBindSlotCount = 15;
    // Stands for no slot in the bind operations.
    static constexpr int32_t kNoSlot = 15;

    // Statuses of an item for the book's skill-tree screen.
    enum ItemStatus : int32_t
    {
        STATUS_LOCKED = 0,    // nothing of its chain unlocked, its conditions fail
        STATUS_AVAILABLE = 1, // nothing of its chain unlocked, its conditions hold
        STATUS_LEVEL_1 = 2,   // the last unlocked entry of its chain is the item
        STATUS_LEVEL_2 = 3,   // ... its first upgrade
        STATUS_LEVEL_3 = 4,   // ... its second upgrade
        STATUS_NO_ITEM = 6,
    };

    static constexpr uint32_t kSectionVersion = 5;

    explicit pgmGCoSkillTreeController(Zendel::zdiEngineId engineComponent = 0);
    // Destroys the pages and a pending loaded state.
    ~pgmGCoSkillTreeController() override;
    static gcoGameObject* createWithArg(uintptr_t engineComponent);
    // The object when it is a skill-tree controller, else null; null for null.
    static pgmGCoSkillTreeController* fromObject(gcoGameObject* object);
    // The controller a character caches, else the actor's component of this
    // class; null for null or without one.
    static pgmGCoSkillTreeController* getFromActor(gcoGameObject* actor);

    // The controller a character subject caches (no component search); null
    // for anything else or without one. The script conditions read this one.
    static pgmGCoSkillTreeController* getCachedOf(gcoGameObject* subject);

    // Section "PlaySkillTreeController" version 5, then the level-object part.
    bool serializeState(Zendel::zdiArchive& archive) override;

    // --- pages
    // With a definition whose skillTreeId names a set: the first call builds
    // one page per tree, later calls merge (states keep their levels, new
    // items join, missing pages are added); then a pending loaded state is
    // applied. With null every page forgets its definitions and keeps names,
    // levels and points. False when the host refused memory on the way.
    bool setSkillTree(const pliCharacter* definition);
    const pliCharacter* getCharacterDefinition() const { return m_character; }
    int32_t getPageCount() const { return m_pages.getCount(); }
    // Writes each page (type, points spent) and its items' levels to the
    // host's log.
    void dumpState() const;
    // The page of that type, or null.
    pgmSkillTree* findPage(int32_t type) const;
    // The page at that number counted from 1, or null.
    pgmSkillTree* getPageTree(int32_t number) const;
    // The points spent in the page of that type; 0 without such a page.
    int32_t getPointsSpent(int32_t type) const;
    // The page exists and its tree's conditions hold for the owner.
    bool isPageAvailable(int32_t type);
    // The same for the context's subject and target in the current world.
    bool isPageTypeAvailable(const pliConditionContext& context, int32_t type) const;

    // --- items
    pgmSkillTreeItem* findItemState(const pliSkillTreeItem* definition) const;
    // The state of the loaded skill-tree library's item (or link) of that
    // id; null for a null id, an unknown one or an item without state.
    pgmSkillTreeItem* findItemStateById(const char* id) const;
    // The state whose name is exactly `name`, page by page; null for null.
    pgmSkillTreeItem* findItemStateByName(const char* name) const;
    // The state whose definition grants the skill (its associatedSkillId),
    // else whose idSkillTree is the skill's id; null for null.
    pgmSkillTreeItem* findItemForSkill(const pliSkill* skill) const;
    pgmSkillTreeItem* findItemByAssociatedSkill(const char* skillId) const;
    // The first state of that name whose definition's conditions hold in the context.
    pgmSkillTreeItem* findItemByNameIf(const char* name, const pliConditionContext& context) const;
    // The item named by the first SkillTreeItemUnlocked condition of the
    // item's conditions, or null.
    pgmSkillTreeItem* findPrerequisite(const pgmSkillTreeItem* item) const;

    // The skill the item grants (its associatedSkillId, looked up as the
    // skill controller looks skills up), for a character owner; null for an
    // empty id or another owner.
    const pliSkill* getSkillOfItem(const pgmSkillTreeItem* item) const;

    // Unlocks the item of that name and adds a point to its page (also when
    // it was unlocked already). False when no item has that name.
    bool unlockItemByName(const char* name);

    // Appends the item's level chain (definitions, the item's own first);
    // nothing without a definition or when the host refuses memory.
    void collectLevelChain(const pgmSkillTreeItem* item, CommonCore::zdVector<pliSkillTreeItem*>& out) const;
    // The index in the level chain of its last unlocked entry; -1 when none.
    int32_t getItemLevel(const pgmSkillTreeItem* item) const;
    // The state of that entry, or null.
    pgmSkillTreeItem* getHighestUnlockedItem(const pgmSkillTreeItem* item) const;
    // See ItemStatus.
    int32_t getItemStatus(const pgmSkillTreeItem* item);
    // The page's and the item's conditions hold and, below the last level,
    // a prerequisite (when there is one) is further than the item.
    bool canUnlockItem(const pgmSkillTreeItem* item);
    // The pointsSpentMin of the item's last SkillTreePointsSpent condition; 0 without.
    int32_t getPointsRequired(const pgmSkillTreeItem* item) const;
    // The main description line of the chain's entry `level`, evaluated for
    // the owner; false (out untouched) without such an entry or line.
    bool getLevelDescription(const pgmSkillTreeItem* item, int32_t level, CommonCore::zdUniString& out) const;

    // --- binds
    // The item bound to the slot; null for a free slot and for any number
    // outside 0 to 14.
    pgmSkillTreeItem* getSkillBind(int32_t slot) const;
    // Binds the item (null frees the slot) and posts {5, 49, 0, 0, 0};
    // numbers outside 0 to 14 change nothing and post nothing.
    void setSkillBind(int32_t slot, pgmSkillTreeItem* item);
    // The slot holding the item; NONE (14) when none.
    int32_t findBindSlot(const pgmSkillTreeItem* item) const;
    // The skill of the item bound to the slot, or null.
    const pliSkill* getBoundSkill(int32_t slot) const;
    // On the game state's first player character, the slot holding the item
    // of that name is freed. False when nothing was bound.
    static bool unbindItemByName(const char* name, pgmGAcGameState* gameState);

    // --- game types and debug
    // Every item (not link) goes back to level 0.
    void resetLevels();
    // Unlocks every item and link that some item of its tree names in a level condition.
    void unlockPrerequisiteItems();
    // For every item and link with more upgrades than `index`: unlocks it and its upgrade at `index`.
    void unlockChainLevel(int32_t index);
    // One line per page and per item state (see the class comment); false
    // when the host refused memory.
    bool composeLogContent(CommonCore::zdString& out) const;
    const CommonCore::zdString& getDebugItemName() const { return m_debugItem; }
    bool setDebugItemName(const char* name);

private:
    // What a save held, until the pages exist.
    struct PendingState
    {
        CommonCore::zdVector<CommonCore::zdString> itemNames;
        CommonCore::zdVector<int32_t> itemLevels;
        CommonCore::zdVector<int32_t> itemBinds;
        CommonCore::zdVector<CommonCore::zdString> treeTypes;
        CommonCore::zdVector<int32_t> treePoints;
    };

    void applyPendingState();
    void destroyPending();
    void destroyPages();
    // The slot holding the item, -1 when none.
    int32_t boundSlotOf(const pgmSkillTreeItem* item) const;
    uint32_t countSavedItems() const;
    void readState(Zendel::zdiArchive& archive, uint32_t version);
    void writeState(Zendel::zdiArchive& archive);
    // The owner when it is an actor, for condition checks.
    gcoGameObject* getSubject() const { return getOwner(); }

    CommonCore::zdVector<pgmSkillTree*> m_pages;
    const pliCharacter* m_character = nullptr;
    bool m_firstBuild = true;
    CommonCore::zdString m_debugItem;
    PendingState* m_pending = nullptr;
    pgmSkillTreeItem* m_binds[kBindSlotCount] = {};
    // The level chain the questions about one item gather (the book asks
    // them for every item it shows), kept so that it asks the host for
    // nothing once it has grown.
    mutable CommonCore::zdVector<pliSkillTreeItem*> m_levelChain;
    // The level description evaluated last, kept for its values' room.
    mutable pliDescriptionLineResult m_levelDescription;
};
} // namespace ZendelGame
