#pragma once
// pgmEffectLaunchCutscene: at its start, plays a cutscene for the container's
// owner in the owner's world, placed on the owner, the target or a marker of
// the crossing way the launch names. While it holds the cutscene's player it
// lasts as long as the player: stop requests are refused and its end asks the
// player to stop; the player's destruction ends the effect. A cutscene that
// does not start ends the effect at once.

#include "Game/GameCore/gcoGameActorObserver.h"
#include "Play/PlayGame/Effects/pgmEffect.h"

namespace ZendelGame
{
class gciGAcCutscenePlayer;

class pgmEffectLaunchCutscene : public pgmEffect, public gcoGameActorObserver
{
    GCO_DECLARE_CLASS()

public:
    pgmEffectLaunchCutscene() = default;
    // A player still held is no longer observed.
    ~pgmEffectLaunchCutscene() override;
    static gcoGameObject* create();

    // The base, then STOP_SELF and the silent end of an unstarted effect.
    bool bindDefinition(const pliEffect* definition) override;
    void onStart() override;
    // Refused while a player is held.
    bool requestStop(int32_t kind) override;
    // With a player: asks a playing one to stop, nothing more (the effect ends
    // when the player goes). Without: the base stop.
    void stop() override;
    // Lets the player go: no back link to this effect, no observation.
    void onStop() override;
    void getDebugText(CommonCore::zdString& out) const override;
    // The held player goes: it is forgotten and the effect asks to end.
    void onActorDestroyed(gcoGameActor* actor) override;

    using gcoGameObject::destroy;

    gciGAcCutscenePlayer* getPlayer() const { return m_player; }

private:
    // Lets the held player go (back link and observation).
    void releasePlayer();

    gciGAcCutscenePlayer* m_player = nullptr;
};
} // namespace ZendelGame
