#pragma once
// pgmBehaviourDetectionSet: a behaviour set that casts the sight rays of
// its detection children in one batch. After the children ran, a finished
// batch is handed out (each answer to every child that waits for that
// actor) and the next batch is issued for the candidates the children now
// wait for, one ray per actor however many children saw it.

#include "Common/CommonCore/zdVector.h"
#include "Play/PlayGame/AI/pgmBehaviourSet.h"
#include "Play/PlayGame/Camera/pgmRaycastRange.h"

namespace ZendelGame
{
class gcoGameActor;

class pgmBehaviourDetectionSet : public pgmBehaviourSet
{
    GCO_DECLARE_CLASS()

public:
    // What blocks the sight rays.
    static constexpr uint32_t kSightRayMask = 97;

    pgmBehaviourDetectionSet() = default;
    ~pgmBehaviourDetectionSet() override;
    static gcoGameObject* create();

    // --- overrides
    // The range casts in the owner's world.
    void setOwner(gcoGameObject* owner) override;
    void release(bool destroying) override;
    // The children are made with their drawing off; a pending batch goes.
    void setDefinition(const pliBehaviour* definition) override;
    void update(const gcoFrameData* frame) override;

    const pgmRaycastRange& getRange() const { return m_range; }
    const CommonCore::zdVector<gcoGameActor*>& getQueried() const { return m_queried; }

private:
    void collectAnswers();
    void issueQueries();

    // The actors of the batch in flight, in query order (a ray's user index
    // is its actor's place here). An actor is listed before its ray is asked
    // for and the list is emptied only with the range, so an empty list means
    // no ray either: the update of a set without a batch reads this count and
    // not the range, which lies on the object's next line.
    CommonCore::zdVector<gcoGameActor*> m_queried;
    pgmRaycastRange m_range;
};
} // namespace ZendelGame
