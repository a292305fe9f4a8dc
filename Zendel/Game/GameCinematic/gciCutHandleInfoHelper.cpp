/*
 * Keeps a cutscene's handle table consistent and turns its records into live objects. Records form
 * chains: each stores a type, a name and, in EngineResID, the index of its parent record, so a
 * lookup starts at an engine object found by name and goes down one resolveSubHandle step per
 * record. The add methods work the other way, from a live object: they put the parent into the
 * table first and use its index for the child. Nothing is stored here; the state is the table in
 * the cutscene, and indices into it hold until a record is removed. Destroy marks sit on the same
 * records and spread along the same parent links.
 */
#include "Game/GameCinematic/gciCutHandleInfoHelper.h"

#include "Game/GameCinematic/gciAnimatedObj.h"
#include "Game/GameCinematic/gciCutscene.h"
#include "Game/GameCinematic/gciHandleInfo.h"
#include "Game/GameCinematic/gciPlayerSpares.h"
#include "Game/GameCinematic/gciTrack.h"
#include "Interfaces/zdiWorld.h"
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
// Corrects one stored index for the removal of a record. With index 3 and replacement 1, a
// reference of 3 becomes 1, 5 becomes 4 and 2 stays. The replacement is stored as given, so it has
// to be numbered as the table will be after the removal. Call it once per reference, since a
// second call would shift the result again.
void renumber(int32_t& reference, int32_t index, int32_t replacement)
{
    if (reference == index)
        reference = replacement;
    else if (reference > index)
        --reference;
}
// For the engine kinds a bound object is a host handle held as a number, so it is looked up in the
// scene and not used as a pointer. A missing scene service gives null, which lets callers treat a
// non-null result as proof that the scene is there.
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

// Parameters of game objects are asked of the service that the cutscene service hands out, while
// engine properties use the host's own parameter service.
Zendel::zdiParameterService* gameParameterService()
{
    Zendel::zdiCutsceneService* cutscenes = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getCutsceneService);
    return cutscenes ? cutscenes->getParameterService() : nullptr;
}
} // namespace

