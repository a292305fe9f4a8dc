#pragma once
// pgmGCoGraphicController: binds a character's look to the engine
// ("PlayGraphicController"). It builds the character's scene model and its
// animated model instance from the definition, registers the look-at bones
// with the instance's skeleton and passes it the bone-site angles of the
// body, finds the eye and head bones from which the character looks, shows
// or hides the corpse and switches inverse kinematics as the typed states
// say, and keeps the named shader parameters the effects set.
//
// Every skeleton call is skipped while the owner's engine object has no
// animated model instance. Saved as the section "PlayGraphicController"
// version 1 (the component part only).

#include "Common/CommonCore/zdString.h"
#include "Common/CommonCore/zdVec3.h"
#include "Common/CommonCore/zdVector.h"
#include "Common/CommonCore/zdYawPitch.h"
#include "Game/GameCore/gcoGameComponent.h"
#include "Play/PlayGame/Characters/pgmShaderParamCache.h"

namespace ZendelGame
{
class gcoGameActor;
struct pliCharacter;
struct pliGameActor;
struct pliBodyConstraints;
struct pliModel;
struct pliGCoGraphicController;

class pgmGCoGraphicController : public gcoGameComponent
{
    GCO_DECLARE_CLASS()

public:
    explicit pgmGCoGraphicController(Zendel::zdiEngineId engineComponent = 0);
    static gcoGameObject* createWithArg(uintptr_t engineComponent);
    // The object when it is a graphic controller, else null; null for null.
    static pgmGCoGraphicController* fromObject(gcoGameObject* object);

    // --- overrides
    bool serialize(Zendel::zdiArchive& archive) override;
    // With debugNode set, a marker at that bone.
    bool drawDebugDetails(const float* transform, uint32_t* debugFlags) override;
    // Enabling also applies the inverse-kinematics and visibility states.
    void applyEnabled(bool enabled) override;
    // Typed-state changes {5, 36, 0, type, 0}: ALLOW_IK (18), VISIBILITY (4), all (25).
    void onGameEvent(const gcoGameEvent* event) override;
    // The node's transform goes to the owner's engine object.
    void placeAtNode(Zendel::zdiSceneNode node) override;
    // The shader cache follows the owner.
    void onAttach() override;
    // Keeps the component definition, and as the actor's graphic definition
    // when it is one (the model of an actor that is not a character).
    void setLibraryElement(const gliGameComponent* element) override;
    // With a graphic definition: the scene model built from its model's
    // parts (persistent), then the animated instance of its model.
    void applyLibraryElement() override;
    const pliGCoGraphicController* getGraphicElement() const { return m_graphicElement; }

    // --- definition
    // Keeps the element when it is a character definition (null otherwise:
    // another game-actor definition has no character's model or body).
    void setCharacterElement(const pliGameActor* element);
    const pliCharacter* getCharacterElement() const { return m_characterElement; }

    // --- model
    // The owner's animated model instance, 0 when it has none.
    Zendel::zdiHandle getSceneModel() const;
    // The instance for the model: kept (and refreshed) when the owner has
    // one of the same file or name, else replaced by a new one.
    void setModel(const pliModel* model);
    // The scene model from the model's part files (without the names the
    // resource check refuses: the temporary character part while the host's
    // debug events are on) and the merged parts of what the owner wears
    // (persistent with flag);
    // with flag and modelFlag the model is taken off what it hangs on.
    void buildModel(const pliModel* model, bool flag);
    void rebuildModel(bool flag);
    // Makes room, while the level loads, for the character element's model
    // to be built and set in play (the book's preview does at every change
    // of what is worn): the part list for the model's parts and one file a
    // worn item, the owner equipment's lists of worn files, the model's file
    // and name. Nothing without a character element or its model.
    void keepModelRoom();
    // setModel with the element's model, then the shader values again.
    void refreshModel();
    // Destroys the animated model instance.
    void releaseModel();
    const CommonCore::zdString& getModelFile() const { return m_modelFile; }
    const CommonCore::zdString& getModelName() const { return m_modelName; }
    Zendel::zdiSceneNode getBuiltModel() const { return m_builtModel; }
    bool getModelFlag() const { return m_modelFlag; }
    void setModelFlag(bool on) { m_modelFlag = on; }

