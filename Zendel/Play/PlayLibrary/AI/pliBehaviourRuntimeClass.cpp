/*
 * Keeps the registry that links behaviour definition types to the names of their runtime classes
 * and to short tags. Each static node puts itself at the front of one linked list while it is
 * constructed, so the list runs from the last registered type to the first. The two look-ups walk
 * that list, one by a definition's metadata and one by tag, and buildTypeDictionary turns the
 * tagged nodes into a numbered enumeration. All of them see only nodes constructed before the
 * call, so they belong after static initialization.
 */
#include "Play/PlayLibrary/AI/pliBehaviourRuntimeClass.h"

#include "Play/PlayLibrary/AI/pliBehaviourDetection.h"
#include "Play/PlayLibrary/AI/pliBehaviourDetectionSet.h"
#include "Play/PlayLibrary/AI/pliBehaviourFightDog.h"
#include "Play/PlayLibrary/AI/pliBehaviourFightKid.h"
#include "Play/PlayLibrary/AI/pliBehaviourFightMob.h"
#include "Play/PlayLibrary/AI/pliBehaviourFightMole.h"
#include "Play/PlayLibrary/AI/pliBehaviourFightMoleQueen.h"
#include "Play/PlayLibrary/AI/pliBehaviourFightPrisoner.h"
#include "Play/PlayLibrary/AI/pliBehaviourFightTecSean.h"
#include "Play/PlayLibrary/AI/pliBehaviourFightWorm.h"
#include "Play/PlayLibrary/AI/pliBehaviourFightPlayer.h"
#include "Play/PlayLibrary/AI/pliBehaviourFollow.h"
#include "Play/PlayLibrary/AI/pliBehaviourLaunchDialog.h"
#include "Play/PlayLibrary/AI/pliBehaviourLibraryLink.h"
#include "Play/PlayLibrary/AI/pliBehaviourPatrol.h"
#include "Play/PlayLibrary/AI/pliBehaviourRandomAction.h"
#include "Play/PlayLibrary/AI/pliBehaviourRandomSkill.h"

#include <cstring>

