#include "Play/PlayCinematic/pciDialogNodeWalker.h"

#include "Common/CommonCore/zdStringUtil.h"
#include "Play/PlayLibrary/pliConditionContext.h"

namespace ZendelGame
{
namespace
{
constexpr int32_t kMaxDepth = 16;
}

const pciDialogNodeWalker::Node* pciDialogNodeWalker::findNode(const char* id) const
{
    if (!id)
        return nullptr;
    for (int32_t i = 0; i < m_nodes.getCount(); ++i)
    {
        if (CommonCore::zdStringUtil::isEqual(m_nodes[i].id.c_str(), id))
            return &m_nodes[i];
    }
    return nullptr;
}

bool pciDialogNodeWalker::addNode(const char* id, const pliCommandCondition::Vector& conditions)
{
    if (!id || !id[0] || findNode(id))
        return false;
    Node node;
    node.id = id;
    node.conditions = conditions;
    if (CommonCore::isLostCopy(node.id, CommonCore::zdString(id)) ||
        CommonCore::isLostCopy(node.conditions, conditions))
        return false;
    return m_nodes.pushBack(std::move(node));
}

bool pciDialogNodeWalker::addChild(const char* parent, const char* child)
{
    Node* node = const_cast<Node*>(findNode(parent));
    if (!node || !findNode(child))
        return false;
    CommonCore::zdString name(child);
    if (CommonCore::isLostCopy(name, CommonCore::zdString(child)))
        return false;
    return node->children.pushBack(std::move(name));
}

bool pciDialogNodeWalker::isAccessible(Zendel::zdiWorld* world, const char* id) const
{
    const Node* node = findNode(id);
    if (!node || m_depth >= kMaxDepth)
        return false;
    pliConditionContext context(world, m_player, nullptr);
    if (!context.addStringParam(node->id.c_str()))
        return false;
    ++m_depth;
    const bool accessible = pliCommandCondition::checkList(node->conditions, context, 0, nullptr);
    --m_depth;
    return accessible;
}

bool pciDialogNodeWalker::hasAccessibleChild(Zendel::zdiWorld* world, const char* id) const
{
    const Node* node = findNode(id);
    for (int32_t i = 0; node && i < node->children.getCount(); ++i)
    {
        if (isAccessible(world, node->children[i].c_str()))
            return true;
    }
    return false;
}
} // namespace ZendelGame