// Takes one step of a chain; resolveChain calls it once per record below the engine object. Each
// case gathers what it needs in locals and writes both outputs just before it returns true, so
// keep new cases in that order to leave the outputs untouched on failure.
bool gciCutHandleInfoHelper::resolveSubHandle(int32_t type, const char* name, gciBoundObject object, int32_t kind,
                                              gciBoundObject& result, int32_t& resultKind)
{
    if (!object)
        return false;
    // A null name is searched as an empty one, so the strcmp calls below have a string to read.
    const char* text = name ? name : "";
    Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
    // Most cases start from an engine object only. With any other kind their owner stays null and
    // the step fails, which also keeps a game object pointer from being looked up as a handle.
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
        // The owner only supplies the world: the object is searched by name in that whole world,
        // not below the owner.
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
        // Component ids form a list that ends with 0. The first component whose name matches
        // exactly, case included, is taken. A non-null owner implies a scene, so the scene is not
        // tested again.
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
        // A plain property may belong to an engine object or a component, but an object held by a
        // property is asked of an engine object only. So ENGINE_PROPERTY passes for the kind
        // ENGINE_COMPONENT, and ENGINE_PROPERTY_OBJ fails for it.
        if (!(engine || (!holdsObject && kind == gciHandleInfo::ENGINE_COMPONENT)))
            return false;
        Zendel::zdiEngineObject* owner = engineObjectOf(scene, object);
        Zendel::zdiParameterService* parameters =
            Zendel::zdiHostService(&Zendel::zdiZendelInterface::getParameterService);
        if (!owner || !parameters)
            return false;
        const Zendel::zdiParameterId id = parameters->findParameter(owner->getId(), text);
        // Ids of 0 and below count as not found.
        if (id <= 0)
            return false;
        if (!holdsObject)
        {
            // The result is a parameter id here, not an object. parameterOwnerOf, called with the
            // same object and kind, gives the owner id that goes with it.
            result = static_cast<gciBoundObject>(id);
            resultKind = gciHandleInfo::ENGINE_PROPERTY;
            return true;
        }
        Zendel::zdiHandle held = 0;
        // A parameter that exists but holds no object fails the step as well, so a true answer
        // never comes with an empty handle.
        if (!parameters->getParameterObject(&held, owner->getId(), id, 0) || !held)
            return false;
        result = held;
        resultKind = gciHandleInfo::ENGINE_PROPERTY_OBJ;
        return true;
    }
    case gciHandleInfo::GAME_ACTOR:
    {
        Zendel::zdiEngineObject* owner = engine ? engineObjectOf(scene, object) : nullptr;
        // The name is not read in this case: the engine object's own binding decides which game
        // object is meant.
        gcoGameObject* bound = owner ? owner->getGameObject() : nullptr;
        if (!bound)
            return false;
        // From here on the number is a pointer and no longer a host handle. It is made from a
        // gcoGameObject*, the type that gameParameterOwner's callers cast it back to.
        result = reinterpret_cast<gciBoundObject>(bound);
        resultKind = gciHandleInfo::GAME_ACTOR;
        return true;
    }
    case gciHandleInfo::GAME_COMPONENT:
    {
        // By the name of its component object (the name a handle stores),
        // else by the component's class.
        Zendel::zdiEngineObject* owner = engine ? engineObjectOf(scene, object) : nullptr;
        if (!owner)
            return false;
        gcoGameComponent* component = nullptr;
        // The loop also ends once a component is found. A record with the right name but no game
        // component behind it leaves the pointer null, and the search goes on.
        for (Zendel::zdiEngineId id = owner->firstComponent(); id != 0 && !component; id = owner->nextComponent(id))
        {
            Zendel::zdiEngineComponent* record = scene->getComponentList(id);
            if (record && record->getName() && std::strcmp(record->getName(), text) == 0)
                component = gcoInstanceAs<gcoGameComponent>(record->getGameObject());
        }
        const gcoGameActor* actor = gcoInstanceAs<gcoGameActor>(owner->getGameObject());
        if (!component && actor)
            component = actor->findComponentByName(text);
        if (!component)
            return false;
        // The cast to the base comes first because the number is later read back as a
        // gcoGameObject*, and a base can lie at another address than the derived object.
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
        // Stays 0 when the kind does not fit the type, and the test for an owner below then fails
        // the step.
        Zendel::zdiEngineId owner = 0;
        if (holdsObject)
        {
            Zendel::zdiEngineObject* engineOwner = engine ? engineObjectOf(scene, object) : nullptr;
            // The kind has to be checked before the cast: only for these three kinds is the number
            // a game object pointer, and gameParameterOwner reads through it.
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

// Splits by kind in the same way as resolveSubHandle: engine kinds are looked up as host handles,
// game kinds are used as pointers. The kind must therefore be the one that came with the object.
// Kinds that stand for a property or for an object held by one give 0.
Zendel::zdiEngineId gciCutHandleInfoHelper::parameterOwnerOf(gciBoundObject object, int32_t kind)
{
    if (!object)
        return 0;
    if (kind == gciHandleInfo::ENGINE_OBJECT || kind == gciHandleInfo::ENGINE_COMPONENT)
    {
        Zendel::zdiEngineObject* owner =
            engineObjectOf(Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService), object);
        return owner ? owner->getId() : 0;
    }
    if (kind == gciHandleInfo::GAME_ACTOR || kind == gciHandleInfo::GAME_COMPONENT || kind == kAnyGameObject)
        return gameParameterOwner(reinterpret_cast<gcoGameObject*>(object));
    return 0;
}

// Suppose record 2 of five goes with replacement 0: a track on 2 moves to 0, a track on 4 moves to
// 3, and a record whose parent was 2 gets parent 0. An index without a record changes nothing.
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
    // Parent links are indices into the same table and need the same correction as the tracks.
    for (int32_t i = cutscene.getHandleCount() - 1; i >= 0; --i)
        if (gciHandleInfo* handle = cutscene.getHandleInfo(i))
            renumber(handle->EngineResID, index, replacement);
    // The removal comes last, since the loops above still count in the old numbering.
    cutscene.removeHandleInfoAt(index);
}

// The fields only borrow the record's strings, so the record has to stay alive and unchanged
// during the call.
int32_t gciCutHandleInfoHelper::addHandleInfo(gciCutscene& cutscene, const gciHandleInfo& info)
{
    Fields fields;
    fields.handleType = info.HandleType;
    fields.engineResId = info.EngineResID;
    fields.name = info.Str1.c_str();
    fields.className = info.Str2.c_str();
    fields.createInstance = info.CreateInstance;
    fields.toDestroy = info.ToDestroy;
    return addHandleInfo(cutscene, fields);
}

