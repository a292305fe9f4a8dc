/*
 * Each update runs the search afresh and keeps its result in moodAction, which the action data and
 * slot index are read from, so a mood that ends clears them at the next update.
 */
#include "Play/PlayGame/Actions/pgmActionMood.h"

#include "Play/PlayGame/Actions/pgmActionSet.h"
#include "Play/PlayGame/Actions/pgmActionSetIterator.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"
#include "Play/PlayLibrary/Actions/pliActionInfo.h"
#include "Play/PlayLibrary/Characters/pliECharacterStateType.h"
#include "Play/PlayLibrary/Actions/pliLibEActionType.h"

namespace ZendelGame
{
void pgmActionMood::update(const pgmActionUpdateContext&) { moodAction = findMoodAction(); }

void pgmActionMood::cancel()
{
    pgmAction::cancel();
    moodAction = nullptr;
}

int32_t pgmActionMood::getSlotIndex() const
{
    // The slot comes from the definition found, so it can change whenever the mood does.
    return moodAction ? int32_t(moodAction->slotType.get()) : int32_t(pliEAnimationSlotType_FACIAL);
}

const pliActionInfo* pgmActionMood::findMoodAction() const
{
    // No state reads -1, a calm character NONE 0: neither has a mood to show.
    const int32_t mood = pgmGetCharacterStateValue(owner, pliECharacterStateType_MOOD);
    if (mood <= 0 || !actionSet)
        return nullptr;
    for (pgmActionSetIterator it(actionSet, stance, pliLibEActionType_MOOD); it.isValid(); it.next())
    {
        const pliActionInfo* data = it.getActionData();
        // A failed condition only skips this entry; a later one may still match. The index is
        // valid inside the loop, so at() can be dereferenced.
        if (!data || !pgmActionSet::checkCondition(*actionSet->at(it.getIndex()), owner))
            continue;
        const pliMoodInfo* info = data->mood.get();
        if (info && int32_t(info->type.get()) == mood)
            return data;
    }
    return nullptr;
}
} // namespace ZendelGame
