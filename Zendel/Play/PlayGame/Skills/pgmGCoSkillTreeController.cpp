/*
 * Keeps a character's skill trees at run time: a list of pages, the item states on them, and a
 * fixed array of bind slots pointing at those states. Pages come from setSkillTree, while a loaded
 * save is first parked in m_pending; applyPendingState joins the two, whichever arrives first,
 * because it can find its targets only on existing pages. Level questions collect an item and its
 * dependent items into the shared scratch list m_levelChain, where the index is the level, so each
 * such question overwrites the previous one's list. Binds are plain pointers into the pages and
 * must be dropped before the pages go. The last part exposes debug properties and a log dump on
 * top of the same lookups.
 */
#include "Play/PlayGame/Skills/pgmGCoSkillTreeController.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Common/CommonCore/zdEnumDictionary.h"
#include "Common/CommonCore/zdUniString.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoDescriptorPointers.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Game/GameCore/gcoWorldHelpers.h"
#include "Interfaces/zdiArchive.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Skills/pgmGCoSkillController.h"
#include "Play/PlayGame/Skills/pgmSkillTree.h"
#include "Play/PlayGame/Skills/pgmSkillTreeItem.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_SkillTreeItemUnlocked.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_SkillTreePointsSpent.h"
#include "Play/PlayLibrary/Conditions/pliConditionContext.h"
#include "Play/PlayLibrary/Descriptions/pliDescriptionLineResult.h"
#include "Play/PlayLibrary/Skills/pliSkill.h"
#include "Play/PlayLibrary/Skills/pliSkillTreeLibrary.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace ZendelGame
{
namespace
{
constexpr const char* kGCoSkillTreeControllerSource = "PlayGame\\pgmGCoSkillTreeController";
constexpr const char* kSection = "PlaySkillTreeController";

// A null on either side counts as different, so two missing ids do not match each other.
bool gCoSkillTreeControllerSameText(const char* a, const char* b) { return a && b && std::strcmp(a, b) == 0; }

// Appends a non-empty line; false when the host refused the memory.
bool appendLine(CommonCore::zdString& out, const char* line)
{
    // Growth of the length is the success test, which is why an empty line would be reported as a
    // failure.
    const uint32_t before = out.len();
    out += line;
    return out.len() != before;
}

// Every condition of the list holds in the context (an empty list holds).
bool holdsIn(const CommonCore::zdLibPtrArray<CommonCore::zdLibBaseElement>& list, const pliConditionContext& context)
{
    // Stops at the first condition that fails; the ones after it are not evaluated.
    for (uint32_t i = 0; i < list.getCount(); ++i)
        if (!pliCommandCondition::check(pliCommandCondition::fromElement(list[i]), context, nullptr))
            return false;
    return true;
}
} // namespace

// Defined ahead of s_gCoSkillTreeControllerRegistered on purpose: objects in one source file are
// initialised in order of definition, and that initialiser calls a method on this one.
gcoGameObjectDefinition pgmGCoSkillTreeController::s_classDefinition;

// The same text is repeated as separate literals in kSection and in the property table at the end.
const char* pgmGCoSkillTreeController::getRegisteredName() { return "PlaySkillTreeController"; }

pgmGCoSkillTreeController::pgmGCoSkillTreeController(Zendel::zdiEngineId engineComponent)
    : gcoGameComponent(engineComponent)
{
    // The questions of the book and of the fight's conditions gather level
    // chains from the first frames of play: the chain's room is made with
    // the controller (a refusal leaves it to the first question).
    m_levelChain.reserveForPush();
}

pgmGCoSkillTreeController::~pgmGCoSkillTreeController()
{
    destroyPages();
    destroyPending();
}

gcoGameObject* pgmGCoSkillTreeController::createWithArg(uintptr_t engineComponent)
{
    // The factory signature carries a single integer argument, which here is the engine component
    // id cast back to its own type.
    return CommonCore::create<pgmGCoSkillTreeController>("PlayGame\\pgmGCoSkillTreeController.h", __LINE__,
                                                         static_cast<Zendel::zdiEngineId>(engineComponent));
}

pgmGCoSkillTreeController* pgmGCoSkillTreeController::fromObject(gcoGameObject* object)
{
    return gcoInstanceAs<pgmGCoSkillTreeController>(object);
}

pgmGCoSkillTreeController* pgmGCoSkillTreeController::getFromActor(gcoGameObject* actor)
{
    // The pointer cached on the character is tried first. The component search below serves actors
    // that are not a pgmGAcCharacter and characters whose cached pointer is still null.
    if (pgmGAcCharacter* character = pgmGAcCharacter::fromActor(actor))
        if (pgmGCoSkillTreeController* cached = character->getSkillTreeController())
            return cached;
    gcoGameActor* owner = gcoInstanceAs<gcoGameActor>(actor);
    return owner ? fromObject(owner->findComponent(&s_classDefinition)) : nullptr;
}

pgmGCoSkillTreeController* pgmGCoSkillTreeController::getCachedOf(gcoGameObject* subject)
{
    // Reads the cached pointer and nothing else: unlike getFromActor there is no component search,
    // so a null here does not prove that the actor lacks the component.
    pgmGAcCharacter* character = pgmGAcCharacter::fromActor(subject);
    return character ? character->getSkillTreeController() : nullptr;
}

// The variable exists to make the registration run during static initialisation; its value is not
// read, hence maybe_unused.
[[maybe_unused]] static const bool s_gCoSkillTreeControllerRegistered =
    pgmGCoSkillTreeController::s_classDefinition.initWithArgFactory(
        &gcoGameComponent::s_classDefinition, sizeof(pgmGCoSkillTreeController),
        &pgmGCoSkillTreeController::getRegisteredName, &pgmGCoSkillTreeController::createWithArg);

void pgmGCoSkillTreeController::destroyPages()
{
    // The slots point at item states reached through the pages, so they are emptied before the
    // pages are destroyed and would dangle otherwise.
    for (int32_t slot = 0; slot < kBindSlotCount; ++slot)
        m_binds[slot] = nullptr;
    for (pgmSkillTree* page : m_pages)
        CommonCore::destroy(page, kGCoSkillTreeControllerSource, __LINE__);
    // The loop above leaves dead pointers in the list; clearing it keeps later page walks from
    // touching them.
    m_pages.clear();
}

void pgmGCoSkillTreeController::destroyPending()
{
    CommonCore::destroy(m_pending, kGCoSkillTreeControllerSource, __LINE__);
    // A null pointer tells applyPendingState that nothing waits and makes the next readState
    // create a fresh object.
    m_pending = nullptr;
}

// --- pages

bool pgmGCoSkillTreeController::setSkillTree(const pliCharacter* definition)
{
    // Stored before any early return, so the controller remembers the new definition even when no
    // page is built or merged. The result is false when a page could not be created, listed, built
    // or merged, but the remaining trees are still handled.
    m_character = definition;
    if (!definition)
    {
        // The pages stay in the list and merely lose their definitions, so a later character
        // definition can find them by type and merge into them.
        for (pgmSkillTree* page : m_pages)
            page->clearDefinitions();
        return true;
    }
    // A character without a tree id, or one the library has no set for, is not an error. Both
    // returns leave the existing pages, m_firstBuild and a waiting save as they were.
    if (definition->skillTreeId.c_str()[0] == '\0')
        return true;
    const pliSkillTreeCharacter* set = pliSkillTreeLibrary::findCharacter(definition);
    if (!set)
        return true;
    bool complete = true;
    for (const pliSkillTree& tree : set->skillTrees)
    {
        // The lookup is skipped during the first build, so every tree of the set gets its own
        // page. Afterwards a tree whose type already has a page is merged into it, and pages whose
        // type the new set lacks stay in the list.
        if (!m_firstBuild)
            if (pgmSkillTree* page = findPage(tree.idSkillTree.m_value))
            {
                // The call stands left of the && so that an earlier failure does not short-circuit
                // the merge of this page.
                complete = page->merge(set, &tree) && complete;
                continue;
            }
        auto* page = CommonCore::create<pgmSkillTree>(kGCoSkillTreeControllerSource, __LINE__);
        if (!page || !m_pages.pushBack(page))
        {
            // A page that the list refused has no other owner and has to be destroyed here; the
            // loop then goes on with the next tree.
            CommonCore::destroy(page, kGCoSkillTreeControllerSource, __LINE__);
            complete = false;
            continue;
        }
        // The page is already listed at this point, so a build that reports failure still leaves
        // its page in m_pages.
        complete = page->build(set, &tree) && complete;
    }
    m_firstBuild = false;
    // A save read before the pages existed is laid over them now. It has to follow the loop, since
    // it looks up pages by type and items by name.
    applyPendingState();
    return complete;
}

pgmSkillTree* pgmGCoSkillTreeController::findPage(int32_t type) const
{
    // List order decides: if two pages share a type, the first one answers.
    for (pgmSkillTree* page : m_pages)
        if (page->getType() == type)
            return page;
    return nullptr;
}

pgmSkillTree* pgmGCoSkillTreeController::getPageTree(int32_t number) const
{
    // Page numbers count from 1, so number 1 reads index 0; dumpState walks the pages the same
    // way.
    pgmSkillTree* const* page = m_pages.at(number - 1);
    return page ? *page : nullptr;
}

int32_t pgmGCoSkillTreeController::getPointsSpent(int32_t type) const
{
    const pgmSkillTree* page = findPage(type);
    // A missing page and a page with no points spent both answer 0.
    return page ? page->getPointsSpent() : 0;
}

bool pgmGCoSkillTreeController::isPageAvailable(int32_t type)
{
    // Judges the page for this controller and its own subject; isPageTypeAvailable below judges it
    // for the subject and target of a caller's context.
    const pgmSkillTree* page = findPage(type);
    return page && pliSkillTree::checkConditions(page->getTreeDefinition(), this, getSubject());
}

bool pgmGCoSkillTreeController::isPageTypeAvailable(const pliConditionContext& context, int32_t type) const
{
    const pgmSkillTree* page = findPage(type);
    // A page without a definition is unavailable, whereas a definition with an empty condition
    // list is available, because holdsIn accepts an empty list.
    if (!page || !page->getTreeDefinition())
        return false;
    // Subject and target are taken from the caller, but the world is replaced by the current one.
    const pliConditionContext here(gcoWorldHelpers::getCurrentWorld(), context.getSubject(), context.getTarget());
    return holdsIn(page->getTreeDefinition()->conditions, here);
}

// --- items

pgmSkillTreeItem* pgmGCoSkillTreeController::findItemState(const pliSkillTreeItem* definition) const
{
    for (const pgmSkillTree* page : m_pages)
        if (pgmSkillTreeItem* state = page->findItemState(definition))
            return state;
    return nullptr;
}

pgmSkillTreeItem* pgmGCoSkillTreeController::findItemStateById(const char* id) const
{
    // The id is resolved to a library definition first and the state is then searched by that
    // definition. An item the library knows but no page holds therefore gives null.
    const pliSkillTreeItem* item = id ? pliSkillTreeLibrary::findItem(id) : nullptr;
    return item ? findItemState(item) : nullptr;
}

pgmSkillTreeItem* pgmGCoSkillTreeController::findItemStateByName(const char* name) const
{
    for (const pgmSkillTree* page : m_pages)
        if (pgmSkillTreeItem* state = page->findItemStateByName(name))
            return state;
    return nullptr;
}

pgmSkillTreeItem* pgmGCoSkillTreeController::findItemByAssociatedSkill(const char* skillId) const
{
    if (!skillId)
        return nullptr;
    // Within a page the items are searched before the links, and pages go in list order, so the
    // first match in that order wins when several items name the same skill.
    for (const pgmSkillTree* page : m_pages)
        for (const pgmSkillTree::ItemList* list : {&page->getItems(), &page->getLinks()})
            for (pgmSkillTreeItem* state : *list)
                if (state->getDefinition() &&
                    gCoSkillTreeControllerSameText(state->getDefinition()->associatedSkillId.get(), skillId))
                    return state;
    return nullptr;
}

pgmSkillTreeItem* pgmGCoSkillTreeController::findItemForSkill(const pliSkill* skill) const
{
    if (!skill)
        return nullptr;
    const char* id = skill->getId();
    // An item that names the skill as its associated skill takes precedence; failing that, an item
    // whose own name equals the skill id is accepted.
    pgmSkillTreeItem* state = findItemByAssociatedSkill(id);
    return state ? state : findItemStateByName(id);
}

pgmSkillTreeItem* pgmGCoSkillTreeController::findItemByNameIf(const char* name,
                                                              const pliConditionContext& context) const
{
    if (!name)
        return nullptr;
    // Items may share a name, and the conditions choose between them: the first one whose
    // conditions all hold in the context is returned. An item with an empty condition list matches
    // at once, so its place in the order matters.
    for (const pgmSkillTree* page : m_pages)
        for (const pgmSkillTree::ItemList* list : {&page->getItems(), &page->getLinks()})
            for (pgmSkillTreeItem* state : *list)
                if (gCoSkillTreeControllerSameText(state->getName().c_str(), name) && state->getDefinition() &&
                    holdsIn(state->getDefinition()->conditions, context))
                    return state;
    return nullptr;
}

pgmSkillTreeItem* pgmGCoSkillTreeController::findPrerequisite(const pgmSkillTreeItem* item) const
{
    if (!item || !item->getDefinition())
        return nullptr;
    for (CommonCore::zdLibBaseElement* condition : item->getDefinition()->conditions)
    {
        // The kind test is what makes the static_cast below valid. The first condition of this
        // kind settles the answer: its idSkillTree is looked up as an item name, and if no page
        // has that name the result is null without trying later conditions.
        if (condition && condition->isKindOf(pliCommandCondition_SkillTreeItemUnlocked::getStaticMetadata()))
            return findItemStateByName(
                static_cast<const pliCommandCondition_SkillTreeItemUnlocked*>(condition)->idSkillTree.get());
    }
    return nullptr;
}

const pliSkill* pgmGCoSkillTreeController::getSkillOfItem(const pgmSkillTreeItem* item) const
{
    const pliSkillTreeItem* definition = item ? item->getDefinition() : nullptr;
    // The owner is merely tested for being a character; the skill itself is looked up by id alone.
    if (!definition || definition->associatedSkillId.c_str()[0] == '\0' || !pgmGAcCharacter::fromActor(getOwner()))
        return nullptr;
    return pgmGCoSkillController::findSkillDefinition(definition->associatedSkillId.get());
}

bool pgmGCoSkillTreeController::unlockItemByName(const char* name)
{
    pgmSkillTreeItem* state = findItemStateByName(name);
    if (!state)
        return false;
    // Conditions and the item's present state are not tested here, so a caller that cares asks
    // canUnlockItem beforehand. Each call that finds the item adds a point to its page.
    state->unlock();
    // A save may hold a page's count at the largest int32: it stays there.
    if (pgmSkillTree* page = state->getPage(); page && page->getPointsSpent() < INT32_MAX)
        page->setPointsSpent(page->getPointsSpent() + 1);
    return true;
}

void pgmGCoSkillTreeController::collectLevelChain(const pgmSkillTreeItem* item,
                                                  CommonCore::zdVector<pliSkillTreeItem*>& out) const
{
    const pliSkillTreeItem* definition = item ? item->getDefinition() : nullptr;
    // The item itself goes in first, which makes the index in the chain equal to the level: item A
    // with upgrades B and C gives A, B, C at 0, 1, 2. The list is not cleared here, so callers do
    // that first. If the first push is refused the chain gets nothing.
    if (!definition || !out.pushBack(const_cast<pliSkillTreeItem*>(definition)))
        return;
    const pgmSkillTree* page = item->getPage();
    pliSkillTree::collectDependentItems(page ? page->getTreeDefinition() : nullptr, definition, out);
}

int32_t pgmGCoSkillTreeController::getItemLevel(const pgmSkillTreeItem* item) const
{
    // This scratch list is shared with getHighestUnlockedItem and getLevelDescription; do not hold
    // on to its contents across calls to any of them.
    CommonCore::zdVector<pliSkillTreeItem*>& chain = m_levelChain;
    chain.clear();
    collectLevelChain(item, chain);
    // The last unlocked entry wins and gaps do not matter: in a chain A, B, C with A and C
    // unlocked the answer is 2. With nothing unlocked, or an empty chain, it stays -1.
    int32_t level = -1;
    for (int32_t i = 0; i < chain.getCount(); ++i)
    {
        const pgmSkillTreeItem* state = findItemState(chain[i]);
        if (state && state->isUnlocked())
            level = i;
    }
    return level;
}

pgmSkillTreeItem* pgmGCoSkillTreeController::getHighestUnlockedItem(const pgmSkillTreeItem* item) const
{
    CommonCore::zdVector<pliSkillTreeItem*>& chain = m_levelChain;
    chain.clear();
    collectLevelChain(item, chain);
    // Same walk as getItemLevel, but it yields the state instead of the index, and null where that
    // one yields -1.
    pgmSkillTreeItem* highest = nullptr;
    for (pliSkillTreeItem* entry : chain)
    {
        pgmSkillTreeItem* state = findItemState(entry);
        if (state && state->isUnlocked())
            highest = state;
    }
    return highest;
}

int32_t pgmGCoSkillTreeController::getItemStatus(const pgmSkillTreeItem* item)
{
    if (!item)
        return STATUS_NO_ITEM;
    // The chain index is shifted to a status, so index 0, the item itself, is STATUS_LEVEL_1. When
    // nothing in the chain is unlocked the level is -1 and the item's conditions decide between
    // available and locked.
    switch (getItemLevel(item))
    {
    case 0:
        return STATUS_LEVEL_1;
    case 1:
        return STATUS_LEVEL_2;
    case 2:
        return STATUS_LEVEL_3;
    default:
        return pliSkillTreeItem::checkItemConditions(item->getDefinition(), this, getSubject()) ? STATUS_AVAILABLE
                                                                                                : STATUS_LOCKED;
    }
}

bool pgmGCoSkillTreeController::canUnlockItem(const pgmSkillTreeItem* item)
{
    if (!item)
        return false;
    const pgmSkillTree* page = item->getPage();
    // The conditions of the page and those of the item must both hold; an item without a page
    // cannot be unlocked.
    if (!page || !pliSkillTree::checkConditions(page->getTreeDefinition(), this, getSubject()) ||
        !pliSkillTreeItem::checkItemConditions(item->getDefinition(), this, getSubject()))
        return false;
    // Kept as a plain number, because asking for the prerequisite's status below refills
    // m_levelChain.
    const int32_t status = getItemStatus(item);
    // Statuses are compared as ranks, so the order of their values matters. The prerequisite must
    // be strictly ahead: an item at STATUS_LEVEL_1 is refused while its prerequisite is also at
    // STATUS_LEVEL_1. An item without a prerequisite passes.
    if (status < STATUS_LEVEL_3)
        if (const pgmSkillTreeItem* prerequisite = findPrerequisite(item))
            return getItemStatus(prerequisite) > status;
    return true;
}

int32_t pgmGCoSkillTreeController::getPointsRequired(const pgmSkillTreeItem* item) const
{
    if (!item || !item->getDefinition())
        return 0;
    int32_t points = 0;
    // The walk does not stop at a match, so with several conditions of this kind the last in the
    // list gives the number; with none the answer is 0.
    for (CommonCore::zdLibBaseElement* condition : item->getDefinition()->conditions)
    {
        if (condition && condition->isKindOf(pliCommandCondition_SkillTreePointsSpent::getStaticMetadata()))
            points = static_cast<const pliCommandCondition_SkillTreePointsSpent*>(condition)->pointsSpentMin.m_value;
    }
    return points;
}

bool pgmGCoSkillTreeController::getLevelDescription(const pgmSkillTreeItem* item, int32_t level,
                                                    CommonCore::zdUniString& out) const
{
    CommonCore::zdVector<pliSkillTreeItem*>& chain = m_levelChain;
    chain.clear();
    collectLevelChain(item, chain);
    // The level is the chain index, so 0 describes the item itself and 1 its first upgrade. A
    // missing entry, description or main line returns false before out is touched.
    pliSkillTreeItem* const* entry = chain.at(level);
    const pliSkillTreeItemDesc* description = entry ? (*entry)->description.get() : nullptr;
    const pliDescriptionLine* line = description ? description->mainEntry.get() : nullptr;
    if (!line)
        return false;
    gcoGameLevelObject* owner = gcoInstanceAs<gcoGameLevelObject>(getOwner());
    // The owner's world is preferred, with the controller's own as the fallback when the owner is
    // not a level object.
    const pliConditionContext context(owner ? owner->getWorld() : getWorld(), gcoInstanceAs<gcoGameActor>(getOwner()),
                                      nullptr);
    // The evaluation result lives in a member that is reused by each call, so the text is handed
    // over through out.
    m_levelDescription.evaluate(line, context);
    return m_levelDescription.formatText(out);
}

// --- binds

pgmSkillTreeItem* pgmGCoSkillTreeController::getSkillBind(int32_t slot) const
{
    return slot >= 0 && slot < kBindSlotCount ? m_binds[slot] : nullptr;
}

void pgmGCoSkillTreeController::setSkillBind(int32_t slot, pgmSkillTreeItem* item)
{
    if (slot < 0 || slot >= kBindSlotCount)
        return;
    // A null item clears the slot, and the event below is posted for that case too.
    m_binds[slot] = item;
    // Without a host the bind still takes effect, just with no event. The event is given a kind
    // and a code here but neither slot nor item.
    if (Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface())
    {
        gcoGameEvent event;
        event.kind = gcoGameEventKind::GAMEPLAY;
        event.code = gcoGameplayEventCode::SKILL_BOUND;
        host->postEvent(&event);
    }
}

int32_t pgmGCoSkillTreeController::findBindSlot(const pgmSkillTreeItem* item) const
{
    // Turns the -1 of boundSlotOf into NONE. Code that must tell an unbound item from a real slot
    // calls boundSlotOf directly, as unbindItemByName does.
    const int32_t slot = boundSlotOf(item);
    return slot >= 0 ? slot : NONE;
}

const pliSkill* pgmGCoSkillTreeController::getBoundSkill(int32_t slot) const
{
    // An empty or out-of-range slot gives a null item, which getSkillOfItem answers with null.
    return getSkillOfItem(getSkillBind(slot));
}

bool pgmGCoSkillTreeController::unbindItemByName(const char* name, pgmGAcGameState* gameState)
{
    // Acts on the controller of player character 0, found through the game state, and uses no
    // member of its own object.
    pgmGCoSkillTreeController* controller = gameState ? getFromActor(gameState->getPlayerCharacter(0)) : nullptr;
    pgmSkillTreeItem* item = controller ? controller->findItemStateByName(name) : nullptr;
    if (!item)
        return false;
    // findBindSlot answers NONE also for an item on no slot, which must leave
    // the slot NONE alone.
    const int32_t slot = controller->boundSlotOf(item);
    if (slot < 0)
        return false;
    controller->setSkillBind(slot, nullptr);
    return true;
}

// --- game types and debug

void pgmGCoSkillTreeController::resetLevels()
{
    // Touches the levels of items alone: links, points spent and binds keep their values.
    for (pgmSkillTree* page : m_pages)
        for (pgmSkillTreeItem* item : page->getItems())
            item->setLevel(0);
}

void pgmGCoSkillTreeController::unlockPrerequisiteItems()
{
    for (pgmSkillTree* page : m_pages)
        for (const pgmSkillTree::ItemList* list : {&page->getItems(), &page->getLinks()})
            for (pgmSkillTreeItem* item : *list)
            {
                // A fresh list for each item, because the emptiness test below must see this
                // item's dependents and no others. Unlike collectLevelChain, the item itself is
                // not put in, so a non-empty list means that something depends on it. No points
                // are counted.
                CommonCore::zdVector<pliSkillTreeItem*> upgrades;
                pliSkillTree::collectDependentItems(page->getTreeDefinition(), item->getDefinition(), upgrades);
                if (!upgrades.isEmpty())
                    item->unlock();
            }
}

void pgmGCoSkillTreeController::unlockChainLevel(int32_t index)
{
    for (pgmSkillTree* page : m_pages)
        for (const pgmSkillTree::ItemList* list : {&page->getItems(), &page->getLinks()})
            for (pgmSkillTreeItem* item : *list)
            {
                CommonCore::zdVector<pliSkillTreeItem*> upgrades;
                pliSkillTree::collectDependentItems(page->getTreeDefinition(), item->getDefinition(), upgrades);
                // The index counts upgrades without the item itself. For an item A with upgrades B
                // and C, index 1 unlocks A and C, while index 2 or a negative index skips A
                // altogether.
                if (index < 0 || upgrades.getCount() <= index)
                    continue;
                item->unlock();
                if (pgmSkillTreeItem* upgrade = findItemState(upgrades[index]))
                    upgrade->unlock();
            }
}

bool pgmGCoSkillTreeController::composeLogContent(CommonCore::zdString& out) const
{
    out.clear();
    // snprintf cuts a longer line at 255 characters and keeps it terminated, so an overlong item
    // name also loses its line break.
    char line[256];
    for (const pgmSkillTree* page : m_pages)
    {
        // A type the dictionary does not know gives null, which must not reach %s; the line then
        // shows an empty name.
        const char* type = CommonCore::findEnumNameByValue(pliLibESkillTreeTypeEnumDict, page->getType());
        std::snprintf(line, sizeof(line), "[$]SKILLTREE --------------- SkillTree '%s' ---------------\n",
                      type ? type : "");
        // On a refusal the text gathered so far stays in out, so a false result means an
        // incomplete listing rather than an empty one.
        if (!appendLine(out, line))
            return false;
        for (const pgmSkillTree::ItemList* list : {&page->getItems(), &page->getLinks()})
            for (const pgmSkillTreeItem* item : *list)
            {
                std::snprintf(line, sizeof(line), "\t\t\t SkillTreeItem '%s' IsUnlocked = '%s'\n",
                              item->getName().c_str() ? item->getName().c_str() : "",
                              item->isUnlocked() ? "true" : "false");
                if (!appendLine(out, line))
                    return false;
            }
    }
    return true;
}

bool pgmGCoSkillTreeController::setDebugItemName(const char* name)
{
    CommonCore::zdString copy(name);
    // The copy is checked before m_debugItem is replaced, so a failed copy leaves the previous
    // name in place.
    if (CommonCore::isLostCopy(copy, CommonCore::zdString(name)))
        return false;
    m_debugItem = static_cast<CommonCore::zdString&&>(copy);
    return true;
}

// --- saved games

int32_t pgmGCoSkillTreeController::boundSlotOf(const pgmSkillTreeItem* item) const
{
    for (int32_t slot = 0; slot < kBindSlotCount; ++slot)
        if (item && m_binds[slot] == item)
            return slot;
    return -1;
}

uint32_t pgmGCoSkillTreeController::countSavedItems() const
{
    // The tests here must stay identical to those in writeState: this count is written ahead of
    // the entries and readState uses it to limit its loop. An item that is bound but locked counts
    // as well, whereas a link counts only when unlocked.
    uint32_t count = 0;
    for (const pgmSkillTree* page : m_pages)
    {
        for (const pgmSkillTreeItem* item : page->getItems())
            if (item->isUnlocked() || boundSlotOf(item) >= 0)
                ++count;
        for (const pgmSkillTreeItem* link : page->getLinks())
            if (link->isUnlocked())
                ++count;
    }
    return count;
}

void pgmGCoSkillTreeController::writeState(Zendel::zdiArchive& archive)
{
    // The key order used here, item count, tree count, trees, then items, is the order in which
    // readState asks for them. The values are copied to locals because the serialize calls take
    // variables they can also write to.
    uint32_t itemCount = countSavedItems();
    archive.serializeUInt("SkillItemCount", itemCount);
    uint32_t treeCount = static_cast<uint32_t>(m_pages.getCount());
    archive.serializeUInt("SkillTreeCount", treeCount);
    for (const pgmSkillTree* page : m_pages)
    {
        int32_t type = page->getType();
        // readState reads this key back as a string and applyPendingState maps that name to a
        // value, so renaming an entry of the dictionary disconnects older saves from their page.
        archive.serializeEnum("SkillTreeType", type, pliLibESkillTreeTypeEnumDict);
        int32_t points = page->getPointsSpent();
        archive.serializeInt("SkillTreePointsSpent", points);
    }
    if (itemCount == 0)
        return;
    auto writeItem = [&archive](const pgmSkillTreeItem* item, int32_t bind)
    {
        // The name is the item's identity in the save; applyPendingState finds the state by it.
        archive.writeString("SkillName", item->getName().c_str());
        uint32_t level = static_cast<uint32_t>(item->getLevel());
        archive.serializeUInt("SkillLevel", level);
        archive.serializeInt("SkillBindId", bind);
    };
    for (const pgmSkillTree* page : m_pages)
    {
        for (const pgmSkillTreeItem* item : page->getItems())
        {
            const int32_t bind = boundSlotOf(item);
            if (item->isUnlocked() || bind >= 0)
                writeItem(item, bind);
        }
        for (const pgmSkillTreeItem* link : page->getLinks())
            if (link->isUnlocked())
                writeItem(link, -1);
    }
}

void pgmGCoSkillTreeController::readState(Zendel::zdiArchive& archive, uint32_t version)
{
    if (!m_pending)
        m_pending = CommonCore::create<PendingState>(kGCoSkillTreeControllerSource, __LINE__);
    // Without memory for the parked state nothing is read and the present progress stays as it is.
    if (!m_pending)
        return;
    PendingState& pending = *m_pending;
    // The object may be left from an earlier read that was not applied yet; resetting it keeps two
    // saves from mixing.
    pending = PendingState();
    uint32_t itemCount = 0;
    archive.serializeUInt("SkillItemCount", itemCount);
    uint32_t treeCount = 0;
    // The tree section exists from version 5 on. For older saves treeCount stays 0, the first loop
    // does not run, and the pages keep their points.
    if (version > 4)
        archive.serializeUInt("SkillTreeCount", treeCount);
    // The counts come from the save: the lists end where the save's keys end.
    for (uint32_t i = 0; i < treeCount; ++i)
    {
        CommonCore::zdString type;
        int32_t points = 0;
        if (!archive.serializeString("SkillTreeType", type) || !archive.serializeInt("SkillTreePointsSpent", points))
            break;
        // A refused push can leave one parallel list longer than the other, which is why
        // applyPendingState bounds its loop by both.
        if (!pending.treeTypes.pushBack(static_cast<CommonCore::zdString&&>(type)) ||
            !pending.treePoints.pushBack(points))
            return;
    }
    for (uint32_t i = 0; i < itemCount; ++i)
    {
        CommonCore::zdString name;
        uint32_t level = 0;
        int32_t bind = -1;
        if (!archive.serializeString("SkillName", name) || !archive.serializeUInt("SkillLevel", level))
            break;
        // Version 1 saves have no bind key; the preset -1 then leaves the item unbound.
        if (version > 1 && !archive.serializeInt("SkillBindId", bind))
            break;
        if (!pending.itemNames.pushBack(static_cast<CommonCore::zdString&&>(name)) ||
            !pending.itemLevels.pushBack(static_cast<int32_t>(level)) || !pending.itemBinds.pushBack(bind))
            return;
    }
}

bool pgmGCoSkillTreeController::serializeState(Zendel::zdiArchive& archive)
{
    gcoArchiveVersion section(archive, kSectionVersion, kSection);
    const uint32_t version = section.getStoredVersion();
    if (archive.isReading())
    {
        // Version 3 saves carry this flag ahead of the counts; it is read in its place and the
        // value is dropped.
        if (version == 3)
        {
            bool visited = false;
            archive.serializeBool("SpeStanceHasBeenVisited", visited);
        }
        readState(archive, version);
        // Pages that exist already take the save at once.
        if (!m_pages.isEmpty())
            applyPendingState();
    }
    else
        writeState(archive);
    // The base state follows the controller's own section when reading as well as when writing, so
    // both directions keep one order.
    return gcoGameLevelObject::serializeState(archive);
}

void pgmGCoSkillTreeController::applyPendingState()
{
    if (!m_pending)
        return;
    const PendingState& pending = *m_pending;
    for (int32_t i = 0; i < pending.treeTypes.getCount() && i < pending.treePoints.getCount(); ++i)
    {
        bool found = false;
        const int32_t* type =
            CommonCore::findEnumValueByName(pliLibESkillTreeTypeEnumDict, pending.treeTypes[i].c_str(), &found);
        // A type name the dictionary no longer has is skipped, and the other pages still get their
        // points.
        if (!found || !type)
            continue;
        if (pgmSkillTree* page = findPage(*type))
            page->setPointsSpent(pending.treePoints[i]);
    }
    for (int32_t i = 0; i < pending.itemNames.getCount(); ++i)
    {
        pgmSkillTreeItem* state = findItemStateByName(pending.itemNames[i].c_str());
        // Entries whose item is on no current page are dropped for good, since the parked save is
        // destroyed at the end.
        if (!state)
            continue;
        // The level list may be shorter than the name list after a refused push in readState; the
        // item then keeps its level.
        if (const int32_t* level = pending.itemLevels.at(i))
            state->setLevel(*level);
        // An item sits on one shortcut: the saved one replaces any other
        // it was given before the save was applied (a level's defaults).
        const int32_t* bind = pending.itemBinds.at(i);
        // The slot number comes from the save, so it is checked against the array before use; -1
        // means the item was not bound.
        if (bind && *bind >= 0 && *bind < kBindSlotCount)
        {
            for (pgmSkillTreeItem*& held : m_binds)
                if (held == state)
                    held = nullptr;
            // Written directly rather than through setSkillBind, so restoring a save posts no
            // SKILL_BOUND event.
            m_binds[*bind] = state;
        }
    }
    // The save is applied once. If it stayed, the next setSkillTree would put the old levels and
    // binds over progress made since.
    destroyPending();
}

// --- the property table "PlaySkillTreeController"
namespace
{
using GCoSkillTreeControllerController = pgmGCoSkillTreeController;

bool getDebugItem(const char** out, gcoGameObject** object, int32_t)
{
    GCoSkillTreeControllerController* controller = gcoInstanceAs<GCoSkillTreeControllerController>(object);
    if (!controller || !out)
        return false;
    *out = controller->getDebugItemName().c_str() ? controller->getDebugItemName().c_str() : "";
    return true;
}
bool setDebugItem(gcoGameObject** object, const char* value, int32_t)
{
    GCoSkillTreeControllerController* controller = gcoInstanceAs<GCoSkillTreeControllerController>(object);
    return controller && value && controller->setDebugItemName(value);
}
bool getItemActivated(bool* out, gcoGameObject** object, int32_t)
{
    GCoSkillTreeControllerController* controller = gcoInstanceAs<GCoSkillTreeControllerController>(object);
    if (!controller || !out)
        return false;
    // The item is whichever one Debug\Item currently names; an unknown name reads as false but
    // still counts as a successful read.
    const pgmSkillTreeItem* item = controller->findItemStateByName(controller->getDebugItemName().c_str());
    *out = item && item->isUnlocked();
    return true;
}
bool setItemActivated(gcoGameObject** object, const bool* value, int32_t)
{
    GCoSkillTreeControllerController* controller = gcoInstanceAs<GCoSkillTreeControllerController>(object);
    if (!controller || !value)
        return false;
    // Sets the level directly, so unlike unlockItemByName no point is added to the page. A name
    // that matches nothing is ignored and still reported as success.
    if (pgmSkillTreeItem* item = controller->findItemStateByName(controller->getDebugItemName().c_str()))
        item->setLevel(*value ? 1 : 0);
    return true;
}
bool getLogContent(bool* out, gcoGameObject** object, int32_t)
{
    if (!gcoInstanceAs<GCoSkillTreeControllerController>(object) || !out)
        return false;
    *out = false;
    return true;
}
bool setLogContent(gcoGameObject** object, const bool* value, int32_t)
{
    GCoSkillTreeControllerController* controller = gcoInstanceAs<GCoSkillTreeControllerController>(object);
    if (!controller || !value)
        return false;
    CommonCore::zdString listing;
    return controller->composeLogContent(listing);
}

// The accessors for text and for bool have different signatures; deducing both types lets one
// helper pass either pair on to init.
template <typename Get, typename Set>
gcoPropertyDescriptor gCoSkillTreeControllerDescribe(const char* name, int32_t type, Get get, Set set)
{
    gcoPropertyDescriptor descriptor(name, nullptr, type, false);
    descriptor.value.init(get, set, 0, 0, 0, nullptr);
    return descriptor;
}

// Must stay above the pointer list and the table, which are built from it: initialisation follows
// the order of definition.
gcoPropertyDescriptor s_gCoSkillTreeControllerDescriptors[] = {
    gCoSkillTreeControllerDescribe("Debug\\Item", gcoPropertyType::TEXT, &getDebugItem, &setDebugItem),
    gCoSkillTreeControllerDescribe("Debug\\ItemActivated", gcoPropertyType::BOOL, &getItemActivated, &setItemActivated),
    gCoSkillTreeControllerDescribe("Debug\\LogContent", gcoPropertyType::BOOL, &getLogContent, &setLogContent),
};
// Derived from the array, so a new descriptor reaches the pointer list and the table without a
// number to update.
constexpr uint32_t kGCoSkillTreeControllerPropertyCount =
    sizeof(s_gCoSkillTreeControllerDescriptors) / sizeof(s_gCoSkillTreeControllerDescriptors[0]);
gcoDescriptorPointers<kGCoSkillTreeControllerPropertyCount>
    s_gCoSkillTreeControllerDescriptorList(s_gCoSkillTreeControllerDescriptors);
gcoPropertyTable s_gCoSkillTreeControllerPropertyTable("PlaySkillTreeController",
                                                       &pgmGCoSkillTreeController::s_classDefinition,
                                                       s_gCoSkillTreeControllerDescriptorList.items,
                                                       kGCoSkillTreeControllerPropertyCount);
} // namespace
} // namespace ZendelGame

namespace ZendelGame
{
void pgmGCoSkillTreeController::dumpState() const
{
    CommonCore::logLine("SkillTree: %d pages", getPageCount());
    for (int32_t number = 1; number <= getPageCount(); ++number)
    {
        const pgmSkillTree* page = getPageTree(number);
        if (!page)
            continue;
        CommonCore::logLine("  page %d: %d points", page->getType(), page->getPointsSpent());
        // Links and binds are not logged here; composeLogContent is the listing that covers links
        // too.
        for (const pgmSkillTreeItem* item : page->getItems())
            if (item)
                CommonCore::logLine("    %s level %d", item->getName().c_str(), item->getLevel());
    }
}
} // namespace ZendelGame
