/*
 * Looks up quests, ways and steps by name in the currently loaded quest library, and counts its
 * distinct names. Each lookup starts from getLoaded and answers null when the name is null or no
 * library is loaded. Quests sit in one map, but ways and steps are keyed only within their parent,
 * so finding those walks the parents in array order.
 */
#include "Play/PlayLibrary/Quests/pliQuestLibrary.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Common/CommonCore/zdHashLookupKey.h"
#include "Play/PlayLibrary/Quests/pliQuestLibraryUniquenessChecker.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliQuestLibrary, "pliQuestLibrary")

pliQuestLibrary* pliQuestLibrary::getLoaded()
{
    return static_cast<pliQuestLibrary*>(getStaticMetadata()->getCurrentInstance());
}

pliLibraryQuestItem* pliQuestLibrary::findQuest(const char* name)
{
    pliQuestLibrary* library = name ? getLoaded() : nullptr;
    return library ? library->quests.findRecord(CommonCore::zdHashLookupKey(name)) : nullptr;
}

pliLibraryQuestWay* pliQuestLibrary::findQuestWay(const char* name)
{
    pliQuestLibrary* library = name ? getLoaded() : nullptr;
    if (!library)
        return nullptr;
    // One key is built up front and reused for the way map of each quest.
    const CommonCore::zdHashLookupKey key(name);
    for (pliLibraryQuestItem& quest : library->quests.getArray())
    {
        if (pliLibraryQuestWay* way = quest.questWays.findRecord(key))
            return way;
    }
    return nullptr;
}

pliLibraryQuestStep* pliQuestLibrary::findQuestStep(const char* name)
{
    pliQuestLibrary* library = name ? getLoaded() : nullptr;
    if (!library)
        return nullptr;
    const CommonCore::zdHashLookupKey key(name);
    for (pliLibraryQuestItem& quest : library->quests.getArray())
    {
        for (pliLibraryQuestWay& way : quest.questWays.getArray())
        {
            // The first hit ends both loops, so a step of the same name in a later way or quest is
            // hidden.
            if (pliLibraryQuestStep* step = way.questSteps.findRecord(key))
                return step;
        }
    }
    return nullptr;
}

// Runs up to three searches, so a quest hides a way of the same name, and a way hides a step.
pliLibraryQuestElement* pliQuestLibrary::findQuestElement(const char* name)
{
    CommonCore::zdLibElementMetadata* elementType = pliLibraryQuestElement::getStaticMetadata();
    pliLibraryQuestElement* found = findQuest(name);
    if (found && found->isKindOf(elementType))
        return found;
    found = findQuestWay(name);
    if (found && found->isKindOf(elementType))
        return found;
    found = findQuestStep(name);
    return found && found->isKindOf(elementType) ? found : nullptr;
}

uint32_t pliQuestLibrary::checkNameUniqueness()
{
    pliQuestLibrary* library = getLoaded();
    if (!library)
        return 0;
    // The checker lives only for this pass. Two quests A and B that each hold a way W give four
    // visits but a count of 3.
    pliQuestLibraryUniquenessChecker checker;
    for (pliLibraryQuestItem& quest : library->quests.getArray())
    {
        checker.visit(&quest);
        for (pliLibraryQuestWay& way : quest.questWays.getArray())
        {
            checker.visit(&way);
            for (pliLibraryQuestStep& step : way.questSteps.getArray())
                checker.visit(&step);
        }
    }
    return checker.getCount();
}
} // namespace ZendelGame
