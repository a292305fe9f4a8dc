/*
 * Puts the condition kinds into one ordered chain and gives the skill code a way to test script
 * conditions through function pointers. Both happen during static initialisation: one initialiser
 * installs the two check functions, the next appends the kinds' records to the chain, and the last
 * creates the dictionary object. When the skill code calls an installed function, it builds a
 * fresh pliConditionContext on the stack from the objects it was given and passes on to
 * pliCommandCondition, without a cache. The order of the appends is part of the data, as kinds are
 * numbered by it and a name may occur twice.
 */
#include "Play/PlayLibrary/Conditions/pliCommandConditionDefinition.h"

#include "Game/GameCore/gcoGameActor.h"
#include "Play/PlayGame/Skills/pgmConditionChecker.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition.h"
#include "Play/PlayLibrary/Conditions/pliLibEConditionValidationType.h"
#include "Play/PlayLibrary/Skills/pliSkillTree.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_AreEnemies.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_AttackResult.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_Attitude.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_ControlledPlayer.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_Counter.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_CurrentLevel.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_DialogChildNodeIsAccessible.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_Difficulty.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_GameType.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_ItemCount.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_MinDifficulty.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_Never.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_OnFight.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_Once.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_Quest_State.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_RandomChance.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_Reputation.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_SecondaryEffectResult.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_Set.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_SkillName.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_SquadMemberCount.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_TeamMemberCount.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_PlayerLevelMin.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_SkillTreeItemLevel.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_SkillTreeItemLevelMax_OLD.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_SkillTreeItemLevelMin_OLD.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_SkillTreeItemLevel_OLD.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_SkillTreeItemUnlocked.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_SkillTreePointsSpent.h"
#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted_Alive.h"
#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted_CanFight.h"
#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted_CharacterPoint.h"
#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted_ContainsLoot.h"
#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted_EquipmentType.h"
#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted_EquipmentUpgraded.h"
#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted_ExistingEffect.h"
#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted_FightingType.h"
#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted_Furtive.h"
#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted_IsFightMember.h"
#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted_IsFighting.h"
#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted_IsPlayer.h"
#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted_IsSquadMember.h"
#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted_IsTeamMember.h"
#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted_LastStanceInStack.h"
#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted_Race.h"
#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted_RandomFromAttribute.h"
#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted_SkillTree.h"
#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted_Specifier.h"
#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted_Stance.h"
#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted_StateValue.h"
#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted_Tag.h"
#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted_VoiceType.h"
#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted_hasAvailableInteraction.h"
#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted_hasSkillPlaying.h"
#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted.h"

