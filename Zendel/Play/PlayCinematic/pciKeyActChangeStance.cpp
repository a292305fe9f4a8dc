/*
 * Makes a cutscene key put its bound character into a stance, and offers the editor a stance list
 * fitted to that character. Applying the key updates the player's post-processors first and then
 * sends the request to the action controller. Loading converts stance numbers from older data into
 * today's values. The editor side relies on one static list and one descriptor shared by the keys
 * of this class, which reading the stance property refills.
 */
#include "Play/PlayCinematic/pciKeyActChangeStance.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCinematic/gciCamPostProcessor.h"
#include "Game/GameCinematic/gciGAcCutscenePlayer.h"
#include "Game/GameCinematic/gciHandleInfo.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoDescriptorPointers.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Interfaces/zdiArchive.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayCinematic/pciInitCinematicPostProcessor.h"
#include "Play/PlayGame/Actions/pgmActionEnums.h"
#include "Play/PlayGame/Actions/pgmGCoActionController.h"
#include "Play/PlayGame/Actions/pgmGCoCharacterActionController.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayLibrary/Actions/pliLibEActionStance.h"
#include "Play/PlayLibrary/Actions/pliStanceCharacter.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"

#include <algorithm>
#include <iterator>

namespace ZendelGame
{
gcoGameObjectDefinition pciKeyActChangeStance::s_classDefinition;

const char* pciKeyActChangeStance::getRegisteredName() { return "KeyActChangeStance"; }

gcoGameObject* pciKeyActChangeStance::create()
{
    return CommonCore::create<pciKeyActChangeStance>("PlayCinematic\\pciKeyActChangeStance", __LINE__);
}

[[maybe_unused]] static const bool s_keyActChangeStanceRegistered =
    pciKeyActChangeStance::s_classDefinition.initWithFactory(
        &gciKeyAction::s_classDefinition, sizeof(pciKeyActChangeStance), &pciKeyActChangeStance::getRegisteredName,
        &pciKeyActChangeStance::create);

// The true given to the base turns SkipImmediate on by default, whereas KeyActChaPlayAction starts
// with it off.
pciKeyActChangeStance::pciKeyActChangeStance() : pciKeyActChaAction(true), ActionStance(pliLibEActionStance_CS_NORMAL)
{
}

bool pciKeyActChangeStance::copyInto(gcoGameObject* target) const
{
    if (!pciKeyActChaAction::copyInto(target))
        return false;
    if (pciKeyActChangeStance* copy = gcoInstanceAs<pciKeyActChangeStance>(target))
        copy->ActionStance = ActionStance;
    return true;
}

bool pciKeyActChangeStance::serialize(Zendel::zdiArchive& archive)
{
    {
        gcoArchiveVersion version(archive, 4, "KeyActChangeStance");
        // Writing is treated as version 4, so only reading can reach the conversion of old
        // numbers.
        const uint32_t stored = archive.isReading() ? version.getStoredVersion() : 4;
        if (stored >= 3)
            archive.serializeEnum("ActionStance", ActionStance, pliLibEActionStanceEnumDict);
        else
        {
            // Older data numbered the stances in the table of its own data
            // version: the number goes through its name to today's value, a
            // number without a name to no stance at all, which matches
            // nothing.
            int32_t old = 0;
            archive.serializeInt("ActionStance", old);
            const char* name =
                CommonCore::findEnumNameByValue(pgmActionStanceEnumForVersion(archive.getDataVersion()), old);
            bool found = false;
            // The name links the two tables: if the old number 3 was called X and X is 5 today,
            // the key gets 5. The found flag is checked along with the pointer before the value is
            // used.
            const int32_t* value =
                name ? CommonCore::findEnumValueByName(pliLibEActionStanceEnumDict, name, &found) : nullptr;
            ActionStance = value && found ? *value : pgmGCoActionController::kNoStance;
        }
        // Read without a version check, unlike in KeyActChaPlayAction, so it follows the stance in
        // each version of this section. Its place in the order must not change.
        archive.serializeBool("SkipImmediate", SkipImmediate);
        serializeBlenderPreset(archive, stored, 2, 4);
    }
    return gciKeyAction::serialize(archive);
}

bool pciKeyActChangeStance::apply(gciGAcCutscenePlayer* player, gciBoundObject bound, bool immediate)
{
    gcoGameActor* actor = findBoundActor(bound);
    pgmGCoActionController* controller = actor ? pgmGetActionController(actor) : nullptr;
    if (!getTrack() || !controller || !player)
        return false;
    gciTrackPostProcessorSet& processors = player->getPostProcessors();
    // Tests SkipImmediate alone: a key that is immediate only because of a jump leaves the
    // character in the camera cuts.
    if (SkipImmediate)
        if (auto* cuts =
                static_cast<gciCamPostProcessor*>(processors.findByClass(&gciCamPostProcessor::s_classDefinition)))
            cuts->excludeActor(actor);
    // The reset at the start of the cutscene leaves the character in the
    // stance this key gives.
    if (auto* reset = static_cast<pciInitCinematicPostProcessor*>(
            processors.findByClass(&pciInitCinematicPostProcessor::s_classDefinition)))
        reset->keepActor(actor);
    // Either flag makes the change immediate. With SkipImmediate off and immediate on, the stance
    // is still taken at once.
    controller->requestStance(ActionStance, pgmActionPriority_NORMAL, BlenderPreset, SkipImmediate || immediate);
    return true;
}

// --- the property table: the key's fields for the editor.
namespace
{
// The stances the editor offers, rebuilt on each read: those the key's
// character has actions for.
CommonCore::zdEnumDictionaryEntry s_keyActChangeStanceStanceList[pliLibEActionStance_OBJECT_CLOSED + 2] = {
    {nullptr, 0}};
// Entry 0 is built without accessors; s_stanceReady fills them in below. Both it and
// rebuildStanceList address the stance by index 0, so the entry must stay first.
gcoPropertyDescriptor s_keyActChangeStanceDescriptors[3] = {
    gcoPropertyDescriptor("CUTSCENE\\Stance", nullptr, gcoPropertyType::ENUM, false),
    pciChaActionProperties<pciKeyActChangeStance>::immediate(),
    pciChaActionProperties<pciKeyActChangeStance>::blenderPreset(),
};

bool keyActChangeStanceGetStance(int32_t* out, gcoGameObject** object, int32_t)
{
    const pciKeyActChangeStance* key = gcoInstanceAs<pciKeyActChangeStance>(object);
    if (!key || !out)
        return false;
    // Rebuilding before answering makes the shared dictionary match this key's character when the
    // editor shows the value. The returned list is not needed here.
    key->rebuildStanceList();
    *out = key->ActionStance;
    return true;
}
bool keyActChangeStanceSetStance(gcoGameObject** object, const int32_t* value, int32_t)
{
    pciKeyActChangeStance* key = gcoInstanceAs<pciKeyActChangeStance>(object);
    if (!key || !value)
        return false;
    // The value is stored without being compared with the offered list, so a stance the character
    // has no actions for is accepted.
    key->ActionStance = *value;
    return true;
}
// The comma expression discards what init returns and exists to run it during static
// initialization. Until a rebuild succeeds, the dictionary is the full stance table given here.
[[maybe_unused]] const bool s_stanceReady =
    (s_keyActChangeStanceDescriptors[0].value.init(&keyActChangeStanceGetStance, &keyActChangeStanceSetStance, 0, 0, 0,
                                                   pliLibEActionStanceEnumDict),
     true);
constexpr uint32_t kKeyActChangeStancePropertyCount =
    sizeof(s_keyActChangeStanceDescriptors) / sizeof(s_keyActChangeStanceDescriptors[0]);
gcoDescriptorPointers<kKeyActChangeStancePropertyCount>
    s_keyActChangeStanceDescriptorList(s_keyActChangeStanceDescriptors);
gcoPropertyTable s_keyActChangeStancePropertyTable("KeyActChangeStance", &pciKeyActChangeStance::s_classDefinition,
                                                   s_keyActChangeStanceDescriptorList.items,
                                                   kKeyActChangeStancePropertyCount);
} // namespace

// The result points to static storage: the next successful call, for whichever key, overwrites it,
// so callers should not hold on to it.
const CommonCore::zdEnumDictionaryEntry* pciKeyActChangeStance::rebuildStanceList() const
{
    const gciHandleInfo* handle = getObjectHandleInfo();
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    if (!handle || handle->HandleType != gciHandleInfo::ENGINE_OBJECT || !host)
        return s_keyActChangeStanceDescriptors[0].value.dictionary;
    const pgmGAcCharacter* character =
        pgmGAcCharacter::fromActor(pgmFindGameActor(host->getCurrentWorld(), handle->Str1.c_str()));
    const pliCharacter* definition = character ? character->getCharacterElement() : nullptr;
    // Without a character definition, the dictionary set by the last successful rebuild stays in
    // place, which may describe another key's character.
    if (!definition)
        return s_keyActChangeStanceDescriptors[0].value.dictionary;
    uint32_t count = 0;
    uint32_t smallest = 0;
    uint32_t largest = 0;
    for (const pliStanceCharacter& stance : definition->stances)
    {
        const int32_t type = stance.type;
        const char* name = CommonCore::findEnumNameByValue(pliLibEActionStanceEnumDict, type);
        // Drops stances without a name or actions. The count test reserves the last slot for the
        // terminator: in an array of 10, entries stop at count 9 and the terminator takes index 9.
        if (!name || stance.actions.getCount() == 0 || count + 1 >= std::size(s_keyActChangeStanceStanceList))
            continue;
        s_keyActChangeStanceStanceList[count++] = {name, type};
        // The first accepted stance sets the minimum outright, because the initial 0 would
        // otherwise win each comparison. Types 4, 2, 7 give minima 4, 2, 2 and maxima 4, 4, 7.
        smallest = count == 1 ? uint32_t(type) : std::min(smallest, uint32_t(type));
        largest = std::max(largest, uint32_t(type));
    }
    // The terminator also hides entries left from a longer earlier list. If nothing was accepted
    // it lands at index 0, giving an empty list with a range of 0 to 0.
    s_keyActChangeStanceStanceList[count] = {nullptr, 0};
    s_keyActChangeStanceDescriptors[0].value.dictionary = s_keyActChangeStanceStanceList;
    s_keyActChangeStanceDescriptors[0].value.minimum = smallest;
    s_keyActChangeStanceDescriptors[0].value.maximum = largest;
    return s_keyActChangeStanceStanceList;
}
} // namespace ZendelGame
