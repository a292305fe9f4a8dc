/*
 * Fills a condition context from plain pointers, from another context or from a command's context,
 * and answers searches through its parameter list. The command constructor translates the
 * command's source into one typed parameter, and the add methods put further ones in front of it.
 * Searches walk from the head and stop at the first match, so a parameter added later hides an
 * earlier one of the same sort. Each parameter carries a raw word, which makes its kind and id the
 * sole guide to how that word may be read.
 */
#include "Play/PlayLibrary/Conditions/pliConditionContext.h"

#include "Common/CommonCore/zdLibBaseElement.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Game/GameCore/gcoGameObjectDefinition.h"
#include "Interfaces/zdiWorld.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Items/pgmInventoryItemUserData.h"
#include "Play/PlayLibrary/Commands/pliCommandContext.h"

namespace ZendelGame
{
pliConditionContext::pliConditionContext(Zendel::zdiWorld* world, gcoGameActor* subject, gcoGameActor* target)
    : gcoActionContextRoom(world, subject, 0), m_target(target), m_subjectObject(subject)
{
}

pliConditionContext::pliConditionContext(const pliConditionContext& other)
    : gcoActionContextRoom(other.getWorld(), other.getSubject(), other.getData()), m_target(other.m_target),
      m_subjectObject(other.m_subjectObject)
{
    copyParams(other.getParams());
}

gcoGameLevelObject* pliConditionContext::getSubjectObject() const
{
    // The actor comes first so that a subject set after construction takes effect; m_subjectObject
    // is written by the constructors alone.
    if (gcoGameActor* actor = getSubject())
        return actor;
    return m_subjectObject;
}

pliConditionContext::pliConditionContext(const pliCommandContext& context)
    : gcoActionContextRoom(context.world, nullptr, 0), m_target(context.target), m_subjectObject(context.subject)
{
    // The base starts with a null subject because the command's subject may not be an actor. The
    // class test has to come before the downcast; when it fails, getSubject() stays null and
    // getSubjectObject() still returns the object.
    gcoGameObject* subject = context.subject;
    if (subject && subject->isKindOf(&gcoGameActor::s_classDefinition))
        setSubject(static_cast<gcoGameActor*>(subject));
    switch (context.sourceKind)
    {
    case pliCommandContext::SOURCE_NONE:
        addParam(gcoActionParam(gcoActionParam::NONE, nullptr, context.source));
        break;
    case pliCommandContext::SOURCE_TEXT:
        addParam(gcoActionParam(gcoActionParam::TEXT, nullptr, context.source));
        break;
    case pliCommandContext::SOURCE_OBJECT:
        addParam(gcoActionParam(gcoActionParam::OBJECT, nullptr, context.source));
        break;
    case pliCommandContext::SOURCE_TRIGGER:
        addParam(gcoActionParam(gcoActionParam::INT, nullptr, context.source));
        break;
    default:
        break;
    }
}

int32_t pliConditionContext::getCacheKey(int32_t mode) const
{
    // Any other mode, 0 or 3 for example, returns before the world is looked at, so a null world
    // matters to modes 1 and 2 alone.
    if (mode != 1 && mode != 2)
        return -1;
    Zendel::zdiWorld* world = getWorld();
    if (!world)
        return 0;
    return pgmGAcGameState::findInWorldHandle(world->getHandle()) ? -1 : 0;
}

gcoGameObject* pliConditionContext::getInventoryItemUserData() const
{
    const gcoGameObjectDefinition* rowClass = &pgmInventoryItemUserData::s_classDefinition;
    for (const ParamList::Node* node = getParams().getHead(); node; node = node->getNext())
    {
        const gcoActionParam& param = node->getValue();
        gcoGameObject* object = param.getObject();
        // Tests the object's own class and not the parameter's id, so a command's source object,
        // added with a null id, is found as well.
        if (object && object->isKindOf(rowClass))
            return object;
    }
    return nullptr;
}

bool pliConditionContext::addCrossWayParam(gcoGameObject* way)
{
    const void* id = way ? way->getClassDefinition() : nullptr;
    // The pointer is still recorded under kind NONE, so a search for a way by kind does not meet
    // one that has no class id.
    if (!id)
        return addParam(gcoActionParam(gcoActionParam::NONE, nullptr, reinterpret_cast<uintptr_t>(way)));
    return addParam(gcoActionParam(gcoActionParam::REFERENCE, id, reinterpret_cast<uintptr_t>(way)));
}

bool pliConditionContext::addElementParam(CommonCore::zdLibBaseElement* element)
{
    // A null element is added too, with a null id and the value 0; findElementParam passes over
    // it.
    const void* id = element ? element->getMetadata() : nullptr;
    return addParam(gcoActionParam(kElementParam, id, reinterpret_cast<uintptr_t>(element)));
}

CommonCore::zdLibBaseElement*
pliConditionContext::findElementParam(const CommonCore::zdLibElementMetadata* metadata) const
{
    for (const ParamList::Node* node = getParams().getHead(); node; node = node->getNext())
    {
        const gcoActionParam& param = node->getValue();
        // The kind must match before the cast, since the value of another kind may be a number.
        // Ids are compared as pointers, without a walk up to a base type.
        if (param.getKind() == kElementParam && param.getId() == metadata && param.getValue() != 0)
            return reinterpret_cast<CommonCore::zdLibBaseElement*>(param.getValue());
    }
    return nullptr;
}
} // namespace ZendelGame
