/*
 * Hangs an engine object on the subject, or on the model of an item the subject wears, and removes
 * it when the effect stops. bindContainer fills the model description, activateDefault checks or
 * requests its file, and onStart places the object that getAttachNode hands out. The version of
 * getAttachNode here gives 0, with which onStart places nothing. The handle in m_object links
 * onStart to onStop: non-zero means there is an object to remove.
 */
#include "Play/PlayGame/EffectKinds/pgmEffectAttached.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Common/CommonCore/zdMatrix44.h"
#include "Common/CommonCore/zdStringUtil.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Interfaces/zdiEngineObject.h"
#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGame/Effects/pgmEffectInstanceContext.h"
#include "Play/PlayGame/Effects/pgmEffectManager.h"
#include "Play/PlayGame/Items/pgmEquipmentItem.h"
#include "Play/PlayGame/Items/pgmGCoEquipment.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectAttached.h"

#include <cstring>

namespace ZendelGame
{
gcoGameObjectDefinition pgmEffectAttached::s_classDefinition;

const char* pgmEffectAttached::getRegisteredName() { return "EffectAttached"; }

gcoGameObject* pgmEffectAttached::create()
{
    return CommonCore::create<pgmEffectAttached>("PlayGame\\pgmEffectAttached.cpp", __LINE__);
}

[[maybe_unused]] static const bool s_effectAttachedRegistered = pgmEffectAttached::s_classDefinition.initWithFactory(
    &pgmEffect::s_classDefinition, sizeof(pgmEffectAttached), &pgmEffectAttached::getRegisteredName,
    &pgmEffectAttached::create);

bool pgmEffectAttached::bindDefinition(const pliEffect* definition)
{
    const bool bound = pgmEffect::bindDefinition(definition);
    m_flags |= kFlagEndUnstartedSilently;
    // With decorations disabled the binding is refused, though the base has already bound the
    // definition.
    return bound && pgmEffectManager::isDecorationEnabled();
}

bool pgmEffectAttached::bindContainer(pgmEffectSet* parent, pgmEffectInstanceContext* context)
{
    const bool bound = pgmEffect::bindContainer(parent, context);
    // Filled whatever the base answered; activateDefault and onStart read the file and the attach
    // node from it.
    getModelDescription(m_description);
    return bound;
}

bool pgmEffectAttached::registerResource(const char* file, int32_t context)
{
    // No file means nothing to wait for, so it counts as ready.
    if (!file || !*file)
        return true;
    Zendel::zdiResourceService* resources = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getResourceService);
    if (!resources)
        return false;
    // With a context the load is requested and success reported at once, without checking that it
    // has finished. Context 0 requests nothing and reports whether the file is already loaded.
    if (context != 0)
    {
        resources->loadByName(uint32_t(context), file);
        return true;
    }
    return resources->isLoaded(file);
}

void pgmEffectAttached::activateDefault(int32_t word)
{
    // An effect whose model is not there yet is not shown in the editor.
    if (!registerResource(m_description.getModelFile(), word))
        return;
    pgmEffect::activateDefault(word);
}

void pgmEffectModelDescription::clear()
{
    attachNode = nullptr;
    referenceNode = nullptr;
    m_modelFile[0] = '\0';
    m_longModelFile.set(nullptr);
}

// Stores the first n characters of file plus the suffix, in the fixed buffer when they fit and in
// the long name otherwise. One of the two is kept empty, which getModelFile relies on.
void pgmEffectModelDescription::storeModelFile(const char* file, uint32_t n, const char* suffix)
{
    const uint32_t suffixLength = uint32_t(std::strlen(suffix));
    m_longModelFile.set(nullptr);
    // Strictly less, which leaves one place for the terminator that the second copy brings along.
    if (n + suffixLength < kModelFileRoom)
    {
        std::memcpy(m_modelFile, file, n);
        std::memcpy(m_modelFile + n, suffix, suffixLength + 1);
        CommonCore::zdFileName::lowerFirstComponent(m_modelFile);
        return;
    }
    m_modelFile[0] = '\0';
    // Refused, the file stays empty (or keeps its extension), as a name
    // stored in a host string does.
    if (m_longModelFile.set(file) && suffixLength)
        m_longModelFile.changeExtension(suffix);
}

// The storage is cleared before file is read, so file must not point into this description's own
// name. Null or empty input leaves no file.
void pgmEffectModelDescription::setPgzFile(const char* file)
{
    m_modelFile[0] = '\0';
    m_longModelFile.set(nullptr);
    if (!file || !file[0])
        return;
    const uint32_t length = uint32_t(std::strlen(file));
    const char* extension = CommonCore::zdStringUtil::getExtension(file);
    // The extension pointer stands just after the dot, so one more is taken off. For fire.tga it
    // is at 5, n becomes 4 and the result is fire.pgz; a plain fire keeps all 4 characters and
    // gives the same.
    storeModelFile(file, extension ? uint32_t(extension - 1 - file) : length, ".pgz");
}

void pgmEffectModelDescription::setModelFile(const char* file)
{
    m_modelFile[0] = '\0';
    m_longModelFile.set(nullptr);
    if (file && file[0])
        storeModelFile(file, uint32_t(std::strlen(file)), "");
}

