/*
 * Builds the registry of command kinds and publishes it as the \"Actions\" dictionary. At load,
 * each kind's static record is appended under a short name to one linked list, whose head is
 * private to this file. The dictionary object is then created, and its entries are filled later
 * from that list through getTypeNodes. Registration order therefore decides the number each kind
 * gets, while execution does not use this list at all: a command reaches its record through its
 * own callback table.
 */
#include "Play/PlayLibrary/Commands/pliCommandActionLibItemDefinition.h"

#include "Play/PlayLibrary/Commands/pliComAction_AddAttitude.h"
#include "Play/PlayLibrary/Commands/pliComAction_AddExtraAttributePoints.h"
#include "Play/PlayLibrary/Commands/pliComAction_AddReputation.h"
#include "Play/PlayLibrary/Commands/pliComAction_AddToFight.h"
#include "Play/PlayLibrary/Commands/pliComAction_AddToTeam.h"
#include "Play/PlayLibrary/Commands/pliComAction_Assassinate.h"
#include "Play/PlayLibrary/Commands/pliComAction_AutoFollow.h"
#include "Play/PlayLibrary/Commands/pliComAction_CanBeControlled.h"
#include "Play/PlayLibrary/Commands/pliComAction_ChangeLevel.h"
#include "Play/PlayLibrary/Commands/pliComAction_ChangeQuestState.h"
#include "Play/PlayLibrary/Commands/pliComAction_ConditionalChangeQuestState.h"
#include "Play/PlayLibrary/Commands/pliComAction_EndGame.h"
#include "Play/PlayLibrary/Commands/pliComAction_FadeInOut.h"
#include "Play/PlayLibrary/Commands/pliComAction_GiveReward.h"
#include "Play/PlayLibrary/Commands/pliComAction_IncrementCounter.h"
#include "Play/PlayLibrary/Commands/pliComAction_LaunchAction.h"
#include "Play/PlayLibrary/Commands/pliComAction_LaunchCredits.h"
#include "Play/PlayLibrary/Commands/pliComAction_LaunchCrossSkill.h"
#include "Play/PlayLibrary/Commands/pliComAction_LaunchCutscene.h"
#include "Play/PlayLibrary/Commands/pliComAction_LaunchDialog.h"
#include "Play/PlayLibrary/Commands/pliComAction_LaunchEvent.h"
#include "Play/PlayLibrary/Commands/pliComAction_LaunchInfoMessage.h"
#include "Play/PlayLibrary/Commands/pliComAction_LaunchSequence2d.h"
#include "Play/PlayLibrary/Commands/pliComAction_LaunchSkill.h"
#include "Play/PlayLibrary/Commands/pliComAction_LaunchSoundCue.h"
#include "Play/PlayLibrary/Commands/pliComAction_LaunchTrade.h"
#include "Play/PlayLibrary/Commands/pliComAction_RemoveFromTeam.h"
#include "Play/PlayLibrary/Commands/pliComAction_RemoveObject.h"
#include "Play/PlayLibrary/Commands/pliComAction_ScriptCommand.h"
#include "Play/PlayLibrary/Commands/pliComAction_Set.h"
#include "Play/PlayLibrary/Commands/pliComAction_SetCurrentMap.h"
#include "Play/PlayLibrary/Commands/pliComAction_SetLastCheckpoint.h"
#include "Play/PlayLibrary/Commands/pliComAction_SetSkipAllowed.h"
#include "Play/PlayLibrary/Commands/pliComAction_SpawnActor.h"
#include "Play/PlayLibrary/Commands/pliComAction_StreamingFinish.h"
#include "Play/PlayLibrary/Commands/pliComAction_StreamingLaunch.h"
#include "Play/PlayLibrary/Commands/pliComAction_StreamingTargetEnable.h"
#include "Play/PlayLibrary/Commands/pliComAction_StreamingTargetSync.h"
#include "Play/PlayLibrary/Commands/pliComAction_UnbindSkill.h"
#include "Play/PlayLibrary/Commands/pliComAction_UnlockAchievement.h"
#include "Play/PlayLibrary/Commands/pliComAction_UnlockCodexEntry.h"
#include "Play/PlayLibrary/Commands/pliComAction_UnlockDiaryPage.h"