namespace
{
// The text written into the name, in kept room when the spares serving play
// lend some; an empty text leaves the name without a block.
void writeHandleName(CommonCore::zdString& name, const char* text)
{
    if (!text || !*text)
        return;
    // The room must be lent before the text is assigned, because the assignment keeps whatever
    // room the string has at that moment.
    gciPlayerSpares::lendActorNameRoom(name);
    name.assignKeepingRoom(text);
}
} // namespace

// Searches the whole table for an equal handle before making a record. The class name and the
// create flag take no part in the comparison: when a match is found, the existing record keeps its
// own values and those passed in are dropped.
int32_t gciCutHandleInfoHelper::addHandleInfo(gciCutscene& cutscene, const Fields& fields)
{
    for (int32_t i = 0; i < cutscene.getHandleCount(); ++i)
    {
        gciHandleInfo* existing = cutscene.getHandleInfo(i);
        if (existing && existing->isSameHandle(fields.handleType, fields.engineResId, fields.name))
        {
            // Whoever adds the handle again needs it alive, so the mark is cleared even if the
            // fields ask for toDestroy. Its ancestors are cleared with it, because a marked
            // ancestor counts for the whole chain below.
            setToDestroy(cutscene, i, false);
            return i;
        }
    }
    gciHandleInfo* copy = gcoInstanceAs<gciHandleInfo>(gciHandleInfo::create());
    if (!copy)
        return -1;
    copy->HandleType = fields.handleType;
    copy->EngineResID = fields.engineResId;
    writeHandleName(copy->Str1, fields.name);
    writeHandleName(copy->Str2, fields.className);
    copy->CreateInstance = fields.createInstance;
    copy->ToDestroy = fields.toDestroy;
    // New records go to the end, so the count before the insertion is the new index.
    const int32_t index = cutscene.getHandleCount();
    if (!cutscene.addHandleInfo(copy))
    {
        // The cutscene did not take the record, so it still belongs to this method and is freed
        // here.
        copy->destroy(gcoGameObject::kDestroyFree);
        return -1;
    }
    return index;
}

namespace
{
// Adds a record with no class name, no create flag and no destroy mark, which is what handles made
// from live objects get.
int32_t addRecord(gciCutscene& cutscene, int32_t type, int32_t parent, const char* name)
{
    gciCutHandleInfoHelper::Fields fields;
    fields.handleType = type;
    fields.engineResId = parent;
    fields.name = name;
    return gciCutHandleInfoHelper::addHandleInfo(cutscene, fields);
}

Zendel::zdiSceneService* cutHandleInfoHelperSceneService()
{
    return Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
}

// The component record of a component object, or null for a plain object.
Zendel::zdiEngineComponent* componentRecordOf(Zendel::zdiSceneService* scene, Zendel::zdiHandle object)
{
    Zendel::zdiEngineObject* link = scene ? scene->getObjectLink(object) : nullptr;
    return link ? scene->getComponentList(link->getId()) : nullptr;
}
} // namespace

int32_t gciCutHandleInfoHelper::addEngineObjectHandle(gciCutscene& cutscene, Zendel::zdiHandle object)
{
    Zendel::zdiSceneService* scene = cutHandleInfoHelperSceneService();
    Zendel::zdiEngineObject* link = scene ? scene->getObjectLink(object) : nullptr;
    // Component objects are turned away because they need a parent record, while this one is
    // written with parent -1. addObjectHandle picks the right method for either sort.
    if (!link || componentRecordOf(scene, object))
        return -1;
    return addRecord(cutscene, gciHandleInfo::ENGINE_OBJECT, -1, link->getName());
}

int32_t gciCutHandleInfoHelper::addEngineComponentHandle(gciCutscene& cutscene, Zendel::zdiHandle component)
{
    Zendel::zdiSceneService* scene = cutHandleInfoHelperSceneService();
    Zendel::zdiEngineComponent* record = componentRecordOf(scene, component);
    const Zendel::zdiHandle owner = record ? scene->getHandleEntry(component) : 0;
    if (!owner)
        return -1;
    // This call and addObjectHandle take turns up the chain of owners until a plain object ends
    // it, so parents are in the table before their children. A failure anywhere above comes back
    // as -1, and no child is added to a missing parent.
    const int32_t parent = addObjectHandle(cutscene, owner);
    return parent < 0 ? -1 : addRecord(cutscene, gciHandleInfo::ENGINE_COMPONENT, parent, record->getName());
}

