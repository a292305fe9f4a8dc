#include "Play/PlayLibrary/pliActionLibrary.h"

#include "Common/CommonCore/zdStringUtil.h"

#include <cstring>

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliActionLibrary, "pliActionLibrary")

namespace
{
// The library's part of its deleting destructor: the action records belong
// to the library image and are not freed one by one, but their keys are
// unlinked so that no tree node outlives its map.
void destroyActionLibrary(CommonCore::zdLibBaseElement* record)
{
    static_cast<pliActionLibrary*>(record)->actions.getTree().clear();
}

// Runs after the metadata above is built (same source, declaration order).
struct DestroyHookInstaller
{
    DestroyHookInstaller() { pliActionLibrary::getStaticMetadata()->setDestroyHook(&destroyActionLibrary); }
};
DestroyHookInstaller s_destroyHookInstaller;
} // namespace

pliActionLibrary* pliActionLibrary::getLoaded()
{
    return static_cast<pliActionLibrary*>(getStaticMetadata()->getCurrentInstance());
}

pliActionInfo* pliActionLibrary::findAction(const char* id)
{
    if (!id)
        return nullptr;
    pliActionLibrary* library = getLoaded();
    // The whole text makes the key (length 0): hash first, then the text.
    return library ? library->actions.findRecord(CommonCore::zdHashLookupKey(id)) : nullptr;
}

pliActionInfo* pliActionLibrary::findActionFor(const void* /*context*/, const char* id, int32_t /*flag*/)
{
    return findAction(id);
}

pliGCoGraphicController* pliActionLibrary::findGraphicController(const pliGameActor* definition)
{
    return static_cast<pliGCoGraphicController*>(
        pliGameActor::findComponentDefinition(definition, pliGCoGraphicController::getStaticMetadata()));
}

pliGCoGraphicController* pliActionLibrary::asGraphicController(const CommonCore::zdLibBaseElement* element)
{
    if (!element || !element->isKindOf(pliGCoGraphicController::getStaticMetadata()))
        return nullptr;
    return static_cast<pliGCoGraphicController*>(const_cast<CommonCore::zdLibBaseElement*>(element));
}

bool pliNameMatches(const char* a, const char* b)
{
    if (CommonCore::zdStringUtil::compare(a, b) == 0)
        return true;
    return a && b && (std::strstr(a, b) || std::strstr(b, a));
}
} // namespace ZendelGame