    // --- look-at
    // setupLookAtBones with the element's body constraints (or none).
    void refreshLookAt();
    // The sites of the constraints' body definition (by node name and
    // index), or the three spine and head defaults (indices 1 to 3); then
    // the eye and head bones.
    void setupLookAtBones(const pliBodyConstraints* constraints);
    void findEyeAndHeadNodes();
    // The look-at angles of one bone site of the model (getSceneModel, found
    // once for all the sites of a body); nothing for model 0.
    void setBoneSiteAngles(Zendel::zdiHandle model, const CommonCore::zdYawPitch& site,
                           const CommonCore::zdYawPitch& parent, int32_t index);
    // Clears the skeleton's sites, releases the instance and forgets the bones.
    void disableLookAt();
    // The per-frame switch of the skeleton's look-at.
    void updateLookAt();
    bool isLookAtEnabled() const { return m_enableLookAt; }
    void setLookAtEnabled(bool on) { m_enableLookAt = on; }
    // The midpoint of the eye bones that exist; false (and zero) without.
    bool getEyesPosition(CommonCore::zdVec3& out) const;
    bool getHeadPosition(CommonCore::zdVec3& out) const;
    bool getHeadTransform(float matrix[16]) const;
    Zendel::zdiSceneNode getHeadNode() const { return m_headNode; }
    Zendel::zdiSceneNode getLeftEyeNode() const { return m_leftEyeNode; }
    Zendel::zdiSceneNode getRightEyeNode() const { return m_rightEyeNode; }

    // --- states and shader parameters
    // ALLOW_IK (18) switches inverse kinematics; VISIBILITY (4) shows the
    // engine object unless the corpse is hidden.
    void applyStateChange(int32_t type);
    void setShaderFloat(const char* name, float value) { m_shaderParams.setFloat(name, value); }
    void setShaderBool(const char* name, bool value) { m_shaderParams.setBool(name, value); }
    pgmShaderParamCache& getShaderParams() { return m_shaderParams; }
    // Enables or disables the named shader pass of the owner's model.
    void setPassMask(const char* mask, bool enable);

    const CommonCore::zdString& getDebugNode() const { return m_debugNode; }
    bool setDebugNode(const char* name);

private:
    gcoGameActor* ownerActor() const;
    Zendel::zdiHandle ownerHandle() const;
    bool nodePosition(Zendel::zdiSceneNode node, CommonCore::zdVec3& out) const;

    // Read by every frame's look-at switch, with the owner in the object's
    // first cache line.
    bool m_enableLookAt = true;
    const pliCharacter* m_characterElement = nullptr;
    const pliGCoGraphicController* m_graphicElement = nullptr;
    Zendel::zdiHandle m_engineHandle = 0;
    Zendel::zdiHandle m_modelInstance = 0;
    Zendel::zdiSceneNode m_headNode = 0;
    Zendel::zdiSceneNode m_leftEyeNode = 0;
    Zendel::zdiSceneNode m_rightEyeNode = 0;
    Zendel::zdiSceneNode m_builtModel = 0;
    // The part files of the last build, kept for the next.
    CommonCore::zdVector<const char*> m_modelParts;
    CommonCore::zdString m_modelFile;
    CommonCore::zdString m_modelName;
    CommonCore::zdString m_debugNode;
    pgmShaderParamCache m_shaderParams;
    bool m_modelFlag = false;
};

// Where the actor looks from: its eyes, else 15 above its head, else its
// position; false without actor.
bool pgmGetLookPosition(const gcoGameActor* actor, CommonCore::zdVec3& out);
// Its head, else its position; false without actor.
bool pgmGetHeadPosition(const gcoGameActor* actor, CommonCore::zdVec3& out);
} // namespace ZendelGame
