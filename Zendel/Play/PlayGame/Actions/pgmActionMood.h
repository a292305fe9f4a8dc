#pragma once
// pgmActionMood: the character's mood animation (a face that is angry,
// happy, bored ...). Its controller sets the stance and the action set to
// search before each update; the update finds the MOOD action of that
// stance whose mood is the character's MOOD state.

#include "Play/PlayGame/Actions/pgmAction.h"

namespace ZendelGame
{
class pgmActionSet;

class pgmActionMood : public pgmAction
{
public:
    void update(const pgmActionUpdateContext& context) override;
    void cancel() override;
    const pliActionInfo* getActionData() const override { return moodAction; }
    int32_t getPriority() const override { return pgmActionPriority_NORMAL; }
    // The slot of the mood action; FACIAL without one.
    int32_t getSlotIndex() const override;

    // The first MOOD entry of the stance (or ALL) whose condition holds and
    // whose definition expresses the owner's mood; null without mood (the
    // state NONE or no state) or without action set.
    const pliActionInfo* findMoodAction() const;

    const pliActionInfo* moodAction = nullptr;
    int32_t stance = 0;
    const pgmActionSet* actionSet = nullptr;
};
} // namespace ZendelGame
