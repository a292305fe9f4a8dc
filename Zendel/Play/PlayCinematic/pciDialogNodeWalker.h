#pragma once
// pciDialogNodeWalker: the walk of a dialogue player through the nodes of
// its dialogue. It knows the nodes by identifier, the children of each and
// the conditions that make a node accessible; a node is accessible when its
// conditions all hold in the context a dialogue node tests with: its world,
// the dialogue player as subject, no target, and the node's identifier as
// text parameter.

#include "Common/CommonCore/zdString.h"
#include "Common/CommonCore/zdVector.h"
#include "Play/PlayLibrary/pliCommandCondition.h"

namespace Zendel
{
class zdiWorld;
}

namespace ZendelGame
{
class gcoGameActor;

class pciDialogNodeWalker
{
public:
    struct Node
    {
        CommonCore::zdString id;
        CommonCore::zdVector<CommonCore::zdString> children;
        pliCommandCondition::Vector conditions; // not owned
    };

    explicit pciDialogNodeWalker(gcoGameActor* player = nullptr) : m_player(player) {}

    // Adds a node (its conditions are held, not owned). False for a null or
    // empty identifier, one already present, or a refused block.
    bool addNode(const char* id, const pliCommandCondition::Vector& conditions);
    // Makes child a child of parent (both must be nodes). False otherwise.
    bool addChild(const char* parent, const char* child);

    // Whether the node's conditions hold in the world (false for an unknown node).
    bool isAccessible(Zendel::zdiWorld* world, const char* id) const;
    // Whether at least one child of the node is accessible; false when the
    // node is unknown or has no child.
    bool hasAccessibleChild(Zendel::zdiWorld* world, const char* id) const;

private:
    const Node* findNode(const char* id) const;

    gcoGameActor* m_player;
    CommonCore::zdVector<Node> m_nodes;
    // Conditions of a node may ask about the children of others; the depth
    // bound ends data whose nodes ask about each other.
    mutable int32_t m_depth = 0;
};
} // namespace ZendelGame
