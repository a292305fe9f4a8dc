/*
 * Runs lists of commands and gives the command kinds their shared helpers for lookup, events and
 * archiving. A list run takes each element's metadata to its callback table, from there to the
 * kind's record, and calls the execute function found there with the caller's context. Library
 * ranges and run-time vectors share one two-pass loop and differ only in how an entry is fetched.
 * The world lookups go through the host's scene service and answer null when a link is missing,
 * while most archive helpers forward to pliCommandCondition, so commands and conditions are stored
 * alike.
 */
#include "Play/PlayLibrary/Commands/pliCommandActionLibItem.h"

#include "Play/PlayLibrary/Commands/pliCommandActionLibItemDefinition.h"

#include "Common/CommonCore/zdShortText.h"
#include "Common/CommonCore/zdString.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Interfaces/zdiArchive.h"
#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiWorld.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Quests/pgmGCoQuestController.h"
#include "Play/PlayGame/Quests/pgmQuest.h"
#include "Play/PlayLibrary/Commands/pliComAction_ChangeQuestState.h"
#include "Play/PlayLibrary/Commands/pliComAction_GiveReward.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition.h"
#include "Play/PlayLibrary/Commands/pliCommandContext.h"
#include "Play/PlayLibrary/Quests/pliLibEQuestState.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliCommandActionLibItem, "pliCommandActionLibrary")

const pliCommandActionLibItemDefinition* pliCommandActionLibItem::getDefinition(const pliCommandActionLibItem* command)
{
    if (!command)
        return nullptr;
    // The lookup uses the element's run-time metadata, so a derived kind yields its own record.
    // The cast of the extra word is unchecked: each command type that has a callback table must
    // store a pliCommandActionLibItemDefinition there, or null.
    const gliLibInstanciableEltDef* callbacks = gliLibInstanciableElt::getDef(command->getMetadata());
    return callbacks ? static_cast<const pliCommandActionLibItemDefinition*>(callbacks->getExtra()) : nullptr;
}

namespace
{
// Walks the whole index span once per pass, fetching entries through the given accessor. With a
// list of A (pass 1), B (pass 0) and C (pass 0), the calls come in the order B, C, A. Entries are
// fetched again in the second pass, so the list must stay valid while the commands of the first
// pass run.
template <typename At> void runPasses(uint32_t begin, uint32_t end, At&& at, const pliCommandContext& context)
{
    for (uint32_t pass = 0; pass < 2; ++pass)
    {
        for (uint32_t i = begin; i < end; ++i)
        {
            const pliCommandActionLibItem* command = at(i);
            const pliCommandActionLibItemDefinition* definition = pliCommandActionLibItem::getDefinition(command);
            // A record whose pass is neither 0 nor 1 would never match, so its command would never
            // run. The result of execute is dropped, which lets later commands run after a
            // failure.
            if (definition && definition->execute && definition->pass == pass)
                definition->execute(command, context);
        }
    }
}
} // namespace

bool pliCommandActionLibItem::executeList(const Range& range, const pliCommandContext& context)
{
    // Starts at the range's current index, so a range already advanced by findFirstOfKind runs
    // only from the command found onwards. The range itself is not advanced.
    runPasses(
        range.current, range.end, [&range](uint32_t i) { return range.at(i); }, context);
    return true;
}

bool pliCommandActionLibItem::executeVector(const Vector& list, const pliCommandContext& context)
{
    runPasses(
        0, static_cast<uint32_t>(list.getCount()), [&list](uint32_t i) { return list[static_cast<int32_t>(i)]; },
        context);
    return true;
}

// The index stays on the command found, so a caller that wants the next match must step past it
// first, or it gets the same one again. For entries null, A, B with current 0, a search matching
// only B returns it and leaves current at 2.
pliCommandActionLibItem* pliCommandActionLibItem::findFirstOfKind(Range& range,
                                                                  const CommonCore::zdLibElementMetadata* metadata)
{
    for (; range.current < range.end; ++range.current)
    {
        pliCommandActionLibItem* command = range.at(range.current);
        if (command && command->isKindOf(metadata))
            return command;
    }
    return nullptr;
}

// Unlike the range form this keeps no position, so repeated calls give the same first match while
// the list is unchanged.
pliCommandActionLibItem* pliCommandActionLibItem::findFirstOfKind(const Vector& list,
                                                                  const CommonCore::zdLibElementMetadata* metadata)
{
    for (int32_t i = 0; i < list.getCount(); ++i)
    {
        if (list[i] && list[i]->isKindOf(metadata))
            return list[i];
    }
    return nullptr;
}

CommonCore::zdLibElementMetadata* pliCommandActionLibItem::findMetadataByTag(const char* tag)
{
    if (!tag)
        return nullptr;
    char buffer[CommonCore::kShortTextSize];
    // The tag \"Set\" becomes \"pliComAction_Set\", so the tag must match the type name exactly
    // after the prefix.
    CommonCore::formatShortText(buffer, sizeof buffer, "pliComAction_%s", tag);
    // An empty buffer means that no name could be formed, and the metadata search is skipped.
    CommonCore::zdLibElementMetadata* metadata =
        buffer[0] ? CommonCore::zdLibElementMetadata::findByName(buffer) : nullptr;
    // The name search covers types in general, so the kind check keeps out a type that has a
    // fitting name but is not derived from the command base.
    return metadata && metadata->isKindOf(getStaticMetadata()) ? metadata : nullptr;
}

