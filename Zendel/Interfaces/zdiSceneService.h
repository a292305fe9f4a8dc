#pragma once
// The host's scene: resolves handles and ids to engine objects, worlds and
// component records, finds objects by name, destroys objects and reaches the
// scene nodes that draw them.

#include "Interfaces/zdiSceneTypes.h"

namespace ZendelGame
{
class gcoGameObject;
}

namespace Zendel
{
class zdiEngineObject;
class zdiEngineComponent;
class zdiWorld;
class zdiTriggerVolume;
class zdiStreamingTarget;
class zdiCrossController;
class zdiCutsceneRecord;
class zdiComponentObject;

class zdiSceneService
{
public:
    // The engine object of a handle; null for 0 or an unknown handle.
    virtual zdiEngineObject* getObjectLink(zdiHandle handle) = 0;
    // The engine object of an engine id (the object a ray or a pick met);
    // null for 0 or an unknown id.
    virtual zdiEngineObject* findObjectById(zdiEngineId id) = 0;
    // The component record of an engine id; null when the id carries none.
    virtual zdiEngineComponent* getComponentList(zdiEngineId id) = 0;
    // The world of a world handle; null when unknown.
    virtual zdiWorld* getWorldObject(zdiHandle world) = 0;
    // Whether the engine object (or component object) of a handle is a node
    // of the engine type `typeName`. False for an unknown handle or a null name.
    virtual bool isNodeOfType(zdiHandle handle, const char* typeName) = 0;
    // The engine object a component object is attached to; 0 for an object
    // that is no component or is attached to nothing.
    virtual zdiHandle getHandleEntry(zdiHandle component) = 0;

    // Handle of the engine object named `name` as seen from the object of
    // `handle`: a path below it first, then the other objects of its world by
    // name. 0 when not found.
    virtual zdiHandle getHandleObject(zdiHandle handle, const char* name) = 0;
    // Id of the engine object at the path `name` below the object of
    // `handle` (path parts separated by '/' or '\'). 0 when not found.
    virtual zdiEngineId findObjectByPath(zdiHandle handle, const char* name) = 0;

    // Destroys an engine object, its children and its component objects.
    virtual void destroyObject(zdiEngineId id) = 0;
    // The physics shape of the world's objects, brought up to date: the game
    // asks after characters changed what they wear or left the world, and
    // does not use the answer. 0 for an unknown world.
    virtual zdiHandle getObjectPhysicsShape(zdiWorld* world) = 0;

    // --- scene nodes
    virtual void setNodeVisible(zdiSceneNode node, bool visible) = 0;
    // World transform of a node; false (identity) for an unknown node.
    virtual bool getNodeTransform(zdiSceneNode node, float matrix[16]) = 0;
    // Local bounds of a node and its world transform; false (zero corners,
    // identity) for an unknown node.
    virtual bool getObjectBounds(zdiSceneNode node, float min[3], float max[3], float matrix[16]) = 0;

    // --- game objects by the name of their engine object (the level state)
    // The game object bound to the engine object of the world whose name is
    // exactly `name` (component objects included); null when none or unbound.
    virtual ZendelGame::gcoGameObject* getObjectById(zdiHandle world, const char* name) = 0;
    // The same lookup with the name compared without regard to case.
    virtual ZendelGame::gcoGameObject* findNamedObject(zdiHandle world, const char* name) = 0;

    // --- trigger volumes
    // Creates a trigger object below the engine object of `carrier` and gives
    // its id and its volume; false (0, null) when the carrier is unknown.
    virtual bool createTriggerShape(zdiEngineId* id, zdiHandle carrier, zdiTriggerVolume** volume) = 0;
    // The volume of a trigger sub-object (kind 13) an engine object already
    // carries; null for a handle that carries none.
    virtual zdiTriggerVolume* getTriggerShape(zdiHandle subObject) = 0;
    // A volume object made below the engine object of `carrier`, standing
    // for it at the carrier's origin until moved (its record is
    // getTriggerShape of the handle answered); 0 for an unknown carrier.
    virtual zdiHandle createTriggerVolume(zdiHandle carrier) = 0;
    // The display box of a trigger's scene node (four engine values).
    virtual void setTriggerBox(zdiSceneNode node, float a, float b, float c, float d) = 0;
    // The editor's drawing of a trigger's scene node, plain or with details.
    virtual void drawTriggerNode(zdiSceneNode node) = 0;
    virtual void drawTriggerNodeDetails(zdiSceneNode node) = 0;
    // The colour (0-255, with alpha) in which the engine shows a trigger's
    // scene node.
    virtual void setTriggerColor(zdiSceneNode node, uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha) = 0;
    // Switches on the engine's own display of a trigger's scene node.
    virtual void enableTrigger(zdiSceneNode node) = 0;
    // Whether the scene node of an engine sub-object and a scene node meet
    // (their bounds where their objects stand).
    virtual bool subObjectMeetsNode(zdiHandle subObject, zdiSceneNode node) = 0;

