#pragma once
// pgmActionAnimation: one animation of an action, as planned and as played
// by a blender slot: which entry of the action's sequence (or which name in
// its place, such as a transition animation), and the action it belongs to.
// A record is empty when it has no definition and no entry.
//
// Once the host plays it, the record launches the effects of its entry and
// keeps the life controller that ties them to the animation; copies never
// carry that link (only startEffects sets it).

#include "Common/CommonCore/zdTypes.h"
#include "Play/PlayGame/Effects/pgmEffectLifeControllerObserver.h"

namespace Zendel
{
class zdiEngineObject;
}

namespace ZendelGame
{
class pgmAction;
class pgmActionEffectLifeController;
struct pgmBlendPlan;
struct pliActionInfo;
struct pliAnimationInfo;

class pgmActionAnimation : public pgmEffectLifeControllerObserver
{
public:
    pgmActionAnimation() = default;
    // Every field but the life controller link.
    pgmActionAnimation(const pgmActionAnimation& other);
    // Leaves its own life controller first; the link is not copied.
    pgmActionAnimation& operator=(const pgmActionAnimation& other);
    ~pgmActionAnimation() override;

    void onLifeControllerDestroyed(pgmEffectLifeController* controller) override;

    // Empty.
    bool isEmpty() const { return !actionData && entryIndex == -1; }
    // Every field as in a record just made (the life controller aside).
    bool isBlank() const { return !action && !actionData && entryIndex == -1 && transitionFirst == 0 && !nameOverride; }
    // The entry of the definition's sequence at entryIndex; null for a
    // negative index, no definition, an empty sequence or an index past it.
    const pliAnimationInfo* getEntry() const;
    // The name actually played: the override when set, else the entry's name
    // (null without entry).
    const char* getAnimationName() const;
    // Leaves the life controller; no action, override or definition; entry 0.
    void clear();
    // Leaves the life controller; the record is as made (empty, entry -1).
    void reset();
    // The slot ended the animation (replaced it or stopped). With the host
    // handle of an animation still playing for a STARTED action, the action
    // is told it was interrupted at the host's time of that animation
    // (engine object's animation service). Then, when the action has
    // nothing more to play of this record's definition, it stops (ENDED).
    // Handle 0: no animation of the host to ask. The animation's effects
    // end: at once when the action was interrupted, else at their natural
    // point.
    void end(Zendel::zdiEngineObject* engineObject, int32_t handle);
    // The slot gave the animation up without playing it out: its action is
    // aborted (ENDED) and its effects stopped.
    void abort();
    // The host accepted the animation under that handle: its action starts
    // and the entry's effect set is launched in the action's container (made
    // when it has none), under a new life controller tied to this record.
    void startEffects(int32_t handle, const pgmBlendPlan& plan);
    // The controller of this animation's effects; null when none.
    pgmActionEffectLifeController* getLifeController() const { return m_lifeController; }

    // The two 32-bit fields sit together: a slot reads three records every
    // blend, and a record without holes keeps the slot's hot part shorter.
    // The action, its definition and the entry index come first and next to
    // each other: the stance a controller reports reads those three of each
    // slot's current record, several times a frame and from several passes,
    // and so finds them in one line per slot.
    pgmAction* action = nullptr;
    const pliActionInfo* actionData = nullptr;
    int32_t entryIndex = -1;
    // 1 when the planned transition's own animation plays instead of the entry.
    int32_t transitionFirst = 0;
    const char* nameOverride = nullptr;

private:
    void copyFields(const pgmActionAnimation& other);
    void leaveLifeController();

    pgmActionEffectLifeController* m_lifeController = nullptr;
};
} // namespace ZendelGame
