/*
 * Implements the default level script: start-up steps on activation, weapon changes on quest
 * events, and a wait for equipment loading during updates. onGameEvent decodes quest events
 * through readQuestState and hands the weapon elements to giveWeapon or takeNailGun. These change
 * the inventory and the saved equipment and raise m_weaponChangePending, which update lowers once
 * the equipment reports that it is done. They reach the player through the host's current world,
 * its game state and the controlled character, and do nothing when a link of that chain is null.
 */
#include "Play/PlayScript/pscLevel.h"

#include "Common/CommonCore/zdStringUtil.h"
#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameCore/gcoGameActorClassIterator.h"
#include "Game/GameCore/gcoGameActorManager.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameGUI/guiMessagesPool.h"
#include "Interfaces/zdiWorld.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Items/pgmGCoInventory.h"
#include "Play/PlayGame/Items/pgmGCoPlayerEquipment.h"
#include "Play/PlayGame/Quests/pgmGCoQuestController.h"
#include "Play/PlayGame/World/pgmWaypoint.h"
#include "Play/PlayLibrary/Characters/pliCompanionLibrary.h"
#include "Play/PlayLibrary/Items/pliEquipmentItemDesc.h"
#include "Play/PlayLibrary/Quests/pliQuestLibrary.h"
#include "Play/PlayMain/pmaDebugManager.h"
#include "Play/PlayMain/pmaGameStateManager.h"

#include <cstring>

