#include "Game/GameCinematic/gciCutHandleInfoHelper.h"

#include "Game/GameCinematic/gciAnimatedObj.h"
#include "Game/GameCinematic/gciCutscene.h"
#include "Game/GameCinematic/gciHandleInfo.h"
#include "Game/GameCinematic/gciTrack.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Game/GameCore/gcoGameComponent.h"
#include "Interfaces/zdiCutsceneService.h"
#include "Interfaces/zdiEngineComponent.h"
#include "Interfaces/zdiEngineObject.h"
#include "Interfaces/zdiParameterService.h"
#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiZendelInterface.h"

#include <cstring>

namespace ZendelGame
{
namespace
{
void renumber(int32_t& reference, int32_t index, int32_t replacement)
{
    if (reference == index)
        reference = replacement;
    else if (reference > index)
        --reference;
}
Zendel::zdiEngineObject* engineObjectOf(Zendel::zdiSceneService* scene, gciBoundObject object)
{
    return scene ? scene->getObjectLink(static_cast<Zendel::zdiHandle>(object)) : nullptr;
}

// The engine id behind a game object's parameters: its engine object for an
// actor, its engine component for a component; 0 for any other object.
Zendel::zdiEngineId gameParameterOwner(gcoGameObject* object)
{
    if (const gcoGameActor* actor = gcoInstanceAs<gcoGameActor>(object))
        return actor->getEngineId();
    if (const gcoGameComponent* component = gcoInstanceAs<gcoGameComponent>(object))
        return component->getEngineComponent();
    return 0;
}

Zendel::zdiParameterService* gameParameterService()
{
    Zendel::zdiCutsceneService* cutscenes = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getCutsceneService);
    return cutscenes ? cutscenes->getParameterService() : nullptr;
}
} // namespace

