#include "Play/PlayLibrary/World/pliMarkerBase.h"

#include "Play/PlayGame/Quests/pgmGCoQuestController.h"
#include "Play/PlayLibrary/Conditions/pliConditionContext.h"
#include "Play/PlayLibrary/World/pliMarker.h"
#include "Play/PlayLibrary/World/pliMarkerXui.h"

#include <cstdio>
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
    if (!marker->isKindOf(pliMarker::getStaticMetadata()))
        return false;
    int32_t type = static_cast<const pliMarker*>(marker)->type.m_value;
    return type == pliLibMapMarkerType_OBJECTIVE || type == pliLibMapMarkerType_OBJECTIVE_SECONDARY;
}

// The quest of the log element `name` (the element itself, or the quest its
// way or step belongs to); null when the log holds no such element.
const pgmQuestElement* markerBaseQuestOf(const pgmGCoQuestController& quests, const char* name)
{
    pgmQuestElement* element = quests.findQuest(name);
    return element ? element->findQuestNode() : nullptr;
}
} // namespace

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
    out.assignKeepingRoom(key);
    if (!quests || !key || !namesQuest(marker))
        return;
    const pgmQuestElement* quest = markerBaseQuestOf(*quests, key[0] == '#' ? key + 1 : key);
    if (!quest)
        return;
    // Composed on the stack, as a formatted string would be.
    char text[1024];
    std::snprintf(text, sizeof text, "#%s", quest->getName());
    out.assignKeepingRoom(text);
}
} // namespace ZendelGame