namespace ZendelGame
{
namespace
{
// Head of the chain of kinds. Null is a constant initialiser, so the pointer is set before any
// dynamic initialiser runs and the appends below start from an empty chain. In this file add()
// changes it and getTypeNodes() hands it out. The records are passed in by reference and are
// static objects, so nothing here allocates or frees them.
gliLibInstanciableTypeNode* s_commandConditionDefinitionHead = nullptr;

// The skills test script conditions through these two checks.
bool checkSkillConditionSet(const CommonCore::zdLibBaseElement* set, const gcoGameActor* caster,
                            const gcoGameActor* target)
{
    // The context is built from non-const pointers while the skill code hands in const ones, hence
    // the casts here and below. A null caster stays null and is dealt with when the world is
    // chosen.
    auto* subject = const_cast<gcoGameActor*>(caster);
    // The caster becomes the subject and also supplies the world, whatever world the target is in.
    // Without a caster both world and subject are null, and the condition is still checked: it is
    // then up to the kind's own check to answer for a context without a world.
    pliConditionContext context(subject ? subject->getWorld() : nullptr, subject, const_cast<gcoGameActor*>(target));
    // fromElement turns a null set, or an element that is not a condition, into null, and check
    // answers false for that. A skill that calls this with no set therefore gets "does not hold",
    // unlike an empty condition list, which holds. The set's own isFalse is applied inside check.
    // With no cache passed, this function carries no answer over from one call to the next.
    return pliCommandCondition::check(pliCommandCondition::fromElement(const_cast<CommonCore::zdLibBaseElement*>(set)),
                                      context, nullptr);
}

// The two objects play different parts: the world comes from the component when there is one, the
// subject from the object alone. With a component and a null object, the conditions run in the
// component's world but without a subject. The result follows checkElements: an empty list holds,
// and a single null or foreign entry fails the whole list before anything is tested.
bool checkSkillConditionList(const CommonCore::zdLibPtrArray<CommonCore::zdLibBaseElement>& list,
                             gcoGameObject* subjectComponent, gcoGameObject* subjectObject)
{
    // The choice is made before the cast. Once a component is given, the object no longer counts
    // for the world, whatever the cast yields; the object is used for it just when the component
    // is null.
    auto* owner = gcoInstanceAs<gcoGameLevelObject>(subjectComponent ? subjectComponent : subjectObject);
    // The owner is tested because both objects may be null, and the world is then null as well.
    // The last argument leaves the context without a target, in contrast to
    // checkSkillConditionSet, so a kind that needs a target finds none here.
    pliConditionContext context(owner ? owner->getWorld() : nullptr, gcoInstanceAs<gcoGameActor>(subjectObject),
                                nullptr);
    // Every entry must be a condition; the list holds as any condition list
    // does (all of them, with its Once rule).
    return pliCommandCondition::checkElements(list, context, pliLibEConditionValidationType_ALL, nullptr);
}

// The comma expression runs both setters while the program's statics are initialised and then
// yields true; the bool exists just to give them a place to run. The two functions are local to
// this source file, so these pointers are the way the skill code reaches them. Initialisation
// order between source files is not fixed, so the setters must not rely on dynamically initialised
// objects elsewhere, and a skill check made before this point would not find the functions
// installed.
[[maybe_unused]] const bool s_skillChecksInstalled =
    (pgmConditionChecker::setConditionSetCheck(&checkSkillConditionSet),
     pliSkillTree::setConditionListCheck(&checkSkillConditionList), true);

// The kinds in the order of their dictionary values: the general kinds,
// the base type (which the editor does not offer), the skill-tree kinds,
// the targeted base (not offered either) and the targeted kinds. Two old
// skill-tree kinds share names with current ones: the current kind comes
// first, so the names find it.
[[maybe_unused]] const bool s_commandConditionDefinitionListed =
    (pliCommandConditionDefinition::add(pliCommandCondition_Quest_State::s_definition, "Quest_State"),
     pliCommandConditionDefinition::add(pliCommandCondition_Counter::s_definition, "Counter"),
     pliCommandConditionDefinition::add(pliCommandCondition_Never::s_definition, "Never"),
     pliCommandConditionDefinition::add(pliCommandCondition_Once::s_definition, "Once"),
     pliCommandConditionDefinition::add(pliCommandCondition_OnFight::s_definition, "OnFight"),
     pliCommandConditionDefinition::add(pliCommandCondition_ControlledPlayer::s_definition, "ControlledPlayer"),
     pliCommandConditionDefinition::add(pliCommandCondition_Set::s_definition, "Set"),
     pliCommandConditionDefinition::add(pliCommandCondition_AttackResult::s_definition, "AttackResult"),
     pliCommandConditionDefinition::add(pliCommandCondition_SecondaryEffectResult::s_definition, nullptr),
     pliCommandConditionDefinition::add(pliCommandCondition_RandomChance::s_definition, "RandomChance"),
     pliCommandConditionDefinition::add(pliCommandCondition_SkillName::s_definition, nullptr),
     pliCommandConditionDefinition::add(pliCommandCondition_GameType::s_definition, "GameType"),
     pliCommandConditionDefinition::add(pliCommandCondition_Difficulty::s_definition, "Difficulty"),
     pliCommandConditionDefinition::add(pliCommandCondition_MinDifficulty::s_definition, "MinDifficulty"),
     pliCommandConditionDefinition::add(pliCommandCondition_Reputation::s_definition, "Reputation"),
     pliCommandConditionDefinition::add(pliCommandCondition_Attitude::s_definition, "Attitude"),
     pliCommandConditionDefinition::add(pliCommandCondition_TeamMemberCount::s_definition, "TeamMemberCount"),
     pliCommandConditionDefinition::add(pliCommandCondition_SquadMemberCount::s_definition, "SquadMemberCount"),
     pliCommandConditionDefinition::add(pliCommandCondition_DialogChildNodeIsAccessible::s_definition, nullptr),
     pliCommandConditionDefinition::add(pliCommandCondition_ItemCount::s_definition, "itemCount"),
     pliCommandConditionDefinition::add(pliCommandCondition_CurrentLevel::s_definition, "CurrentLevel"),
     pliCommandConditionDefinition::add(pliCommandCondition_AreEnemies::s_definition, "AreEnemies"),
     pliCommandConditionDefinition::add(pliCommandConditionBaseDefinition(), nullptr),
     pliCommandConditionDefinition::add(pliCommandCondition_SkillTreePointsSpent::s_definition, "SkillTreePointsSpent"),
     pliCommandConditionDefinition::add(pliCommandCondition_SkillTreeItemLevel::s_definition, "SkillTreeItemLevel"),
     pliCommandConditionDefinition::add(pliCommandCondition_PlayerLevelMin::s_definition, "PlayerLevelMin"),
     pliCommandConditionDefinition::add(pliCommandCondition_SkillTreeItemUnlocked::s_definition,
                                        "SkillTreeItemUnlocked"),
     pliCommandConditionDefinition::add(pliCommandCondition_SkillTreeItemLevel_OLD::s_definition, "SkillTreeItemLevel"),
     pliCommandConditionDefinition::add(pliCommandCondition_SkillTreeItemLevelMin_OLD::s_definition,
                                        "SkillTreeItemLevelMin"),
     pliCommandConditionDefinition::add(pliCommandCondition_SkillTreeItemLevelMax_OLD::s_definition,
                                        "SkillTreeItemLevelMax"),
     pliCommandConditionDefinition::add(pliCommandCondition_Targeted::s_definition, nullptr),
     pliCommandConditionDefinition::add(pliCommandCondition_Targeted_Stance::s_definition, "Targeted_Stance"),
     pliCommandConditionDefinition::add(pliCommandCondition_Targeted_LastStanceInStack::s_definition,
                                        "Targeted_LastStanceInStack"),
     pliCommandConditionDefinition::add(pliCommandCondition_Targeted_Tag::s_definition, "Targeted_Tag"),
     pliCommandConditionDefinition::add(pliCommandCondition_Targeted_Alive::s_definition, "Targeted_Alive"),
     pliCommandConditionDefinition::add(pliCommandCondition_Targeted_Furtive::s_definition, "Targeted_Furtive"),
     pliCommandConditionDefinition::add(pliCommandCondition_Targeted_FightingType::s_definition,
                                        "Targeted_FightingType"),
     pliCommandConditionDefinition::add(pliCommandCondition_Targeted_IsFighting::s_definition, "Targeted_IsFighting"),
     pliCommandConditionDefinition::add(pliCommandCondition_Targeted_CanFight::s_definition, "Targeted_CanFight"),
     pliCommandConditionDefinition::add(pliCommandCondition_Targeted_VoiceType::s_definition, "Targeted_VoiceType"),
     pliCommandConditionDefinition::add(pliCommandCondition_Targeted_EquipmentType::s_definition,
                                        "Targeted_EquipmentType"),
     pliCommandConditionDefinition::add(pliCommandCondition_Targeted_EquipmentUpgraded::s_definition,
                                        "Targeted_EquipmentUpgraded"),
     pliCommandConditionDefinition::add(pliCommandCondition_Targeted_ExistingEffect::s_definition,
                                        "Targeted_ExistingEffect"),
     pliCommandConditionDefinition::add(pliCommandCondition_Targeted_SkillTree::s_definition, "Targeted_SkillTree"),
     pliCommandConditionDefinition::add(pliCommandCondition_Targeted_Race::s_definition, "Targeted_Race"),
     pliCommandConditionDefinition::add(pliCommandCondition_Targeted_Specifier::s_definition, "Targeted_Specifier"),
     pliCommandConditionDefinition::add(pliCommandCondition_Targeted_CharacterPoint::s_definition,
                                        "Targeted_CharacterPoint"),
     pliCommandConditionDefinition::add(pliCommandCondition_Targeted_RandomFromAttribute::s_definition,
                                        "Targeted_RandomFromAttribute"),
     pliCommandConditionDefinition::add(pliCommandCondition_Targeted_StateValue::s_definition, "Targeted_StateValue"),
     pliCommandConditionDefinition::add(pliCommandCondition_Targeted_IsPlayer::s_definition, "Targeted_IsPlayer"),
     pliCommandConditionDefinition::add(pliCommandCondition_Targeted_IsSquadMember::s_definition,
                                        "Targeted_IsSquadMember"),
     pliCommandConditionDefinition::add(pliCommandCondition_Targeted_IsTeamMember::s_definition,
                                        "Targeted_IsTeamMember"),
     pliCommandConditionDefinition::add(pliCommandCondition_Targeted_ContainsLoot::s_definition,
                                        "Targeted_ContainsLoot"),
     pliCommandConditionDefinition::add(pliCommandCondition_Targeted_IsFightMember::s_definition,
                                        "Targeted_isFightMember"),
     pliCommandConditionDefinition::add(pliCommandCondition_Targeted_hasAvailableInteraction::s_definition,
                                        "Targeted_hasAvailableInteraction"),
     pliCommandConditionDefinition::add(pliCommandCondition_Targeted_hasSkillPlaying::s_definition,
                                        "Targeted_hasSkillPlaying"),
     true);
// The dictionary joins the module's static lists at load, so that the
// library loading rebuilds it.
[[maybe_unused]] const bool s_commandConditionDefinitionDictionaryListed =
    (pliCommandConditionDefinition::getList(), true);
} // namespace

// Gives the head as it is at the time of the call. The chain is filled by an initialiser in this
// file, so a static initialiser in another source file may still get null here, since the order
// between the two is open. Code that runs after static initialisation sees all the kinds listed
// above.
gliLibInstanciableTypeNode* pliCommandConditionDefinition::getTypeNodes() { return s_commandConditionDefinitionHead; }

// The name is separate from the type's name and may be null, as for the two base types, or differ
// in letter case, as "itemCount" does. It need not be unique either: "SkillTreeItemLevel" is given
// first to the current kind and later to its _OLD one, and swapping those two would change which
// one the name finds. A new kind placed in the middle moves those behind it: Counter is second now
// and would become third with an entry put ahead of it.
bool pliCommandConditionDefinition::add(pliCommandConditionDefinition& definition, const char* name)
{
    // The head is passed along with the record so that the first append to the empty chain can set
    // it. The registration above drops the result: its comma expression goes on to the next kind
    // whatever append returns, and ends in a plain true.
    return gliLibInstanciableTypeNode::append(s_commandConditionDefinitionHead, definition, name);
}

// One object is shared by all callers, and the reference stays valid from the first call until the
// statics are destroyed at exit. The initialiser above calls this after the kinds were appended,
// but a caller in another source file may come earlier and create the object while the chain is
// still empty. The constructor receives just the name "Conditions", not the records.
pliCommandConditionDefinition::List& pliCommandConditionDefinition::getList()
{
    // Built on first use, so that its place in the static initialisation does not matter.
    static List s_list("Conditions");
    // Returned by reference, not by value: the dictionary that joined the static lists must be the
    // same one that callers look things up in, or they would miss what the library loading puts
    // into it.
    return s_list;
}
} // namespace ZendelGame
