/*
 * Gives an object in a host world its enabled state, its place in the world's per-class instance
 * chain and its registration as an abstract class. Requests from the property or from a
 * design-data read go through setEnabled, which reaches applyEnabled only while the world is
 * active, so m_enabled and m_applied can differ. linkInstance needs getWorld and the class record
 * to find its chain, while unlinkInstance needs only the node, which lets the destructor call it
 * after the derived parts are gone.
 */
#include "Game/GameCore/gcoGameLevelObject.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Interfaces/zdiArchive.h"
#include "Interfaces/zdiWorld.h"

#include <cstddef>

namespace ZendelGame
{
gcoGameObjectDefinition gcoGameLevelObject::s_classDefinition;
bool gcoGameLevelObject::s_debugDisplay = false;

const char* gcoGameLevelObject::getRegisteredName() { return "GameLevelObject"; }

// Registered without a factory, since the class has pure virtual functions; create on this record
// answers null.
[[maybe_unused]] static const bool s_gameLevelObjectRegistered = gcoGameLevelObject::s_classDefinition.initAbstract(
    &gcoGameObject::s_classDefinition, sizeof(gcoGameLevelObject), &gcoGameLevelObject::getRegisteredName);

// --- property table "GameLevelObject"
namespace
{
bool getEnabledProperty(bool* out, gcoGameObject** object, int32_t)
{
    // gcoInstanceAs turns a null slot, an empty slot and an object of another class alike into
    // null, so one test refuses them.
    gcoGameLevelObject* levelObject = gcoInstanceAs<gcoGameLevelObject>(object);
    if (!levelObject || !out)
        return false;
    *out = levelObject->isEnabled();
    return true;
}

bool setEnabledProperty(gcoGameObject** object, const bool* value, int32_t)
{
    gcoGameLevelObject* levelObject = gcoInstanceAs<gcoGameLevelObject>(object);
    if (!levelObject || !value)
        return false;
    levelObject->setEnabled(*value);
    return true;
}

gcoPropertyDescriptor makeEnabledProperty()
{
    gcoPropertyDescriptor descriptor("OBJECT\\Enabled", nullptr, gcoPropertyType::BOOL, false);
    descriptor.value.init(static_cast<gcoPropertyGetter<bool>>(&getEnabledProperty),
                          static_cast<gcoPropertySetter<bool>>(&setEnabledProperty), 0, 0, 0, nullptr);
    return descriptor;
}

// Statics of one source file are initialised in the order of their definitions, so the descriptor
// is built before the table that points to it. The count 1 given to the table has to match the
// array's length.
gcoPropertyDescriptor s_enabledProperty = makeEnabledProperty();
gcoPropertyDescriptor* const s_gameLevelObjectProperties[] = {&s_enabledProperty};
gcoPropertyTable s_gameLevelObjectPropertyTable("GameLevelObject", &gcoGameLevelObject::s_classDefinition,
                                                s_gameLevelObjectProperties, 1);
} // namespace

gcoGameLevelObject::~gcoGameLevelObject() { unlinkInstance(); }

// Checks the target's class and copies no field: the enabled state and the chain link stay the
// target's own.
bool gcoGameLevelObject::copyTo(gcoGameObject* target) const { return target && target->isKindOf(&s_classDefinition); }

bool gcoGameLevelObject::copyInto(gcoGameObject* target) const
{
    return gcoGameObject::copyInto(target) && copyTo(target);
}

bool gcoGameLevelObject::isDebugDisplayEnabled() const
{
    // Every placed class reads its own switch and those of its bases, so
    // the editor's views (waypoints, squads, spawns, ...) reach each class
    // without an override per class.
    return s_debugDisplay || gcoGameObjectDefinition::isDebugDisplayOn(getClassDefinition()) ||
           gcoGameObject::isDebugDisplayEnabled();
}

bool gcoGameLevelObject::serialize(Zendel::zdiArchive& archive)
{
    if (archive.isReading())
        setEnabled(true);
    return gcoGameObject::serialize(archive);
}

bool gcoGameLevelObject::serializeState(Zendel::zdiArchive& archive)
{
    gcoArchiveVersion version(archive, 1, "GameLevelObject");
    return true;
}

void gcoGameLevelObject::setEnabled(bool enabled)
{
    const uint8_t value = enabled ? 1 : 0;
    // A repeated value returns here even if it was not applied, so a request stored while the
    // world was inactive is not applied by asking again.
    if (value == m_enabled)
        return;
    m_enabled = value;
    Zendel::zdiWorld* world = getWorld();
    if (world && world->isActive())
        applyEnabled(enabled);
}

void gcoGameLevelObject::applyEnabled(bool enabled) { m_applied = enabled ? 1 : 0; }

void gcoGameLevelObject::linkInstance()
{
    Zendel::zdiWorld* world = getWorld();
    if (!world)
        return;
    gcoGameObjectDefinition::linkInstance(&m_instanceLink, getClassDefinition(),
                                          static_cast<gcoInstanceBucket*>(world->getInstanceListTable()));
}

void gcoGameLevelObject::unlinkInstance() { gcoGameObjectDefinition::unlinkInstance(&m_instanceLink); }

gcoGameLevelObject* gcoGameLevelObject::fromInstanceNode(gcoInstanceNode* node)
{
    if (!node)
        return nullptr;
        // The link is a member at a fixed offset; the class has no virtual bases.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
    constexpr size_t offset = offsetof(gcoGameLevelObject, m_instanceLink);
#pragma GCC diagnostic pop
    // Right only for a link inside a level object. The buckets of a world's table are nodes of the
    // same chain, so a walk has to stop before converting one.
    return reinterpret_cast<gcoGameLevelObject*>(reinterpret_cast<char*>(node) - offset);
}
} // namespace ZendelGame
