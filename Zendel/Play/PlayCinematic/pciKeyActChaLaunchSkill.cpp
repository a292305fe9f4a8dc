/*
 * Makes a cutscene character use one of its skills, and lets the editor pick that skill from a
 * list. Crossing and jumping share launch(), which checks the key, finds the caster and optional
 * target, enters them in the fight and asks the skill controller for the skill. A jump then
 * cancels the skill straight away, and a stop cancels whatever skill is current. The editor side
 * works through one file-wide list that is rebuilt on each read or write of the skill property,
 * since the choices depend on the character the key is attached to.
 */
#include "Play/PlayCinematic/pciKeyActChaLaunchSkill.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Common/CommonCore/zdStringUtil.h"
#include "Game/GameCinematic/gciGAcCutscenePlayer.h"
#include "Game/GameCinematic/gciHandleInfo.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoDescriptorPointers.h"
#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameCore/gcoGameActorClassIterator.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Interfaces/zdiArchive.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGame/Actions/pgmGCoCharacterActionController.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/Characters/pgmGAcMob.h"
#include "Play/PlayGame/Effects/pgmGCoEffectController.h"
#include "Play/PlayGame/Fights/pgmFightManager.h"
#include "Play/PlayGame/Fights/pgmFightingCharacter.h"
#include "Play/PlayGame/Skills/pgmGCoSkillController.h"
#include "Play/PlayGame/Skills/pgmSkillInfo.h"
#include "Play/PlayLibrary/Conditions/pliConditionContext.h"
#include "Play/PlayLibrary/Skills/pliSkill.h"

#include <algorithm>

