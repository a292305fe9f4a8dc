/*
 * Builds an actor's model in the engine's scene and answers where its eyes and head are. One
 * definition feeds two engine objects with separate handles: the merged model that buildModel
 * makes from part files and worn items, and the animated instance that setModel keeps or replaces.
 * setupLookAtBones registers look-at sites on that instance and then caches the eye and head
 * nodes, which the position queries read without searching by name. Enabling and state events meet
 * in applyStateChange, which reads the owner's present state. The static objects at the end
 * publish the look-at switch, the debug bone and the shader parameters as properties.
 */
#include "Play/PlayGame/Characters/pgmGCoGraphicController.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoDescriptorPointers.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Interfaces/zdiDebugDrawService.h"
#include "Interfaces/zdiEngineObject.h"
#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGame/Characters/pgmCharacterStateValueNames.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"
#include "Play/PlayGame/Items/pgmGCoEquipment.h"
#include "Play/PlayLibrary/Bodies/pliBodyBoneSiteDefinition.h"
#include "Play/PlayLibrary/Bodies/pliBodyConstraints.h"
#include "Play/PlayLibrary/Bodies/pliBodyDefinitionDesc.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayLibrary/Characters/pliECharacterStateType.h"
#include "Play/PlayLibrary/Characters/pliGameActor.h"
#include "Play/PlayLibrary/Bodies/pliGCoGraphicController.h"
#include "Play/PlayLibrary/Bodies/pliLookAtLibrary.h"
#include "Play/PlayLibrary/Bodies/pliModel.h"
#include "Play/PlayLibrary/Bodies/pliModelPart.h"

#include <cstring>

