/*
 * Creates a weapon's model and optional duplicate and moves them between display modes. Placing,
 * enabling and direct mode changes all end in setMode, which resolves NONE to the default,
 * attaches or detaches the model and stores the mode as asked. createModels makes the nodes that
 * setMode then places. The host owns the nodes while the item holds handles, which takeOver passes
 * to the successor in the slot. Saves carry the mode alone, and the property table gives access to
 * it.
 */
#include "Play/PlayGame/Items/pgmEquipmentWeapon.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Interfaces/zdiArchive.h"
#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayLibrary/Items/pliEquipmentWeaponDesc.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmEquipmentWeapon::s_classDefinition;

const char* pgmEquipmentWeapon::getRegisteredName() { return "WeaponItem"; }

gcoGameObject* pgmEquipmentWeapon::create()
{
    return CommonCore::create<pgmEquipmentWeapon>("PlayGame\\pgmEquipmentWeapon.cpp", __LINE__);
}

[[maybe_unused]] static const bool s_equipmentWeaponRegistered = pgmEquipmentWeapon::s_classDefinition.initWithFactory(
    &pgmEquipmentItem::s_classDefinition, sizeof(pgmEquipmentWeapon), &pgmEquipmentWeapon::getRegisteredName,
    &pgmEquipmentWeapon::create);

namespace
{
Zendel::zdiSceneService* weaponScene() { return Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService); }

Zendel::zdiSceneNode ownerNode(const gcoGameObject* owner)
{
    const gcoGameActor* actor = gcoInstanceAs<gcoGameActor>(const_cast<gcoGameObject*>(owner));
    return actor ? actor->getSceneNode() : 0;
}

// The two modes in which setMode detaches the model from the wearer, so the wearer's removal would
// not take it along.
bool isDropped(int32_t mode) { return mode == pliLibEEquipmentMode_HIDDEN || mode == pliLibEEquipmentMode_IN_WORLD; }
} // namespace

pgmEquipmentWeapon* pgmEquipmentWeapon::castFrom(gcoGameObject* object)
{
    return gcoInstanceAs<pgmEquipmentWeapon>(object);
}

int32_t pgmEquipmentWeapon::getDefaultMode() const
{
    const int32_t mode = m_weaponDefinition ? int32_t(m_weaponDefinition->defaultMode.get()) : 0;
    return mode != 0 ? mode : int32_t(pliLibEEquipmentMode_IN_BODY);
}

int32_t pgmEquipmentWeapon::resolve(int32_t mode) const { return mode != 0 ? mode : getDefaultMode(); }

bool pgmEquipmentWeapon::isModeAttached() const { return !isDropped(m_mode); }

void pgmEquipmentWeapon::setDefinition(const pliEquipmentItemDesc* definition)
{
    pgmEquipmentItem::setDefinition(definition);
    // The typed pointer is null for a definition of another kind, which turns setMode and
    // createModels into no-ops.
    m_weaponDefinition = definition && definition->isKindOf(pliEquipmentWeaponDesc::getStaticMetadata())
                             ? static_cast<const pliEquipmentWeaponDesc*>(definition)
                             : nullptr;
}