namespace ZendelGame
{
// constinit makes the head null before any constructor runs. With an initialization at run time,
// nodes registered earlier could be dropped from the list.
constinit pliBehaviourRuntimeClass* pliBehaviourRuntimeClass::s_head = nullptr;
// Until the dictionary is built it is already a valid one, holding None and the closing pair.
constinit CommonCore::zdEnumDictionaryEntry pliBehaviourRuntimeClass::s_typeDictionary[kTypeDictionarySize] = {
    {"None", 0},
    {nullptr, 0},
};
constinit bool pliBehaviourRuntimeClass::s_typeDictionaryBuilt = false;

// m_next takes the old head before the body replaces it, which puts the node in front. The list
// keeps bare pointers to nodes, so a node has to last as long as the list is used, as these static
// ones do.
pliBehaviourRuntimeClass::pliBehaviourRuntimeClass(CommonCore::zdLibElementMetadata* metadata, const char* className,
                                                   const char* tag)
    : m_metadata(metadata), m_className(className), m_tag(tag), m_next(s_head)
{
    s_head = this;
}

// The behaviour library's nodes, in the order the types register: the list
// runs against it, and the type dictionary's values follow the list. This
// one source file fixes the order whatever the link order of the types.
pliBehaviourRuntimeClass pliBehaviour::s_runtimeClass(&pliBehaviour_Metadata::s_instance, nullptr, nullptr);
// With neither class name nor tag, such a node gives null from the look-up by definition, is never
// matched by tag and gets no dictionary entry.
pliBehaviourRuntimeClass pliBehaviourConditional::s_runtimeClass(&pliBehaviourConditional_Metadata::s_instance, nullptr,
                                                                 nullptr);
pliBehaviourRuntimeClass pliBehaviourUnconditional::s_runtimeClass(&pliBehaviourUnconditional_Metadata::s_instance,
                                                                   nullptr, nullptr);
pliBehaviourRuntimeClass pliBehaviourSet::s_runtimeClass(&pliBehaviourSet_Metadata::s_instance, "pgmBehaviourSet",
                                                         "Set");
// Has a tag but no class name: it is listed in the dictionary, yet findClassNameForTag returns
// null for it, just as for an unknown tag.
pliBehaviourRuntimeClass pliBehaviourLibraryLink::s_runtimeClass(&pliBehaviourLibraryLink_Metadata::s_instance, nullptr,
                                                                 "LibraryLink");
pliBehaviourRuntimeClass pliBehaviourDetection::s_runtimeClass(&pliBehaviourDetection_Metadata::s_instance,
                                                               "pgmBehaviourDetection", "Detection");
pliBehaviourRuntimeClass pliBehaviourDetectionSet::s_runtimeClass(&pliBehaviourDetectionSet_Metadata::s_instance,
                                                                  "pgmBehaviourDetectionSet", "DetectionSet");
pliBehaviourRuntimeClass pliBehaviourPatrol::s_runtimeClass(&pliBehaviourPatrol_Metadata::s_instance,
                                                            "pgmBehaviourPatrol", "Patrol");
// The reverse case: the class name is found through the definition, but without a tag the type can
// be neither looked up by tag nor listed in the dictionary.
pliBehaviourRuntimeClass pliBehaviourFight::s_runtimeClass(&pliBehaviourFight_Metadata::s_instance, "pgmBehaviourFight",
                                                           nullptr);
pliBehaviourRuntimeClass pliBehaviourFightMob::s_runtimeClass(&pliBehaviourFightMob_Metadata::s_instance,
                                                              "pgmBehaviourFightMob", "FightMob");
pliBehaviourRuntimeClass pliBehaviourFightPlayer::s_runtimeClass(&pliBehaviourFightPlayer_Metadata::s_instance,
                                                                 "pgmBehaviourFightPlayer", "FightPlayer");
pliBehaviourRuntimeClass pliBehaviourFollow::s_runtimeClass(&pliBehaviourFollow_Metadata::s_instance,
                                                            "pgmBehaviourFollow", "Follow");
pliBehaviourRuntimeClass pliBehaviourLaunchDialog::s_runtimeClass(&pliBehaviourLaunchDialog_Metadata::s_instance,
                                                                  "pgmBehaviourLaunchDialog", "LaunchDialog");
pliBehaviourRuntimeClass pliBehaviourRandomAction::s_runtimeClass(&pliBehaviourRandomAction_Metadata::s_instance,
                                                                  "pgmBehaviourRandomAction", "RandomAction");
pliBehaviourRuntimeClass pliBehaviourRandomSkill::s_runtimeClass(&pliBehaviourRandomSkill_Metadata::s_instance,
                                                                 "pgmBehaviourRandomSkill", "RandomSkill");

// The boss fights, after the library's own types.
pliBehaviourRuntimeClass pliBehaviourFightKid::s_runtimeClass(&pliBehaviourFightKid_Metadata::s_instance,
                                                              "pscBehaviourFightKid", "FightKid");
pliBehaviourRuntimeClass pliBehaviourFightPrisoner::s_runtimeClass(&pliBehaviourFightPrisoner_Metadata::s_instance,
                                                                   "pscBehaviourFightPrisoner", "FightPrisoner");
pliBehaviourRuntimeClass pliBehaviourFightMole::s_runtimeClass(&pliBehaviourFightMole_Metadata::s_instance,
                                                               "pscBehaviourFightMole", "FightMole");
pliBehaviourRuntimeClass pliBehaviourFightMoleQueen::s_runtimeClass(&pliBehaviourFightMoleQueen_Metadata::s_instance,
                                                                    "pscBehaviourFightMoleQueen", "FightMoleQueen");
pliBehaviourRuntimeClass pliBehaviourFightTecSean::s_runtimeClass(&pliBehaviourFightTecSean_Metadata::s_instance,
                                                                  "pscBehaviourFightTecSean", "FightTecSean");
pliBehaviourRuntimeClass pliBehaviourFightWorm::s_runtimeClass(&pliBehaviourFightWorm_Metadata::s_instance,
                                                               "pscBehaviourFightWorm", "FightWorm");
// Defined last in this file, so among these nodes it comes first in the list and gets the lowest
// value. With only these nodes, FightDog is 1, FightWorm 2 and RandomSkill 8. A tagged node added
// after it would take 1 and move the others up by one.
pliBehaviourRuntimeClass pliBehaviourFightDog::s_runtimeClass(&pliBehaviourFightDog_Metadata::s_instance,
                                                              "pscBehaviourFightDog", "FightDog");

// Compares metadata addresses, so only the exact type matches and no base type is tried. Null can
// mean no definition, no metadata, an unregistered type or a registered type without class name.
const char* pliBehaviourRuntimeClass::findClassNameForDefinition(const pliBehaviour* definition)
{
    const CommonCore::zdLibElementMetadata* type = definition ? definition->getMetadata() : nullptr;
    if (!type)
        return nullptr;
    for (const pliBehaviourRuntimeClass* node = s_head; node; node = node->m_next)
    {
        if (node->m_metadata == type)
            return node->m_className;
    }
    return nullptr;
}

// Tags are compared whole and with case. If two nodes carried the same tag, the one registered
// later would win, as it stands nearer the head.
const char* pliBehaviourRuntimeClass::findClassNameForTag(const char* tag)
{
    if (!tag)
        return nullptr;
    for (const pliBehaviourRuntimeClass* node = s_head; node; node = node->m_next)
    {
        // The null test has to come first, because nodes without tag are in the list and strcmp
        // must not be given a null pointer.
        if (node->m_tag && std::strcmp(node->m_tag, tag) == 0)
            return node->m_className;
    }
    return nullptr;
}

// Fills the dictionary on the first call only. A node registered after that call is found by the
// look-ups but stays out of the dictionary.
void pliBehaviourRuntimeClass::buildTypeDictionary()
{
    if (s_typeDictionaryBuilt)
        return;
    s_typeDictionaryBuilt = true;
    // Entry 0 stays "None"; the last entry is kept for the closing pair.
    uint32_t next = 1;
    // The bound leaves room for the closing pair: a size of 4 would take tags at 1 and 2 and close
    // at 3. When there are more tags than room, the types registered first are left out, since the
    // list reaches them last.
    for (const pliBehaviourRuntimeClass* node = s_head; node && next < kTypeDictionarySize - 1; node = node->m_next)
    {
        // Skipping leaves next as it is, so the values stay without gaps.
        if (!node->m_tag || !node->m_tag[0])
            continue;
        // Value and index are equal, so a value other than None depends on the registration order
        // and shifts when tagged nodes are added behind it or removed.
        s_typeDictionary[next] = {node->m_tag, static_cast<int32_t>(next)};
        ++next;
    }
    // The first tag overwrote the initial closing pair at index 1, so a new one is written after
    // the last entry. The loop ends with next at most kTypeDictionarySize - 1, which keeps this
    // write inside the array.
    s_typeDictionary[next] = {nullptr, 0};
}
} // namespace ZendelGame