    // --- models hung on other nodes (equipment)
    // Takes a model node off whatever it hangs on.
    virtual void detachModel(zdiSceneNode model) = 0;
    // The model's transform relative to what it hangs on (row-major, row 3
    // the translation).
    virtual void setModelTransform(zdiSceneNode model, const float matrix[16]) = 0;
    // Hangs a model node on the bone `bone` of a carrier node; false when a
    // node is unknown, both are the same, or the bone has no name.
    virtual bool attachModelToObject(zdiSceneNode model, zdiSceneNode carrier, const char* bone) = 0;

    // --- game objects and streaming targets by engine object
    // The game object bound to the engine object named `name` (exactly) in
    // the world; null when none or unbound. Callers test its class.
    virtual ZendelGame::gcoGameObject* getGameObject(zdiHandle world, const char* name) = 0;
    // The streaming-target interface of an engine sub-object handle (an
    // object's streaming-target sub-object), or null.
    virtual zdiStreamingTarget* getCharacterNode(zdiHandle handle) = 0;

    // --- creating engine objects and walking a world (the actor manager)
    // A new engine object of the engine class in the world, named `name`
    // (null or empty: a name the engine makes up); its handle, 0 when the
    // engine refuses (no world, a name already taken).
    virtual zdiHandle createGameObject(zdiWorld* world, const char* engineClassName, const char* name) = 0;
    // A new engine object made from an object file (an effect such as the
    // selection marker) at the root of the world whose root handle is given,
    // with a name the engine makes from the file's; its handle, 0 for an
    // unknown world or no file name. destroyObject releases it.
    virtual zdiHandle createObjectFromFile(zdiHandle worldRoot, const char* fileName) = 0;
    // A new engine object in the world made from the object of `source`: its
    // engine class, transform, scene node bounds and component objects (their
    // names follow the new object's). Its handle, 0 for an unknown source.
    virtual zdiHandle duplicateObject(zdiWorld* world, zdiHandle source) = 0;
    // The first engine object of the world named exactly `name`, or null.
    virtual zdiEngineObject* findObjectByName(zdiWorld* world, const char* name) = 0;
    // The world's engine objects in the engine's order: the first, then the
    // one after `current`; null at the end or for an object of another world.
    virtual zdiEngineObject* firstWorldObject(zdiWorld* world) = 0;
    virtual zdiEngineObject* nextWorldObject(zdiWorld* world, zdiEngineObject* current) = 0;

    // --- editor
    // Redraws the editor's preview of the scene after the module updated it.
    virtual void refreshPreview() = 0;

    // --- lights
    // A new light in the world whose root handle is given (the character
    // preview of the GUI world has two); its handle, 0 when the engine refuses.
    virtual zdiHandle createLight(zdiHandle worldRoot) = 0;