void pgmEquipmentWeapon::setMode(uint32_t mode, bool force)
{
    // The stored mode is left alone too, so a released weapon, or one just read from a save, keeps
    // the mode it has.
    if (!m_weaponDefinition)
        return;
    const Zendel::zdiSceneNode parent = ownerNode(getOwner());
    const int32_t current = resolve(m_mode);
    const int32_t target = resolve(int32_t(mode));
    // Effective modes are compared: with NONE stored and a default of IN_BODY, an unforced request
    // for IN_BODY ends here and NONE stays stored.
    if (!force && current == target)
        return;
    Zendel::zdiSceneService* scene = weaponScene();
    if (scene && m_model)
    {
        switch (target)
        {
        case pliLibEEquipmentMode_IN_HAND:
            pliEquipmentBoneAttachment::attach(m_model, parent, m_weaponDefinition->handAttachment.get());
            scene->setNodeVisible(m_model, true);
            break;
        case pliLibEEquipmentMode_IN_BODY:
            pliEquipmentBoneAttachment::attach(m_model, parent, m_weaponDefinition->bodyAttachment.get());
            scene->setNodeVisible(m_model, true);
            break;
        case pliLibEEquipmentMode_HIDDEN:
            scene->detachModel(m_model);
            scene->setNodeVisible(m_model, false);
            break;
        case pliLibEEquipmentMode_IN_WORLD:
        {
            // Dropped where it is: the world transform survives the detach.
            float matrix[16];
            // Read before the detach, while the node still has its place on the wearer. If the
            // host cannot tell the transform, the matrix holds no usable values and is not
            // applied.
            const bool known = scene->getNodeTransform(m_model, matrix);
            scene->detachModel(m_model);
            if (known)
                scene->setModelTransform(m_model, matrix);
            break;
        }
        default:
            break;
        }
    }
    // The duplicate does not follow the mode: it is hung on its own attachment whatever the target
    // is.
    if (scene && m_duplicate)
        if (const pliEquipmentBoneAttachment* duplicate = m_weaponDefinition->duplicateAttachment.get())
            pliEquipmentBoneAttachment::attach(m_duplicate, parent, duplicate);
    // The unresolved mode is stored, so NONE keeps following the definition. If a weapon with
    // default IN_HAND hands NONE to a successor with default IN_BODY, the successor shows on the
    // body.
    m_mode = int32_t(mode);
}

void pgmEquipmentWeapon::setModeOrDefer(int32_t mode)
{
    // An owner stands for being worn. Without one the mode is just stored, and the forced setMode
    // of the next placing or enabling shows it.
    if (getOwner())
        setMode(uint32_t(mode), false);
    else
        m_mode = mode;
}

void pgmEquipmentWeapon::createModels(bool flag)
{
    if (!m_weaponDefinition)
        return;
    const pliEquipmentModel* model = m_weaponDefinition->model.get();
    const char* file = model ? model->file.get() : nullptr;
    Zendel::zdiSceneService* scene = weaponScene();
    if (!file || !*file || !scene)
        return;
    // A model left hidden or in the world hangs on nothing that would take
    // it away: it goes before the new one replaces it.
    if (m_model && isDropped(m_mode))
        scene->destroyModel(m_model);
    const gcoGameActor* owner = gcoInstanceAs<gcoGameActor>(getOwner());
    const Zendel::zdiHandle parent = owner ? owner->getHandle() : 0;
    // Asked with parent handle 0 when the owner is not an actor. The model gets its bone or world
    // place later, in placeModels.
    m_model = scene->attachModel(parent, &file, 1, flag);
    if (m_weaponDefinition->duplicateAttachment.get())
        m_duplicate = scene->attachModel(parent, &file, 1, flag);
}

// Forced, because the stored mode compared with itself would otherwise end setMode at once and
// leave new models unplaced.
void pgmEquipmentWeapon::placeModels() { setMode(uint32_t(m_mode), true); }

void pgmEquipmentWeapon::applyEnabled(bool enabled)
{
    // Enabling puts the model back in its place, which also shows a mode read from a save
    // meanwhile. Disabling changes nothing here.
    if (enabled)
        setMode(uint32_t(m_mode), true);
}

void pgmEquipmentWeapon::takeOver(pgmEquipmentItem* previous)
{
    pgmEquipmentWeapon* weapon = castFrom(previous);
    if (!weapon)
        return;
    // Mode and handles move together, so the successor knows whether the nodes it receives hang on
    // the wearer or not. An item of another kind hands nothing on.
    m_mode = weapon->m_mode;
    m_model = weapon->m_model;
    m_duplicate = weapon->m_duplicate;
    // The old weapon must let go of the nodes; otherwise releasing it with the flag would destroy
    // models the new one shows.
    weapon->m_model = 0;
    weapon->m_duplicate = 0;
}

