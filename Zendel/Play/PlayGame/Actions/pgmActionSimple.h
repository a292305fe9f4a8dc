#pragma once
// pgmActionSimple: an action that plays one action definition, with the
// priority it was asked at and a start offset for its animations.

#include "Play/PlayGame/Actions/pgmAction.h"

namespace ZendelGame
{
class pgmActionSimple : public pgmAction
{
public:
    void cancel() override;
    const pliActionInfo* getActionData() const override { return actionData; }
    int32_t getPriority() const override { return priority; }
    float getStartOffset() const override { return startOffset; }
    virtual void setPriority(int32_t value) { priority = value; }

    void setRequested(bool flag) { requested = flag; }

    // Set when a controller starts it.
    bool requested = false;
    float startOffset = 0.0f;
    const pliActionInfo* actionData = nullptr;
    int32_t priority = pgmActionPriority_NORMAL;
};
} // namespace ZendelGame
