/*
 * Implements a condition on the state of a named quest log element. The test walks from the
 * context's world to its game state and on to the quest controller, and leaves both the name
 * lookup and the state comparison to that controller. The fields it passes on are filled by the
 * serialiser, the copy callback or the editor accessors. Those paths reach the fields separately,
 * so each has to know both the text and the enum.
 */
#include "Play/PlayLibrary/Conditions/pliCommandCondition_Quest_State.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Play/PlayLibrary/General/pliLibPropertyAccessor.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Quests/pgmGCoQuestController.h"
#include "Play/PlayLibrary/Conditions/pliCommandConditionDefinition.h"

namespace ZendelGame
{
namespace
{
bool commandCondition_Quest_StateCheckKind(pliConditionCache* cache, const pliCommandCondition* element,
                                           const pliConditionContext& context)
{
    const auto& condition = *static_cast<const pliCommandCondition_Quest_State*>(element);
    // The lambda captures by reference, which is fine only because it is used during this call; it
    // refers to the caller's context and cache as well as to the local reference above.
    return pliCommandCondition::checkWithCache(
        cache, context, pliCommandCondition_Quest_State::kCacheKeyMode,
        [&] { return pliCommandCondition_Quest_State::test(condition, context, cache); });
}

bool commandCondition_Quest_StateSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<pliCommandCondition_Quest_State*>(element);
    gcoArchiveVersion version(archive, 1,
                              gliLibInstanciableElt::getSerialTypeName(
                                  archive, pliCommandCondition_Quest_State::getStaticMetadata(), element));
    // The archive keys "Quest" and "QuestState" are separate from the editor paths further down,
    // where the first field appears as QuestName. Changing one side does not change the other, but
    // changing a key here stops existing data from being found.
    pliCommandCondition::serializeText(archive, "Quest", record.quest);
    pliCommandCondition::serializeEnum(archive, "QuestState", record.state.m_value, pliLibEQuestStateEnumDict);
    return true;
}

void commandCondition_Quest_StateCopyKind(const gliLibInstanciableElt* sourceElement,
                                          gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const pliCommandCondition_Quest_State*>(sourceElement);
    auto& target = *static_cast<pliCommandCondition_Quest_State*>(targetElement);
    // The text is handed over through assign from the source's characters, whereas the enum is a
    // plain assignment.
    target.quest.assign(source.quest.get());
    target.state = source.state;
}

gliLibInstanciableEltDef s_commandCondition_Quest_StateCallbacks(&commandCondition_Quest_StateCopyKind,
                                                                 &commandCondition_Quest_StateSerializeKind, nullptr,
                                                                 nullptr,
                                                                 &pliCommandCondition_Quest_State::s_definition);
} // namespace

// The record pairs the type's metadata with its check function. It is constant-initialised, so
// static initialisers elsewhere can use it regardless of the order in which files are initialised.
constinit pliCommandConditionDefinition
    pliCommandCondition_Quest_State::s_definition(&pliCommandCondition_Quest_State_Metadata::s_instance,
                                                  &commandCondition_Quest_StateCheckKind);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliCommandCondition_Quest_State, "Quest_State",
                                  &s_commandCondition_Quest_StateCallbacks)

bool pliCommandCondition_Quest_State::test(const pliCommandCondition_Quest_State& condition,
                                           const pliConditionContext& context, pliConditionCache* cache)
{
    pgmGAcGameState* gameState = pgmGAcGameState::findInWorld(context.getWorld());
    // A missing world state leaves the controller null instead of ending the test, so one check
    // below covers both cases.
    pgmGCoQuestController* quests = gameState ? gameState->getQuestController() : nullptr;
    // Without a controller the result is false for every requested state, including the negated
    // ones such as NOT_INACTIVE. The state is passed as an unsigned number without interpretation,
    // so the meaning of negated states lies with the controller.
    return quests && quests->checkQuestState(condition.quest, static_cast<uint32_t>(condition.state.m_value));
}

// --- editor properties
namespace
{
gcoPropertyDescriptor s_commandCondition_Quest_StateProperty0("QUEST\\QuestName", nullptr, gcoPropertyType::TEXT,
                                                              false);
gcoPropertyDescriptor s_commandCondition_Quest_StateProperty1("QUEST\\QuestState", nullptr, gcoPropertyType::ENUM,
                                                              false);
// The order here is the order of the table's entries: name first, then state.
gcoPropertyDescriptor* const s_commandCondition_Quest_StateProperties[] = {&s_commandCondition_Quest_StateProperty0,
                                                                           &s_commandCondition_Quest_StateProperty1};
// The two fields need different accessors: the text pair for the name, without a dictionary, and
// the integer pair for the state, with the quest state dictionary. Mixing them up would not fit
// the field types.
[[maybe_unused]] const bool s_commandCondition_Quest_StatePropertiesReady =
    (s_commandCondition_Quest_StateProperty0.value.init(
         &pliLibPropertyAccessor::getText<&pliCommandCondition_Quest_State::quest>,
         &pliLibPropertyAccessor::setText<&pliCommandCondition_Quest_State::quest>, 0, 0, 0, nullptr),
     s_commandCondition_Quest_StateProperty1.value.init(
         &pliLibPropertyAccessor::getInt<&pliCommandCondition_Quest_State::state>,
         &pliLibPropertyAccessor::setInt<&pliCommandCondition_Quest_State::state>, 0, 0, 0, pliLibEQuestStateEnumDict),
     true);
// Constructed after the init calls above, with a count of 2 for the two descriptors.
gcoLibPropertyTable s_commandCondition_Quest_StatePropertyTable("pliCommandCondition_Quest_State",
                                                                &pliCommandCondition_Quest_State_Metadata::s_instance,
                                                                s_commandCondition_Quest_StateProperties, 2);
} // namespace
} // namespace ZendelGame
