/*
 * Decides whether a map marker's conditions hold in a world and builds the marker's text. The text
 * is normally the marker's own key; for objective and Xui markers it becomes the name of the quest
 * that the key belongs to. To find that quest the code asks the quest log first, and goes through
 * the quest library only when the log's element is a way or a step.
 */
#include "Play/PlayLibrary/pliMarkerBase.h"

#include "Play/PlayGame/pgmGCoQuestController.h"
#include "Play/PlayLibrary/pliConditionContext.h"
#include "Play/PlayLibrary/pliLibraryQuestItem.h"
#include "Play/PlayLibrary/pliMarker.h"
#include "Play/PlayLibrary/pliMarkerXui.h"
#include "Play/PlayLibrary/pliQuestLibrary.h"

#include <cstring>

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliMarkerBase, "markerBase")

namespace
{
// Markers whose text may be a quest's name.
bool namesQuest(const pliMarkerBase* marker)
{
    if (marker->isKindOf(pliMarkerXui::getStaticMetadata()))
        return true;
    // The kind must be checked before the cast below, since only a pliMarker has the type field
    // read there.
    if (!marker->isKindOf(pliMarker::getStaticMetadata()))
        return false;
    int32_t type = static_cast<const pliMarker*>(marker)->type.m_value;
    return type == pliLibMapMarkerType_OBJECTIVE || type == pliLibMapMarkerType_OBJECTIVE_SECONDARY;
}

// The quest of the library whose tree holds the way or step `name`, or null.
const pliLibraryQuestItem* parentQuestOf(const char* name)
{
    pliQuestLibrary* library = pliQuestLibrary::getLoaded();
    if (!library)
        return nullptr;
    for (uint32_t q = 0; q < library->quests.getArray().getCount(); ++q)
    {
        const pliLibraryQuestItem* quest = library->quests.elementAt(q);
        // Ways are searched before their steps, and the first quest that matches wins if a name
        // occurs in several.
        if (quest->questWays.findRecord(name))
            return quest;
        for (uint32_t w = 0; w < quest->questWays.getArray().getCount(); ++w)
            if (quest->questWays.elementAt(w)->questSteps.findRecord(name))
                return quest;
    }
    return nullptr;
}

// The quest the log element `name` belongs to, as the log holds it with its
// definition; null when there is none.
const pgmQuestElement* questOf(const pgmGCoQuestController& quests, const char* name)
{
    const pgmQuestElement* element = quests.findQuest(name);
    if (!element)
        return nullptr;
    if (element->getKind() != pgmQuestElement::QUEST)
    {
        // The library only supplies the parent's name; the element returned must still come from
        // the log, so a parent quest the log does not hold gives null.
        const pliLibraryQuestItem* parent = parentQuestOf(name);
        element = parent ? quests.findQuest(parent->getName()) : nullptr;
        if (!element || element->getKind() != pgmQuestElement::QUEST)
            return nullptr;
    }
    return element->getDefinition() ? element : nullptr;
}
} // namespace

// A null marker fails. The conditions see the world alone: the context's other two arguments are
// null.
bool pliMarkerBase::checkConditions(const pliMarkerBase* marker, Zendel::zdiWorld* world)
{
    if (!marker)
        return false;
    pliConditionContext context(world, nullptr, nullptr);
    pliCommandCondition::Range range = pliCommandCondition::Range::of(marker->conditions);
    return pliCommandCondition::checkList(range, context, 0, nullptr);
}

void pliMarkerBase::buildText(CommonCore::zdString& out, const pliMarkerBase* marker,
                              const pgmGCoQuestController* quests)
{
    if (!marker)
        return;
    const char* key = marker->locKey.get();
    // The key is set first, so each later return leaves it as the text.
    out = key;
    if (!quests || !key || !namesQuest(marker))
        return;
    // The log knows names without the leading '#'. A key "#step_a" is looked up as "step_a"; if
    // its quest is "quest_b", the text becomes "#quest_b".
    const pgmQuestElement* quest = questOf(*quests, key[0] == '#' ? key + 1 : key);
    if (!quest)
        return;
    CommonCore::zdString text;
    if (text.format("#%s", quest->getName()))
        out = text;
}
} // namespace ZendelGame
