/*
 * Writes one quest state into the quest log held by the world's game state. The command stores the
 * element's name and the wanted state; execute only restores the command's type and leaves the
 * work to applyState. That split lets a derived command put a test of its own in front and then
 * apply the same change. The archive callback and the editor property share one enum dictionary
 * for the state.
 */
#include "Play/PlayLibrary/Commands/pliComAction_ChangeQuestState.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Quests/pgmGCoQuestController.h"
#include "Play/PlayLibrary/Commands/pliCommandActionLibItemDefinition.h"
#include "Play/PlayLibrary/Commands/pliCommandContext.h"
#include "Play/PlayLibrary/General/pliLibPropertyAccessor.h"

namespace ZendelGame
{
namespace
{
bool comAction_ChangeQuestStateSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    // The reference is valid for derived commands too, since the cast only relies on the element
    // having this kind among its bases.
    auto& record = *static_cast<pliComAction_ChangeQuestState*>(element);
    gcoArchiveVersion version(
        archive, 1,
        gliLibInstanciableElt::getSerialTypeName(archive, pliComAction_ChangeQuestState::getStaticMetadata(), element));
    pliCommandActionLibItem::serializeText(archive, "Quest", record.quest);
    // The raw value inside the enum wrapper is passed together with the dictionary of valid
    // states, the same one the editor property uses.
    pliCommandActionLibItem::serializeEnum(archive, "QuestState", record.state.m_value, pliLibEValidQuestStateEnumDict);
    return true;
}

void comAction_ChangeQuestStateCopyKind(const gliLibInstanciableElt* sourceElement,
                                        gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const pliComAction_ChangeQuestState*>(sourceElement);
    auto& target = *static_cast<pliComAction_ChangeQuestState*>(targetElement);
    // The name goes through assign as text; the state is a plain value and is simply assigned.
    target.quest.assign(source.quest.get());
    target.state = source.state;
}

gliLibInstanciableEltDef s_comAction_ChangeQuestStateCallbacks(&comAction_ChangeQuestStateCopyKind,
                                                               &comAction_ChangeQuestStateSerializeKind, nullptr,
                                                               nullptr, &pliComAction_ChangeQuestState::s_definition);
} // namespace

constinit pliCommandActionLibItemDefinition
    pliComAction_ChangeQuestState::s_definition(&pliComAction_ChangeQuestState_Metadata::s_instance,
                                                &pliComAction_ChangeQuestState::execute, 0);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliComAction_ChangeQuestState, "ChangeQuestState",
                                  &s_comAction_ChangeQuestStateCallbacks)

bool pliComAction_ChangeQuestState::execute(const pliCommandActionLibItem* command, const pliCommandContext& context)
{
    // The cast is unchecked and relies on s_definition pairing this function with this kind.
    const auto& action = *static_cast<const pliComAction_ChangeQuestState*>(command);
    return applyState(action, context);
}

// --- editor properties
namespace
{
gcoPropertyDescriptor s_comAction_ChangeQuestStateProperty0("QUEST\\QuestName", nullptr, gcoPropertyType::TEXT, false);
gcoPropertyDescriptor s_comAction_ChangeQuestStateProperty1("QUEST\\QuestState", nullptr, gcoPropertyType::ENUM, false);
gcoPropertyDescriptor* const s_comAction_ChangeQuestStateProperties[] = {&s_comAction_ChangeQuestStateProperty0,
                                                                         &s_comAction_ChangeQuestStateProperty1};
// The state is bound through the integer accessors, with the enum dictionary as last argument; the
// name has no dictionary and passes null there. Both calls must run after the descriptors are
// constructed and before the table is.
[[maybe_unused]] const bool s_comAction_ChangeQuestStatePropertiesReady =
    (s_comAction_ChangeQuestStateProperty0.value.init(
         &pliLibPropertyAccessor::getText<&pliComAction_ChangeQuestState::quest>,
         &pliLibPropertyAccessor::setText<&pliComAction_ChangeQuestState::quest>, 0, 0, 0, nullptr),
     s_comAction_ChangeQuestStateProperty1.value.init(
         &pliLibPropertyAccessor::getInt<&pliComAction_ChangeQuestState::state>,
         &pliLibPropertyAccessor::setInt<&pliComAction_ChangeQuestState::state>, 0, 0, 0,
         pliLibEValidQuestStateEnumDict),
     true);
// The count at the end has to match the array of descriptors.
gcoLibPropertyTable s_comAction_ChangeQuestStatePropertyTable("ChangeQuestState",
                                                              &pliComAction_ChangeQuestState_Metadata::s_instance,
                                                              s_comAction_ChangeQuestStateProperties, 2);
} // namespace
} // namespace ZendelGame

namespace ZendelGame
{
// Takes the typed command instead of the base item, so a derived command can pass itself without a
// cast. It reads only the quest name, the state and the context's world; the subject and target
// have no influence.
bool pliComAction_ChangeQuestState::applyState(const pliComAction_ChangeQuestState& action,
                                               const pliCommandContext& context)
{
    pgmGAcGameState* gameState = pgmGAcGameState::findInWorld(context.world);
    // A missing game state gives a null controller, so the one test below covers a world without a
    // game state and a game state without a quest log.
    pgmGCoQuestController* quests = gameState ? gameState->getQuestController() : nullptr;
    if (!quests)
        return false;
    // The log refuses names and states it does not know; the command has done its part.
    quests->setQuestState(action.quest.get(), static_cast<uint32_t>(action.state.m_value), true);
    return true;
}
} // namespace ZendelGame
