/*
 * Wraps one engine trigger volume in a game actor that keeps its own copy of the volume's
 * settings. The setters store a value first and pass it on only when the volume exists;
 * initComponents finds or makes the volume and hands it the stored values, so settings made
 * earlier are not lost. The debug drawing and the colour call work on the scene node that activate
 * provides. Detection is not done here: gcoStaticTriggerTarget calls the hooks from its poll and
 * its release, and the defaults accept every target and do nothing.
 */
#include "Game/GameCore/gcoStaticTrigger.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Interfaces/zdiArchive.h"
#include "Interfaces/zdiEngineObject.h"
#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiTriggerVolume.h"
#include "Interfaces/zdiZendelInterface.h"

namespace ZendelGame
{
namespace
{
// The display box the engine gives a trigger's scene node.
constexpr float kTriggerBox[4] = {20.0f, 20.0f, 220.0f, 30.0f};
// The targets a trigger holds room for as observers (a party walking in).
constexpr int32_t kTargetRoom = 4;
} // namespace

gcoGameObjectDefinition gcoStaticTrigger::s_classDefinition;

const char* gcoStaticTrigger::getRegisteredName() { return "StaticTrigger"; }

// The variable exists only so that its initialiser runs at static initialisation. It has to stay
// below s_classDefinition, because statics of one source file are initialised in the order they
// are written.
[[maybe_unused]] static const bool s_staticTriggerRegistered = gcoStaticTrigger::s_classDefinition.initAbstract(
    &gcoGameActor::s_classDefinition, sizeof(gcoStaticTrigger), &gcoStaticTrigger::getRegisteredName);

bool gcoStaticTrigger::copyInto(gcoGameObject* target) const
{
    if (!gcoGameActor::copyInto(target))
        return false;
    // A target of another class has no mask to receive and still counts as copied; only a refusal
    // by the actor part answers false.
    if (gcoStaticTrigger* other = gcoInstanceAs<gcoStaticTrigger>(target))
        other->m_filterMask = m_filterMask;
    return true;
}

bool gcoStaticTrigger::serialize(Zendel::zdiArchive& archive)
{
    gcoArchiveVersion version(archive, 1, "StaticTrigger");
    // The archive call takes a signed integer, so the mask travels as the same 32 bits: 0xFFFFFFFF
    // passes as -1 and turns back into 0xFFFFFFFF.
    int32_t mask = static_cast<int32_t>(m_filterMask);
    archive.serializeInt("filterMask", mask);
    m_filterMask = static_cast<uint32_t>(mask);
    return gcoGameActor::serialize(archive);
}

void gcoStaticTrigger::setEnabled(bool enabled)
{
    gcoGameActor::setEnabled(enabled);
    if (m_volume)
        m_volume->setEnabled(enabled);
}

void gcoStaticTrigger::initComponents()
{
    gcoGameActor::initComponents();
    // The targets inside observe the trigger: a party's room is made with
    // it rather than when they walk in.
    reserveObservers(kTargetRoom);
    // A repeated call keeps the volume already held and its settings.
    if (m_volume)
        return;
    Zendel::zdiTriggerVolume* volume = findOrMakeTriggerVolume(kTriggerShapeKind, nullptr);
    if (!volume)
        return;
    m_volume = volume;
    m_volume->setEnabled(isEnabled());
    m_volume->setFilterMask(m_filterMask);
    m_volume->setDetectionMode(m_detectionMode);
    // The targets whose filter shares a bit with the mask report the trigger.
    m_volume->setFlags(m_filterMask);
}

void gcoStaticTrigger::activate()
{
    gcoGameActor::activate();
    Zendel::zdiEngineObject* object = getEngineObject();
    Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
    if (!object || !scene)
        return;
    // An existing node is reused, so activating again only sets the box again.
    Zendel::zdiSceneNode node = getSceneNode();
    if (!node)
        node = object->createSceneNode();
    if (node)
        scene->setTriggerBox(node, kTriggerBox[0], kTriggerBox[1], kTriggerBox[2], kTriggerBox[3]);
}

bool gcoStaticTrigger::drawDebugDetails(const float*, uint32_t*)
{
    Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
    if (scene)
        scene->drawTriggerNodeDetails(getSceneNode());
    return true;
}

bool gcoStaticTrigger::drawDebug(const float*, uint32_t*)
{
    Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
    if (scene)
        scene->drawTriggerNode(getSceneNode());
    return true;
}

// Asked at each poll for each reported overlap, also for a trigger the target is already in.
// Answering false there leaves the trigger unmarked, so the same poll treats it as left.
bool gcoStaticTrigger::acceptsTarget(gcoStaticTriggerTarget*) { return true; }

// Asked only on entry; turning false later does not put out a target already inside.
bool gcoStaticTrigger::checkConditions() { return true; }

void gcoStaticTrigger::onTargetEnter(gcoGameActor*) {}

void gcoStaticTrigger::onTargetStay(gcoGameActor*) {}

void gcoStaticTrigger::onTargetLeave(gcoGameActor*) {}

void gcoStaticTrigger::setFilterMask(uint32_t mask)
{
    m_filterMask = mask;
    if (m_volume)
    {
        m_volume->setFilterMask(mask);
        m_volume->setFlags(mask);
    }
}

void gcoStaticTrigger::setDetectionMode(uint32_t mode)
{
    m_detectionMode = mode;
    if (m_volume)
        m_volume->setDetectionMode(mode);
}

void gcoStaticTrigger::setDisplayColor(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha)
{
    Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
    if (scene && getSceneNode())
        scene->setTriggerColor(getSceneNode(), red, green, blue, alpha);
}

// Bits above the third are ignored. Mask 5 (binary 101) switches enter and leave on and stay off.
void gcoStaticTrigger::setEventMask(uint32_t mask)
{
    m_onEnter = (mask & kEventEnter) ? 1 : 0;
    m_onStay = (mask & kEventStay) ? 1 : 0;
    m_onLeave = (mask & kEventLeave) ? 1 : 0;
}
} // namespace ZendelGame
