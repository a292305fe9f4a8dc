/*
 * Gives the dialogue code its view of a line: whether a node is one, whether its conditions let it
 * be entered, and which attitude type its commands carry. Both queries work on the node's own
 * lists, conditions or actions, through a Range, and neither looks at its children.
 */
#include "Play/PlayLibrary/Dialogs/pliDialogNodeText.h"

#include "Common/CommonCore/zdLibElementMetadata.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Play/PlayLibrary/Conditions/pliConditionContext.h"
#include "Play/PlayLibrary/General/pliElementFields.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliDialogNodeText, "NodeText")

const pliDialogNodeText* pliDialogNodeText::fromNode(const pliDialogNode* node)
{
    return node && node->isKindOf(getStaticMetadata()) ? static_cast<const pliDialogNodeText*>(node) : nullptr;
}

bool pliDialogNodeText::checkConditions(gcoGameObject* subject, gcoGameComponent*, const pliDialogNode* node,
                                        const char* nodeKey)
{
    // fromNode accepts null, so the line can be looked up before the node is checked.
    const pliDialogNodeText* line = fromNode(node);
    if (!subject || !node)
        return false;
    if (!line)
        return true; // a node without conditions of its own holds
    // The dialogue player is the subject: Once conditions find it there and
    // record under the dialogue level; the node key names the node.
    gcoGameActor* actor = gcoInstanceAs<gcoGameActor>(subject);
    gcoGameLevelObject* level = gcoInstanceAs<gcoGameLevelObject>(subject);
    // A subject that is not a level object still gets a context, only with a null world.
    pliConditionContext context(level ? level->getWorld() : nullptr, actor, nullptr);
    context.addStringParam(nodeKey);
    pliCommandCondition::Range range = pliCommandCondition::Range::of(line->conditions);
    return pliCommandCondition::checkList(range, context, 0, nullptr);
}

// Takes a line, not any node, so callers convert with fromNode first; the null that gives for
// other nodes ends as 0 here.
int32_t pliDialogNodeText::findAttitudeType(const pliDialogNodeText* node)
{
    // The command kind is found by its name at each call; when no such kind is known the answer is
    // 0.
    const CommonCore::zdLibElementMetadata* kind =
        node ? CommonCore::zdLibElementMetadata::findByName("pliComAction_AddAttitude") : nullptr;
    if (!kind)
        return 0;
    pliCommandActionLibItem::Range range = pliCommandActionLibItem::Range::of(node->actions);
    return pliElementFields::readInt(pliCommandActionLibItem::findFirstOfKind(range, kind), "type", 0);
}
} // namespace ZendelGame
