/*
 * Gives an actor's loot and keeps the state that stops it from being given twice. A give runs
 * through giveLoot or giveLoots, which refuse when the state is kGiven, collect what pgmGiveLoot
 * hands out, and end in markGiven, which sets the state, opens the loot window and posts the
 * event. A list that fails in part leaves its finished ids in m_givenLoots, which is saved with
 * the state so that a later give takes up only the rest. The property table at the end reaches the
 * same fields through the public methods.
 */
#include "Play/PlayGame/Items/pgmGCoLoot.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Common/CommonCore/zdEnumDictionary.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoDescriptorPointers.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Game/GameGUI/guiMessagesPool.h"
#include "Interfaces/zdiArchive.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGame/Items/pgmGiveLoot.h"
#include "Play/PlayLibrary/Items/pliLootSettings.h"

#include <cstdio>
#include <cstring>

namespace ZendelGame
{
gcoGameObjectDefinition pgmGCoLoot::s_classDefinition;

const char* pgmGCoLoot::getRegisteredName() { return "Loot"; }

gcoGameObject* pgmGCoLoot::createWithArg(uintptr_t id)
{
    return CommonCore::create<pgmGCoLoot>("PlayGame\\pgmGCoLoot.cpp", __LINE__, static_cast<Zendel::zdiEngineId>(id));
}

[[maybe_unused]] static const bool s_gCoLootRegistered =
    pgmGCoLoot::s_classDefinition.initWithArgFactory(&gcoGameComponent::s_classDefinition, sizeof(pgmGCoLoot),
                                                     &pgmGCoLoot::getRegisteredName, &pgmGCoLoot::createWithArg);

// The table is handed on without a count, so the entry with the null name has to stay last.
const CommonCore::zdEnumDictionaryEntry pgmGCoLoot::kLootStateNames[] = {
    {"NOT_GIVEN", kNotGiven}, {"GIVEN", kGiven}, {nullptr, kNotGiven}};

namespace
{
// The loot window of the in-game screens: it copies the list it is handed
// during the call.
constexpr int32_t kGCoLootGuiInGameState = 36;
constexpr int32_t kGuiLootReceivedKind = 19;
} // namespace

pgmGCoLoot* pgmGCoLoot::fromActor(gcoGameActor* actor)
{
    return actor ? gcoInstanceAs<pgmGCoLoot>(actor->findComponent(&s_classDefinition)) : nullptr;
}

// The id is written only after the base copy succeeded. The target's own state and recorded loots
// are left as they were.
bool pgmGCoLoot::copyInto(gcoGameObject* target) const
{
    auto* other = gcoInstanceAs<pgmGCoLoot>(target);
    if (!other || !gcoGameComponent::copyInto(target))
        return false;
    other->m_lootId = m_lootId;
    return true;
}

bool pgmGCoLoot::serialize(Zendel::zdiArchive& archive)
{
    gcoArchiveVersion version(archive, 1, "Loot");
    archive.serializeString("lootId", m_lootId);
    return gcoGameComponent::serialize(archive);
}

bool pgmGCoLoot::serializeState(Zendel::zdiArchive& archive)
{
    {
        gcoArchiveVersion version(archive, 2, "Loot");
        const bool reading = archive.isReading();
        archive.serializeEnum("LootState", m_lootState, kLootStateNames);
        // Version 2: the loots of a list already given while the list is not.
        if (!reading || version.getStoredVersion() >= 2)
        {
            // Writing starts from the list's own count and reading replaces it with the stored
            // one. The loop's second bound holds whatever the save says: a stored count of 1000
            // reads at most 64 ids, and a negative one reads none.
            int32_t count = m_givenLoots.getCount();
            archive.serializeInt("GivenLootsCount", count);
            if (reading)
                m_givenLoots.clear();
            for (int32_t i = 0; i < count && i < kMaxRecordedLoots; ++i)
            {
                char key[32];
                std::snprintf(key, sizeof(key), "GivenLoot%d", i);
                CommonCore::zdString id =
                    reading ? CommonCore::zdString("") : CommonCore::zdString(m_givenLoots[i].c_str());
                // A missing id ends the list early; the ids read before it are kept.
                if (!archive.serializeString(key, id))
                    break;
                // Goes through recordLoot, so empty and repeated ids from the save are dropped and
                // the list may end up shorter than the stored count.
                if (reading)
                    recordLoot(id.c_str());
            }
        }
        else
            m_givenLoots.clear();
    }
    return gcoGameComponent::serializeState(archive);
}

// Prefers the component's own world and falls back to that of the owning actor. The result can be
// null, and both gives pass it on as it is.
Zendel::zdiWorld* pgmGCoLoot::findWorld() const
{
    if (Zendel::zdiWorld* world = getWorld())
        return world;
    const auto* owner = gcoInstanceAs<gcoGameActor>(getOwner());
    return owner ? owner->getWorld() : nullptr;
}

// The state changes before the window and the host hear of it, so a give attempted from one of
// their reactions is already refused. The window is skipped when nothing was received and nothing
// rare was rolled, while the event is posted in either case.
void pgmGCoLoot::markGiven(const CommonCore::zdVector<pgmInventoryEntry>& given, bool rare)
{
    m_lootState = kGiven;
    if (!given.isEmpty() || rare)
        if (guiMessagesPool* pool = guiMessagesPool::getInstance())
            pool->sendMessage(kGCoLootGuiInGameState, kGuiLootReceivedKind, 0, reinterpret_cast<intptr_t>(&given), 0);
    if (Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface())
    {
        gcoGameEvent event;
        event.kind = gcoGameEventKind::GAMEPLAY;
        event.code = gcoGameplayEventCode::PLAYER_RECEIVE_LOOT;
        host->postEvent(&event);
    }
}

// Works on a single id and leaves m_givenLoots alone: it neither looks there first nor adds to it.
// On failure the state stays as it was, so the same call can be tried again.
bool pgmGCoLoot::giveLoot(gcoGameActor* receiver, const char* lootId)
{
    if (m_lootState == kGiven || !lootId || !lootId[0])
        return false;
    CommonCore::zdVector<pgmInventoryEntry> given;
    bool rare = false;
    if (!pgmGiveLoot(findWorld(), receiver, lootId, &given, &rare, false))
        return false;
    markGiven(given, rare);
    return true;
}

// With a list A, B, C where B fails, A and C are recorded and the result is false, with no window
// and no event. The next call skips A and C and tries B alone; if that works, the window shows
// just what B gave, because the collected entries start empty at each call. An id listed twice is
// given once, since the first give records it. A null list counts as an empty one and is marked
// given.
bool pgmGCoLoot::giveLoots(gcoGameActor* receiver, const pliLootSettings* loots)
{
    if (m_lootState == kGiven)
        return false;
    CommonCore::zdVector<pgmInventoryEntry> given;
    bool rare = false;
    bool allGiven = true;
    if (loots)
        for (const pliLootId& loot : loots->loots)
        {
            // A loot of the list given by an earlier, partly failed give is
            // not given again.
            if (isLootRecorded(loot.lootId.get()))
                continue;
            // Each give clears its flag first: the list keeps whether any
            // of them rolled a rare item.
            bool rolledRare = false;
            if (pgmGiveLoot(findWorld(), receiver, loot.lootId.get(), &given, &rolledRare, false))
                recordLoot(loot.lootId.get());
            else
                allGiven = false;
            rare = rare || rolledRare;
        }
    if (!allGiven)
        return false;
    // The recorded ids stay in the list after success; setLootState with kNotGiven is what clears
    // them.
    markGiven(given, rare);
    return true;
}

// Compares the exact text, upper and lower case included. A null id matches nothing.
bool pgmGCoLoot::isLootRecorded(const char* lootId) const
{
    for (const CommonCore::zdString& recorded : m_givenLoots)
        if (lootId && recorded.c_str() && std::strcmp(recorded.c_str(), lootId) == 0)
            return true;
    return false;
}

void pgmGCoLoot::recordLoot(const char* lootId)
{
    if (lootId && *lootId && !isLootRecorded(lootId))
        m_givenLoots.pushBack(CommonCore::zdString(lootId));
}

// Stores the value without a range check; the gives are blocked by kGiven alone. Setting kGiven
// here opens no window and posts no event, unlike markGiven.
void pgmGCoLoot::setLootState(int32_t state)
{
    m_lootState = state;
    // A loot given back to its start forgets what was given of it.
    if (state == kNotGiven)
        m_givenLoots.clear();
}

// --- the property table "Loot": its loot id and whether it was given.
namespace
{
pgmGCoLoot* lootOf(gcoGameObject** object) { return gcoInstanceAs<pgmGCoLoot>(object); }

// The text handed out still belongs to the component's string, so it holds only until the loot id
// changes.
bool getLootId(const char** out, gcoGameObject** object, int32_t)
{
    pgmGCoLoot* loot = lootOf(object);
    if (!loot || !out)
        return false;
    *out = loot->getLootId() ? loot->getLootId() : "";
    return true;
}
// Changes the id alone: a loot already given stays given under its new id.
bool setLootId(gcoGameObject** object, const char* value, int32_t)
{
    pgmGCoLoot* loot = lootOf(object);
    if (!loot)
        return false;
    loot->setLootId(value);
    return true;
}
bool gCoLootGetState(int32_t* out, gcoGameObject** object, int32_t)
{
    pgmGCoLoot* loot = lootOf(object);
    if (!loot || !out)
        return false;
    *out = loot->getLootState();
    return true;
}
// Uses setLootState rather than writing the field, so choosing NOT_GIVEN in the editor also
// forgets a partly given list.
bool gCoLootSetState(gcoGameObject** object, const int32_t* value, int32_t)
{
    pgmGCoLoot* loot = lootOf(object);
    if (!loot || !value)
        return false;
    loot->setLootState(*value);
    return true;
}

gcoPropertyDescriptor s_gCoLootDescriptors[] = {
    gcoDescribeProperty("LOOT\\LootId", gcoPropertyType::TEXT, &getLootId, &setLootId),
    gcoDescribeProperty("LOOT\\State", gcoPropertyType::ENUM, &gCoLootGetState, &gCoLootSetState,
                        pgmGCoLoot::kLootStateNames),
};
constexpr uint32_t kGCoLootPropertyCount = sizeof(s_gCoLootDescriptors) / sizeof(s_gCoLootDescriptors[0]);
// These statics depend on their order in the file: the pointer list is built over the descriptors
// above it, and the property table below takes the list's items.
gcoDescriptorPointers<kGCoLootPropertyCount> s_gCoLootDescriptorList(s_gCoLootDescriptors);
gcoPropertyTable s_gCoLootPropertyTable("Loot", &pgmGCoLoot::s_classDefinition, s_gCoLootDescriptorList.items,
                                        kGCoLootPropertyCount);
} // namespace
} // namespace ZendelGame
