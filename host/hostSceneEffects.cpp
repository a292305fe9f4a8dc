// The scene's effect objects: what the game's effects show on actors while
// they run (models, light nodes, particle systems, lightning arcs and their
// points). Each is a child engine object of the object it is made in, so it
// goes with that object, and keeps a record that tests and the runner read.
#include "hostScene.h"

namespace ZendelHost
{
// Makes the engine object and its record as a pair, and makes neither when the owner handle is
// unknown. m_effectIndex holds positions in m_effectObjects, so a change to the order of one must
// be carried into the other.
Zendel::zdiHandle Scene::makeEffectObject(Zendel::zdiHandle owner, EffectObject::Kind kind, const std::string& file,
                                          const std::string& name, const std::string& type)
{
    EngineObject* parent = objectByHandle(owner);
    if (!parent)
        return 0;
    // With a parent named "lamp" and m_nextId at 12, the name "model" gives "lamp_model12" and an
    // empty name gives "lamp_fx12".
    EngineObject& made = createObject(
        parent->world(), parent->name() + "_" + (name.empty() ? "fx" : name) + std::to_string(m_nextId), parent);
    made.setEngineClass(type);
    made.createSceneNode();
    EffectObject record;
    record.kind = kind;
    record.handle = made.getHandle();
    record.id = made.getId();
    record.node = made.getSceneNode();
    record.owner = owner;
    record.file = file;
    record.name = name;
    record.type = type;
    // Waiting for twice the kept number spares a pass over the whole list for each new effect. The
    // pass moves records, so it has to come before the new record's position is taken below.
    if (m_destroyedEffects >= 2 * kDestroyedEffectsKept)
        dropOldDestroyedEffects();
    // The size before the push is the new record's position. When a handle is used again this
    // replaces the entry, and the older record can then be reached only by walking the list.
    m_effectIndex[record.handle] = m_effectObjects.size();
    m_effectObjects.push_back(std::move(record));
    return made.getHandle();
}

void Scene::dropOldDestroyedEffects()
{
    // Every live record stays, and the latest kDestroyedEffectsKept destroyed
    // ones (a test or the runner may read an effect's record after it went);
    // the index is made again over what stays. A handle is given again only
    // once its object is gone, so the record it names (the last made with it)
    // is never dropped before an older one of the same handle.
    size_t dropping = m_destroyedEffects > kDestroyedEffectsKept ? m_destroyedEffects - kDestroyedEffectsKept : 0;
    size_t kept = 0;
    for (size_t i = 0; i < m_effectObjects.size(); ++i)
    {
        if (dropping > 0 && m_effectObjects[i].destroyed)
        {
            --dropping;
            --m_destroyedEffects;
            continue;
        }
        // A record that stays in place is skipped, because moving a string or vector onto itself
        // leaves its content unspecified.
        if (kept != i)
            m_effectObjects[kept] = std::move(m_effectObjects[i]);
        ++kept;
    }
    // Records have shifted towards the front, so pointers handed out before this pass may now name
    // another record or none.
    m_effectObjects.resize(kept);
    m_effectIndex.clear();
    // Going from oldest to newest lets the latest record of a repeated handle win, as it does in
    // makeEffectObject.
    for (size_t i = 0; i < m_effectObjects.size(); ++i)
        m_effectIndex[m_effectObjects[i].handle] = i;
}

// The calls that change an effect look it up here. An unknown handle, a destroyed effect or one of
// another kind gives null and adds a line such as "setLightEnabled 42" to m_effectFaults. Use the
// pointer before another effect is made, since growing the list can move the records.
EffectObject* Scene::liveEffect(Zendel::zdiHandle handle, EffectObject::Kind kind, const char* call)
{
    auto it = m_effectIndex.find(handle);
    if (it == m_effectIndex.end() || m_effectObjects[it->second].destroyed || m_effectObjects[it->second].kind != kind)
    {
        m_effectFaults.push_back(std::string(call) + " " + std::to_string(handle));
        return nullptr;
    }
    return &m_effectObjects[it->second];
}

// Unlike liveEffect, this also finds destroyed effects and records no fault. The pointer lasts
// only until the list of records next changes.
const EffectObject* Scene::effectObject(Zendel::zdiHandle handle) const
{
    auto it = m_effectIndex.find(handle);
    return it == m_effectIndex.end() ? nullptr : &m_effectObjects[it->second];
}

// Walks the list itself, not the index, so the effects come out in the order they were made.
std::vector<const EffectObject*> Scene::liveEffectObjects(EffectObject::Kind kind) const
{
    std::vector<const EffectObject*> out;
    for (const EffectObject& effect : m_effectObjects)
        if (!effect.destroyed && effect.kind == kind)
            out.push_back(&effect);
    return out;
}

// The file is checked before anything is made, so a refused call leaves no object behind. The
// model instance is tied to the new object's own handle, not to the owner's.
Zendel::zdiHandle Scene::attachEffectModel(Zendel::zdiHandle object, const char* file)
{
    if (!file || !*file)
        return 0;
    const Zendel::zdiHandle made = makeEffectObject(object, EffectObject::Kind::Model, file, "model", "Model");
    if (made)
        createModelInstance(made, file, "model");
    return made;
}

Zendel::zdiHandle Scene::createNode(Zendel::zdiHandle object, const char* name, const char* type)
{
    if (!name || !*name || !type || !*type)
        return 0;
    return makeEffectObject(object, EffectObject::Kind::Node, "", name, type);
}

// Works on whatever createNode made; the node's type is not compared, only the record's kind.
void Scene::setLightEnabled(Zendel::zdiHandle light, bool enabled)
{
    if (EffectObject* effect = liveEffect(light, EffectObject::Kind::Node, "setLightEnabled"))
        effect->lightEnabled = enabled;
}

Zendel::zdiHandle Scene::startParticleEffect(Zendel::zdiHandle object, const char* file, const char* name)
{
    if (!file || !*file)
        return 0;
    const Zendel::zdiHandle made =
        makeEffectObject(object, EffectObject::Kind::Particles, file, name ? name : "", "Particles");
    if (!made)
        return 0;
    // The lookup cannot miss, because makeEffectObject has just entered this handle. The reference
    // is good only while no further effect is added.
    EffectObject& effect = m_effectObjects[m_effectIndex[made]];
    // Lengths are found by the exact file string, so another spelling of the same path gets the
    // default length.
    auto length = m_particleLengths.find(file);
    effect.length = length == m_particleLengths.end() ? kDefaultParticleLength : length->second;
    effect.emitting = true;
    return made;
}

// Returns the effect's whole length after a soft stop, or 0 once it has been cut. The cut is kept:
// with length 2, a soft stop gives 2, an immediate stop gives 0, and a soft stop after that still
// gives 0.
float Scene::stopParticleEffect(Zendel::zdiHandle particles, bool immediately)
{
    EffectObject* effect = liveEffect(particles, EffectObject::Kind::Particles, "stopParticleEffect");
    if (!effect)
        return 0.0f;
    effect->emitting = false;
    if (immediately)
        effect->cut = true;
    return effect->cut ? 0.0f : effect->length;
}

float Scene::getParticleLength(Zendel::zdiHandle particles)
{
    const EffectObject* effect = liveEffect(particles, EffectObject::Kind::Particles, "getParticleLength");
    return effect ? effect->length : 0.0f;
}

// A known node serves as its own attach point; 0 tells the caller that the carrier is unknown.
Zendel::zdiSceneNode Scene::findAttachPoint(Zendel::zdiSceneNode carrier)
{
    return m_nodes.count(carrier) ? carrier : 0;
}

// Position, rotation and carrier share one record per node, made by whichever call comes first, so
// an offset can be set before or after attachToNode.
void Scene::setAttachBone(Zendel::zdiSceneNode node, const float position[3])
{
    if (m_nodes.count(node) && position)
        m_attachments[node].position = {position[0], position[1], position[2]};
}

bool Scene::attachToNode(Zendel::zdiSceneNode node, Zendel::zdiSceneNode carrier)
{
    if (!m_nodes.count(node) || node == carrier || !m_nodes.count(carrier))
        return false;
    ModelAttachment& record = m_attachments[node];
    record.attachedTo = carrier;
    // Clearing the bone drops what an earlier attachment left, so the node follows the carrier
    // itself. Position and rotation are left as they were.
    record.bone.clear();
    return true;
}

void Scene::setObjectState(Zendel::zdiSceneNode node, const float rotation[3])
{
    if (m_nodes.count(node) && rotation)
        m_attachments[node].rotation = {rotation[0], rotation[1], rotation[2]};
}

Zendel::zdiHandle Scene::createPointObject(Zendel::zdiHandle object)
{
    return makeEffectObject(object, EffectObject::Kind::Point, "", "point", "Point");
}

Zendel::zdiHandle Scene::createLightning(Zendel::zdiHandle object, const char* file)
{
    if (!file || !*file)
        return 0;
    return makeEffectObject(object, EffectObject::Kind::Lightning, file, "lightning", "Lightning");
}

// Only the lightning handle is looked up; the point's handle is stored as given.
void Scene::setLightningStart(Zendel::zdiHandle lightning, Zendel::zdiHandle point)
{
    if (EffectObject* effect = liveEffect(lightning, EffectObject::Kind::Lightning, "setLightningStart"))
        effect->start = point;
}

void Scene::setLightningEnd(Zendel::zdiHandle lightning, Zendel::zdiHandle point)
{
    if (EffectObject* effect = liveEffect(lightning, EffectObject::Kind::Lightning, "setLightningEnd"))
        effect->end = point;
}

// Values are appended, so a reader sees the whole course of the fade and not just its last step.
void Scene::setLightningParam(Zendel::zdiHandle lightning, float alpha)
{
    if (EffectObject* effect = liveEffect(lightning, EffectObject::Kind::Lightning, "setLightningParam"))
        effect->alphas.push_back(alpha);
}

void Scene::setLightningProgress(Zendel::zdiHandle lightning, float progress)
{
    if (EffectObject* effect = liveEffect(lightning, EffectObject::Kind::Lightning, "setLightningProgress"))
        effect->progresses.push_back(progress);
}

// Only marks the record. liveEffect tests for destroyed, not released, so later calls on this
// handle are still accepted.
void Scene::releaseLightning(Zendel::zdiHandle lightning)
{
    if (EffectObject* effect = liveEffect(lightning, EffectObject::Kind::Lightning, "releaseLightning"))
        effect->released = true;
}
} // namespace ZendelHost
