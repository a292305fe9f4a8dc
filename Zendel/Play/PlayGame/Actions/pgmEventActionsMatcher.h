#pragma once
// pgmEventActionsMatcher: one entry of an event-actions launcher. It binds a
// kind of fight event (won, lost, cancelled, a character dead or hurt, the
// whole squad dead) to the conditions that must hold and the command actions
// run when the event comes. The launcher allocates and owns its matchers.

#include "Common/CommonCore/zdEnumDictionary.h"
#include "Game/GameCore/gcoGameObject.h"
#include "Play/PlayGame/Actions/pgmActionList.h"
#include "Play/PlayGame/World/pgmConditionList.h"

namespace ZendelGame
{
class gcoGameActor;

// The kinds of events a matcher answers to (the names are the editor's).
enum pgmEventActionsKind : int32_t
{
    pgmEventActionsKind_NONE = 0,
    pgmEventActionsKind_FIGHT_WON = 1,
    pgmEventActionsKind_FIGHT_LOST = 2,
    pgmEventActionsKind_FIGHT_CANCELLED = 3,
    pgmEventActionsKind_CHARACTER_DEAD = 4,
    pgmEventActionsKind_CHARACTER_TOOK_DAMAGE = 5,
    pgmEventActionsKind_SQUAD_DEAD = 6,
};
extern const CommonCore::zdEnumDictionaryEntry pgmEventActionsKindEnumDict[];

class pgmEventActionsMatcher : public gcoGameObject
{
    GCO_DECLARE_CLASS()

public:
    pgmEventActionsMatcher() = default;
    pgmEventActionsMatcher(const pgmEventActionsMatcher&) = delete;
    pgmEventActionsMatcher& operator=(const pgmEventActionsMatcher&) = delete;
    ~pgmEventActionsMatcher() override = default;

    // --- overrides
    // The kind, then both lists cloned into the target's.
    bool copyInto(gcoGameObject* target) const override;
    bool isDebugDisplayEnabled() const override;
    // Section "EventActionsMatcher": the kind by name, the action list, the
    // condition list. Reading answers false, and reads nothing, where the
    // archive holds no such section.
    bool serialize(Zendel::zdiArchive& archive) override;
    // Both lists speak for the same owner.
    void setOwner(gcoGameObject* owner) override;

    // Evaluates the conditions for the subject (the owner, or the actor a
    // cutscene player plays for) and answers their result.
    bool checkConditions();
    // Records the Once conditions for the subject, then runs the actions
    // for the owner.
    void fire();

    int32_t getEventKind() const { return m_eventKind; }
    void setEventKind(int32_t kind) { m_eventKind = kind; }
    pgmConditionList& getConditions() { return m_conditions; }
    pgmActionList& getActions() { return m_actions; }
    const pgmActionList& getActions() const { return m_actions; }
    // True when either array of the action list holds a command.
    bool hasActions() const;

private:
    gcoGameActor* getSubject() const;

    int32_t m_eventKind = pgmEventActionsKind_NONE;
    pgmConditionList m_conditions;
    pgmActionList m_actions;
};
} // namespace ZendelGame
