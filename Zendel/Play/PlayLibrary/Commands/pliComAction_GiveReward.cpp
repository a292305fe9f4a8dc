/*
 * Gives the loot named by a tag to the player of the context's world and, when wanted, tells the
 * in-game screen what was received. Execute borrows a list from the quest log, lets pgmGiveLoot
 * fill it, sends its address to the screen and hands the list back. That order matters, because
 * the screen reads the same list the log takes back. The serialize, copy and property code carries
 * the tag and the visibility flag that steer this.
 */
#include "Play/PlayLibrary/Commands/pliComAction_GiveReward.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayLibrary/Commands/pliCommandActionLibItemDefinition.h"
#include "Play/PlayLibrary/Commands/pliCommandContext.h"
#include "Play/PlayLibrary/General/pliLibPropertyAccessor.h"
#include "Game/GameGUI/guiMessagesPool.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Items/pgmGiveLoot.h"
#include "Play/PlayGame/Quests/pgmGCoQuestController.h"

namespace ZendelGame
{
namespace
{
bool comAction_GiveRewardSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<pliComAction_GiveReward*>(element);
    gcoArchiveVersion version(
        archive, 2,
        gliLibInstanciableElt::getSerialTypeName(archive, pliComAction_GiveReward::getStaticMetadata(), element));
    const bool reading = archive.isReading();
    const uint32_t stored = version.getStoredVersion();
    pliCommandActionLibItem::serializeText(archive, "ItemID", record.lootTag);
    // Writing stores the flag every time; reading skips it for version 1. Such a record keeps the
    // value it already had, which is the header's default of true for a newly built one.
    if (!reading || stored >= 2)
        pliCommandActionLibItem::serializeFlag(archive, "IsVisible", record.isVisible);
    return true;
}

void comAction_GiveRewardCopyKind(const gliLibInstanciableElt* sourceElement, gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const pliComAction_GiveReward*>(sourceElement);
    auto& target = *static_cast<pliComAction_GiveReward*>(targetElement);
    // The text is copied through assign from the source's characters, whereas the flag is a plain
    // assignment.
    target.lootTag.assign(source.lootTag.get());
    target.isVisible = source.isVisible;
}

gliLibInstanciableEltDef s_comAction_GiveRewardCallbacks(&comAction_GiveRewardCopyKind,
                                                         &comAction_GiveRewardSerializeKind, nullptr, nullptr,
                                                         &pliComAction_GiveReward::s_definition);
} // namespace

constinit pliCommandActionLibItemDefinition
    pliComAction_GiveReward::s_definition(&pliComAction_GiveReward_Metadata::s_instance,
                                          &pliComAction_GiveReward::execute, 0);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliComAction_GiveReward, "GiveReward", &s_comAction_GiveRewardCallbacks)

// --- editor properties
namespace
{
gcoPropertyDescriptor s_comAction_GiveRewardProperty0("DIALOG\\LootTag", nullptr, gcoPropertyType::TEXT, false);
gcoPropertyDescriptor s_comAction_GiveRewardProperty1("DIALOG\\IsVisible", nullptr, gcoPropertyType::BOOL, false);
gcoPropertyDescriptor* const s_comAction_GiveRewardProperties[] = {&s_comAction_GiveRewardProperty0,
                                                                   &s_comAction_GiveRewardProperty1};
// Runs during static initialization, after the descriptors above and before the table below. The
// text and flag accessors have to agree with the TEXT and BOOL kinds given to the descriptors.
[[maybe_unused]] const bool s_comAction_GiveRewardPropertiesReady =
    (s_comAction_GiveRewardProperty0.value.init(&pliLibPropertyAccessor::getText<&pliComAction_GiveReward::lootTag>,
                                                &pliLibPropertyAccessor::setText<&pliComAction_GiveReward::lootTag>, 0,
                                                0, 0, nullptr),
     s_comAction_GiveRewardProperty1.value.init(&pliLibPropertyAccessor::getFlag<&pliComAction_GiveReward::isVisible>,
                                                &pliLibPropertyAccessor::setFlag<&pliComAction_GiveReward::isVisible>,
                                                0, 0, 0, nullptr),
     true);
gcoLibPropertyTable s_comAction_GiveRewardPropertyTable("GiveReward", &pliComAction_GiveReward_Metadata::s_instance,
                                                        s_comAction_GiveRewardProperties, 2);
} // namespace

bool pliComAction_GiveReward::execute(const pliCommandActionLibItem* command, const pliCommandContext& context)
{
    // The in-game root screen shows what was received.
    constexpr int32_t kGuiInGameState = 36;
    constexpr int32_t kGuiLootReceivedKind = 19;
    const auto* self = static_cast<const pliComAction_GiveReward*>(command);
    const char* lootTag = self->lootTag.get();
    pgmGAcGameState* gameState = pgmGAcGameState::findInWorld(context.world);
    // A null tag, an empty tag or a world without a game state fails here, before any room is
    // borrowed, so this early return has nothing to give back.
    if (!lootTag || !lootTag[0] || !gameState)
        return false;
    // The list fills the room the quest log keeps for rewards (a reward given
    // while the screen handles another one's list gets its own).
    CommonCore::zdVector<pgmInventoryEntry> given;
    pgmGCoQuestController* log = gameState->getQuestController();
    // The log is optional: without one the list simply starts with no lent room and the loot is
    // still given.
    if (log)
        log->lendRewardRoom(given);
    // Kept apart from the list because either one is enough to notify the screen: an empty list
    // with rare set still sends the message.
    bool rare = false;
    // Used twice: passed on to pgmGiveLoot and tested before the message. A hidden reward is still
    // given, but this command sends no message for it.
    const bool visible = self->isVisible;
    pgmGiveLoot(context.world, gameState, lootTag, &given, &rare, visible);
    // The screen reads the list during the call: it lives until the end of this one.
    if (visible && (!given.isEmpty() || rare))
        if (guiMessagesPool* pool = guiMessagesPool::getInstance())
            pool->sendMessage(kGuiInGameState, kGuiLootReceivedKind, 0, 0, reinterpret_cast<intptr_t>(&given));
    // Pairs with lendRewardRoom and has to come after the message, since the screen is handed the
    // address of this very list.
    if (log)
        log->keepRewardRoom(given);
    // True once the loot call was made, even if the list stayed empty or no message pool exists.
    return true;
}
} // namespace ZendelGame