    // --- what effects show on actors while they run: models, light nodes,
    // particle systems, lightning arcs and the points those span. Each is an
    // engine object of its own, made in the world of the object given (its
    // handle; 0 when the object is unknown or the request empty), with a
    // scene node that hangs on a carrier node as equipment models do
    // (setModelTransform, attachModelToObject, detachModel); destroyObject
    // removes it.
    // A model of the file, shown beside the object's own model.
    virtual zdiHandle attachEffectModel(zdiHandle object, const char* file) = 0;
    // A node of an engine type ("LIGHTNODE") named `name`.
    virtual zdiHandle createNode(zdiHandle object, const char* name, const char* type) = 0;
    virtual void setLightEnabled(zdiHandle light, bool enabled) = 0;
    // The particle system of the file, emitting, under the name.
    virtual zdiHandle startParticleEffect(zdiHandle object, const char* file, const char* name) = 0;
    // Stops the emission, or with `immediately` every particle; answers the
    // seconds the live particles still need (0 when cut or unknown).
    virtual float stopParticleEffect(zdiHandle particles, bool immediately) = 0;
    // Seconds a particle system emits and its particles live; 0 when unknown.
    virtual float getParticleLength(zdiHandle particles) = 0;
    // The node of the carrier on which things are hung at a point (where a
    // blow missed); 0 for an unknown carrier.
    virtual zdiSceneNode findAttachPoint(zdiSceneNode carrier) = 0;
    // Where a node hangs on what it is attached to by attachToNode.
    virtual void setAttachBone(zdiSceneNode node, const float position[3]) = 0;
    // Hangs a node on another at its attach position; false for unknown or equal nodes.
    virtual bool attachToNode(zdiSceneNode node, zdiSceneNode carrier) = 0;
    // The node's rotation (radians about x, y and z) where it hangs.
    virtual void setObjectState(zdiSceneNode node, const float rotation[3]) = 0;
    // A point: an empty object that a lightning arc starts or ends at.
    virtual zdiHandle createPointObject(zdiHandle object) = 0;
    // A lightning arc of the file; it spans its start and end points.
    virtual zdiHandle createLightning(zdiHandle object, const char* file) = 0;
    virtual void setLightningStart(zdiHandle lightning, zdiHandle point) = 0;
    virtual void setLightningEnd(zdiHandle lightning, zdiHandle point) = 0;
    // The arc's alpha (0 to 1).
    virtual void setLightningParam(zdiHandle lightning, float alpha) = 0;
    // How far the arc has grown from its start to its end (0 to 1).
    virtual void setLightningProgress(zdiHandle lightning, float progress) = 0;
    // The arc stops showing; destroyObject then removes it.
    virtual void releaseLightning(zdiHandle lightning) = 0;

    // --- the look of characters: scene models, animated model instances,
    // their look-at bones, bones found by name and shader parameters
    // The scene model built for an engine object from model part files
    // (persistent: kept while the level streams); it replaces the object's
    // default model. 0 for an unknown object.
    virtual zdiSceneNode attachModel(zdiHandle object, const char* const* parts, uint32_t count, bool persistent) = 0;
    // Destroys a scene model made by attachModel (nothing for an unknown one).
    virtual void destroyModel(zdiSceneNode model) = 0;
    // The scene model the object shows now (attachModel's, else its default
    // scene node); 0 when it has none.
    virtual zdiSceneNode getObjectModel(zdiHandle object) = 0;
    // A new animated model instance of the model file and name, bound to the
    // object (an instance bound before is unbound); 0 for an unknown object.
    virtual zdiHandle createModelInstance(zdiHandle object, const char* file, const char* name) = 0;
    // (Re)initialises an instance; fresh: just created.
    virtual void initModelInstance(zdiHandle instance, bool fresh) = 0;
    // Tells an instance its object changed around it.
    virtual void refreshModelInstance(zdiHandle instance) = 0;
    // Unbinds an instance from its object and destroys it.
    virtual void destroyModelInstance(zdiHandle instance) = 0;
    // The animated model instance bound to the object, or 0.
    virtual zdiHandle getModelInstance(zdiHandle object) = 0;
    // Look-at sites of an instance's skeleton: bones that turn by the angles
    // the game gives (radians), each site by its index.
    virtual void clearLookAtSites(zdiHandle instance) = 0;
    virtual void addLookAtSite(zdiHandle instance, const char* bone, int32_t index, float weight) = 0;
    virtual void setLookAtSiteAngles(zdiHandle instance, int32_t index, float yaw, float pitch, float parentYaw,
                                     float parentPitch) = 0;
    virtual void setLookAtEnabled(zdiHandle instance, bool enabled) = 0;
    // Inverse kinematics of every sub-node of the instance on or off.
    virtual void setInverseKinematics(zdiHandle instance, bool enabled) = 0;
    // The node of the object's bone of that name, or 0 (its world transform
    // through getNodeTransform).
    virtual zdiSceneNode findBone(zdiHandle object, const char* name) = 0;
    // A named shader parameter of the object's materials.
    virtual void setShaderFloat(zdiHandle object, const char* name, float value) = 0;
    virtual void setShaderBool(zdiHandle object, const char* name, bool value) = 0;
    // A streaming trigger target of that name attached below the object (it
    // makes the streaming volumes it enters load); 0 for an unknown object.
    virtual zdiHandle createTriggerTarget(zdiHandle object, const char* name) = 0;

