/*
 * Shows the model of one game-actor definition, chosen by a tag, without any character logic. Both
 * create and setCharacterTag take the same path: collectResources turns the tag into m_definition
 * and loads its files, then applyResources hands that definition to the graphic controller and
 * rebuilds the model. The order matters, because applyResources uses whatever definition the last
 * collectResources found.
 */
#include "Play/PlayGame/Characters/pgmGAcTestBodyPart.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoGameActorManager.h"
#include "Game/GameCore/gcoGameComponent.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Game/GameCore/gcoSynchronousLoadingProxy.h"
#include "Interfaces/zdiEngineObject.h"
#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGame/Characters/pgmCharacterTagProperty.h"
#include "Play/PlayGame/Characters/pgmGCoGraphicController.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmGAcTestBodyPart::s_classDefinition;

const char* pgmGAcTestBodyPart::getRegisteredName() { return "TestBodyPart"; }

// Only the tag is set here; the definition stays null until collectResources looks it up.
pgmGAcTestBodyPart::pgmGAcTestBodyPart(const char* label) : gcoGameActor(label), m_tag("imperium_1h_1") {}

gcoGameObject* pgmGAcTestBodyPart::createWithArg(uintptr_t handle)
{
    return createAroundHandle<pgmGAcTestBodyPart>(handle, "PlayGame\\pgmGAcTestBodyPart.h", __LINE__);
}

// Registers the class during static initialization under the name that create later passes to the
// actor manager.
[[maybe_unused]] static const bool s_gAcTestBodyPartRegistered =
    pgmGAcTestBodyPart::s_classDefinition.initWithArgFactory(
        &gcoGameActor::s_classDefinition, sizeof(pgmGAcTestBodyPart), &pgmGAcTestBodyPart::getRegisteredName,
        &pgmGAcTestBodyPart::createWithArg);

pgmGAcTestBodyPart* pgmGAcTestBodyPart::create(Zendel::zdiWorld* world, const char* name)
{
    Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
    if (!scene || !world)
        return nullptr;
    if (name && *name && scene->findObjectByName(world, name))
        return nullptr;
    const Zendel::zdiHandle handle = scene->createGameObject(world, getRegisteredName(), name);
    if (!handle)
        return nullptr;
    gcoGameActorManager* actors = gcoGameActorManager::getInstance();
    gcoGameActor* actor =
        actors ? actors->createActorByName(getRegisteredName(), handle)
               : gcoInstanceAs<gcoGameActor>(gcoGameObjectDefinition::createByNameWithArg(getRegisteredName(), handle));
    pgmGAcTestBodyPart* part = gcoInstanceAs<pgmGAcTestBodyPart>(actor);
    // Reached with no actor or with one of another class; either way the engine object made above
    // must not be left behind.
    if (!part)
    {
        if (actor)
            actor->despawn();
        else if (Zendel::zdiEngineObject* object = scene->getObjectLink(handle))
            scene->destroyObject(object->getId());
        return nullptr;
    }
    // The components come first, since applyResources does nothing when there is no graphic
    // controller to show the model.
    part->initComponents();
    // The synchronous proxy has the files loaded at once, so the model can be built in the same
    // call.
    gcoSynchronousLoadingProxy proxy;
    part->collectResources(proxy);
    part->applyResources();
    part->setEnabled(true);
    return part;
}

// Copies the actor part and the tag but not the definition, which the target finds itself at its
// next collectResources. A false result can still leave the actor part copied.
bool pgmGAcTestBodyPart::copyInto(gcoGameObject* target) const
{
    pgmGAcTestBodyPart* other = gcoInstanceAs<pgmGAcTestBodyPart>(target);
    if (!gcoGameActor::copyInto(target) || !other)
        return false;
    // The copy is made aside and moved in only when it succeeded, so a failure leaves the target's
    // old tag intact.
    CommonCore::zdString copy(m_tag);
    if (CommonCore::isLostCopy(copy, m_tag))
        return false;
    other->m_tag = std::move(copy);
    return true;
}

void pgmGAcTestBodyPart::initComponents()
{
    gcoGameActor::initComponents();
    // The movement controller is a class of the movement.
    if (gcoGameObjectDefinition::findByName("PlayMovementController"))
        getOrCreateComponent("PlayMovementController", true, false);
    getOrCreateComponent("PlayGraphicController", true, false);
}

// Looked up at each call instead of being cached, so callers have to check for null.
pgmGCoGraphicController* pgmGAcTestBodyPart::getGraphicController() const
{
    return pgmGCoGraphicController::fromObject(findComponent(&pgmGCoGraphicController::s_classDefinition));
}

void pgmGAcTestBodyPart::collectResources(CommonCore::zdResourceHandler& handler)
{
    // Assigned on every call, so an empty or unknown tag clears the earlier definition and nothing
    // is collected.
    m_definition = m_tag.isEmpty() ? nullptr : pliGameActor::findByName(m_tag.c_str());
    if (m_definition)
        pliGameActor::collectResources(handler, m_definition, true);
}

bool pgmGAcTestBodyPart::applyResources()
{
    // What the movement body would show: the definition's model.
    if (pgmGCoGraphicController* graphic = getGraphicController())
    {
        // The definition may be null here, which replaces the one shown before; it has to be set
        // ahead of the rebuild that follows.
        graphic->setCharacterElement(m_definition);
        graphic->rebuildModel(false);
        graphic->refreshModel();
    }
    return true;
}

// False means only that the tag could not be copied, and then the old tag and model stay. A tag
// that names no definition is still stored and gives true.
bool pgmGAcTestBodyPart::setCharacterTag(const char* tag)
{
    CommonCore::zdString copy(tag);
    if (CommonCore::isLostCopy(copy, CommonCore::zdString(tag)))
        return false;
    m_tag = std::move(copy);
    gcoSynchronousLoadingProxy proxy;
    collectResources(proxy);
    applyResources();
    return true;
}

// --- the property table "TestBodyPart"
namespace
{
gcoPropertyDescriptor s_gAcTestBodyPartTagDescriptor =
    pgmCharacterTagProperty<pgmGAcTestBodyPart, &pgmGAcTestBodyPart::setCharacterTag>::make(
        "TESTBODYPART\\CharacterTag");
gcoPropertyDescriptor* s_gAcTestBodyPartDescriptorList[] = {&s_gAcTestBodyPartTagDescriptor};
// The 1 is the length of the descriptor list and has to grow with it.
gcoPropertyTable s_gAcTestBodyPartPropertyTable("TestBodyPart", &pgmGAcTestBodyPart::s_classDefinition,
                                                s_gAcTestBodyPartDescriptorList, 1);
} // namespace
} // namespace ZendelGame