int32_t gciCutHandleInfoHelper::addObjectHandle(gciCutscene& cutscene, Zendel::zdiHandle object)
{
    return componentRecordOf(cutHandleInfoHelperSceneService(), object) ? addEngineComponentHandle(cutscene, object)
                                                                        : addEngineObjectHandle(cutscene, object);
}

// The parameter name is stored without asking the host whether it exists; that shows only when the
// handle is resolved.
int32_t gciCutHandleInfoHelper::addEnginePropertyHandle(gciCutscene& cutscene, Zendel::zdiHandle object,
                                                        const char* parameter)
{
    if (!object || !parameter)
        return -1;
    const int32_t parent = addObjectHandle(cutscene, object);
    return parent < 0 ? -1 : addRecord(cutscene, gciHandleInfo::ENGINE_PROPERTY, parent, parameter);
}

int32_t gciCutHandleInfoHelper::addGameActorHandle(gciCutscene& cutscene, Zendel::zdiHandle engineObject)
{
    Zendel::zdiSceneService* scene = cutHandleInfoHelperSceneService();
    Zendel::zdiEngineObject* link = scene ? scene->getObjectLink(engineObject) : nullptr;
    const gcoGameActor* bound = link ? gcoInstanceAs<gcoGameActor>(link->getGameObject()) : nullptr;
    if (!bound)
        return -1;
    const int32_t parent = addObjectHandle(cutscene, engineObject);
    // The label tells records apart in the table. Resolving does not read it, but takes whatever
    // game object is bound to the parent's engine object.
    return parent < 0 ? -1 : addRecord(cutscene, gciHandleInfo::GAME_ACTOR, parent, bound->getLabel().c_str());
}

int32_t gciCutHandleInfoHelper::addGameComponentHandle(gciCutscene& cutscene, Zendel::zdiHandle engineComponent)
{
    Zendel::zdiSceneService* scene = cutHandleInfoHelperSceneService();
    Zendel::zdiEngineComponent* record = componentRecordOf(scene, engineComponent);
    const Zendel::zdiHandle owner = record ? scene->getHandleEntry(engineComponent) : 0;
    if (!owner)
        return -1;
    // The parent is the owner's engine handle and not a game actor handle, because
    // resolveSubHandle looks for a game component only below an engine object.
    const int32_t parent = addObjectHandle(cutscene, owner);
    return parent < 0 ? -1 : addRecord(cutscene, gciHandleInfo::GAME_COMPONENT, parent, record->getName());
}

int32_t gciCutHandleInfoHelper::addGameObjectHandle(gciCutscene& cutscene, gcoGameObject* object)
{
    if (const gcoGameActor* actor = gcoInstanceAs<gcoGameActor>(object))
        return addGameActorHandle(cutscene, actor->getHandle());
    if (const gcoGameComponent* component = gcoInstanceAs<gcoGameComponent>(object))
    {
        // A component without an engine record has no name or owner to build a handle from.
        Zendel::zdiEngineComponent* record = component->getEngineRecord();
        return record ? addGameComponentHandle(cutscene, record->getHandle()) : -1;
    }
    return -1;
}

int32_t gciCutHandleInfoHelper::addGamePropertyHandle(gciCutscene& cutscene, int32_t parentIndex, const char* parameter)
{
    // A parent of -1 is refused so that the result of a failed add can be passed straight in, as
    // addGamePropertyHandleFor does.
    if (parentIndex == -1 || !parameter)
        return -1;
    return addRecord(cutscene, gciHandleInfo::GAME_PROPERTY, parentIndex, parameter);
}

int32_t gciCutHandleInfoHelper::addGamePropertyHandleFor(gciCutscene& cutscene, gcoGameObject* object,
                                                         const char* parameter)
{
    return addGamePropertyHandle(cutscene, addGameObjectHandle(cutscene, object), parameter);
}

int32_t gciCutHandleInfoHelper::copyHandleInto(const gciCutscene& source, const gciHandleInfo* info,
                                               gciCutscene& target)
{
    // Bounded by the number of handles, so a parent loop in bad data ends.
    return info ? copyChain(source, info, target, source.getHandleCount()) : -1;
}

