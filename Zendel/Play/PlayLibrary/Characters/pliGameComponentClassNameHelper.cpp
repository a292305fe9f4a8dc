/*
 * Tells the game core which runtime class serves a play-layer component definition, and installs
 * itself in place of the base helper. The registration runs during static initialisation: it swaps
 * the base factory for create and sets up the class definition with the base's instance hooks.
 * Both classes therefore share one instance, and calls made through the base reach the override
 * here.
 */
#include "Play/PlayLibrary/Characters/pliGameComponentClassNameHelper.h"

#include "Play/PlayLibrary/Actions/pliGCoActionController.h"
#include "Play/PlayLibrary/Effects/pliGCoEffectController.h"
#include "Play/PlayLibrary/Bodies/pliGCoGraphicController.h"
#include "Play/PlayLibrary/World/pliGCoInteractionController.h"
#include "Play/PlayLibrary/World/pliGCoTriggerDynamic.h"

namespace ZendelGame
{
// Must stay above the registration: statics of one source file are initialised from top to bottom,
// and initSingleton works on this object.
gcoGameObjectDefinition pliGameComponentClassNameHelper::s_classDefinition;

const char* pliGameComponentClassNameHelper::getRegisteredName() { return "PlayGameComponentClassNameHelper"; }

// Whoever creates the base helper by name gets this class.
[[maybe_unused]] static const bool s_gameComponentClassNameHelperRegistered =
    (gliGameComponentClassNameHelper::setFactory(&pliGameComponentClassNameHelper::create),
     pliGameComponentClassNameHelper::s_classDefinition.initSingleton(
         &gliGameComponentClassNameHelper::s_classDefinition, sizeof(pliGameComponentClassNameHelper),
         &pliGameComponentClassNameHelper::getRegisteredName, &pliGameComponentClassNameHelper::create,
         &gliGameComponentClassNameHelper::destroyInstance, &gliGameComponentClassNameHelper::getInstanceUnguarded,
         &gliGameComponentClassNameHelper::setInstance));

gcoGameObject* pliGameComponentClassNameHelper::create()
{
    // The host's bookkeeping knows the helper under the source of the
    // library it stands in for, spelt with a slash.
    constexpr uint32_t kCreateLine = 49;
    return CommonCore::create<pliGameComponentClassNameHelper>("PlayLibrary/pliGameComponentLibrary", kCreateLine);
}

pliGameComponentClassNameHelper* pliGameComponentClassNameHelper::getInstance()
{
    // The shared instance is fetched through the base class and then converted to this type.
    return gcoInstanceAs<pliGameComponentClassNameHelper>(gliGameComponentClassNameHelper::getInstance());
}

const char* pliGameComponentClassNameHelper::getComponentClassName(const gliGameComponent* definition) const
{
    // Checked first because the loop below calls isKindOf on the definition.
    if (!definition)
        return nullptr;
    struct Kind
    {
        CommonCore::zdLibElementMetadata* type;
        const char* className;
    };
    // In this order: the first kind the definition is of answers.
    const Kind kinds[] = {
        {pliGCoInteractionController::getStaticMetadata(), "InteractionController"},
        {pliGCoGraphicController::getStaticMetadata(), "PlayGraphicController"},
        {pliGCoTriggerDynamic::getStaticMetadata(), "TriggerDynamic"},
        {pliGCoActionController::getStaticMetadata(), "PlayActionController"},
        {pliGCoEffectController::getStaticMetadata(), "PlayEffectController"},
    };
    // An action controller, for instance, fails the first three rows and gets
    // "PlayActionController" from the fourth. A kind derived from another one in the table would
    // have to stand before it, or the base kind's row would answer.
    for (const Kind& kind : kinds)
        if (definition->isKindOf(kind.type))
            return kind.className;
    // Kinds outside the table are left to the base helper's answer.
    return gliGameComponentClassNameHelper::getComponentClassName(definition);
}
} // namespace ZendelGame