namespace ZendelGame
{
namespace
{
// Bone names tried in order for each node.
constexpr const char* kLeftEyeBones[] = {"Bip01_L_Eye-node", "Bip01_LEye-node", "Dummy_LEye-node", "fdum_l_eye02-node"};
constexpr const char* kRightEyeBones[] = {"Bip01_R_Eye-node", "Bip01_REye-node", "Dummy_REye-node",
                                          "fdum_r_eye02-node"};
constexpr const char* kHeadBones[] = {"Bip01_Head-node", "Bip02_Head-node"};
// The look-at sites of a body without definition, with their indices.
constexpr const char* kDefaultSites[] = {"Bip01_Spine1-node", "Bip01_Spine2-node", "Bip01_Head-node"};

Zendel::zdiSceneService* gCoGraphicControllerSceneService()
{
    return Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
}

// N is deduced from the array, so the eye lists of four names and the head list of two share this
// search. The first name the scene knows wins, which makes the order in the lists a priority. The
// result is 0 without a scene service or a match.
template <size_t N> Zendel::zdiSceneNode findFirstBone(Zendel::zdiHandle object, const char* const (&names)[N])
{
    Zendel::zdiSceneService* scene = gCoGraphicControllerSceneService();
    for (const char* name : names)
        if (Zendel::zdiSceneNode node = scene ? scene->findBone(object, name) : 0)
            return node;
    return 0;
}

// The name of a model: its file name without folders and extension, as
// the characters it starts with and their count.
struct ModelName
{
    const char* start;
    uint32_t length;
};
// The result points into the given file text, so it must not outlive it and is not terminated at
// its length. Both kinds of slash end a folder: "chars/hero.v2.ext" gives start at "hero" and
// length 7, for "hero.v2".
ModelName modelNameOf(const char* file)
{
    const char* start = file;
    for (const char* c = file; *c; ++c)
        if (*c == '/' || *c == '\\')
            start = c + 1;
    // Searching from the start of the file name keeps a dot in a folder name from being taken for
    // the extension. Only the last dot counts, and a name that begins with its only dot has length
    // 0.
    const char* dot = std::strrchr(start, '.');
    return {start, uint32_t(dot ? dot - start : std::strlen(start))};
}

// Whether a held name is that model name, as comparing it with the name
// built in a string would say (an empty name is no text: a null one, or the
// empty room kept for the name).
bool holdsModelName(const CommonCore::zdString& held, const ModelName& name)
{
    if (name.length == 0)
        return held.isEmpty();
    // The length is compared first, so memcmp stays within both texts and a held name that merely
    // begins with the wanted one does not match.
    return held.c_str() && held.len() == name.length && std::memcmp(held.c_str(), name.start, name.length) == 0;
}

// Makes text hold at least n bytes without giving back room it has.
void keepStringRoom(CommonCore::zdString& text, uint32_t n)
{
    if (text.getBufsize() < n)
        text.reserve(n);
}
} // namespace

gcoGameObjectDefinition pgmGCoGraphicController::s_classDefinition;

const char* pgmGCoGraphicController::getRegisteredName() { return "PlayGraphicController"; }

pgmGCoGraphicController::pgmGCoGraphicController(Zendel::zdiEngineId engineComponent)
    : gcoGameComponent(engineComponent)
{
}

gcoGameObject* pgmGCoGraphicController::createWithArg(uintptr_t engineComponent)
{
    return CommonCore::create<pgmGCoGraphicController>("PlayGame\\pgmGCoGraphicController.h", __LINE__,
                                                       static_cast<Zendel::zdiEngineId>(engineComponent));
}

pgmGCoGraphicController* pgmGCoGraphicController::fromObject(gcoGameObject* object)
{
    return gcoInstanceAs<pgmGCoGraphicController>(object);
}

// The initialiser of this otherwise unread constant does the registration during static
// initialisation. It has to stay below the definition of s_classDefinition, since objects in one
// source file are initialised in the order they are defined.
[[maybe_unused]] static const bool s_gCoGraphicControllerRegistered =
    pgmGCoGraphicController::s_classDefinition.initWithArgFactory(
        &gcoGameComponent::s_classDefinition, sizeof(pgmGCoGraphicController),
        &pgmGCoGraphicController::getRegisteredName, &pgmGCoGraphicController::createWithArg);

gcoGameActor* pgmGCoGraphicController::ownerActor() const { return gcoInstanceAs<gcoGameActor>(getOwner()); }

// A null or empty mask is ignored, as is an owner that is no game actor or has no engine handle.
void pgmGCoGraphicController::setPassMask(const char* mask, bool enable)
{
    Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
    const Zendel::zdiHandle owner = ownerHandle();
    if (scene && owner && mask && mask[0])
        scene->setShaderPassMask(owner, mask, enable);
}

Zendel::zdiHandle pgmGCoGraphicController::ownerHandle() const
{
    gcoGameActor* owner = ownerActor();
    return owner ? owner->getHandle() : 0;
}

// --- overrides

bool pgmGCoGraphicController::serialize(Zendel::zdiArchive& archive)
{
    // Only the base component's data follows this version. Model handles, bone nodes and the
    // look-at switch are not written here, so they have to be set up again by the calls that make
    // them.
    gcoArchiveVersion version(archive, 1, "PlayGraphicController");
    return gcoGameComponent::serialize(archive);
}

bool pgmGCoGraphicController::drawDebugDetails(const float* transform, uint32_t* debugFlags)
{
    // The base draws first and its result is returned in either case; the marker does not change
    // it.
    const bool drawn = gcoGameComponent::drawDebugDetails(transform, debugFlags);
    Zendel::zdiSceneService* scene = gCoGraphicControllerSceneService();
    Zendel::zdiDebugDrawService* draw = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getDebugDrawService);
    CommonCore::zdVec3 at;
    if (m_debugNode.isEmpty() || !scene || !draw ||
        !nodePosition(scene->findBone(ownerHandle(), m_debugNode.c_str()), at))
        return drawn;
    // A cross of size 5 in magenta.
    constexpr float kSize = 5.0f;
    // Each pass draws one line through the bone along one axis. For a bone at z 30 the last line
    // runs from z 25 to z 35 with x and y unchanged.
    for (int axis = 0; axis < 3; ++axis)
    {
        float from[3] = {at.x, at.y, at.z};
        float to[3] = {at.x, at.y, at.z};
        from[axis] -= kSize;
        to[axis] += kSize;
        draw->drawLine(from, to, 255, 0, 255, 255, 0);
    }
    return drawn;
}

