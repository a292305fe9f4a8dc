#pragma once
// Quest libraries for tests, built in memory with the stand-in host's
// builder: quests, their ways and steps by name, and state records whose
// conditions the test makes with the same builder.

#include "Play/PlayLibrary/pliQuestLibrary.h"
#include "hostLibraryWriter.h"

#include <string>
#include <vector>

namespace ZendelTest
{
struct StateSpec
{
    int32_t to = 0;
    std::vector<ZendelGame::pliCommandCondition*> conditions;
};
struct StepSpec
{
    std::string name;
    std::vector<StateSpec> states;
};
struct WaySpec
{
    std::string name;
    std::vector<StepSpec> steps;
};
struct QuestSpec
{
    std::string name;
    std::vector<WaySpec> ways;
};

inline ZendelGame::pliQuestLibrary* buildQuestLibrary(ZendelHost::LibraryBuilder& builder,
                                                      const std::vector<QuestSpec>& quests)
{
    using namespace ZendelGame;
    auto* library = builder.create<pliQuestLibrary>();
    auto* questRecords = builder.createArray<pliLibraryQuestItem>(uint32_t(quests.size()));
    for (size_t q = 0; q < quests.size(); ++q)
    {
        pliLibraryQuestItem& quest = questRecords[q];
        quest.name.setName(builder.text(quests[q].name));
        const auto& ways = quests[q].ways;
        auto* wayRecords = builder.createArray<pliLibraryQuestWay>(uint32_t(ways.size()));
        for (size_t w = 0; w < ways.size(); ++w)
        {
            pliLibraryQuestWay& way = wayRecords[w];
            way.name.setName(builder.text(ways[w].name));
            const auto& steps = ways[w].steps;
            auto* stepRecords = builder.createArray<pliLibraryQuestStep>(uint32_t(steps.size()));
            for (size_t s = 0; s < steps.size(); ++s)
            {
                pliLibraryQuestStep& step = stepRecords[s];
                step.name.setName(builder.text(steps[s].name));
                const auto& states = steps[s].states;
                auto* stateRecords = builder.createArray<pliLibraryQuestState>(uint32_t(states.size()));
                for (size_t k = 0; k < states.size(); ++k)
                {
                    stateRecords[k].to.m_value = states[k].to;
                    const auto& conditions = states[k].conditions;
                    auto* slots =
                        builder.createSlots<CommonCore::zdLibPtr<pliCommandCondition>>(uint32_t(conditions.size()));
                    for (size_t c = 0; c < conditions.size(); ++c)
                        slots[c].set(conditions[c]);
                    stateRecords[k].conditions.set(slots, uint32_t(conditions.size()));
                }
                step.states.set(stateRecords, uint32_t(states.size()));
            }
            way.questSteps.getArray().set(stepRecords, uint32_t(steps.size()));
            way.questSteps.rebuild();
        }
        quest.questWays.getArray().set(wayRecords, uint32_t(ways.size()));
        quest.questWays.rebuild();
    }
    library->quests.getArray().set(questRecords, uint32_t(quests.size()));
    library->quests.rebuild();
    return library;
}
} // namespace ZendelTest