// Copies from the top of the chain down. If source record 5 has parent 2 and 2 has none, 2 is
// added to the target first, say at 0, and 5 then follows with parent 0. Handles the target
// already has are reused. The destroy mark is not carried over.
int32_t gciCutHandleInfoHelper::copyChain(const gciCutscene& source, const gciHandleInfo* info, gciCutscene& target,
                                          int32_t depth)
{
    gciHandleInfo copy;
    copy.HandleType = info->HandleType;
    copy.Str1 = info->Str1;
    copy.Str2 = info->Str2;
    copy.CreateInstance = info->CreateInstance;
    // Stays -1 for a record without a parent; the source's index would mean nothing in the target.
    copy.EngineResID = -1;
    // The parent chain first, so that the copy's parent index is the target's.
    if (const gciHandleInfo* parent = source.getHandleInfo(info->EngineResID))
    {
        // A chain without a loop has fewer parent steps than the table has records, so only a loop
        // can use up the depth. The whole copy then fails instead of being cut short.
        copy.EngineResID = depth > 0 ? copyChain(source, parent, target, depth - 1) : -1;
        if (copy.EngineResID < 0)
            return -1;
    }
    return addHandleInfo(target, copy);
}

gciBoundObject gciCutHandleInfoHelper::resolveHandle(const gciCutscene& cutscene, Zendel::zdiWorld* world,
                                                     const gciHandleInfo* info)
{
    // Bounded by the number of handles, so a parent loop in bad data ends.
    return info ? resolveChain(cutscene, world, info, cutscene.getHandleCount()) : 0;
}

// Climbs to the engine object and resolves on the way back down. For a GAME_COMPONENT whose parent
// is an ENGINE_OBJECT, the inner call finds the object by name in the world, and this one then
// finds the component below it. One missing link makes the whole result 0.
gciBoundObject gciCutHandleInfoHelper::resolveChain(const gciCutscene& cutscene, Zendel::zdiWorld* world,
                                                    const gciHandleInfo* info, int32_t depth)
{
    // An engine object ends the climb: its parent index is not read, and this is the one place
    // where the world is used.
    if (info->HandleType == gciHandleInfo::ENGINE_OBJECT)
    {
        Zendel::zdiSceneService* scene = cutHandleInfoHelperSceneService();
        Zendel::zdiEngineObject* object =
            scene && world ? scene->findObjectByName(world, info->Str1.c_str() ? info->Str1.c_str() : "") : nullptr;
        return object ? object->getHandle() : 0;
    }
    const gciHandleInfo* parent = cutscene.getHandleInfo(info->EngineResID);
    if (!parent || depth <= 0)
        return 0;
    const gciBoundObject parentObject = resolveChain(cutscene, world, parent, depth - 1);
    gciBoundObject result = 0;
    int32_t kind = 0;
    // The parent record's type tells the step how to read parentObject, as a handle or as a
    // pointer.
    if (!parentObject ||
        !resolveSubHandle(info->HandleType, info->Str1.c_str(), parentObject, parent->HandleType, result, kind))
        return 0;
    return result;
}

gciBoundObject gciCutHandleInfoHelper::resolveHandleIndex(const gciCutscene& cutscene, Zendel::zdiWorld* world,
                                                          int32_t index)
{
    return index == -1 ? 0 : resolveHandle(cutscene, world, cutscene.getHandleInfo(index));
}

// The bound list runs parallel to the handle table, with the same index for a record and its
// object. An index outside the list, such as -1, gives 0.
gciBoundObject gciCutHandleInfoHelper::getBoundObject(int32_t index, const CommonCore::zdVector<gciBoundObject>& bound)
{
    return bound.isIndexValid(index) ? bound[index] : 0;
}

// Reads objects that are already bound instead of searching a world. The climb stops at the
// nearest engine object handle even when nothing is bound to it, and then gives 0.
gciBoundObject gciCutHandleInfoHelper::resolveToEngineObject(const gciCutscene& cutscene, int32_t index,
                                                             const CommonCore::zdVector<gciBoundObject>& bound)
{
    // Counting down to 0 allows one round more than there are records, enough for any chain
    // without a loop, and still ends if parents form one.
    for (int32_t steps = cutscene.getHandleCount(); steps >= 0; --steps)
    {
        const gciHandleInfo* info = cutscene.getHandleInfo(index);
        if (!info)
            return 0;
        if (info->HandleType == gciHandleInfo::ENGINE_OBJECT)
            return getBoundObject(index, bound);
        index = info->EngineResID;
    }
    return 0;
}