// Only enabling applies the states, which catches up with changes made while the component was
// off. Disabling leaves inverse kinematics and visibility as they were last set.
void pgmGCoGraphicController::applyEnabled(bool enabled)
{
    gcoGameComponent::applyEnabled(enabled);
    if (!enabled)
        return;
    applyStateChange(pliECharacterStateType_ALLOW_IK);
    applyStateChange(pliECharacterStateType_VISIBILITY);
}

void pgmGCoGraphicController::onGameEvent(const gcoGameEvent* event)
{
    if (!event || event->kind != gcoGameEventKind::GAMEPLAY ||
        event->code != gcoGameplayEventCode::CHARACTER_STATE_CHANGED)
        return;
    // The event says only which state changed, not its value; applyStateChange reads that from the
    // owner. The code for all states passes both tests below, so they are separate ifs and not an
    // else chain.
    const intptr_t type = event->param1;
    if (type == pliECharacterStateType_ALLOW_IK || type == kAllCharacterStates)
        applyStateChange(pliECharacterStateType_ALLOW_IK);
    if (type == pliECharacterStateType_VISIBILITY || type == kAllCharacterStates)
        applyStateChange(pliECharacterStateType_VISIBILITY);
}

void pgmGCoGraphicController::placeAtNode(Zendel::zdiSceneNode node)
{
    // Starts as the identity so that the matrix has defined values before the scene fills it in.
    float matrix[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    Zendel::zdiSceneService* scene = gCoGraphicControllerSceneService();
    if (node && scene)
        scene->getNodeTransform(node, matrix);
    gcoGameActor* owner = ownerActor();
    // The handle is refreshed even for node 0, while the transform below needs a node.
    m_engineHandle = owner ? owner->getHandle() : 0;
    if (node && owner && owner->getEngineObject())
        owner->getEngineObject()->setTransform(matrix);
}

void pgmGCoGraphicController::onAttach()
{
    gcoGameComponent::onAttach();
    m_shaderParams.setOwner(getOwner());
}

// --- definition and model

void pgmGCoGraphicController::setCharacterElement(const pliGameActor* element)
{
    // The kind check has to come before the static_cast, which checks nothing itself. The element
    // is kept as a plain pointer and not owned, so it must outlive its use here.
    m_characterElement = element && element->isKindOf(pliCharacter::getStaticMetadata())
                             ? static_cast<const pliCharacter*>(element)
                             : nullptr;
    // Without a character the cached bones are dropped, so the eye and head queries fail and the
    // look and head positions fall back to the actor's own position.
    if (!m_characterElement)
        m_headNode = m_leftEyeNode = m_rightEyeNode = 0;
}

// Asks the scene each time instead of returning m_modelInstance. The two can differ when the
// owner's instance was not made by setModel, which is why setModel and disableLookAt compare them.
Zendel::zdiHandle pgmGCoGraphicController::getSceneModel() const
{
    Zendel::zdiSceneService* scene = gCoGraphicControllerSceneService();
    return scene ? scene->getModelInstance(ownerHandle()) : 0;
}

void pgmGCoGraphicController::setModel(const pliModel* model)
{
    Zendel::zdiSceneService* scene = gCoGraphicControllerSceneService();
    const Zendel::zdiHandle owner = ownerHandle();
    if (!model || !scene || !owner)
        return;
    const char* file = model->file.get() ? model->file.get() : "";
    // The preview sets its model again at every change of what is worn:
    // the same model is recognised without building its name.
    const ModelName name = modelNameOf(file);
    const Zendel::zdiHandle current = scene->getModelInstance(owner);
    // Matching needs an instance that exists; remembered names alone are not enough, so after the
    // owner's instance is gone the same file builds a new one. The name alone can match:
    // "b/hero.ext" after "a/hero.ext" keeps the instance and leaves the stored file at
    // "a/hero.ext".
    if (current && (holdsModelName(m_modelName, name) || (!m_modelFile.isEmpty() && m_modelFile.equals(file))))
    {
        // The instance the owner has is adopted as ours, so that releaseModel destroys the right
        // one. It is initialised with false here, and with true when newly created below.
        m_modelInstance = current;
        scene->initModelInstance(current, false);
        scene->refreshModelInstance(current);
        return;
    }
    // Both are written into the room they hold (keepModelRoom); an empty
    // name is no text.
    m_modelFile = file;
    if (name.length == 0)
        m_modelName.destroy();
    else
    {
        m_modelName.clear();
        // Appends exactly the counted characters, because the name runs on into the extension. The
        // text has to be cleared first or the old name would stay in front.
        m_modelName.peq(name.start, int(name.length));
    }
    if (current)
        scene->destroyModelInstance(current);
    // The remembered instance may be another than the one the owner has, and then both must go.
    // The comparison keeps one handle from being destroyed twice.
    if (m_modelInstance && m_modelInstance != current)
        scene->destroyModelInstance(m_modelInstance);
    m_modelInstance = scene->createModelInstance(owner, m_modelFile.c_str(), m_modelName.c_str());
    if (m_modelInstance)
        scene->initModelInstance(m_modelInstance, true);
}

// A null model is allowed: the list then holds only what the owner wears. The model's own parts
// come first in the list and the worn files after them.
void pgmGCoGraphicController::buildModel(const pliModel* model, bool flag)
{
    Zendel::zdiSceneService* scene = gCoGraphicControllerSceneService();
    const Zendel::zdiHandle owner = ownerHandle();
    if (!scene || !owner)
        return;
    // The part files, without the empty names the resources refuse (the
    // list is kept: the preview rebuilds at every change of what is worn).
    CommonCore::zdVector<const char*>& parts = m_modelParts;
    // The entries are borrowed pointers to file names held elsewhere. They are collected anew for
    // each build, so no entry of an earlier build reaches attachModel.
    parts.clear();
    if (model)
        for (const pliModelPart& part : model->merge)
            if (part.file.get() && *part.file.get() && !pliGameActor::isTempCharacterPart(part.file.get()))
                parts.pushBack(part.file.get());
    // What the owner wears merges into the same model.
    if (const pgmGCoEquipment* equipment = pgmGCoEquipment::fromActor(ownerActor()))
        equipment->collectModelParts(parts);
    // The previous model goes before its handle is overwritten; otherwise nothing here could
    // destroy it any more.
    if (m_builtModel)
        scene->destroyModel(m_builtModel);
    m_builtModel = scene->attachModel(owner, parts.getItems(), uint32_t(parts.getCount()), flag);
    // The handle stays in m_builtModel after detaching, so the next build still destroys this
    // model.
    if (flag && m_modelFlag && m_builtModel)
        scene->detachModel(m_builtModel);
}

void pgmGCoGraphicController::setLibraryElement(const gliGameComponent* element)
{
    gcoGameComponent::setLibraryElement(element);
    m_graphicElement = element && element->isKindOf(pliGCoGraphicController::getStaticMetadata())
                           ? static_cast<const pliGCoGraphicController*>(element)
                           : nullptr;
}

// Both steps take the same model but treat null differently: buildModel still merges the worn
// items, while setModel returns without touching the instance.
void pgmGCoGraphicController::applyLibraryElement()
{
    if (!m_graphicElement)
        return;
    buildModel(m_graphicElement->model.get(), true);
    setModel(m_graphicElement->model.get());
}

void pgmGCoGraphicController::keepModelRoom()
{
    const pliModel* model = m_characterElement ? m_characterElement->model.get() : nullptr;
    if (!model)
        return;
    const char* file = model->file.get() ? model->file.get() : "";
    const ModelName name = modelNameOf(file);
    // One byte more than the text is for its terminator: "chars/hero.ext" has 14 characters and
    // needs 15 bytes, its name "hero" needs 5. Empty texts need no room. The name must be parsed
    // as setModel does it, or the room would not fit what is written later.
    if (*file)
        keepStringRoom(m_modelFile, uint32_t(std::strlen(file)) + 1);
    if (name.length)
        keepStringRoom(m_modelName, name.length + 1);
    // The model's parts and at most one merged file a worn item.
    m_modelParts.reserve(int32_t(model->merge.getCount()) + pgmGCoEquipment::kSlotCount);
    if (const pgmGCoEquipment* equipment = pgmGCoEquipment::fromActor(ownerActor()))
        equipment->keepModelPartRoom();
}

void pgmGCoGraphicController::rebuildModel(bool flag)
{
    buildModel(m_characterElement ? m_characterElement->model.get() : nullptr, flag);
}

void pgmGCoGraphicController::refreshModel()
{
    if (m_characterElement)
        setModel(m_characterElement->model.get());
    // Runs after setModel, which may have replaced the instance, and also when there is no
    // character element.
    m_shaderParams.apply();
}

// Destroys the remembered instance, not whatever the scene reports for the owner. The handle is
// cleared even without a scene service; the file and name stay stored.
void pgmGCoGraphicController::releaseModel()
{
    Zendel::zdiSceneService* scene = gCoGraphicControllerSceneService();
    if (scene && m_modelInstance)
        scene->destroyModelInstance(m_modelInstance);
    m_modelInstance = 0;
}

// --- look-at

void pgmGCoGraphicController::refreshLookAt()
{
    setupLookAtBones(m_characterElement ? m_characterElement->bodyConstraints.get() : nullptr);
}

void pgmGCoGraphicController::setupLookAtBones(const pliBodyConstraints* constraints)
{
    Zendel::zdiSceneService* scene = gCoGraphicControllerSceneService();
    const Zendel::zdiHandle model = getSceneModel();
    if (scene && model)
    {
        // Clearing first keeps repeated calls from piling up sites. With look-at switched off the
        // model is left without any.
        scene->clearLookAtSites(model);
        if (m_enableLookAt)
        {
            const pliBodyDefinitionDesc* body =
                constraints ? pliLookAtLibrary::resolveBodyDefinition(constraints->bodyDefinition.get()) : nullptr;
            if (body)
            {
                // Sites of a body definition are numbered from 0 in list order, so three sites get
                // 0, 1 and 2, while the defaults below get 1, 2 and 3. The index given to
                // setBoneSiteAngles has to follow the same numbering.
                int32_t index = 0;
                for (const pliBodyBoneSiteDefinition& site : body->boneSites)
                    scene->addLookAtSite(model, site.node.get(), index++, 1.0f);
            }
            else
                for (int32_t i = 0; i < 3; ++i)
                    scene->addLookAtSite(model, kDefaultSites[i], i + 1, 1.0f);
        }
    }
    // Done even without a model instance or with look-at off, since the eye and head positions are
    // asked for independently of the sites.
    findEyeAndHeadNodes();
}

// Overwrites all three nodes, with 0 where no name matches, so a bone of an earlier model is not
// kept. Call it again when the bones of the owner have changed.
void pgmGCoGraphicController::findEyeAndHeadNodes()
{
    const Zendel::zdiHandle owner = ownerHandle();
    m_leftEyeNode = findFirstBone(owner, kLeftEyeBones);
    m_rightEyeNode = findFirstBone(owner, kRightEyeBones);
    m_headNode = findFirstBone(owner, kHeadBones);
}

void pgmGCoGraphicController::setBoneSiteAngles(Zendel::zdiHandle model, const CommonCore::zdYawPitch& site,
                                                const CommonCore::zdYawPitch& parent, int32_t index)
{
    Zendel::zdiSceneService* scene = gCoGraphicControllerSceneService();
    if (scene && model)
        scene->setLookAtSiteAngles(model, index, site.getYaw(), site.getPitch(), parent.getYaw(), parent.getPitch());
}

void pgmGCoGraphicController::disableLookAt()
{
    Zendel::zdiSceneService* scene = gCoGraphicControllerSceneService();
    if (const Zendel::zdiHandle model = scene ? getSceneModel() : 0)
    {
        scene->clearLookAtSites(model);
        scene->destroyModelInstance(model);
        // Forgetting the handle keeps releaseModel and setModel from destroying the same instance
        // again. An instance that was not ours leaves m_modelInstance as it is.
        if (model == m_modelInstance)
            m_modelInstance = 0;
    }
    m_headNode = m_leftEyeNode = m_rightEyeNode = 0;
}

// Carries the switch to the engine; setLookAtEnabled only stores it. Sites are registered in
// setupLookAtBones alone, so switching on after a setup made while off also needs a new setup.
void pgmGCoGraphicController::updateLookAt()
{
    Zendel::zdiSceneService* scene = gCoGraphicControllerSceneService();
    if (const Zendel::zdiHandle model = scene ? getSceneModel() : 0)
        scene->setLookAtEnabled(model, m_enableLookAt);
}

bool pgmGCoGraphicController::nodePosition(Zendel::zdiSceneNode node, CommonCore::zdVec3& out) const
{
    Zendel::zdiSceneService* scene = gCoGraphicControllerSceneService();
    float matrix[16];
    if (!node || !scene || !scene->getNodeTransform(node, matrix))
        return false;
    // Elements 12 to 14 are the translation of the 4x4 matrix. On failure out is left untouched,
    // so callers must test the result before reading it.
    out = CommonCore::zdVec3{matrix[12], matrix[13], matrix[14]};
    return true;
}

bool pgmGCoGraphicController::getEyesPosition(CommonCore::zdVec3& out) const
{
    CommonCore::zdVec3 sum;
    int32_t count = 0;
    for (Zendel::zdiSceneNode node : {m_leftEyeNode, m_rightEyeNode})
    {
        CommonCore::zdVec3 at;
        if (nodePosition(node, at))
        {
            sum = sum + at;
            ++count;
        }
    }
    // Averages the eyes that were found: x values 2 and 4 give 6 * 0.5 = 3, and a single eye gives
    // its own position. Testing count first avoids a division by zero.
    out = count ? sum * (1.0f / float(count)) : CommonCore::zdVec3{};
    return count != 0;
}

bool pgmGCoGraphicController::getHeadPosition(CommonCore::zdVec3& out) const { return nodePosition(m_headNode, out); }

bool pgmGCoGraphicController::getHeadTransform(float matrix[16]) const
{
    Zendel::zdiSceneService* scene = gCoGraphicControllerSceneService();
    return m_headNode && scene && scene->getNodeTransform(m_headNode, matrix);
}

// --- states

void pgmGCoGraphicController::applyStateChange(int32_t type)
{
    Zendel::zdiSceneService* scene = gCoGraphicControllerSceneService();
    gcoGameActor* owner = ownerActor();
    if (!scene || !owner)
        return;
    // The two states need different targets: inverse kinematics the animated instance, visibility
    // only the owner's scene node. Hence a character without an instance can still be hidden.
    // Other types do nothing.
    if (type == pliECharacterStateType_ALLOW_IK)
    {
        // ALLOW is the state value 0.
        if (const Zendel::zdiHandle model = getSceneModel())
            scene->setInverseKinematics(model, pgmGetCharacterStateValue(owner, type) == 0);
    }
    else if (type == pliECharacterStateType_VISIBILITY)
    {
        if (const Zendel::zdiSceneNode node = owner->getSceneNode())
            scene->setNodeVisible(node, !pgmIsCorpseHidden(owner));
    }
}

bool pgmGCoGraphicController::setDebugNode(const char* name)
{
    CommonCore::zdString copy(name);
    // The copy is checked before it replaces the member, so when it is lost the previous debug
    // bone stays in force.
    if (CommonCore::isLostCopy(copy, CommonCore::zdString(name)))
        return false;
    m_debugNode = std::move(copy);
    return true;
}

// --- look positions

bool pgmGetLookPosition(const gcoGameActor* actor, CommonCore::zdVec3& out)
{
    if (!actor)
        return false;
    const pgmGCoGraphicController* graphic =
        pgmGCoGraphicController::fromObject(actor->findComponent(&pgmGCoGraphicController::s_classDefinition));
    // Each step is tried only when the one before failed. The zero that getEyesPosition writes on
    // failure does not reach the caller, because the head or the actor's position overwrites it.
    if (graphic && graphic->getEyesPosition(out))
        return true;
    if (graphic && graphic->getHeadPosition(out))
    {
        // The raise stands in for the missing eyes: a head bone at z 100 gives a look position at
        // z 115.
        out.z += 15.0f;
        return true;
    }
    out = actor->getPosition();
    return true;
}

bool pgmGetHeadPosition(const gcoGameActor* actor, CommonCore::zdVec3& out)
{
    if (!actor)
        return false;
    const pgmGCoGraphicController* graphic =
        pgmGCoGraphicController::fromObject(actor->findComponent(&pgmGCoGraphicController::s_classDefinition));
    // A missing component and a missing head bone end alike, with the actor's position, so true
    // does not tell that a head was found.
    if (!graphic || !graphic->getHeadPosition(out))
        out = actor->getPosition();
    return true;
}

// --- the property table "PlayGraphicController"
namespace
{
using Graphic = pgmGCoGraphicController;

bool getEnableLookAt(bool* out, gcoGameObject** object, int32_t)
{
    Graphic* graphic = gcoInstanceAs<Graphic>(object);
    if (!graphic || !out)
        return false;
    *out = graphic->isLookAtEnabled();
    return true;
}
bool setEnableLookAt(gcoGameObject** object, const bool* value, int32_t)
{
    Graphic* graphic = gcoInstanceAs<Graphic>(object);
    if (!graphic || !value)
        return false;
    graphic->setLookAtEnabled(*value);
    return true;
}
// Hands out the component's own text without copying it, so the pointer is good only until the
// debug bone is set again or the component goes.
bool getDebugNode(const char** out, gcoGameObject** object, int32_t)
{
    Graphic* graphic = gcoInstanceAs<Graphic>(object);
    if (!graphic || !out)
        return false;
    *out = graphic->getDebugNode().c_str();
    return true;
}
bool setDebugNode(gcoGameObject** object, const char* value, int32_t)
{
    Graphic* graphic = gcoInstanceAs<Graphic>(object);
    return graphic && value && graphic->setDebugNode(value);
}
// Gives the address of a member, so the component keeps ownership and the caller must not delete
// it.
bool getShaderParams(gcoGameObject** out, gcoGameObject** object, int32_t)
{
    Graphic* graphic = gcoInstanceAs<Graphic>(object);
    if (!graphic || !out)
        return false;
    *out = &graphic->getShaderParams();
    return true;
}

// The accessor types are template parameters so that each value type can bring its own signatures,
// and so that nullptr can be passed as the setter of a read-only property, as for the shader
// parameters.
template <typename Get, typename Set>
gcoPropertyDescriptor gCoGraphicControllerDescribe(const char* name, int32_t type, Get get, Set set)
{
    gcoPropertyDescriptor descriptor(name, nullptr, type, false);
    descriptor.value.init(get, set, 0, 0, 0, nullptr);
    return descriptor;
}

gcoPropertyDescriptor s_gCoGraphicControllerDescriptors[] = {
    gCoGraphicControllerDescribe("GRAPHIC\\EnableLookAt", gcoPropertyType::BOOL, &getEnableLookAt, &setEnableLookAt),
    gCoGraphicControllerDescribe("DEBUG\\NodeToDebug", gcoPropertyType::TEXT, &getDebugNode, &setDebugNode),
    gCoGraphicControllerDescribe("DEBUG\\ShaderParam", gcoPropertyType::OBJECT, &getShaderParams, nullptr),
};
// Derived from the array, so a new row is counted by both the pointer list and the table. The
// definitions build on each other and must keep their order: descriptors, pointers to them, then
// the table.
constexpr uint32_t kGCoGraphicControllerPropertyCount =
    sizeof(s_gCoGraphicControllerDescriptors) / sizeof(s_gCoGraphicControllerDescriptors[0]);
gcoDescriptorPointers<kGCoGraphicControllerPropertyCount>
    s_gCoGraphicControllerDescriptorList(s_gCoGraphicControllerDescriptors);
gcoPropertyTable s_gCoGraphicControllerPropertyTable("PlayGraphicController",
                                                     &pgmGCoGraphicController::s_classDefinition,
                                                     s_gCoGraphicControllerDescriptorList.items,
                                                     kGCoGraphicControllerPropertyCount);
} // namespace
} // namespace ZendelGame