bool gciCutHandleInfoHelper::resolveSubHandle(int32_t type, const char* name, gciBoundObject object, int32_t kind,
                                              gciBoundObject& result, int32_t& resultKind)
{
    if (!object)
        return false;
    const char* text = name ? name : "";
    Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
    const bool engine = kind == gciHandleInfo::ENGINE_OBJECT;
    switch (type)
    {
    case gciHandleInfo::SELF:
        result = object;
        resultKind = kind;
        return true;
    case gciHandleInfo::ENGINE_OBJECT:
    {
        Zendel::zdiEngineObject* owner = engine ? engineObjectOf(scene, object) : nullptr;
        Zendel::zdiEngineObject* found = owner ? scene->findObjectByName(owner->getWorld(), text) : nullptr;
        if (!found)
            return false;
        result = found->getHandle();
        resultKind = gciHandleInfo::ENGINE_OBJECT;
        return true;
    }
    case gciHandleInfo::ENGINE_COMPONENT:
    {
        Zendel::zdiEngineObject* owner = engine ? engineObjectOf(scene, object) : nullptr;
        if (!owner)
            return false;
        for (Zendel::zdiEngineId id = owner->firstComponent(); id != 0; id = owner->nextComponent(id))
        {
            Zendel::zdiEngineComponent* component = scene->getComponentList(id);
            if (component && component->getName() && std::strcmp(component->getName(), text) == 0)
            {
                result = component->getHandle();
                resultKind = gciHandleInfo::ENGINE_COMPONENT;
                return true;
            }
        }
        return false;
    }
    case gciHandleInfo::ENGINE_PROPERTY:
    case gciHandleInfo::ENGINE_PROPERTY_OBJ:
    {
        const bool holdsObject = type == gciHandleInfo::ENGINE_PROPERTY_OBJ;
        if (!(engine || (!holdsObject && kind == gciHandleInfo::ENGINE_COMPONENT)))
            return false;
        Zendel::zdiEngineObject* owner = engineObjectOf(scene, object);
        Zendel::zdiParameterService* parameters =
            Zendel::zdiHostService(&Zendel::zdiZendelInterface::getParameterService);
        if (!owner || !parameters)
            return false;
        const Zendel::zdiParameterId id = parameters->findParameter(owner->getId(), text);
        if (id <= 0)
            return false;
        if (!holdsObject)
        {
            result = static_cast<gciBoundObject>(id);
            resultKind = gciHandleInfo::ENGINE_PROPERTY;
            return true;
        }
        Zendel::zdiHandle held = 0;
        if (!parameters->getParameterObject(&held, owner->getId(), id, 0) || !held)
            return false;
        result = held;
        resultKind = gciHandleInfo::ENGINE_PROPERTY_OBJ;
        return true;
    }
    case gciHandleInfo::GAME_ACTOR:
    {
        Zendel::zdiEngineObject* owner = engine ? engineObjectOf(scene, object) : nullptr;
        gcoGameObject* bound = owner ? owner->getGameObject() : nullptr;
        if (!bound)
            return false;
        result = reinterpret_cast<gciBoundObject>(bound);
        resultKind = gciHandleInfo::GAME_ACTOR;
        return true;
    }
    case gciHandleInfo::GAME_COMPONENT:
    {
        Zendel::zdiEngineObject* owner = engine ? engineObjectOf(scene, object) : nullptr;
        const gcoGameActor* actor = owner ? gcoInstanceAs<gcoGameActor>(owner->getGameObject()) : nullptr;
        gcoGameComponent* component = actor ? actor->findComponentByName(text) : nullptr;
        if (!component)
            return false;
        result = reinterpret_cast<gciBoundObject>(static_cast<gcoGameObject*>(component));
        resultKind = gciHandleInfo::GAME_COMPONENT;
        return true;
    }
    case gciHandleInfo::GAME_PROPERTY:
    case gciHandleInfo::GAME_PROPERTY_OBJ:
    {
        // A game object's parameter; the object held by one is asked of an
        // engine object's parameters.
        const bool holdsObject = type == gciHandleInfo::GAME_PROPERTY_OBJ;
        Zendel::zdiEngineId owner = 0;
        if (holdsObject)
        {
            Zendel::zdiEngineObject* engineOwner = engine ? engineObjectOf(scene, object) : nullptr;
            owner = engineOwner ? engineOwner->getId() : 0;
        }
        else if (kind == gciHandleInfo::GAME_ACTOR || kind == gciHandleInfo::GAME_COMPONENT || kind == kAnyGameObject)
            owner = gameParameterOwner(reinterpret_cast<gcoGameObject*>(object));
        Zendel::zdiParameterService* parameters = gameParameterService();
        if (!owner || !parameters)
            return false;
        const Zendel::zdiParameterId id = parameters->findParameter(owner, text);
        if (id <= 0)
            return false;
        if (!holdsObject)
        {
            result = static_cast<gciBoundObject>(id);
            resultKind = gciHandleInfo::GAME_PROPERTY;
            return true;
        }
        Zendel::zdiHandle held = 0;
        if (!parameters->getParameterObject(&held, owner, id, 0) || !held)
            return false;
        result = held;
        resultKind = gciHandleInfo::GAME_PROPERTY_OBJ;
        return true;
    }
    default:
        return false;
    }
}

void gciCutHandleInfoHelper::removeHandleInfo(gciCutscene& cutscene, int32_t index, int32_t replacement)
{
    if (!cutscene.getHandleInfo(index))
        return;
    for (gciAnimatedObj* object : cutscene.getAnimatedObjects())
    {
        if (!object)
            continue;
        renumber(object->ResCutObjID, index, replacement);
        for (gciTrack* track : object->getTracks())
            if (track)
                renumber(track->ResCutObjID, index, replacement);
    }
    for (int32_t i = cutscene.getHandleCount() - 1; i >= 0; --i)
        if (gciHandleInfo* handle = cutscene.getHandleInfo(i))
            renumber(handle->EngineResID, index, replacement);
    cutscene.removeHandleInfoAt(index);
}
} // namespace ZendelGame
