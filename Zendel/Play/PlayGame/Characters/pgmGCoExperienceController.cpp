#include "Play/PlayGame/Characters/pgmGCoExperienceController.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoDescriptorPointers.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmGCoExperienceController::s_classDefinition;

const char* pgmGCoExperienceController::getRegisteredName() { return "ExperienceController"; }

pgmGCoExperienceController::pgmGCoExperienceController(Zendel::zdiEngineId engineComponent)
    : gcoGameComponent(engineComponent)
{
    m_levels.reserve(CommonCore::zdVector<pgmLevelRecord>::kGrowth);
    for (int32_t i = 0; i < pgmLevelTable::kDefaultRecordCount; ++i)
        m_levels.pushBack(pgmLevelTable::getDefaultRecord(i));
}

gcoGameObject* pgmGCoExperienceController::createWithArg(uintptr_t engineComponent)
{
    return CommonCore::create<pgmGCoExperienceController>("PlayGame\\pgmGCoExperienceController.h", __LINE__,
                                                          static_cast<Zendel::zdiEngineId>(engineComponent));
}

pgmGCoExperienceController* pgmGCoExperienceController::fromObject(gcoGameObject* object)
{
    return gcoInstanceAs<pgmGCoExperienceController>(object);
}

[[maybe_unused]] static const bool s_registered = pgmGCoExperienceController::s_classDefinition.initWithArgFactory(
    &gcoGameComponent::s_classDefinition, sizeof(pgmGCoExperienceController),
    &pgmGCoExperienceController::getRegisteredName, &pgmGCoExperienceController::createWithArg);

// --- the property table "ExperienceController": an experience to look at and
// what the table makes of it.
namespace
{
using Controller = pgmGCoExperienceController;

Controller* controllerOf(gcoGameObject** object) { return gcoInstanceAs<Controller>(object); }

bool getDebugXp(float* out, gcoGameObject** object, int32_t)
{
    Controller* controller = controllerOf(object);
    if (!controller || !out)
        return false;
    *out = controller->getDebugExperience();
    return true;
}
bool setDebugXp(gcoGameObject** object, const float* value, int32_t)
{
    Controller* controller = controllerOf(object);
    if (!controller || !value)
        return false;
    controller->setDebugExperience(*value);
    return true;
}
bool getDebugPercent(float* out, gcoGameObject** object, int32_t)
{
    Controller* controller = controllerOf(object);
    if (!controller || !out)
        return false;
    *out = controller->getLevelProgress(controller->getDebugExperience());
    return true;
}

// An int the table gives for the level of the debug experience.
template <int32_t (Controller::*AtLevel)(int32_t) const>
bool getAtDebugLevel(int32_t* out, gcoGameObject** object, int32_t)
{
    Controller* controller = controllerOf(object);
    if (!controller || !out)
        return false;
    const int32_t level = controller->getLevelForExperience(controller->getDebugExperience());
    *out = (controller->*AtLevel)(level);
    return true;
}

bool getDebugLevel(int32_t* out, gcoGameObject** object, int32_t)
{
    Controller* controller = controllerOf(object);
    if (!controller || !out)
        return false;
    *out = controller->getLevelForExperience(controller->getDebugExperience());
    return true;
}

template <typename Get, typename Set> gcoPropertyDescriptor describe(const char* name, int32_t type, Get get, Set set)
{
    gcoPropertyDescriptor descriptor(name, nullptr, type, false);
    descriptor.value.init(get, set, 0, 0, 0, nullptr);
    return descriptor;
}
using IntSetter = bool (*)(gcoGameObject**, const int32_t*, int32_t);
using FloatSetter = bool (*)(gcoGameObject**, const float*, int32_t);

gcoPropertyDescriptor s_descriptors[] = {
    describe("EXPERIENCE\\DebugXp", gcoPropertyType::FLOAT, &getDebugXp, &setDebugXp),
    describe("EXPERIENCE\\DebugLevelPercent", gcoPropertyType::FLOAT, &getDebugPercent, FloatSetter(nullptr)),
    describe("EXPERIENCE\\DebugLevel", gcoPropertyType::INT, &getDebugLevel, IntSetter(nullptr)),
    describe("EXPERIENCE\\DebugSkillPoints", gcoPropertyType::INT, &getAtDebugLevel<&Controller::getSkillPointsAtLevel>,
             IntSetter(nullptr)),
    describe("EXPERIENCE\\DebugAttributePoints", gcoPropertyType::INT,
             &getAtDebugLevel<&Controller::getAttributePointsAtLevel>, IntSetter(nullptr)),
};
constexpr uint32_t kPropertyCount = sizeof(s_descriptors) / sizeof(s_descriptors[0]);
gcoDescriptorPointers<kPropertyCount> s_descriptorList(s_descriptors);
gcoPropertyTable s_propertyTable("ExperienceController", &pgmGCoExperienceController::s_classDefinition,
                                 s_descriptorList.items, kPropertyCount);
} // namespace
} // namespace ZendelGame