    // --- what a scene node needs streamed in
    // The resource files of one of a node's two lists (0 its model's, 1 its
    // other files); their count, with names pointing at them (valid until
    // the node changes). 0 for an unknown node or list.
    virtual uint32_t getNodeResources(zdiSceneNode node, int32_t list, const char* const** names) = 0;

    // --- start points
    // Gives the object of the handle a character component, attached as its
    // sub-object of kind 18 (the one it has when it has one): where the
    // engine places a character that starts there. The sub-object's handle,
    // 0 for an unknown object.
    virtual zdiHandle createCharacterComponent(zdiHandle object) = 0;
    // --- crossing objects
    // Gives the object of the handle a cross controller, attached as its
    // sub-object of kind 19 (the one it has when it has one); the sub-object's
    // handle, 0 for an unknown object.
    virtual zdiHandle createCrossController(zdiHandle object) = 0;
    // The cross controller of a sub-object handle, or null.
    virtual zdiCrossController* getCrossController(zdiHandle subObject) = 0;
    // --- cutscene resources and unique names
    // Handle of the engine object or cutscene resource of the world named
    // exactly `name` (a cutscene resource first); 0 when none.
    virtual zdiHandle findObjectByNameInWorld(zdiWorld* world, const char* name) = 0;
    // The game object behind a handle: the cutscene object of a cutscene
    // resource, the game object bound to an engine object; null otherwise.
    virtual ZendelGame::gcoGameObject* getObjectOfHandle(zdiHandle handle) = 0;
    // The host's record of the cutscene resource that the value names; null
    // when it names none.
    virtual zdiCutsceneRecord* registerCutscene(uintptr_t value) = 0;
    // Writes into uniqueName (size characters with the terminator) a name
    // based on `name` that no object of the world carries yet; the object
    // itself is made by the caller under that name. False when there is no
    // world or the name does not fit.
    virtual bool createObject(const char* name, char* uniqueName, uint32_t size, zdiWorld* world) = 0;
    // --- shader instances
    // Readies the object's materials so that shader parameters set on the
    // object reach them (an object whose look no game controller drives).
    virtual void prepareShaderNode(zdiHandle object) = 0;
    // The shader instance of the object's materials; 0 when it has none.
    virtual zdiHandle getShaderInstance(zdiHandle object) = 0;
    // Enables or disables the named pass of the object's shader instance.
    virtual void setShaderPassMask(zdiHandle object, const char* mask, bool enable) = 0;

    // --- query shapes (the editor's checks of what stands where)
    // A box query shape of the world, from -100 to 100 on each of its axes,
    // placed by setModelTransform and taken into account by
    // updateQueryShape; 0 for an unknown world.
    virtual zdiSceneNode createQueryShape(zdiWorld* world) = 0;
    virtual void updateQueryShape(zdiSceneNode shape) = 0;
    // Whether the query shape meets the bounds of the scene node.
    virtual bool shapesOverlap(zdiSceneNode shape, zdiSceneNode node) = 0;
    // Whether the point lies within the bounds of the scene node.
    virtual bool shapeContainsPoint(zdiSceneNode node, const float point[3]) = 0;
    virtual void destroyQueryShape(zdiSceneNode shape) = 0;

    // --- placed component objects (models, lights, emitters, sounds)
    // The engine side of the component object of that id; null when the id
    // is no component object.
    virtual zdiComponentObject* getComponentObject(zdiEngineId component) = 0;
    // A sound object: playing or not, and the emitter value the engine
    // keeps for it (whether it starts on its own).
    virtual void setSoundStarted(zdiEngineId sound, bool started) = 0;
    virtual bool isSoundStarted(zdiEngineId sound) = 0;
    virtual void setSoundEmitterValue(zdiEngineId sound, bool value) = 0;

protected:
    ~zdiSceneService() = default;
};
} // namespace Zendel
