/*
 * Gives a character its level table and lets an editor try it out. The constructor fills the table
 * with the default records, and the property functions below read it through one shared value, the
 * debug experience. Only that value can be written; level, progress and points are worked out from
 * it at each read, so they cannot disagree with it or go stale.
 */
#include "Play/PlayGame/Characters/pgmGCoExperienceController.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoDescriptorPointers.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"

namespace ZendelGame
{
// Defined ahead of the registration below, because statics of one file are initialized in the
// order of their definitions.
gcoGameObjectDefinition pgmGCoExperienceController::s_classDefinition;

const char* pgmGCoExperienceController::getRegisteredName() { return "ExperienceController"; }

pgmGCoExperienceController::pgmGCoExperienceController(Zendel::zdiEngineId engineComponent)
    : gcoGameComponent(engineComponent)
{
    // Reserving sets aside room without adding records, so the loop below still starts from an
    // empty table.
    m_levels.reserve(CommonCore::zdVector<pgmLevelRecord>::kGrowth);
    // Records are appended in index order, so default record i ends up at position i of m_levels.
    for (int32_t i = 0; i < pgmLevelTable::kDefaultRecordCount; ++i)
        m_levels.pushBack(pgmLevelTable::getDefaultRecord(i));
}

// The factory signature is shared with the actor classes, which receive a scene handle; here the
// argument is the id of an engine component and is cast back to that type.
gcoGameObject* pgmGCoExperienceController::createWithArg(uintptr_t engineComponent)
{
    return CommonCore::create<pgmGCoExperienceController>("PlayGame\\pgmGCoExperienceController.h", __LINE__,
                                                          static_cast<Zendel::zdiEngineId>(engineComponent));
}

// Gives null for an object of another class, so callers can use it as a type test.
pgmGCoExperienceController* pgmGCoExperienceController::fromObject(gcoGameObject* object)
{
    return gcoInstanceAs<pgmGCoExperienceController>(object);
}

// Registers the class during static initialization, so that the player's initComponents can make
// the component by the name "ExperienceController".
[[maybe_unused]] static const bool s_gCoExperienceControllerRegistered =
    pgmGCoExperienceController::s_classDefinition.initWithArgFactory(
        &gcoGameComponent::s_classDefinition, sizeof(pgmGCoExperienceController),
        &pgmGCoExperienceController::getRegisteredName, &pgmGCoExperienceController::createWithArg);

// --- the property table "ExperienceController": an experience to look at and
// what the table makes of it.
namespace
{
using GCoExperienceControllerController = pgmGCoExperienceController;

// The property functions receive a pointer to the object pointer, and this is the one place that
// turns it into the controller; each of them gives up with false when the result is null.
GCoExperienceControllerController* gCoExperienceControllerControllerOf(gcoGameObject** object)
{
    return gcoInstanceAs<GCoExperienceControllerController>(object);
}

// On failure the function returns false and leaves the output untouched, as the other getters here
// do. The last parameter belongs to the common signature and is ignored.
bool getDebugXp(float* out, gcoGameObject** object, int32_t)
{
    GCoExperienceControllerController* controller = gCoExperienceControllerControllerOf(object);
    if (!controller || !out)
        return false;
    *out = controller->getDebugExperience();
    return true;
}
// Stores the value as given, without a range check here; the other properties change with it at
// their next read.
bool setDebugXp(gcoGameObject** object, const float* value, int32_t)
{
    GCoExperienceControllerController* controller = gCoExperienceControllerControllerOf(object);
    if (!controller || !value)
        return false;
    controller->setDebugExperience(*value);
    return true;
}
// Passes the experience itself, not the level, since progress depends on where the value lies
// within its level.
bool getDebugPercent(float* out, gcoGameObject** object, int32_t)
{
    GCoExperienceControllerController* controller = gCoExperienceControllerControllerOf(object);
    if (!controller || !out)
        return false;
    *out = controller->getLevelProgress(controller->getDebugExperience());
    return true;
}

// An int the table gives for the level of the debug experience.
template <int32_t (GCoExperienceControllerController::*AtLevel)(int32_t) const>
bool getAtDebugLevel(int32_t* out, gcoGameObject** object, int32_t)
{
    GCoExperienceControllerController* controller = gCoExperienceControllerControllerOf(object);
    if (!controller || !out)
        return false;
    // The table is asked in two steps. With a debug experience of 500, getLevelForExperience(500)
    // gives a level, say 3, and AtLevel is then called with 3, so skill and attribute points
    // always refer to the same level that DebugLevel shows.
    const int32_t level = controller->getLevelForExperience(controller->getDebugExperience());
    *out = (controller->*AtLevel)(level);
    return true;
}

bool getDebugLevel(int32_t* out, gcoGameObject** object, int32_t)
{
    GCoExperienceControllerController* controller = gCoExperienceControllerControllerOf(object);
    if (!controller || !out)
        return false;
    *out = controller->getLevelForExperience(controller->getDebugExperience());
    return true;
}

// Getter and setter types are deduced, so one function serves both float and int properties.
template <typename Get, typename Set>
gcoPropertyDescriptor gCoExperienceControllerDescribe(const char* name, int32_t type, Get get, Set set)
{
    gcoPropertyDescriptor descriptor(name, nullptr, type, false);
    descriptor.value.init(get, set, 0, 0, 0, nullptr);
    return descriptor;
}
using GCoExperienceControllerIntSetter = bool (*)(gcoGameObject**, const int32_t*, int32_t);
using GCoExperienceControllerFloatSetter = bool (*)(gcoGameObject**, const float*, int32_t);

// The read-only entries pass a null cast to a setter type, because a bare nullptr would make Set
// deduce as the null pointer type instead of a function pointer.
gcoPropertyDescriptor s_gCoExperienceControllerDescriptors[] = {
    gCoExperienceControllerDescribe("EXPERIENCE\\DebugXp", gcoPropertyType::FLOAT, &getDebugXp, &setDebugXp),
    gCoExperienceControllerDescribe("EXPERIENCE\\DebugLevelPercent", gcoPropertyType::FLOAT, &getDebugPercent,
                                    GCoExperienceControllerFloatSetter(nullptr)),
    gCoExperienceControllerDescribe("EXPERIENCE\\DebugLevel", gcoPropertyType::INT, &getDebugLevel,
                                    GCoExperienceControllerIntSetter(nullptr)),
    gCoExperienceControllerDescribe("EXPERIENCE\\DebugSkillPoints", gcoPropertyType::INT,
                                    &getAtDebugLevel<&GCoExperienceControllerController::getSkillPointsAtLevel>,
                                    GCoExperienceControllerIntSetter(nullptr)),
    gCoExperienceControllerDescribe("EXPERIENCE\\DebugAttributePoints", gcoPropertyType::INT,
                                    &getAtDebugLevel<&GCoExperienceControllerController::getAttributePointsAtLevel>,
                                    GCoExperienceControllerIntSetter(nullptr)),
};
// Taken from the array, so a new entry is counted by itself; with the five entries above it is 5.
constexpr uint32_t kGCoExperienceControllerPropertyCount =
    sizeof(s_gCoExperienceControllerDescriptors) / sizeof(s_gCoExperienceControllerDescriptors[0]);
// Holds pointers into the descriptor array, which therefore has to be defined before it and live
// as long as the table.
gcoDescriptorPointers<kGCoExperienceControllerPropertyCount>
    s_gCoExperienceControllerDescriptorList(s_gCoExperienceControllerDescriptors);
gcoPropertyTable s_gCoExperienceControllerPropertyTable("ExperienceController",
                                                        &pgmGCoExperienceController::s_classDefinition,
                                                        s_gCoExperienceControllerDescriptorList.items,
                                                        kGCoExperienceControllerPropertyCount);
} // namespace
} // namespace ZendelGame
