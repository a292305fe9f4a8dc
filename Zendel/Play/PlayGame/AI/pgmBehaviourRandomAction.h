#pragma once
// pgmBehaviourRandomAction: gives a character life between scripted
// moments: it plays actions (idles, gestures) drawn by weight from its
// definition (pliBehaviourRandomAction), with a pause of random length
// (between minTime and maxTime seconds) before each. Two simple actions take
// turns, so that the next one is prepared while the last one still plays.
//
// Stages: NONE -> PICKING_ACTION -> RANDOMIZE_WAITING_TIME ->
// WAITING_TIME_TO_NEXT -> PLAYING_ACTION -> (the action ended or was
// replaced) NONE ...; the pause is drawn again while the owner's action
// controller is busy. kStageOff: the behaviour has nothing to play and does
// nothing.

#include "Common/CommonCore/zdEnumDictionary.h"
#include "Play/PlayGame/AI/pgmBehaviourRandom.h"
#include "Play/PlayGame/AI/pgmBehaviourActionSimple.h"

namespace ZendelGame
{
struct pliActionInfo;
struct pliRandomAction;
class pgmGCoActionController;

enum pgmRandomActionStage : int32_t
{
    pgmRandomActionStage_NONE = 0,
    pgmRandomActionStage_PICKING_ACTION = 1,
    pgmRandomActionStage_RANDOMIZE_WAITING_TIME = 2,
    pgmRandomActionStage_WAITING_TIME_TO_NEXT = 3,
    pgmRandomActionStage_PLAYING_ACTION = 4,
};

inline constexpr CommonCore::zdEnumDictionaryEntry pgmRandomActionStageEnumDict[] = {
    {"NONE", pgmRandomActionStage_NONE},
    {"PICKING_ACTION", pgmRandomActionStage_PICKING_ACTION},
    {"RANDOMIZE_WAITING_TIME", pgmRandomActionStage_RANDOMIZE_WAITING_TIME},
    {"WAITING_TIME_TO_NEXT", pgmRandomActionStage_WAITING_TIME_TO_NEXT},
    {"PLAYING_ACTION", pgmRandomActionStage_PLAYING_ACTION},
    {nullptr, pgmRandomActionStage_NONE},
};

class pgmBehaviourRandomAction : public pgmBehaviourRandom
{
    GCO_DECLARE_CLASS()

public:
    pgmBehaviourRandomAction();
    ~pgmBehaviourRandomAction() override = default;
    static gcoGameObject* create();

    // --- overrides
    // Its own part, then both simple actions reset; unless the owner goes
    // too (destroying), they leave the owner's action controller.
    void release(bool destroying) override;
    // Section "pgmBehaviourRandomAction" version 1: "Stage" (a playing
    // action is written and read back as waiting for the next), and past NONE
    // "WaitingTime" and "ActionId" (the current action's id, found again in
    // the action library); then the base section.
    bool serializeState(Zendel::zdiArchive& archive) override;
    bool hasSavedState() const override;
    // The weights' sum; both simple actions take the owner.
    void setDefinition(const pliBehaviour* definition) override;
    void update(const gcoFrameData* frame) override;
    // Switched off when nothing can be drawn or played, or maxTime < minTime.
    void onActivate() override;
    // A playing action is stopped.
    void onDeactivate() override;

    // Whether some entry resolves to an action of the owner.
    bool hasPlayableAction() const;

    const pgmBehaviourActionSimple& getCurrentAction() const { return m_actions[m_currentIndex]; }

private:
    pgmGCoActionController* ownerActions() const;
    // The entry's action: by id, else one of its type for the current
    // stance; null when neither gives one.
    const pliActionInfo* resolve(const pliRandomAction& entry) const;

    pgmBehaviourActionSimple m_actions[2];
    int32_t m_currentIndex = 0;
    // Set while a step runs: a step that stops one of its own actions does
    // not step again from the action's stop.
    bool m_stepping = false;
};
} // namespace ZendelGame
