#pragma once
// pgmEffectAction ("EffectAction"): has the character it runs on (the
// subject) play the action of a type of its current stance, at the
// definition's priority (0: 1 for a player, 3 for anyone else) when its
// action controller lets that priority interrupt. With transfertContext the
// action's own effects run in this container's launch context. Without
// useDuration it acts once and ends; with it the action plays for the
// effect's duration and its type is stopped at the effect's stop.

#include "Play/PlayGame/Effects/pgmEffect.h"

namespace ZendelGame
{
struct pliActionInfo;

class pgmEffectAction : public pgmEffect
{
    GCO_DECLARE_CLASS()

public:
    pgmEffectAction() = default;
    static gcoGameObject* create();

    // The base; STOP_SELF without useDuration.
    bool bindDefinition(const pliEffect* definition) override;
    // The base, then the start timer is kept: the action starts that far in.
    void schedule() override;
    void update(const gcoFrameData* frame) override;
    // Every action of the subject stops, then the base.
    void stop() override;
    void onStart() override;
    void onStop() override;
    // "PLAY ACTION : <type name> = <action name>".
    void getDebugText(CommonCore::zdString& out) const override;

    // The priority the action is played at (after the 0 rule).
    int32_t getPlayedPriority() const { return m_playedPriority; }

private:
    float m_scheduledStart = 0.0f;
    float m_lastFrameTime = 0.0f;
    int32_t m_playedPriority = 0;
    const pliActionInfo* m_played = nullptr;
};
} // namespace ZendelGame
