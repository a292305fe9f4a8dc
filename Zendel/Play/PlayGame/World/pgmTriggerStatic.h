#pragma once
// pgmTriggerStatic ("TriggerStatic"): a static trigger volume placed by the
// level designer. An accepted object that enters while the trigger's
// conditions hold runs the enter action list, each frame inside the stay
// list and on leaving the leave list. The filter lets only one player
// character (by its index in the party) set it off.

#include "Game/GameCore/gcoStaticTrigger.h"
#include "Play/PlayGame/Actions/pgmActionList.h"
#include "Play/PlayGame/World/pgmConditionList.h"

namespace ZendelGame
{
class pgmTriggerStatic : public gcoStaticTrigger
{
    GCO_DECLARE_CLASS()

public:
    // Current version of the "TriggerStatic" section.
    static constexpr uint32_t kVersion = 3;
    // No filter: every accepted object sets the trigger off.
    static constexpr int32_t kNoPlayerFilter = 0x7FFFFFFF;

    explicit pgmTriggerStatic(const char* label = nullptr);
    pgmTriggerStatic(const pgmTriggerStatic&) = delete;
    pgmTriggerStatic& operator=(const pgmTriggerStatic&) = delete;
    ~pgmTriggerStatic() override = default;
    static gcoGameObject* createWithArg(uintptr_t handle);

    // --- overrides
    // The static trigger's part, then the conditions, the three action
    // lists and the filter.
    bool copyInto(gcoGameObject* target) const override;
    // Section "TriggerStatic": the conditions and the three lists, then
    // "filterPlayerType" (version 2: an int where 2 means no filter;
    // version 3: the player-type enum); then the static trigger's part.
    bool serialize(Zendel::zdiArchive& archive) override;
    // The static trigger's part, then the trigger's display colour.
    void activate() override;
    // True without filter; else only for the party member at the filter's index.
    bool acceptsTarget(gcoStaticTriggerTarget* target) override;
    // The conditions with the trigger's name as a text parameter.
    bool checkConditions() override;
    // Records the Once conditions, then runs the enter list with the actor.
    void onTargetEnter(gcoGameActor* actor) override;
    void onTargetStay(gcoGameActor* actor) override;
    void onTargetLeave(gcoGameActor* actor) override;
    // The files the enter, stay and leave commands need are requested on
    // their lists' items, so that they are in before the trigger fires.
    void registerStreamingResources() override;
    // Those lists' items.
    void collectStreamingItems(StreamingItemArray& list, StreamingItemArray& items) override;

    // The editor's reset of the Once conditions of this trigger.
    void resetOnceConditions();

    int32_t getFilterPlayerType() const { return m_filterPlayerType; }
    void setFilterPlayerType(int32_t type) { m_filterPlayerType = type; }
    pgmConditionList& getTriggerConditions() { return m_triggerConditions; }
    pgmActionList& getActionsEnter() { return m_actionsEnter; }
    pgmActionList& getActionsIn() { return m_actionsIn; }
    pgmActionList& getActionsLeave() { return m_actionsLeave; }

    // NONE, PLA1 .. PLA4 (the player index, or no filter).
    static const CommonCore::zdEnumDictionaryEntry kPlayerTypeNames[];

protected:
    // The display colour of this kind of trigger.
    static constexpr uint8_t kDisplayColor[4] = {198, 28, 255, 30};

    // Runs a list with a command context of the world and the actor.
    void runList(const pgmActionList& list, gcoGameActor* actor) const;

    pgmConditionList m_triggerConditions;
    pgmActionList m_actionsEnter;
    pgmActionList m_actionsIn;
    pgmActionList m_actionsLeave;
    int32_t m_filterPlayerType = kNoPlayerFilter;
};
} // namespace ZendelGame