namespace ZendelGame
{
gcoGameObjectDefinition pciKeyActChaLaunchSkill::s_classDefinition;

const char* pciKeyActChaLaunchSkill::getRegisteredName() { return "KeyActChaLaunchSkill"; }

gcoGameObject* pciKeyActChaLaunchSkill::create()
{
    return CommonCore::create<pciKeyActChaLaunchSkill>("PlayCinematic\\pciKeyActChaLaunchSkill", __LINE__);
}

[[maybe_unused]] static const bool s_keyActChaLaunchSkillRegistered =
    pciKeyActChaLaunchSkill::s_classDefinition.initWithFactory(
        &gciKeyAction::s_classDefinition, sizeof(pciKeyActChaLaunchSkill), &pciKeyActChaLaunchSkill::getRegisteredName,
        &pciKeyActChaLaunchSkill::create);

namespace
{
// Mobs, including classes derived from them, fight as enemies. Any other actor, and null, counts
// as an ally.
int32_t sideOf(const gcoGameActor* actor)
{
    return actor && actor->isKindOf(&pgmGAcMob::s_classDefinition) ? pgmFightSide_ENEMY : pgmFightSide_ALLY;
}
} // namespace

bool pciKeyActChaLaunchSkill::copyInto(gcoGameObject* target) const
{
    if (!gciKeyAction::copyInto(target))
        return false;
    if (pciKeyActChaLaunchSkill* copy = gcoInstanceAs<pciKeyActChaLaunchSkill>(target))
    {
        copy->SkillName = SkillName;
        copy->TargetName = TargetName;
    }
    return true;
}

bool pciKeyActChaLaunchSkill::serialize(Zendel::zdiArchive& archive)
{
    {
        // Both fields exist since version 1, so no stored version has to be checked. The block
        // closes this section before the base class writes its own.
        gcoArchiveVersion version(archive, 1, "KeyActChaLaunchSkill");
        archive.serializeString("SkillName", SkillName);
        archive.serializeString("TargetName", TargetName);
    }
    return gciKeyAction::serialize(archive);
}

// Returns the caster once the skill has been requested, or null when a precondition fails. A
// non-null result also guarantees that the caster has a skill controller, which onSkip relies on.
pgmGAcCharacter* pciKeyActChaLaunchSkill::launch(gciGAcCutscenePlayer* player, gciBoundObject bound)
{
    const gciHandleInfo* handle = getObjectHandleInfo();
    pgmGAcCharacter* caster = pgmGAcCharacter::fromActor(findBoundActor(bound));
    if (!handle || handle->HandleType != gciHandleInfo::ENGINE_OBJECT || !caster || !player)
        return nullptr;
    pgmGAcCharacter* target = nullptr;
    if (!TargetName.isEmpty())
    {
        // Goes through the characters of the player's world and takes the first whose name
        // matches, so with duplicate names the iteration order decides.
        for (gcoGameActorClassIterator it(player->getWorld(), &pgmGAcCharacter::s_classDefinition); it.get(); it.next())
        {
            auto* candidate = static_cast<pgmGAcCharacter*>(it.get());
            if (CommonCore::zdStringUtil::compare(candidate->getName(), TargetName.c_str()) == 0)
            {
                target = candidate;
                break;
            }
        }
        // A target that was named but not found fails the launch before anyone has joined the
        // fight. An empty TargetName is different: the launch goes on with a null target.
        if (!target)
            return nullptr;
    }
    // The fight manager is optional here, and without one the skill is still launched. Each
    // actor's side comes from its own class, so caster and target can end up on the same side.
    if (pgmFightManager* fights = pgmFightManager::getInstance())
    {
        fights->getInstanceData().addActor(caster, sideOf(caster));
        if (target)
            fights->getInstanceData().addActor(target, sideOf(target));
    }
    pgmGCoSkillController* skills = caster->getSkillController();
    if (!skills)
        return nullptr;
    const pliConditionContext context(player->getWorld(), caster, target);
    skills->launchSkillByName(SkillName.c_str(), context, 0);
    return caster;
}

bool pciKeyActChaLaunchSkill::trigger(gciGAcCutscenePlayer* player, gciBoundObject bound)
{
    return launch(player, bound) != nullptr;
}

bool pciKeyActChaLaunchSkill::onStop(gciGAcCutscenePlayer*, gciBoundObject bound)
{
    pgmGAcCharacter* caster = pgmGAcCharacter::fromActor(findBoundActor(bound));
    pgmGCoSkillController* skills = caster ? caster->getSkillController() : nullptr;
    if (!skills)
        return false;
    skills->cancelCurrentSkill(kStopReason);
    return true;
}

// The reached flag is ignored: the skill is launched and cancelled whether or not the key had been
// crossed before the jump.
bool pciKeyActChaLaunchSkill::onSkip(gciGAcCutscenePlayer* player, gciBoundObject bound, bool)
{
    pgmGAcCharacter* caster = launch(player, bound);
    if (!caster)
        return false;
    // The controller needs no null check because launch() returns a caster only after finding one.
    caster->getSkillController()->cancelCurrentSkill(kSkipReason);
    // One empty step flushes the effects the cancel left behind.
    if (pgmGCoEffectController* effects = pgmGetEffectController(caster))
    {
        const gcoFrameData empty;
        effects->update(&empty);
    }
    return true;
}

// --- the property table: the skill chosen from the character's list.
namespace
{
using KeyActChaLaunchSkillKey = pciKeyActChaLaunchSkill;
// Room for "NONE", kMaxListedSkills skills and the null terminator: 1 + 98 + 1 = 100 entries. All
// keys of this class share the array, so its contents belong to whichever key rebuilt it last.
CommonCore::zdEnumDictionaryEntry s_skillList[KeyActChaLaunchSkillKey::kMaxListedSkills + 2] = {{"NONE", 0},
                                                                                                {nullptr, 0}};

// Reading the value also refreshes s_skillList and its range, because getSkillValue() rebuilds the
// list before looking the name up.
bool getSkill(int32_t* out, gcoGameObject** object, int32_t)
{
    const KeyActChaLaunchSkillKey* key = gcoInstanceAs<KeyActChaLaunchSkillKey>(object);
    if (!key || !out)
        return false;
    *out = key->getSkillValue();
    return true;
}
bool setSkill(gcoGameObject** object, const int32_t* value, int32_t)
{
    KeyActChaLaunchSkillKey* key = gcoInstanceAs<KeyActChaLaunchSkillKey>(object);
    if (!key || !value)
        return false;
    key->setSkillValue(*value);
    return true;
}
// A string without a buffer is handed out as "", so the editor does not receive a null pointer.
bool keyActChaLaunchSkillGetTarget(const char** out, gcoGameObject** object, int32_t)
{
    const KeyActChaLaunchSkillKey* key = gcoInstanceAs<KeyActChaLaunchSkillKey>(object);
    if (!key || !out)
        return false;
    *out = key->TargetName.c_str() ? key->TargetName.c_str() : "";
    return true;
}
bool keyActChaLaunchSkillSetTarget(gcoGameObject** object, const char* value, int32_t)
{
    KeyActChaLaunchSkillKey* key = gcoInstanceAs<KeyActChaLaunchSkillKey>(object);
    if (!key || !value)
        return false;
    key->TargetName = value;
    return true;
}
// The skill property must stay first, since rebuildSkillList() writes the value range into element
// 0.
gcoPropertyDescriptor s_keyActChaLaunchSkillDescriptors[] = {
    gcoDescribeProperty("CUTSCENE\\SkillName", gcoPropertyType::ENUM, &getSkill, &setSkill, s_skillList),
    gcoDescribeProperty("CUTSCENE\\TargetName", gcoPropertyType::TEXT, &keyActChaLaunchSkillGetTarget,
                        &keyActChaLaunchSkillSetTarget),
};
constexpr uint32_t kKeyActChaLaunchSkillPropertyCount =
    sizeof(s_keyActChaLaunchSkillDescriptors) / sizeof(s_keyActChaLaunchSkillDescriptors[0]);
gcoDescriptorPointers<kKeyActChaLaunchSkillPropertyCount>
    s_keyActChaLaunchSkillDescriptorList(s_keyActChaLaunchSkillDescriptors);
gcoPropertyTable s_keyActChaLaunchSkillPropertyTable("KeyActChaLaunchSkill",
                                                     &KeyActChaLaunchSkillKey::s_classDefinition,
                                                     s_keyActChaLaunchSkillDescriptorList.items,
                                                     kKeyActChaLaunchSkillPropertyCount);
} // namespace

const CommonCore::zdEnumDictionaryEntry* pciKeyActChaLaunchSkill::rebuildSkillList() const
{
    // Entry 0 is the fixed "NONE", so skills are written from index 1. From here on count is both
    // the next free index and the number of entries in use.
    uint32_t count = 1;
    const gciHandleInfo* handle = getObjectHandleInfo();
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    // The character is looked up by the handle's name in the host's current world, as no player is
    // at hand in the editor. If any link is missing the pointer stays null and the list holds just
    // "NONE".
    const pgmGAcCharacter* character =
        handle && handle->HandleType == gciHandleInfo::ENGINE_OBJECT && host
            ? pgmGAcCharacter::fromActor(pgmFindGameActor(host->getCurrentWorld(), handle->Str1.c_str()))
            : nullptr;
    const pgmGCoSkillController* skills = character ? character->getSkillController() : nullptr;
    // The bound keeps a slot for the terminator. Writing entry 98 raises count to 99, which ends
    // the loop, and the terminator goes into index 99, the last one.
    if (skills)
        for (int32_t i = 0; i < skills->getSkillInfos().getCount() && count <= kMaxListedSkills; ++i)
        {
            const pgmSkillInfo* info = skills->getSkillInfos().at(i);
            const char* name = info && info->skill ? info->skill->getId() : nullptr;
            // Skills without an id are passed over without using up a number. If the second of
            // three has none, the others still get 1 and 2.
            if (name)
            {
                s_skillList[count] = {name, static_cast<int32_t>(count)};
                ++count;
            }
        }
    // Ends the list at its new length, cutting off entries that a longer list from another
    // character may have left behind.
    s_skillList[count] = {nullptr, 0};
    s_keyActChaLaunchSkillDescriptors[0].value.minimum = 0;
    // The highest valid value, not the number of entries: three skills leave count at 4 and give a
    // maximum of 3.
    s_keyActChaLaunchSkillDescriptors[0].value.maximum = count - 1;
    return s_skillList;
}

int32_t pciKeyActChaLaunchSkill::getSkillValue() const
{
    // Rebuilt even when SkillName is empty, so the editor's choices are up to date for a key with
    // no skill yet.
    const CommonCore::zdEnumDictionaryEntry* list = rebuildSkillList();
    if (SkillName.isEmpty())
        return 0;
    bool found = false;
    const int32_t* value = CommonCore::findEnumValueByName(list, SkillName.c_str(), &found);
    return found && value ? *value : 0;
}

void pciKeyActChaLaunchSkill::setSkillValue(int32_t value)
{
    // Numbers are only positions in the current list and can shift with the character's skills, so
    // the value is turned into a name at once and the name is what the key keeps.
    const char* name = CommonCore::findEnumNameByValue(rebuildSkillList(), value);
    SkillName = name ? name : "UNKNOWN";
}
} // namespace ZendelGame