void pgmEquipmentWeapon::bindEngineObject(Zendel::zdiHandle handle, uintptr_t flag)
{
    // The base method is not called, so the owner that the equipment sets before binding stays in
    // place, unlike for plain and linked items.
    if (!flag || handle != 0)
        return;
    if (m_model && isDropped(m_mode))
        if (Zendel::zdiSceneService* scene = weaponScene())
            scene->destroyModel(m_model);
    m_model = 0;
    m_duplicate = 0;
}

void pgmEquipmentWeapon::release(bool destroyModels)
{
    m_weaponDefinition = nullptr;
    Zendel::zdiSceneService* scene = weaponScene();
    // Handles of 0 are skipped, so a weapon without a duplicate, or one whose models were taken
    // over, passes through.
    if (destroyModels && scene)
        for (Zendel::zdiSceneNode model : {m_model, m_duplicate})
            if (model)
            {
                scene->detachModel(model);
                scene->destroyModel(model);
            }
    m_model = 0;
    m_duplicate = 0;
}

bool pgmEquipmentWeapon::serializeItem(Zendel::zdiArchive& archive, int32_t version)
{
    // The base section comes before the weapon's own, in writing and reading alike; changing the
    // order would make existing saves unreadable.
    const bool base = pgmEquipmentItem::serializeItem(archive, version);
    gcoArchiveVersion section(archive, 1, "WeaponItem");
    // Read into a local, so a refused save leaves the weapon's mode as it was.
    int32_t mode = m_mode;
    const bool found = archive.serializeInt("mode", mode);
    if (!archive.isReading())
        return base;
    // A save without the mode, or with one no display knows, is damaged.
    if (!base || !found || mode < pliLibEEquipmentMode_NONE || mode > pliLibEEquipmentMode_IN_WORLD)
        return false;
    m_mode = mode;
    return true;
}

void pgmEquipmentWeapon::adoptSavedState(const pgmEquipmentItem& read)
{
    // The const is cast away because castFrom takes a plain pointer; the item read from the save
    // is not changed.
    if (const pgmEquipmentWeapon* weapon = castFrom(const_cast<pgmEquipmentItem*>(&read)))
        m_mode = weapon->m_mode;
}

void pgmEquipmentWeapon::collectModelResources(pgmModelResourceLists& lists) const
{
    for (Zendel::zdiSceneNode model : {m_model, m_duplicate})
        pgmCollectNodeResources(model, lists);
}

// --- the property table "WeaponItem": the display mode, set as soon as the
// weapon is worn (else remembered for when it is).
namespace
{
pgmEquipmentWeapon* weaponOf(gcoGameObject** object)
{
    return object ? pgmEquipmentWeapon::castFrom(*object) : nullptr;
}
bool getModeProperty(int32_t* out, gcoGameObject** object, int32_t)
{
    pgmEquipmentWeapon* weapon = weaponOf(object);
    if (!weapon || !out)
        return false;
    *out = weapon->getMode();
    return true;
}
bool setModeProperty(gcoGameObject** object, const int32_t* value, int32_t)
{
    pgmEquipmentWeapon* weapon = weaponOf(object);
    if (!weapon || !value)
        return false;
    weapon->setModeOrDefer(*value);
    return true;
}
gcoPropertyDescriptor s_modeDescriptor = gcoDescribeProperty("WEAPON\\Mode", gcoPropertyType::ENUM, &getModeProperty,
                                                             &setModeProperty, pliLibEEquipmentModeEnumDict);
gcoPropertyDescriptor* s_weaponDescriptors[] = {&s_modeDescriptor};
// The last argument is the number of descriptors in the list and must grow with it.
gcoPropertyTable s_weaponProperties("WeaponItem", &pgmEquipmentWeapon::s_classDefinition, s_weaponDescriptors, 1);
} // namespace
} // namespace ZendelGame
