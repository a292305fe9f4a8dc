/*
 * Turns a plain description of quests into the linked library records the game reads. A test nests
 * StateSpec in StepSpec, StepSpec in WaySpec and WaySpec in QuestSpec, then hands the list to
 * buildQuestLibrary. That function walks the levels from the outside in, makes an array of records
 * at each one through the builder, fills it, and attaches it to its parent once the inner levels
 * are done. The specs hold their own names and lists, but conditions and actions are bare pointers
 * that pass straight through to the records.
 */
#pragma once
// Quest libraries for tests, built in memory with the stand-in host's
// builder: quests, their ways and steps by name, and state records whose
// conditions and commands the test makes with the same builder. Flags left
// out keep the library's defaults.

#include "Play/PlayLibrary/Quests/pliQuestLibrary.h"
#include "hostLibraryWriter.h"

#include <string>
#include <vector>

namespace ZendelTest
{
struct StateSpec
{
    // The constructor is not explicit, so a number alone converts to a state: 3 gives a state
    // whose target is 3, with neither conditions nor actions.
    StateSpec(int32_t toState = 0, std::vector<ZendelGame::pliCommandCondition*> conditionList = {},
              std::vector<ZendelGame::pliCommandActionLibItem*> actionList = {})
        : to(toState), conditions(std::move(conditionList)), actions(std::move(actionList))
    {
    }
    int32_t to;
    // These pointers are not owned. Copying a spec copies the pointers, so the records must
    // outlive the call to buildQuestLibrary.
    std::vector<ZendelGame::pliCommandCondition*> conditions;
    std::vector<ZendelGame::pliCommandActionLibItem*> actions;
};
struct StepSpec
{
    // buildQuestLibrary writes both flags in every case, so the defaults given here decide what a
    // step without flags gets.
    StepSpec(std::string stepName, std::vector<StateSpec> stateList = {}, bool isVisible = true,
             bool hasQuickInfoOnSuccess = true)
        : name(std::move(stepName)), states(std::move(stateList)), visible(isVisible),
          quickInfoOnSuccess(hasQuickInfoOnSuccess)
    {
    }
    std::string name;
    std::vector<StateSpec> states;
    bool visible;
    bool quickInfoOnSuccess;
};
struct WaySpec
{
    std::string name;
    std::vector<StepSpec> steps;
};
struct QuestSpec
{
    // The three flags are neighbouring bools in the order active, visible, instant; a swapped pair
    // still compiles.
    QuestSpec(std::string questName, std::vector<WaySpec> wayList = {}, bool isActiveByDefault = false,
              bool isVisible = true, bool isInstant = false)
        : name(std::move(questName)), ways(std::move(wayList)), activeByDefault(isActiveByDefault), visible(isVisible),
          instantExecute(isInstant)
    {
    }
    std::string name;
    std::vector<WaySpec> ways;
    bool activeByDefault;
    bool visible;
    bool instantExecute;
};

inline ZendelGame::pliQuestLibrary* buildQuestLibrary(ZendelHost::LibraryBuilder& builder,
                                                      const std::vector<QuestSpec>& quests)
{
    using namespace ZendelGame;
    auto* library = builder.create<pliQuestLibrary>();
    // An empty list takes the same path as a full one: an array of 0 records, attached with a
    // count of 0.
    auto* questRecords = builder.createArray<pliLibraryQuestItem>(uint32_t(quests.size()));
    for (size_t q = 0; q < quests.size(); ++q)
    {
        pliLibraryQuestItem& quest = questRecords[q];
        quest.name.setName(builder.text(quests[q].name));
        quest.isActiveByDefault = quests[q].activeByDefault;
        quest.isVisible = quests[q].visible;
        quest.instantExecute = quests[q].instantExecute;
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
                step.isVisible = steps[s].visible;
                step.quickInfoOnSuccess = steps[s].quickInfoOnSuccess;
                const auto& states = steps[s].states;
                auto* stateRecords = builder.createArray<pliLibraryQuestState>(uint32_t(states.size()));
                for (size_t k = 0; k < states.size(); ++k)
                {
                    // Copied as given; the number is not checked against the steps of the way.
                    stateRecords[k].to.m_value = states[k].to;
                    const auto& conditions = states[k].conditions;
                    // Conditions differ in their derived type, so the state holds a list of
                    // pointers to them, not an array of records by value.
                    auto* slots =
                        builder.createSlots<CommonCore::zdLibPtr<pliCommandCondition>>(uint32_t(conditions.size()));
                    for (size_t c = 0; c < conditions.size(); ++c)
                        slots[c].set(conditions[c]);
                    stateRecords[k].conditions.set(slots, uint32_t(conditions.size()));
                    const auto& actions = states[k].actions;
                    auto* actionSlots =
                        builder.createSlots<CommonCore::zdLibPtr<pliCommandActionLibItem>>(uint32_t(actions.size()));
                    for (size_t c = 0; c < actions.size(); ++c)
                        actionSlots[c].set(actions[c]);
                    stateRecords[k].actions.set(actionSlots, uint32_t(actions.size()));
                }
                // States carry no name, so their list is set without the rebuild that the named
                // levels get.
                step.states.set(stateRecords, uint32_t(states.size()));
            }
            // The names are written and the array is attached before rebuild runs, so it works on
            // finished entries. The same order holds for ways and quests.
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
