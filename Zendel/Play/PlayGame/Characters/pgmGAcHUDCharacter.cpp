/*
 * Shows a character by definition name, without the full character actor's fight logic. The name
 * is resolved in the game-actor library, and the definition found is handed to the graphic
 * controller and the player equipment, which together produce the model. Components must exist
 * before a definition is applied, so initialisation ends with the first lookup. Afterwards events
 * drive it: a library reload drops and reapplies the definition, and an equipment change refreshes
 * the model.
 */
#include "Play/PlayGame/Characters/pgmGAcHUDCharacter.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoGameComponent.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGame/Characters/pgmGCoGraphicController.h"
#include "Play/PlayGame/Items/pgmGCoPlayerEquipment.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayLibrary/Bodies/pliCharacterPreviewLibrary.h"

namespace ZendelGame
{
// Must stay above the registration below: statics of one source file are initialised in the order
// they are defined, and the registration calls into this object.
gcoGameObjectDefinition pgmGAcHUDCharacter::s_classDefinition;

const char* pgmGAcHUDCharacter::getRegisteredName() { return "HudCharacter"; }

gcoGameObject* pgmGAcHUDCharacter::createWithArg(uintptr_t handle)
{
    return createAroundHandle<pgmGAcHUDCharacter>(handle, "PlayGame\\pgmGAcHUDCharacter.h", __LINE__);
}

[[maybe_unused]] static const bool s_gAcHUDCharacterRegistered =
    pgmGAcHUDCharacter::s_classDefinition.initWithArgFactory(
        &gcoGameActor::s_classDefinition, sizeof(pgmGAcHUDCharacter), &pgmGAcHUDCharacter::getRegisteredName,
        &pgmGAcHUDCharacter::createWithArg);

bool pgmGAcHUDCharacter::copyInto(gcoGameObject* target) const
{
    pgmGAcHUDCharacter* other = gcoInstanceAs<pgmGAcHUDCharacter>(target);
    // The base part is copied first, and a failure there or a target of another class leaves the
    // name untouched. Just the name is passed on here; the target's definition follows at its next
    // reloadDefinition.
    return gcoGameActor::copyInto(target) && other && other->setCharacterName(m_characterName.c_str());
}

bool pgmGAcHUDCharacter::setCharacterName(const char* name)
{
    CommonCore::zdString copy(name);
    if (CommonCore::isLostCopy(copy, CommonCore::zdString(name)))
        return false;
    // Assigned after the check, so a failed copy keeps the previous name.
    m_characterName = std::move(copy);
    return true;
}

void pgmGAcHUDCharacter::initComponents()
{
    gcoGameActor::initComponents();
    m_graphicController =
        pgmGCoGraphicController::fromObject(getOrCreateComponent("PlayGraphicController", true, false));
    if (m_graphicController)
        m_graphicController->setModelFlag(true);
    // The player's equipment is a class of the world's items.
    m_equipment = gcoGameObjectDefinition::findByName("PlayerEquipment")
                      ? getOrCreateComponent("PlayerEquipment", true, false)
                      : nullptr;
    if (m_graphicController)
        m_graphicController->setLookAtEnabled(false);
    // Stays false until the first EQUIPMENT_CHANGED event.
    m_loaded = false;
    reloadDefinition();
}

void pgmGAcHUDCharacter::setCharacterElement(const pliGameActor* element)
{
    // An element that is not a character definition becomes null here, and the equipment gets that
    // checked pointer, whereas the graphic controller is given the element as passed.
    m_definition = element && element->isKindOf(pliCharacter::getStaticMetadata())
                       ? static_cast<const pliCharacter*>(element)
                       : nullptr;
    if (m_graphicController)
        m_graphicController->setCharacterElement(element);
    if (pgmGCoPlayerEquipment* equipment = pgmGCoPlayerEquipment::castFrom(m_equipment))
        equipment->setCharacterDefinition(m_definition);
    // The model is built again at every change of what is worn, in play.
    if (m_graphicController)
        m_graphicController->keepModelRoom();
}

void pgmGAcHUDCharacter::reloadDefinition()
{
    const char* name = m_characterName.isEmpty() ? nullptr : m_characterName.c_str();
    // An empty name clears both the definition and the preview.
    setCharacterElement(name ? pliGameActor::findByName(name) : nullptr);
    m_preview = name ? pliCharacterPreviewLibrary::findPreview(name) : nullptr;
}

void pgmGAcHUDCharacter::refreshModel()
{
    if (m_graphicController)
        m_graphicController->rebuildModel(true);
    if (pgmGCoPlayerEquipment* equipment = pgmGCoPlayerEquipment::castFrom(m_equipment))
        equipment->updateItems(true);
    if (m_graphicController)
        m_graphicController->refreshModel();
}

void pgmGAcHUDCharacter::onGameEvent(const gcoGameEvent* event)
{
    if (!event)
        return;
    // A library reload (the word after its file name 0) drops the
    // definition before and applies it again after; other file events pass.
    const bool libraries = event->kind == gcoGameEventKind::LIBRARY && event->param1 == 0;
    // Code 0 comes before the reload: the pointers into the library are dropped while still valid.
    // Code 1 looks them up again by the kept name, then rebuilds the model.
    if (libraries && event->code == 0)
    {
        setCharacterElement(nullptr);
        m_preview = nullptr;
    }
    else if (libraries && event->code == 1)
    {
        reloadDefinition();
        refreshModel();
    }
    else if (event->kind == gcoGameEventKind::GAMEPLAY && event->code == gcoGameplayEventCode::EQUIPMENT_CHANGED)
    {
        m_loaded = true;
        refreshModel();
        if (Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService))
            scene->getObjectPhysicsShape(getWorld());
    }
}
} // namespace ZendelGame