void pliCommandActionLibItem::markQuestReward(pgmQuestElement* element, const Range& range,
                                              const pliCommandContext& context)
{
    // The reward is the game's: without a game state (and its quest log) in
    // the context's world nothing is recorded.
    pgmGAcGameState* gameState = pgmGAcGameState::findInWorld(context.world);
    pgmGCoQuestController* quests = gameState ? gameState->getQuestController() : nullptr;
    if (!quests)
        return;
    // The passed element is only the fallback; a completed quest found in the range replaces it.
    pgmQuestElement* rewarded = element;
    const char* lootTag = nullptr;
    // The scan runs to the end without stopping, so the last match wins for the quest and for the
    // loot tag separately. Their order relative to each other does not matter: a GiveReward placed
    // before the ChangeQuestState still goes to that quest.
    for (uint32_t i = range.current; i < range.end; ++i)
    {
        const pliCommandActionLibItem* command = range.at(i);
        if (!command)
            continue;
        if (command->isKindOf(pliComAction_ChangeQuestState::getStaticMetadata()))
        {
            const auto& change = *static_cast<const pliComAction_ChangeQuestState*>(command);
            pgmQuestElement* quest = quests->findQuest(change.quest.get());
            // The quest log can return elements of other kinds under a name, so only a real quest
            // set to SUCCESS may take the reward.
            if (quest && quest->getKind() == pgmQuestElement::QUEST &&
                change.state.m_value == pliLibEQuestState_SUCCESS)
                rewarded = quest;
        }
        else if (command->isKindOf(pliComAction_GiveReward::getStaticMetadata()))
            lootTag = static_cast<const pliComAction_GiveReward*>(command)->lootTag.get();
    }
    // A last GiveReward with a null tag clears an earlier one, and then nothing is recorded.
    if (rewarded && lootTag)
        rewarded->rewardTag = lootTag;
}

// True means only that the event was handed to the host, not that anything reacted to it.
bool pliCommandActionLibItem::postGameplayEvent(int32_t code, intptr_t param0, intptr_t param1, intptr_t param2)
{
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    if (!host)
        return false;
    gcoGameEvent event;
    event.kind = gcoGameEventKind::GAMEPLAY;
    event.code = code;
    event.param0 = param0;
    event.param1 = param1;
    event.param2 = param2;
    host->postEvent(&event);
    return true;
}

gcoGameObject* pliCommandActionLibItem::findGameObject(Zendel::zdiWorld* world, const char* name)
{
    Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
    return scene && world && name ? scene->getGameObject(world->getHandle(), name) : nullptr;
}

gcoGameObject* pliCommandActionLibItem::findObjectById(Zendel::zdiWorld* world, const char* name)
{
    Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
    return scene && world && name ? scene->getObjectById(world->getHandle(), name) : nullptr;
}

// Goes from name to object, then to actor, engine component and scene node. An object that is not
// a gcoGameActor or an actor without the component gives null, as does a missing scene.
Zendel::zdiStreamingTarget* pliCommandActionLibItem::findStreamingTarget(Zendel::zdiWorld* world, const char* name)
{
    auto* actor = gcoInstanceAs<gcoGameActor>(findObjectById(world, name));
    Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
    if (!actor || !scene)
        return nullptr;
    const Zendel::zdiHandle handle = actor->getEngineComponent(kStreamingTargetKind);
    return handle ? scene->getCharacterNode(handle) : nullptr;
}

// --- archive forms -------------------------------------------------------------------

void pliCommandActionLibItem::serializeText(Zendel::zdiArchive& archive, const char* key,
                                            CommonCore::zdLibString& field)
{
    CommonCore::zdString text(field.get());
    // The result matters only when reading. It separates an absent key, which makes the field
    // null, from a stored empty text, which is assigned as an empty string.
    const bool found = archive.serializeString(key, text);
    if (archive.isReading())
        field.assign(found ? text.c_str() : nullptr);
}

void pliCommandActionLibItem::serializeFlag(Zendel::zdiArchive& archive, const char* key, CommonCore::zdLibBool& field)
{
    pliCommandCondition::serializeFlag(archive, key, field);
}

void pliCommandActionLibItem::serializeWord(Zendel::zdiArchive& archive, const char* key, uint32_t& field)
{
    pliCommandCondition::serializeWord(archive, key, field);
}

void pliCommandActionLibItem::serializeWord(Zendel::zdiArchive& archive, const char* key, int32_t& field)
{
    // The word is loaded with the field's bits first, so the field keeps its value when the key is
    // absent. The casts keep the bit pattern: -1 passes through as 0xFFFFFFFF and comes back as
    // -1.
    uint32_t word = static_cast<uint32_t>(field);
    pliCommandCondition::serializeWord(archive, key, word);
    field = static_cast<int32_t>(word);
}

void pliCommandActionLibItem::serializeInt(Zendel::zdiArchive& archive, const char* key, int32_t& field)
{
    pliCommandCondition::serializeInt(archive, key, field);
}

void pliCommandActionLibItem::serializeFloatBits(Zendel::zdiArchive& archive, const char* key, float& field)
{
    pliCommandCondition::serializeFloatBits(archive, key, field);
}

void pliCommandActionLibItem::serializeEnum(Zendel::zdiArchive& archive, const char* key, int32_t& field,
                                            const CommonCore::zdEnumDictionaryEntry* names, bool byName)
{
    pliCommandCondition::serializeEnum(archive, key, field, names, byName);
}
} // namespace ZendelGame
