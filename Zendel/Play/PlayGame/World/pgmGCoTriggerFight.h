#pragma once
// pgmGCoTriggerFight ("TriggerFight"): the fight trigger a player's character
// carries. A character that offers a fight and comes inside brings itself
// (on the side it offers) and the whole party with the companions (as
// allies) into the fight; leaving, it drops the carrier's source bit, and a
// fighter without any bit left goes out of the fight. Each source bit stands
// for one player character of the party, so a character inside the triggers
// of two of them stays in the fight until it has left both. A follower that
// keeps itself engaged is not let go.
//
// Nobody comes in while the game type has no fights (outside EXPLORE, FIGHT
// and MENU), while the fight manager's NoFight switch is on, while the
// carrier cannot fight, or for the party's own members (its player
// characters and companions): they join with the party.
//
// The trigger also lists the assassinations the controlled character could
// perform on the actors inside (interactions whose commands assassinate).

#include "Common/CommonCore/zdVector.h"
#include "Game/GameCore/gcoDynamicTrigger.h"
#include "Play/PlayGame/World/pgmInteraction.h"

namespace ZendelGame
{
class pgmGCoTriggerFight : public gcoDynamicTrigger
{
    GCO_DECLARE_CLASS()

public:
    explicit pgmGCoTriggerFight(Zendel::zdiEngineId engineComponent = 0);
    static gcoGameObject* createWithArg(uintptr_t id);

    // --- overrides
    bool acceptsObject(gcoGameActor* actor) override;
    void onObjectEnter(gcoGameActor* actor) override;
    void onObjectLeave(gcoGameActor* actor) override;
    // Everything but an equipment change.
    bool acceptsMessage(const gcoGameEvent* event) override;
    // The dynamic trigger's handling for accepted events; then, on any
    // gameplay event, every actor inside is examined again: one that offers
    // a fight now joins, any other is let go.
    void onGameEvent(const gcoGameEvent* event) override;

    // The fight with a character: the party and the companions that can
    // fight join as allies, then the character on the side it offers, with
    // the carrier's source bit. Nothing for a character that cannot join.
    void startFightWith(gcoGameActor* actor);
    // The carrier's source bit is taken from the character's fighter, unless
    // the fighter keeps itself engaged.
    void leaveFight(gcoGameActor* actor);

    // The list is rebuilt; whether it holds anything.
    bool hasAssassinations();
    // Appends, while the controlled character is free of skills and its
    // stance offers the assassination skill, every interaction of an actor
    // inside that assassinates a valid target of that skill and is available
    // to the carrier.
    void collectAssassinations(CommonCore::zdVector<pgmInteractionRef>& list);
    const CommonCore::zdVector<pgmInteractionRef>& getAssassinations() const { return m_assassinations; }

    // The skill an assassination launches.
    static constexpr const char* kAssassinationSkill = "gop_assassinat";

private:
    CommonCore::zdVector<pgmInteractionRef> m_assassinations;
};
} // namespace ZendelGame
