#pragma once
// gcoGameActorClassIterator: walks the level objects of one class and all its
// subclasses in a world, through the world's instance-list table (bucket i,
// the objects of class i, bucket i+1, ...; the classes in depth-first order
// of the class tree). It yields the objects of the start class first, then
// those of each subclass in table order, and stops at the first bucket that
// is not deeper than the start class. No kind test is made.
//
//     for (gcoGameActorClassIterator it(world, &pgmFoo::s_classDefinition); it.get(); it.next())
//         static_cast<pgmFoo*>(it.get())->update();
//
// Objects linked during a walk are visited when they join a run not reached
// yet. The current object may leave the list (unlinkInstance, despawn)
// before next(): the walk then goes on with the object that followed it. An
// object must not be destroyed while the walk stands on it or on the object
// before it, nor moved into another world's list (rebound to an engine object
// of another world) while the walk stands on it.

#include "Game/GameCore/gcoGameObjectDefinition.h"
#include "Interfaces/zdiSceneTypes.h"

namespace Zendel
{
class zdiWorld;
}

namespace ZendelGame
{
class gcoGameLevelObject;

class gcoGameActorClassIterator
{
public:
    gcoGameActorClassIterator(Zendel::zdiWorld* world, const gcoGameObjectDefinition* definition);
    // The world of the handle as the host's scene knows it; empty when none.
    gcoGameActorClassIterator(Zendel::zdiHandle world, const gcoGameObjectDefinition* definition);

    // Starts over. Empty for a null world or class, a world without table, a
    // class outside the level-object class table, or a table made before the
    // class had its place.
    void init(Zendel::zdiWorld* world, const gcoGameObjectDefinition* definition);
    // Moves to the next object; nothing at the end. Inside a run the step is
    // made here (walks over a crowd take it once per object); the ends of
    // runs and objects that left the list take the full step.
    void next()
    {
        gcoInstanceNode* following = m_current ? m_current->next : nullptr;
        if (following && following != &m_nextBucket->link)
        {
            m_current = following;
            m_following = following->next;
            return;
        }
        step();
    }
    // The current object, null when the walk is over.
    gcoGameLevelObject* get() const;
    gcoInstanceNode* getCurrentNode() const { return m_current; }
    bool isDone() const { return m_current == nullptr; }

private:
    void settle();
    void step();

    gcoInstanceBucket* m_nextBucket = nullptr;
    int32_t m_depthLimit = -1;
    gcoInstanceNode* m_current = nullptr;
    // The node that followed the current one when the walk reached it.
    gcoInstanceNode* m_following = nullptr;
};
} // namespace ZendelGame
