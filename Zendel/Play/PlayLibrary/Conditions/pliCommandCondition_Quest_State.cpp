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
bool checkKind(pliConditionCache* cache, const pliCommandCondition* element, const pliConditionContext& context)
{
    const auto& condition = *static_cast<const pliCommandCondition_Quest_State*>(element);
    return pliCommandCondition::checkWithCache(
        cache, context, pliCommandCondition_Quest_State::kCacheKeyMode,
        [&] { return pliCommandCondition_Quest_State::test(condition, context, cache); });
}

bool serializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<pliCommandCondition_Quest_State*>(element);
    gcoArchiveVersion version(archive, 1,
                              gliLibInstanciableElt::getSerialTypeName(
                                  archive, pliCommandCondition_Quest_State::getStaticMetadata(), element));
    pliCommandCondition::serializeText(archive, "Quest", record.quest);
    pliCommandCondition::serializeEnum(archive, "QuestState", record.state.m_value, pliLibEQuestStateEnumDict);
    return true;
}

void copyKind(const gliLibInstanciableElt* sourceElement, gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const pliCommandCondition_Quest_State*>(sourceElement);
    auto& target = *static_cast<pliCommandCondition_Quest_State*>(targetElement);
    target.quest.assign(source.quest.get());
    target.state = source.state;
}

gliLibInstanciableEltDef s_callbacks(&copyKind, &serializeKind, nullptr, nullptr,
                                     &pliCommandCondition_Quest_State::s_definition);
} // namespace

constinit pliCommandConditionDefinition
    pliCommandCondition_Quest_State::s_definition(&pliCommandCondition_Quest_State_Metadata::s_instance, &checkKind);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliCommandCondition_Quest_State, "Quest_State", &s_callbacks)

bool pliCommandCondition_Quest_State::test(const pliCommandCondition_Quest_State& condition,
                                           const pliConditionContext& context, pliConditionCache* cache)
{
    pgmGAcGameState* gameState = pgmGAcGameState::findInWorld(context.getWorld());
    pgmGCoQuestController* quests = gameState ? gameState->getQuestController() : nullptr;
    return quests && quests->checkQuestState(condition.quest, static_cast<uint32_t>(condition.state.m_value));
}

// --- editor properties
namespace
{
gcoPropertyDescriptor s_property0("QUEST\\QuestName", nullptr, gcoPropertyType::TEXT, false);
gcoPropertyDescriptor s_property1("QUEST\\QuestState", nullptr, gcoPropertyType::ENUM, false);
gcoPropertyDescriptor* const s_properties[] = {&s_property0, &s_property1};
[[maybe_unused]] const bool s_propertiesReady =
    (s_property0.value.init(&pliLibPropertyAccessor::getText<&pliCommandCondition_Quest_State::quest>,
                            &pliLibPropertyAccessor::setText<&pliCommandCondition_Quest_State::quest>, 0, 0, 0,
                            nullptr),
     s_property1.value.init(&pliLibPropertyAccessor::getInt<&pliCommandCondition_Quest_State::state>,
                            &pliLibPropertyAccessor::setInt<&pliCommandCondition_Quest_State::state>, 0, 0, 0,
                            pliLibEQuestStateEnumDict),
     true);
gcoLibPropertyTable s_propertyTable("pliCommandCondition_Quest_State",
                                    &pliCommandCondition_Quest_State_Metadata::s_instance, s_properties, 2);
} // namespace
} // namespace ZendelGame
