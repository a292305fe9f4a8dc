#pragma once
// pgmGCoTriggerDynamic ("TriggerDynamic"): the data-driven trigger of the
// levels. Its definition (pliGCoTriggerDynamic, of the game-component
// library) gives the volume's one shape and filter, the conditions an
// object must meet to come in and the commands run when an object enters,
// while it stays and when it leaves; the component runs them with its
// carrier as subject and the object as target. The host's volume reports
// who is inside by geometry; the base (gcoDynamicTrigger) turns that into
// the enter, stay and leave calls, only for the events whose sets the
// definition holds.

#include "Game/GameCore/gcoDynamicTrigger.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Play/PlayGame/Actions/pgmActionList.h"
#include "Play/PlayGame/World/pgmConditionList.h"

namespace ZendelGame
{
struct pliGCoTriggerDynamic;

class pgmGCoTriggerDynamic : public gcoDynamicTrigger
{
    GCO_DECLARE_CLASS()

public:
    explicit pgmGCoTriggerDynamic(Zendel::zdiEngineId engineComponent = 0);
    pgmGCoTriggerDynamic(const pgmGCoTriggerDynamic&) = delete;
    pgmGCoTriggerDynamic& operator=(const pgmGCoTriggerDynamic&) = delete;
    ~pgmGCoTriggerDynamic() override = default;
    static gcoGameObject* createWithArg(uintptr_t id);

    // --- overrides
    // The trigger's part, then the conditions and the three lists.
    bool copyInto(gcoGameObject* target) const override;
    // Configures the trigger from a pliGCoTriggerDynamic: the shape (exactly
    // one, else nothing at all is applied), the filter, the conditions and
    // the command sets with the event mask they make. Applying a definition
    // twice appends its conditions and commands twice.
    void applyLibraryElement() override;
    bool acceptsObject(gcoGameActor* actor) override;
    // The conditions, evaluated for the object with the carrier as subject.
    bool checkConditions(gcoGameActor* actor) override;
    // Records the Once conditions for the carrier, then runs the enter list.
    void onObjectEnter(gcoGameActor* actor) override;
    void onObjectStay(gcoGameActor* actor) override;
    void onObjectLeave(gcoGameActor* actor) override;
    // The lists follow the carrier the component is attached to, so that
    // their files stream for it.
    void onAttach() override;

    // Requests what the enter, stay and exit commands need, in that order.
    void loadResources() override;
    // The streaming items of the enter, stay and exit lists, into list.
    void collectStreamingItems(gcoGameActor::StreamingItemArray& list,
                               gcoGameActor::StreamingItemArray& items) override;

    pgmConditionList& getConditions() { return m_conditions; }
    pgmActionList& getEnterActions() { return m_enterActions; }
    pgmActionList& getStayActions() { return m_stayActions; }
    pgmActionList& getExitActions() { return m_exitActions; }

private:
    // False when the definition does not hold exactly one known shape.
    bool applyShape(const pliGCoTriggerDynamic& definition);
    void copyConditionSet(const pliGCoTriggerDynamic& definition);
    uint32_t copyActionSets(const pliGCoTriggerDynamic& definition);
    gcoGameActor* getCarrier() const;
    void runList(const pgmActionList& list, gcoGameActor* actor) const;

    pgmConditionList m_conditions;
    pgmActionList m_enterActions;
    pgmActionList m_stayActions;
    pgmActionList m_exitActions;
};
} // namespace ZendelGame
