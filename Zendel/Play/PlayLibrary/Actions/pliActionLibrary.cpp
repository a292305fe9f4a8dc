#include "Play/PlayLibrary/Actions/pliActionLibrary.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Common/CommonCore/zdResourceHandler.h"
#include "Common/CommonCore/zdStringUtil.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"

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
struct ActionLibraryDestroyHookInstaller
{
    ActionLibraryDestroyHookInstaller()
    {
        pliActionLibrary::getStaticMetadata()->setDestroyHook(&destroyActionLibrary);
    }
};
ActionLibraryDestroyHookInstaller s_actionLibraryDestroyHookInstaller;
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

namespace
{
bool isWord(const char* text, const char* word) { return CommonCore::zdStringUtil::compare(text, word) == 0; }

bool actionLibraryIsEmptyText(const char* text) { return !text || !*text; }

// The weight of one side of a transition: a wildcard ("THIS" fits only the
// owner, "DEFAULT" anything but it) counts less than a named side.
int32_t sideScore(const char* word) { return (isWord(word, "THIS") || isWord(word, "DEFAULT")) ? 1 : 2; }

// Whether one side of a transition fits the action on that side (`action`,
// null for idleness) when `owner` holds the transition.
bool sideAccepts(const char* word, const pliActionInfo* action, const pliActionInfo* owner)
{
    if (!action)
        return isWord(word, "IDLE") || isWord(word, "DEFAULT");
    if (action == owner)
        return isWord(word, "THIS");
    return isWord(word, "DEFAULT") || pliNameMatches(action->getId(), word);
}

// The host's resource service, or null without a valid host.
Zendel::zdiResourceService* actionLibraryResourceService()
{
    return Zendel::zdiHostService(&Zendel::zdiZendelInterface::getResourceService);
}

// Names up to this length are built on the stack; longer ones (rare) in a
// host block of exactly their size.
constexpr uint32_t kStackNameSize = 256;
} // namespace

bool pliActionLibrary::findTransition(const pliActionInfo* from, const char* fromAnim, const pliActionInfo* to,
                                      const pliTransitionInfo*& chosen, int32_t& startIndex, int32_t mode)
{
    int32_t bestScore = -1;
    chosen = nullptr;
    // The entered action's transitions come first, so of two with one score
    // the entered action's wins.
    for (const pliActionInfo* owner : {to, from})
    {
        if (!owner)
            continue;
        for (const pliTransitionInfo& transition : owner->transitions)
        {
            if (scoreTransition(transition, from, fromAnim, to, owner, startIndex, bestScore, mode))
                chosen = &transition;
        }
        if (from == to)
            break; // the same list; offering it twice changes nothing
    }
    return bestScore != -1;
}

bool pliActionLibrary::scoreTransition(const pliTransitionInfo& transition, const pliActionInfo* from,
                                       const char* fromAnim, const pliActionInfo* to, const pliActionInfo* owner,
                                       int32_t& startIndex, int32_t& bestScore, int32_t mode)
{
    const char* fromAction = transition.fromAction;
    const char* toAction = transition.toAction;
    if (!sideAccepts(fromAction, from, owner) || !sideAccepts(toAction, to, owner))
        return false;
    const char* requiredAnim = transition.fromAnim;
    if (!actionLibraryIsEmptyText(requiredAnim) && CommonCore::zdStringUtil::compare(requiredAnim, fromAnim) != 0)
        return false;

    int32_t score = sideScore(fromAction) + sideScore(toAction) - 1;
    if (mode == 1 && transition.interrupt)
        score += 2;
    if (score <= bestScore)
        return false;

    const char* toAnim = transition.toAnim;
    const int32_t index = actionLibraryIsEmptyText(toAnim) ? -1 : pliActionInfo::findAnimationIndex(to, toAnim);
    if (index >= 0)
        startIndex = index;
    else if (startIndex == -1)
        startIndex = 0;
    bestScore = score;
    return true;
}

const pliAnimation* pliActionLibrary::getAnimationDescription(const pliGameActor* definition)
{
    if (!definition)
        return nullptr;
    if (definition->isKindOf(pliCharacter::getStaticMetadata()))
        return static_cast<const pliCharacter*>(definition)->animation.get();
    const pliGCoGraphicController* graphic = findGraphicController(definition);
    return graphic ? graphic->animation.get() : nullptr;
}

bool pliActionLibrary::addAnimationFile(CommonCore::zdResourceHandler& handler, const pliGameActor* definition,
                                        const char* name)
{
    if (actionLibraryIsEmptyText(name))
        return true; // nothing to load
    const pliAnimation* description = getAnimationDescription(definition);
    if (!description)
        return false;
    const char* prefix = description->skeletonPrefix;
    if (actionLibraryIsEmptyText(prefix))
        return false;
    if (CommonCore::zdStringUtil::isEqual(prefix, "NONE"))
        return true; // an actor without animation files

    // "<prefix>_<name>.zan": the separator, the extension and the terminator
    // take 6 bytes beyond the two texts.
    const size_t prefixLength = std::strlen(prefix);
    const size_t nameLength = std::strlen(name);
    const size_t size = prefixLength + nameLength + 6;
    if (size > UINT32_MAX)
        return false;
    char stackBuffer[kStackNameSize];
    char* buffer = stackBuffer;
    if (size > kStackNameSize)
    {
        buffer = CommonCore::memoryStringAlloc(uint32_t(size), "PlayLibrary\\pliActionLibrary", __LINE__,
                                               "AnimationFileName");
        if (!buffer)
            return false;
    }
    std::memcpy(buffer, prefix, prefixLength);
    buffer[prefixLength] = '_';
    std::memcpy(buffer + prefixLength + 1, name, nameLength);
    std::memcpy(buffer + prefixLength + 1 + nameLength, ".zan", 5);
    const bool built = handler.getName().set(buffer);
    if (buffer != stackBuffer)
        CommonCore::memoryStringFree(buffer, "PlayLibrary\\pliActionLibrary", __LINE__);
    if (!built)
        return false;

    const char* fileName = handler.getName();
    Zendel::zdiResourceService* service = actionLibraryResourceService();
    if (!service || !service->fileExists(fileName))
        return false;
    handler.addResource(fileName);
    return true;
}

bool pliActionLibrary::collectActionAnimations(CommonCore::zdResourceHandler& handler, const pliGameActor* definition,
                                               const pliActionInfo* action)
{
    if (!action)
        return false;
    bool allPresent = true;
    // A missing file does not stop the walk: every present file still goes
    // to the handler. Each entry hands over its effect set's files, then its
    // animation file; what the effects answer does not count.
    for (const pliAnimationInfo& animation : action->sequence)
    {
        pliEffect::collectResources(handler, animation.effectSet.get());
        if (definition)
            allPresent = addAnimationFile(handler, definition, animation.name) && allPresent;
    }
    if (definition)
    {
        for (const pliTransitionInfo& transition : action->transitions)
            allPresent = addAnimationFile(handler, definition, transition.transitionAnim) && allPresent;
    }
    return allPresent;
}

bool pliActionLibrary::collectActionResources(CommonCore::zdResourceHandler& handler, const pliGameActor* definition,
                                              const char* id)
{
    const pliActionInfo* action = findAction(id);
    return action ? collectActionAnimations(handler, definition, action) : false;
}

bool pliNameMatches(const char* a, const char* b)
{
    if (CommonCore::zdStringUtil::compare(a, b) == 0)
        return true;
    return a && b && (std::strstr(a, b) || std::strstr(b, a));
}
} // namespace ZendelGame
