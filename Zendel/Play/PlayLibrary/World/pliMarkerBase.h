#pragma once
// pliMarkerBase: something a level's map shows, with its text (a
// localisation key, or the name of a quest) and the conditions under which it
// shows. `name` is the engine object a pliMarker stands on, or the suffix of
// the map scene's label ("lab_marker_xui_" + name) of a pliMarkerXui. A plain
// pliMarkerBase is never shown.

#include "Common/CommonCore/zdLibDeclare.h"
#include "Common/CommonCore/zdString.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition.h"

namespace Zendel
{
class zdiWorld;
}

namespace ZendelGame
{
class pgmGCoQuestController;

#define pliMarkerBase_FIELDS(F)                                                                                        \
    F(4, name, zdLibString, Required)                                                                                  \
    F(8, locKey, zdLibString, Optional, "")                                                                            \
    F(12, conditions, zdLibPtrArray<pliCommandCondition>)
ZD_LIB_VIRTUAL_TYPE(pliMarkerBase, 20);
struct pliMarkerBase : pliMarkerBase_Base
{
    // True when every condition holds in `world` (no subject, no target); an
    // empty list holds. False for a null marker.
    static bool checkConditions(const pliMarkerBase* marker, Zendel::zdiWorld* world);

    // The marker's text into `out` (unchanged for a null marker): its
    // locKey, unless the marker is a pliMarkerXui or an OBJECTIVE or
    // OBJECTIVE_SECONDARY pliMarker whose locKey (less one leading "#") names
    // an element the player's quest log holds: then "#" followed by the name
    // of the quest that element belongs to, when the log holds that quest
    // with its definition.
    // The text is written into the room out has when it fits (a string kept
    // for marker after marker keeps its block).
    static void buildText(CommonCore::zdString& out, const pliMarkerBase* marker, const pgmGCoQuestController* quests);
};
} // namespace ZendelGame