namespace ZendelGame
{
namespace
{
// The head is constant-initialized to null before any load-time code runs, so the registrations
// below cannot be wiped by a later initialization. They run in the written order and number the
// kinds from 1: ChangeQuestState is 1, ConditionalChangeQuestState 2, Set 33 and UnbindSkill, the
// last, 42. Inserting a kind in the middle shifts every number after it, so a new kind belongs at
// the end unless nothing depends on the old values. A kind left out can still execute, but has no
// entry in the dictionary.
gliLibInstanciableTypeNode* s_commandActionLibItemDefinitionHead = nullptr;

// The kinds in the order of their "Actions" values. The set is listed under
// "Set", which is not its metadata tag ("ActionSet").
[[maybe_unused]] const bool s_commandActionLibItemDefinitionListed =
    (pliCommandActionLibItemDefinition::add(pliComAction_ChangeQuestState::s_definition, "ChangeQuestState"),
     pliCommandActionLibItemDefinition::add(pliComAction_ConditionalChangeQuestState::s_definition,
                                            "ConditionalChangeQuestState"),
     pliCommandActionLibItemDefinition::add(pliComAction_LaunchEvent::s_definition, "LaunchEvent"),
     pliCommandActionLibItemDefinition::add(pliComAction_LaunchCutscene::s_definition, "LaunchCutscene"),
     pliCommandActionLibItemDefinition::add(pliComAction_LaunchDialog::s_definition, "LaunchDialog"),
     pliCommandActionLibItemDefinition::add(pliComAction_LaunchSequence2d::s_definition, "LaunchSequence2d"),
     pliCommandActionLibItemDefinition::add(pliComAction_SetSkipAllowed::s_definition, "SetSkipAllowed"),
     pliCommandActionLibItemDefinition::add(pliComAction_LaunchTrade::s_definition, "LaunchTrade"),
     pliCommandActionLibItemDefinition::add(pliComAction_GiveReward::s_definition, "GiveReward"),
     pliCommandActionLibItemDefinition::add(pliComAction_Assassinate::s_definition, "Assassinate"),
     pliCommandActionLibItemDefinition::add(pliComAction_AddToFight::s_definition, "AddToFight"),
     pliCommandActionLibItemDefinition::add(pliComAction_SpawnActor::s_definition, "SpawnActor"),
     pliCommandActionLibItemDefinition::add(pliComAction_ScriptCommand::s_definition, "ScriptCommand"),
     pliCommandActionLibItemDefinition::add(pliComAction_LaunchAction::s_definition, "LaunchAction"),
     pliCommandActionLibItemDefinition::add(pliComAction_AutoFollow::s_definition, "AutoFollow"),
     pliCommandActionLibItemDefinition::add(pliComAction_CanBeControlled::s_definition, "CanBeControlled"),
     pliCommandActionLibItemDefinition::add(pliComAction_LaunchInfoMessage::s_definition, "LaunchInfoMessage"),
     pliCommandActionLibItemDefinition::add(pliComAction_StreamingTargetEnable::s_definition, "StreamingTargetEnable"),
     pliCommandActionLibItemDefinition::add(pliComAction_StreamingTargetSync::s_definition, "StreamingTargetSync"),
     pliCommandActionLibItemDefinition::add(pliComAction_StreamingLaunch::s_definition, "StreamingLaunch"),
     pliCommandActionLibItemDefinition::add(pliComAction_StreamingFinish::s_definition, "StreamingFinish"),
     pliCommandActionLibItemDefinition::add(pliComAction_ChangeLevel::s_definition, "ChangeLevel"),
     pliCommandActionLibItemDefinition::add(pliComAction_LaunchSoundCue::s_definition, "LaunchSoundCue"),
     pliCommandActionLibItemDefinition::add(pliComAction_SetLastCheckpoint::s_definition, "SetLastCheckpoint"),
     pliCommandActionLibItemDefinition::add(pliComAction_SetCurrentMap::s_definition, "SetCurrentMap"),
     pliCommandActionLibItemDefinition::add(pliComAction_AddExtraAttributePoints::s_definition,
                                            "AddExtraAttributePoints"),
     pliCommandActionLibItemDefinition::add(pliComAction_UnlockAchievement::s_definition, "UnlockAchievement"),
     pliCommandActionLibItemDefinition::add(pliComAction_IncrementCounter::s_definition, "IncrementCounter"),
     pliCommandActionLibItemDefinition::add(pliComAction_AddReputation::s_definition, "AddReputation"),
     pliCommandActionLibItemDefinition::add(pliComAction_AddAttitude::s_definition, "AddAttitude"),
     pliCommandActionLibItemDefinition::add(pliComAction_LaunchCredits::s_definition, "LaunchCredits"),
     pliCommandActionLibItemDefinition::add(pliComAction_EndGame::s_definition, "EndGame"),
     pliCommandActionLibItemDefinition::add(pliComAction_Set::s_definition, "Set"),
     pliCommandActionLibItemDefinition::add(pliComAction_AddToTeam::s_definition, "AddToTeam"),
     pliCommandActionLibItemDefinition::add(pliComAction_RemoveFromTeam::s_definition, "RemoveFromTeam"),
     pliCommandActionLibItemDefinition::add(pliComAction_LaunchSkill::s_definition, "LaunchSkill"),
     pliCommandActionLibItemDefinition::add(pliComAction_LaunchCrossSkill::s_definition, "LaunchCrossSkill"),
     pliCommandActionLibItemDefinition::add(pliComAction_UnlockDiaryPage::s_definition, "UnlockDiaryPage"),
     pliCommandActionLibItemDefinition::add(pliComAction_UnlockCodexEntry::s_definition, "UnlockCodexEntry"),
     pliCommandActionLibItemDefinition::add(pliComAction_RemoveObject::s_definition, "RemoveObject"),
     pliCommandActionLibItemDefinition::add(pliComAction_FadeInOut::s_definition, "FadeInOut"),
     pliCommandActionLibItemDefinition::add(pliComAction_UnbindSkill::s_definition, "UnbindSkill"), true);
// The dictionary joins the module's static lists at load, so that the
// library loading rebuilds it.
[[maybe_unused]] const bool s_commandActionLibItemDefinitionDictionaryListed =
    (pliCommandActionLibItemDefinition::getList(), true);
} // namespace

// Gives the dictionary its way into the list of records. Each node is the base part of a
// pliCommandActionLibItemDefinition, because add accepts nothing else, so a node taken from here
// can be cast back to its record.
gliLibInstanciableTypeNode* pliCommandActionLibItemDefinition::getTypeNodes()
{
    // This is null until the first registration has run, so code that runs at load in another
    // source file may see an empty or partial list. The order of load-time initialization between
    // source files is not fixed.
    return s_commandActionLibItemDefinitionHead;
}

// Takes the record by non-const reference because the record is itself the list node and is linked
// in place. It must therefore outlive the list, which the kinds ensure by passing static members.
// The name given here is the dictionary's short name and is independent of the type's metadata
// tag, as the set kind shows. Call it only while the module loads, before the dictionary is
// rebuilt, or the new kind will be absent from the entries.
bool pliCommandActionLibItemDefinition::add(pliCommandActionLibItemDefinition& definition, const char* name)
{
    // The head is passed by reference so that the first record appended can become the start of
    // the list. Appending at the tail, rather than pushing at the front, is what keeps the numbers
    // in the order of the calls.
    return gliLibInstanciableTypeNode::append(s_commandActionLibItemDefinitionHead, definition, name);
}

// Creates the dictionary on first use, so a caller in another source file gets a constructed
// object even if it runs before this file's own load-time code. The call in the initializer above
// makes sure that this happens at load even when nobody else asks for the list. Constructed does
// not mean filled: names and numbers are usable only after the static lists have been rebuilt.
pliCommandActionLibItemDefinition::List& pliCommandActionLibItemDefinition::getList()
{
    // There is one instance for the whole program, and callers receive a reference to it, so a
    // rebuild is seen by everyone who holds that reference. The text is the name of the
    // dictionary, not of a kind.
    static List s_list("Actions");
    return s_list;
}
} // namespace ZendelGame
