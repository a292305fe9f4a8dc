#pragma once
// gciKeyActionDuration: an action key whose length is the Duration set by
// hand (1 s unless set).

#include "Game/GameCinematic/gciKeyAction.h"

namespace ZendelGame
{
class gciKeyActionDuration : public gciKeyAction
{
    GCO_DECLARE_CLASS()

public:
    gciKeyActionDuration() { Duration = 1.0f; }
    gciKeyActionDuration(gciTrack* track, float time) : gciKeyAction(track, time) { Duration = 1.0f; }

    int32_t getActionKind() const override { return USER_DURATION; }
};
} // namespace ZendelGame