namespace ZendelGame
{
gcoGameObjectDefinition pscLevel::s_classDefinition;

const char* pscLevel::getRegisteredName() { return "ScriptLevel"; }

// Only the level manager constructs the plain script: no factory.
[[maybe_unused]] static const bool s_levelRegistered = pscLevel::s_classDefinition.initAbstract(
    &gcoGameObject::s_classDefinition, sizeof(pscLevel), &pscLevel::getRegisteredName);

namespace
{
// The quest that marks the start-up steps as done for the whole game, and
// its companion element.
constexpr const char* kScriptsQuest = "QUESTS_SCRIPTS";
constexpr const char* kScriptsQuestW = "QUESTS_SCRIPTS_W";

// The default shortcuts, in binding order: {slot, skill number}.
constexpr int32_t kDefaultShortcuts[][2] = {{0, 11}, {1, 12}, {3, 13}, {2, 14}};

// The in-game root screen shows the items received.
constexpr int32_t kLevelGuiInGameState = 36;
constexpr int32_t kGuiItemsReceivedKind = 19;

// Copies of a template start this high above their waypoint and look for the
// ground this far below that point.
constexpr float kSpawnLift = 100.0f;
constexpr float kLevelGroundSearch = 600.0f;
} // namespace

bool pscLevel::copyInto(gcoGameObject*) const { return false; }

Zendel::zdiWorld* pscLevel::currentWorld()
{
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    return host ? host->getCurrentWorld() : nullptr;
}

pgmGAcCharacter* pscLevel::findControlledCharacter(Zendel::zdiWorld* world)
{
    pgmGAcGameState* state = pgmGAcGameState::findInWorld(world);
    return state ? state->getControlledCharacter() : nullptr;
}

pgmGCoPlayerEquipment* pscLevel::findPlayerEquipment(Zendel::zdiWorld* world)
{
    pgmGAcCharacter* character = findControlledCharacter(world);
    return character ? pgmGCoPlayerEquipment::castFrom(character->getEquipment()) : nullptr;
}

void pscLevel::bindShortcut(int32_t slot, int32_t skillNumber) { pmaDebugManager::setShortcutSkill(slot, skillNumber); }

// On false, name and state are left unwritten. On true, name points at the event's own string
// rather than a copy, so it should not be kept beyond the handling of the event.
bool pscLevel::readQuestState(const gcoGameEvent* event, const char*& name, int32_t& state)
{
    if (!event || event->kind != gcoGameEventKind::GAMEPLAY || event->code != gcoGameplayEventCode::QUEST_STATE ||
        !event->param0)
        return false;
    name = reinterpret_cast<const char*>(event->param0);
    state = static_cast<int32_t>(event->param1);
    return true;
}

void pscLevel::update(Zendel::zdiWorld*, const gcoFrameData*)
{
    if (!m_weaponChangePending)
        return;
    // updateLoading is called only while a change is pending. Without player equipment the flag
    // stays set, so the next update tries again.
    if (pgmGCoPlayerEquipment* equipment = findPlayerEquipment(currentWorld()); equipment && equipment->updateLoading())
        m_weaponChangePending = false;
}

void pscLevel::activate(Zendel::zdiWorld* world)
{
    pgmGAcGameState* state = pgmGAcGameState::findInWorld(world);
    // Without a quest controller there is no record of earlier runs: the default shortcuts are
    // then bound on every activation and the once-per-game steps are skipped.
    pgmGCoQuestController* quests = state ? state->getQuestController() : nullptr;
    // The default shortcuts are the game's first ones. Once the game has
    // run its scripts (a loaded game, a level entered later) the player's
    // own shortcuts stand: binding the defaults again would take a skill
    // the player moved back to its default slot.
    if (!quests || quests->getQuestState(kScriptsQuest) != kQuestActive)
        for (const auto& shortcut : kDefaultShortcuts)
            bindShortcut(shortcut[0], shortcut[1]);
    if (!quests || quests->getQuestState(kScriptsQuest) == kQuestActive)
        return;
    // Once per game: the steps below are governed by the scripts quest.
    quests->setQuestState(kScriptsQuest, kQuestActive, true);
    // Both elements are set before the steps run, not after. The first level activated in a game
    // therefore uses up the start-up, and later activations skip it even if this level had no
    // start-up element or companions.
    quests->setQuestState(kScriptsQuestW, kQuestActive, true);

    // Two names are derived from the world's: for a world called "harbor.lvl", level becomes
    // "harbor", which is the key for the companions, and startUp becomes "harbor_activate", the
    // quest element.
    CommonCore::zdString level(world->getName());
    CommonCore::zdStringUtil::removeExtension(level);
    CommonCore::zdString startUp(level);
    startUp += "_activate";

    // The start-up changes show no quick infos.
    state->setQuickInfosBlocked(true);
    // Not every level has a start-up element, so it is looked up in the library before its state
    // is set.
    if (pliQuestLibrary::findQuestElement(startUp.c_str()))
        quests->setQuestState(startUp.c_str(), kQuestActive, true);
    if (const pliCompanionScript* companions = pliCompanionLibrary::findCompanionScript(level.c_str()))
        if (pmaGameStateManager* manager = pmaGameStateManager::getInstance())
        {
            manager->selectCompanionByTag(0, companions->slot0.get());
            manager->selectCompanionByTag(1, companions->slot1.get());
        }
    // Must be reached on every path after the blocking call above; a return added in between would
    // leave quick infos blocked.
    state->setQuickInfosBlocked(false);
}

void pscLevel::deactivate(Zendel::zdiWorld*) {}

void pscLevel::gatherResources(CommonCore::zdResourceHandler& handler, Zendel::zdiWorld*)
{
    // All three weapons are gathered whether or not the player owns them, since a quest event can
    // give one while the level is running. A name without a definition is skipped.
    for (const char* item : {kNailGun, kSyringe, kGlove})
        if (const pliEquipmentItemDesc* definition = pliEquipmentItemDesc::findByName(item))
            pliEquipmentItemDesc::collectResources(handler, definition, true);
}

void pscLevel::onGameEvent(const gcoGameEvent* event)
{
    const char* name = nullptr;
    int32_t state = 0;
    if (!readQuestState(event, name, state))
        return;
    if (state == kQuestActive)
    {
        // The comparison is exact, so these spellings have to equal the element names that the
        // events carry.
        if (std::strcmp(name, "Q_ALLOW_NAILGUN") == 0)
            giveWeapon(kNailGun, true);
        else if (std::strcmp(name, "Q_ALLOW_SYRINGUE") == 0)
            giveWeapon(kSyringe, true);
        else if (std::strcmp(name, "Q_ALLOW_TECHNOGLOVE") == 0)
            giveWeapon(kGlove, true);
    }
    else if (state == kQuestInactive && std::strcmp(name, "Q_ALLOW_NAILGUN") == 0)
        takeNailGun(kNailGun);
}

void pscLevel::giveWeapon(const char* itemName, bool equip)
{
    Zendel::zdiWorld* world = currentWorld();
    pgmGCoPlayerEquipment* equipment = findPlayerEquipment(world);
    pgmGAcGameState* state = pgmGAcGameState::findInWorld(world);
    pgmGCoInventory* inventory = state ? state->getInventory() : nullptr;
    if (!equipment || !inventory || !itemName)
        return;
    const pgmItemKey key(itemName);
    const pgmInventoryEntry entry(key, 1, true);
    // The count is tested first, so an item already owned is neither added again nor announced.
    // Equipping below does not depend on this and happens for an owned item as well.
    if (inventory->getItemCount(key) == 0 && inventory->addItem(entry, 0))
    {
        CommonCore::zdVector<pgmInventoryEntry> received;
        received.pushBack(entry);
        // The screen reads the list during the call only.
        if (guiMessagesPool* pool = guiMessagesPool::getInstance())
            pool->sendMessage(kLevelGuiInGameState, kGuiItemsReceivedKind, 0, 0, reinterpret_cast<intptr_t>(&received));
    }
    if (equip)
        equipment->equipSavedItem(key);
    // Set even when nothing was added or equipped; update then clears it as soon as the equipment
    // reports that loading is done.
    m_weaponChangePending = true;
}

void pscLevel::takeNailGun(const char* itemName)
{
    Zendel::zdiWorld* world = currentWorld();
    pgmGCoPlayerEquipment* equipment = findPlayerEquipment(world);
    pgmGAcGameState* state = pgmGAcGameState::findInWorld(world);
    pgmGCoInventory* inventory = state ? state->getInventory() : nullptr;
    if (!equipment || !inventory || !itemName)
        return;
    // The same key serves both removals, so the inventory and the saved equipment refer to the
    // same item. Neither result is checked, and the change is marked pending in any case.
    const pgmItemKey key(itemName);
    inventory->removeItem(pgmInventoryEntry(key, 1, true), 0);
    equipment->removeSavedItem(key);
    m_weaponChangePending = true;
}

bool pscLevel::spawnOnMarkedWaypoints(Zendel::zdiWorld* world, const char* marker, const char* templateName)
{
    gcoGameActorManager* actors = gcoGameActorManager::getInstance();
    for (gcoGameActorClassIterator it(world, &pgmWaypoint::s_classDefinition); !it.isDone(); it.next())
    {
        auto* waypoint = gcoInstanceAs<gcoGameActor>(it.get());
        const char* name = waypoint ? waypoint->getName() : nullptr;
        // A null marker matches no waypoint, so the call then returns true without spawning
        // anything.
        if (!name || !marker || !std::strstr(name, marker))
            continue;
        // Looked up only once a marked waypoint is found, so a missing template does not matter in
        // a world without one. A missing actor manager counts as a missing template.
        gcoGameActor* source = actors ? actors->findActorByName(templateName) : nullptr;
        if (!source)
            return false;
        gcoGameActor* copy = actors->spawnInstanciableActor(world, source, nullptr);
        // A failed copy costs only this waypoint; the remaining ones are still served.
        if (!copy)
            continue;
        CommonCore::zdVec3 position = waypoint->getPosition();
        // The lift starts the search above the waypoint, so ground slightly higher than it can
        // still be found. A waypoint at z 50 starts at 150 and, with a reach of 600, is searched
        // down to -450.
        position.z += kSpawnLift;
        // When no ground is found the copy keeps the position it was spawned with, and it is
        // enabled all the same.
        if (pgmFindGroundPosition(world, position, kLevelGroundSearch))
            copy->setPosition(position);
        copy->setEnabled(true);
    }
    return true;
}
} // namespace ZendelGame
