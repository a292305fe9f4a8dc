#pragma once
// pliConditionContext: what a condition is tested with: the action context
// (world, subject, typed parameters) plus the target. Built on the caller's
// stack; it owns only the nodes of its parameter list.
//
// Parameter kinds as the conditions read them: 1 an integer (a quest step's
// counter value), 2 a text (the name under which a Once state is recorded, a
// dialogue node's identifier), 3 a game object with its class record as id
// (an interaction, an effect, an inventory row), 4 a crossing object's way,
// 5 a library element with its type metadata as id (a skill description).
// Every add puts its parameter at the front, so of two parameters of one
// kind the later one is found first.

#include "Game/GameCore/gcoActionContext.h"

namespace CommonCore
{
class zdLibElementMetadata;
struct zdLibBaseElement;
} // namespace CommonCore

namespace ZendelGame
{
class pliCommandContext;
class gcoGameObject;
class gcoGameLevelObject;

// The parameters a condition context holds inside itself: the source
// parameter a command's context gives and one more, such as the crossing way
// of a cross launch, which the launched skill copies with it.
inline constexpr int32_t kConditionContextRoom = 2;

class pliConditionContext : public gcoActionContextRoom<kConditionContextRoom>
{
public:
    // Parameter kind of a library element (id: its type metadata).
    static constexpr int32_t kElementParam = 5;

    pliConditionContext() : gcoActionContextRoom(nullptr, nullptr, 0) {}
    pliConditionContext(Zendel::zdiWorld* world, gcoGameActor* subject, gcoGameActor* target);
    // The three pointers and new nodes for the other's parameters, in their
    // order (none when the host refuses a node).
    pliConditionContext(const pliConditionContext& other);
    // World, subject and target of the command context (a subject that is
    // not an actor, such as a component or an interaction, is kept as the
    // subject object), then one parameter at the front made from its source: source kind 0
    // gives kind 0, 1 a text, 2 a game object (id 0), 3 an integer; any
    // other source kind adds nothing.
    explicit pliConditionContext(const pliCommandContext& context);
    pliConditionContext& operator=(const pliConditionContext&) = delete;

    // The level object the conditions are tested on behalf of: the actor
    // subject when there is one, else the subject a command context gave.
    gcoGameLevelObject* getSubjectObject() const;

    gcoGameActor* getTarget() const { return m_target; }
    void setTarget(gcoGameActor* target) { m_target = target; }

    // The key of a check's cache slot. Modes 1 and 2 (the checks that need
    // the world's GameState actor): -1 when the world has one, 0 when it has
    // not or there is no world. Every other mode: -1.
    int32_t getCacheKey(int32_t mode) const;

    // The first object parameter (kind 3) that is an inventory row's user
    // data, or null.
    gcoGameObject* getInventoryItemUserData() const;

    // A crossing object's way (kind 4 with the object's class record; kind 0
    // without id for a null object or one without class record).
    bool addCrossWayParam(gcoGameObject* way);
    // A library element (kind 5 with its type metadata as id).
    bool addElementParam(CommonCore::zdLibBaseElement* element);
    // The first kind-5 element whose id is that metadata and which is not
    // null, or null.
    CommonCore::zdLibBaseElement* findElementParam(const CommonCore::zdLibElementMetadata* metadata) const;

private:
    gcoGameActor* m_target = nullptr;
    gcoGameLevelObject* m_subjectObject = nullptr;
};
} // namespace ZendelGame
