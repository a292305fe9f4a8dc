#include "Play/PlayMain/pmaRegisterClass.h"

#include "Play/PlayScript/pscScriptManager.h"

namespace ZendelGame
{
gcoGameObjectDefinition pmaRegisterClass::s_classDefinition;

const char* pmaRegisterClass::getRegisteredName() { return "pmaRegisterClass"; }

[[maybe_unused]] static const bool s_registered = pmaRegisterClass::s_classDefinition.initSingleton(
    &gcoRegisterClass::s_classDefinition, sizeof(pmaRegisterClass), &pmaRegisterClass::getRegisteredName,
    &pmaRegisterClass::create, &gcoRegisterClass::destroyInstance, &gcoRegisterClass::getInstanceUnguarded,
    &gcoRegisterClass::setInstance);

gcoGameObject* pmaRegisterClass::create()
{
    constexpr uint32_t kCreateLine = 79;
    return CommonCore::create<pmaRegisterClass>("PlayMain\\pmaRegisterClass", kCreateLine);
}

bool pmaRegisterClass::doRegisterClasses()
{
    // The play classes register here, in their fixed order, as they are
    // written; the script classes follow.
    if (pscScriptManager* scripts = pscScriptManager::getInstanceDirect())
        scripts->registerClasses();
    return gcoRegisterClass::doRegisterClasses();
}

void pmaRegisterClass::doUnregisterClasses() { gcoRegisterClass::doUnregisterClasses(); }
} // namespace ZendelGame
