#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted.h"

#include "Common/CommonCore/zdString.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Interfaces/zdiArchive.h"
#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiWorld.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayLibrary/Conditions/pliCommandConditionDefinition.h"
#include "Play/PlayLibrary/General/pliLibPropertyAccessor.h"

namespace ZendelGame
{
namespace
{
using Kind = pliCommandCondition_Targeted;

// The plain kind answers false through the cache frame, like the base type.
bool checkKind(pliConditionCache* cache, const pliCommandCondition* condition, const pliConditionContext& context)
{
    return pliCommandConditionCheckBase(cache, condition, context);
}

bool serializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<Kind*>(element);
    gcoArchiveVersion version(archive, 3,
                              gliLibInstanciableElt::getSerialTypeName(archive, Kind::getStaticMetadata(), element));
    const bool reading = archive.isReading();
    const uint32_t stored = version.getStoredVersion();
    pliCommandCondition::serializeFlag(archive, "onSelf", record.onSelf);
    pliCommandCondition::serializeFlag(archive, "onTarget", record.onTarget);
    if (!reading || stored >= 2)
    {
        CommonCore::zdString text(record.onNamed.get());
        const bool found = archive.serializeString("onNamed", text);
        if (reading)
            record.onNamed.assign(found && !text.isEmpty() ? text.c_str() : nullptr);
    }
    if (!reading || stored >= 3)
        pliCommandCondition::serializeFlag(archive, "onMain", record.onMain);
    return true;
}

void copyKind(const gliLibInstanciableElt* sourceElement, gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const Kind*>(sourceElement);
    auto& target = *static_cast<Kind*>(targetElement);
    target.onSelf = source.onSelf;
    target.onTarget = source.onTarget;
    target.onMain = source.onMain;
    target.onNamed.assign(source.onNamed.get());
}

gliLibInstanciableEltDef s_callbacks(&copyKind, &serializeKind, nullptr, nullptr, &Kind::s_definition);
} // namespace

constinit pliCommandConditionDefinition
    pliCommandCondition_Targeted::s_definition(&pliCommandCondition_Targeted_Metadata::s_instance, &checkKind);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliCommandCondition_Targeted, "Targeted", &s_callbacks)

gcoGameObject* pliCommandCondition_Targeted::resolve(const pliCommandCondition_Targeted& condition,
                                                     const pliConditionContext& context, int32_t selector)
{
    Zendel::zdiWorld* world = context.getWorld();
    switch (selector)
    {
    case SELF:
        return condition.onSelf ? context.getSubject() : nullptr;
    case TARGET:
        return condition.onTarget ? context.getTarget() : nullptr;
    case NAMED:
    {
        const char* name = condition.onNamed.get();
        if (!name || !name[0] || !world)
            return nullptr;
        Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
        return scene ? gcoInstanceAs<gcoGameActor>(scene->getGameObject(world->getHandle(), name)) : nullptr;
    }
    case MAIN:
    {
        if (!condition.onMain || !world)
            return nullptr;
        pgmGAcGameState* gameState = pgmGAcGameState::findInWorldHandle(world->getHandle());
        return gameState ? gameState->getControlledCharacter() : nullptr;
    }
    default:
        return nullptr;
    }
}

bool pliCommandCondition_Targeted::checkTargets(const pliCommandCondition* condition,
                                                const pliConditionContext& context, TestActor test)
{
    if (!condition || !test || !condition->isKindOf(getStaticMetadata()))
        return false;
    const auto& targeted = *static_cast<const Kind*>(condition);
    bool found = false;
    bool all = true;
    for (int32_t selector = SELF; selector < SELECTOR_COUNT; ++selector)
    {
        gcoGameObject* actor = resolve(targeted, context, selector);
        if (!actor)
            continue;
        found = true;
        // Every actor is tested, also after one failed.
        all = test(targeted, context, actor) && all;
    }
    return found && all;
}

// --- editor properties
namespace
{
gcoPropertyDescriptor s_property0("TARGETED\\OnSelf", nullptr, gcoPropertyType::BOOL, false);
gcoPropertyDescriptor s_property1("TARGETED\\OnTarget", nullptr, gcoPropertyType::BOOL, false);
gcoPropertyDescriptor s_property2("TARGETED\\OnNamed", nullptr, gcoPropertyType::TEXT, false);
gcoPropertyDescriptor s_property3("TARGETED\\OnMain", nullptr, gcoPropertyType::BOOL, false);
gcoPropertyDescriptor* const s_properties[] = {&s_property0, &s_property1, &s_property2, &s_property3};
[[maybe_unused]] const bool s_propertiesReady =
    (s_property0.value.init(&pliLibPropertyAccessor::getFlag<&Kind::onSelf>,
                            &pliLibPropertyAccessor::setFlag<&Kind::onSelf>, 0, 0, 0, nullptr),
     s_property1.value.init(&pliLibPropertyAccessor::getFlag<&Kind::onTarget>,
                            &pliLibPropertyAccessor::setFlag<&Kind::onTarget>, 0, 0, 0, nullptr),
     s_property2.value.init(&pliLibPropertyAccessor::getText<&Kind::onNamed>,
                            &pliLibPropertyAccessor::setText<&Kind::onNamed>, 0, 0, 0, nullptr),
     s_property3.value.init(&pliLibPropertyAccessor::getFlag<&Kind::onMain>,
                            &pliLibPropertyAccessor::setFlag<&Kind::onMain>, 0, 0, 0, nullptr),
     true);
gcoLibPropertyTable s_propertyTable("pliCommandCondition_Targeted", &pliCommandCondition_Targeted_Metadata::s_instance,
                                    s_properties, 4);
} // namespace
} // namespace ZendelGame