bool gciCutHandleInfoHelper::isCameraHandle(int32_t filter, const gciCutscene& cutscene, int32_t index)
{
    // This has to be tested before the bit, since -1 has bit 0 set too and would otherwise demand
    // a camera. It accepts even an index without a record.
    if (filter == -1)
        return true;
    const gciHandleInfo* info = cutscene.getHandleInfo(index);
    return (filter & 1) && info && info->Str2.c_str() && std::strcmp(info->Str2.c_str(), "CutCamera") == 0;
}

// A record counts as marked when it or any ancestor is, so a caller need not have propagated the
// marks first.
bool gciCutHandleInfoHelper::isMarkedToDestroy(const gciCutscene& cutscene, const gciHandleInfo* info)
{
    for (int32_t steps = cutscene.getHandleCount(); info && steps >= 0; --steps)
    {
        if (info->ToDestroy)
            return true;
        info = cutscene.getHandleInfo(info->EngineResID);
    }
    return false;
}

// Repeats whole passes until one changes nothing. Marks are only ever set here, so each further
// pass needs at least one new mark and the loop must end. With parent 0 and children 1 and 2,
// marking 1 leaves 0 alone because 2 is live; marking 2 as well marks 0. Marking 0 marks both
// children.
void gciCutHandleInfoHelper::propagateToDestroy(gciCutscene& cutscene)
{
    const int32_t count = cutscene.getHandleCount();
    bool changed = true;
    while (changed)
    {
        changed = false;
        // Going downwards lets a mark reach a parent with a lower index within the same pass,
        // because that parent is still to be visited.
        for (int32_t i = count - 1; i >= 0; --i)
        {
            gciHandleInfo* info = cutscene.getHandleInfo(i);
            if (!info || !info->ToDestroy)
                continue;
            // A parent whose last live child goes is not needed any more.
            gciHandleInfo* parent = cutscene.getHandleInfo(info->EngineResID);
            if (parent && !parent->ToDestroy)
            {
                bool liveSibling = false;
                for (int32_t j = 0; j < count && !liveSibling; ++j)
                {
                    const gciHandleInfo* other = cutscene.getHandleInfo(j);
                    // Siblings are the records that share the parent index. One without a mark is
                    // enough to keep the parent.
                    liveSibling = j != i && other && !other->ToDestroy && other->EngineResID == info->EngineResID;
                }
                if (!liveSibling)
                {
                    parent->ToDestroy = true;
                    changed = true;
                }
            }
            for (int32_t j = 0; j < count; ++j)
            {
                gciHandleInfo* child = cutscene.getHandleInfo(j);
                if (child && !child->ToDestroy && child->EngineResID == i)
                {
                    child->ToDestroy = true;
                    changed = true;
                }
            }
        }
    }
}

// Clearing does not reach downwards. If 0, 1 and 2 form a chain and all are marked, clearing 1
// also clears 0 but leaves 2 marked.
void gciCutHandleInfoHelper::setToDestroy(gciCutscene& cutscene, int32_t index, bool flag)
{
    gciHandleInfo* info = cutscene.getHandleInfo(index);
    if (!info)
        return;
    info->ToDestroy = flag;
    if (flag)
    {
        propagateToDestroy(cutscene);
        return;
    }
    // The ancestors have to be cleared too, or isMarkedToDestroy would still find a mark further
    // up and report this handle as going.
    for (int32_t steps = cutscene.getHandleCount(); steps >= 0; --steps)
    {
        info = cutscene.getHandleInfo(info->EngineResID);
        if (!info)
            return;
        info->ToDestroy = false;
    }
}

bool gciCutHandleInfoHelper::isSelfOrAncestor(const gciCutscene& cutscene, int32_t ancestorIndex, int32_t index)
{
    for (int32_t steps = cutscene.getHandleCount(); steps >= 0; --steps)
    {
        // Compared before the record is looked up, so equal indices match even without a record.
        // An ancestorIndex of -1 likewise matches a chain whose top record has parent -1.
        if (index == ancestorIndex)
            return true;
        const gciHandleInfo* info = cutscene.getHandleInfo(index);
        if (!info)
            return false;
        index = info->EngineResID;
    }
    return false;
}
} // namespace ZendelGame