// Returns null when neither storage holds a name, which registerResource accepts as nothing to
// load.
const char* pgmEffectModelDescription::getModelFile() const
{
    if (m_modelFile[0])
        return m_modelFile;
    const char* file = m_longModelFile.getString().c_str();
    return file && file[0] ? file : nullptr;
}

void pgmEffectAttached::getModelDescription(pgmEffectModelDescription& out) const
{
    const auto* definition = static_cast<const pliEffectAttached*>(m_definition);
    // Cleared first, so a missing definition gives an empty description and not the previous one.
    out.clear();
    if (!definition)
        return;
    out.setPgzFile(definition->filename.c_str());
    out.setAttachNode(definition->attachNode.c_str());
}

void pgmEffectAttached::getAttachNode(Zendel::zdiHandle* out) { *out = 0; }

void pgmEffectAttached::getAttachActor(Zendel::zdiSceneNode* out) const
{
    *out = 0;
    const gcoGameActor* subject = m_context ? m_context->getSubject() : nullptr;
    if (!subject)
        return;
    const auto* definition = static_cast<const pliEffectAttached*>(m_definition);
    const int32_t slot = definition ? int32_t(definition->slot.m_value) : 0;
    // Slot 0 is the subject's own body; other slots lead to worn equipment.
    if (slot == 0)
    {
        *out = subject->getSceneNode();
        return;
    }
    // The model of the item worn there (0 for an empty slot or an item
    // that shows no model of its own).
    const auto* equipment = gcoInstanceAs<pgmGCoEquipment>(subject->findComponent(&pgmGCoEquipment::s_classDefinition));
    const pgmEquipmentItem* item = equipment ? equipment->getItem(slot) : nullptr;
    *out = item ? item->getModel() : 0;
}

// Gives 0 for a null handle, a missing scene service or an object that no longer resolves.
Zendel::zdiSceneNode pgmEffectAttached::nodeOf(Zendel::zdiHandle object)
{
    Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
    Zendel::zdiEngineObject* link = scene && object ? scene->getObjectLink(object) : nullptr;
    return link ? link->getSceneNode() : 0;
}

bool pgmEffectAttached::attackMissed(const pgmEffectInstanceContext* context)
{
    return context && context->getAttackResult().resultCode == kAttachedMissCode;
}

// On a miss the object hangs from the carrier's attach point with the attack's impact position,
// and the description's attach node is not used.
void pgmEffectAttached::hangAtMissPoint(Zendel::zdiSceneService& scene, Zendel::zdiSceneNode node,
                                        Zendel::zdiSceneNode carrier, const pgmEffectInstanceContext& context)
{
    const Zendel::zdiSceneNode point = scene.findAttachPoint(carrier);
    scene.setAttachBone(node, context.getAttackResult().impactPosition);
    scene.attachToNode(node, point);
}

void pgmEffectAttached::removeObject(Zendel::zdiSceneService& scene, Zendel::zdiHandle object)
{
    Zendel::zdiEngineObject* link = scene.getObjectLink(object);
    if (!link)
        return;
    // Detached while its node is still known, then destroyed by the id its link gives.
    if (const Zendel::zdiSceneNode node = link->getSceneNode())
        scene.detachModel(node);
    scene.destroyObject(link->getId());
}

void pgmEffectAttached::onStart()
{
    pgmEffect::onStart();
    m_object = 0;
    getAttachNode(&m_object);
    // Returning here keeps m_object, so onStop still removes an object that was never hung.
    if (m_object == 0 || !m_description.attachNode)
        return;
    Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
    const auto* definition = static_cast<const pliEffectAttached*>(m_definition);
    if (!scene || !definition)
        return;
    const Zendel::zdiSceneNode node = nodeOf(m_object);
    CommonCore::zdMatrix44 local;
    pliEffectAttached::getLocalMatrix(*definition, local);
    scene->setModelTransform(node, &local.m[0][0]);
    Zendel::zdiSceneNode carrier = 0;
    getAttachActor(&carrier);
    // A null context counts as no miss, so the context is known to exist inside this branch.
    if (attackMissed(m_context))
    {
        hangAtMissPoint(*scene, node, carrier, *m_context);
        return;
    }
    scene->setModelTransform(node, &local.m[0][0]);
    scene->attachModelToObject(node, carrier, m_description.attachNode);
}

void pgmEffectAttached::onStop()
{
    pgmEffect::onStop();
    if (m_object == 0)
        return;
    if (Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService))
        removeObject(*scene, m_object);
    // Zeroed so that a second stop does not remove the object again.
    m_object = 0;
}

void pgmEffectAttached::onActorEvent(const gcoGameEvent* event)
{
    // The carrier is looked up once, in onStart, so a change of equipment may leave it out of
    // date. The slot is not compared: any such change ends the effect, even one hung on the body.
    if (event && event->kind == gcoGameEventKind::GAMEPLAY && event->code == gcoGameplayEventCode::EQUIPMENT_CHANGED)
        finishIfRunning();
}
} // namespace ZendelGame
