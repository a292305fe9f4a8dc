/*
 * Tests whether the stance stored in an actor's action controller is the one the condition names.
 * The check runs from the definition record through checkTargets to testActor, while most of the
 * code deals with loading stances saved in earlier layouts. Three separate numbers steer that: the
 * stored version of the section picks the layout, the format version of the archive helps choose
 * between a number and a name, and the data version picks the numbering for the earliest sections.
 * The tables serve only those earliest sections and must keep their numbers as they are.
 */
#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted_Stance.h"

#include "Common/CommonCore/zdEnumDictionary.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayLibrary/Conditions/pliCommandConditionDefinition.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Play/PlayGame/Actions/pgmGCoActionController.h"
#include "Play/PlayLibrary/General/pliLibPropertyAccessor.h"

namespace ZendelGame
{
namespace
{
// The stance numbering of older data, by the archive's data version.
constexpr CommonCore::zdEnumDictionaryEntry kStancesBefore808[] = {
    {"DESIRED_START", 0},      {"OFFENSIVE", 1},      {"DEFENSIVE", 2}, {"BERSERK", 3},      {"MELEE", 4},
    {"MELEELONG", 5},          {"RANGED", 6},         {"WOUNDED", 7},   {"FRIGHTENED", 8},   {"FRIGHTENEDSIT", 9},
    {"DESIRED_END", 10},       {"SLEEP", 11},         {"DYING", 12},    {"NORMAL", 13},      {"ALERT", 14},
    {"STEALTH", 15},           {"HURT", 16},          {"CHARGE", 17},   {"BLOCKING", 18},    {"ROLLING", 19},
    {"ROLLING_EXHAUSTED", 20}, {"LAST_DESIRED", 21},  {"ALL", 22},      {"CS_DISCREET", 23}, {"CS_NORMAL", 24},
    {"OBJECT_OPEN", 25},       {"OBJECT_CLOSED", 26}, {nullptr, 0},
};
// CS_PARALYZED enters at 24 here, which moves CS_NORMAL from 24 to 25 and the two OBJECT stances
// to 26 and 27. The numbers below 24 are the same as in the table above.
constexpr CommonCore::zdEnumDictionaryEntry kStancesBefore835[] = {
    {"DESIRED_START", 0},      {"OFFENSIVE", 1},     {"DEFENSIVE", 2},      {"BERSERK", 3},      {"MELEE", 4},
    {"MELEELONG", 5},          {"RANGED", 6},        {"WOUNDED", 7},        {"FRIGHTENED", 8},   {"FRIGHTENEDSIT", 9},
    {"DESIRED_END", 10},       {"SLEEP", 11},        {"DYING", 12},         {"NORMAL", 13},      {"ALERT", 14},
    {"STEALTH", 15},           {"HURT", 16},         {"CHARGE", 17},        {"BLOCKING", 18},    {"ROLLING", 19},
    {"ROLLING_EXHAUSTED", 20}, {"LAST_DESIRED", 21}, {"ALL", 22},           {"CS_DISCREET", 23}, {"CS_PARALYZED", 24},
    {"CS_NORMAL", 25},         {"OBJECT_OPEN", 26},  {"OBJECT_CLOSED", 27}, {nullptr, 0},
};
// ASSASSIN and SHADOW enter at 4 and 5, so MELEE moves from 4 to 6 and every later stance also
// goes up by two.
constexpr CommonCore::zdEnumDictionaryEntry kStancesBefore837[] = {
    {"DESIRED_START", 0}, {"OFFENSIVE", 1},      {"DEFENSIVE", 2},          {"BERSERK", 3},       {"ASSASSIN", 4},
    {"SHADOW", 5},        {"MELEE", 6},          {"MELEELONG", 7},          {"RANGED", 8},        {"WOUNDED", 9},
    {"FRIGHTENED", 10},   {"FRIGHTENEDSIT", 11}, {"DESIRED_END", 12},       {"SLEEP", 13},        {"DYING", 14},
    {"NORMAL", 15},       {"ALERT", 16},         {"STEALTH", 17},           {"HURT", 18},         {"CHARGE", 19},
    {"BLOCKING", 20},     {"ROLLING", 21},       {"ROLLING_EXHAUSTED", 22}, {"LAST_DESIRED", 23}, {"ALL", 24},
    {"CS_DISCREET", 25},  {"CS_PARALYZED", 26},  {"CS_NORMAL", 27},         {"OBJECT_OPEN", 28},  {"OBJECT_CLOSED", 29},
    {nullptr, 0},
};

// The limits are exclusive and tested in rising order, so the order of the tests matters. Data
// version 807 gets the first table, 808 to 834 the second, 835 and 836 the third, and 837 onwards
// the current dictionary.
const CommonCore::zdEnumDictionaryEntry* stancesForDataVersion(uint32_t dataVersion)
{
    if (dataVersion < 808)
        return kStancesBefore808;
    if (dataVersion < 835)
        return kStancesBefore835;
    if (dataVersion < 837)
        return kStancesBefore837;
    return pliLibEActionStanceEnumDict;
}

// A stance number of the first sections, translated by its name in the
// numbering of its data version; NORMAL when the name is gone.
void readOldStance(Zendel::zdiArchive& archive, int32_t& field)
{
    uint32_t number = 0;
    // If the number cannot be read, the field keeps the value it had; the fallback to NORMAL
    // applies only to a number that was read but could not be translated.
    if (!archive.serializeUInt("value", number))
        return;
    // The same number can mean different stances: 24 is CS_NORMAL in data version 807 but
    // CS_PARALYZED in 820. Going through the name gives the right current number in both cases.
    const char* name =
        CommonCore::findEnumNameByValue(stancesForDataVersion(archive.getDataVersion()), static_cast<int32_t>(number));
    bool found = false;
    const int32_t value =
        *CommonCore::findEnumValueByName(pliLibEActionStanceEnumDict, name ? name : "UNKNOWN", &found);
    // A number without a name is looked up as UNKNOWN, so it too ends as NORMAL unless the current
    // dictionary lists that word. The looked-up value is used only when found is set.
    field = found ? value : pliLibEActionStance_NORMAL;
}

void commandCondition_Targeted_StanceSerializeWord(Zendel::zdiArchive& archive, const char* key, int32_t& field)
{
    // The word starts as the current field so that writing stores it. The field changes only after
    // a successful read, so a failed one leaves it alone.
    uint32_t word = static_cast<uint32_t>(field);
    if (archive.serializeUInt(key, word) && archive.isReading())
        field = static_cast<int32_t>(word);
}

bool commandCondition_Targeted_StanceSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<pliCommandCondition_Targeted_Stance*>(element);
    gcoArchiveVersion version(archive, 5,
                              gliLibInstanciableElt::getSerialTypeName(
                                  archive, pliCommandCondition_Targeted_Stance::getStaticMetadata(), element));
    const bool reading = archive.isReading();
    // Writing uses the archive format alone: a number below kEnumByNameFormat, the dictionary from
    // there on. Reading also looks at the stored version: versions 4 and 5 follow the same rule,
    // versions 2 and 3 go through the dictionary in any format, and anything below 2 takes the
    // translation path.
    const uint32_t stored = version.getStoredVersion();
    if (reading && stored < 2)
    {
        readOldStance(archive, record.value.m_value);
        // The earliest sections hold nothing after the stance, so the steps below must not run for
        // them.
        return true;
    }
    // Sections of versions 2 and 3 stored the stance by name whatever the archive's format.
    if (archive.getFormatVersion() < pliCommandCondition::kEnumByNameFormat && (!reading || stored >= 4))
        commandCondition_Targeted_StanceSerializeWord(archive, "value", record.value.m_value);
    else
        pliCommandCondition::serializeEnum(archive, "value", record.value.m_value, pliLibEActionStanceEnumDict, true);
    // Only versions 3 and 4 carry this extra value behind the stance. It is read into a local and
    // discarded, since the record has no field for it, and it is never written. A version 5
    // section ends with the stance.
    if (reading && (stored == 3 || stored == 4))
    {
        bool dropped = false;
        archive.serializeBool("operandType", dropped);
    }
    return true;
}

void commandCondition_Targeted_StanceCopyKind(const gliLibInstanciableElt* sourceElement,
                                              gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const pliCommandCondition_Targeted_Stance*>(sourceElement);
    auto& target = *static_cast<pliCommandCondition_Targeted_Stance*>(targetElement);
    target.value = source.value;
}

gliLibInstanciableEltDef
    s_commandCondition_Targeted_StanceCallbacks(&commandCondition_Targeted_StanceCopyKind,
                                                &commandCondition_Targeted_StanceSerializeKind, nullptr, nullptr,
                                                &pliCommandCondition_Targeted_Stance::s_definition);

bool commandCondition_Targeted_StanceCheckKind(pliConditionCache*, const pliCommandCondition* condition,
                                               const pliConditionContext& context)
{
    return pliCommandCondition_Targeted::checkTargets(condition, context,
                                                      &pliCommandCondition_Targeted_Stance::testActor);
}
} // namespace

// The third argument is true for this kind, whereas the race, attribute, skill-tree and specifier
// kinds pass false. Keep that in mind when using one of them as a pattern for another.
constinit pliCommandConditionDefinition
    pliCommandCondition_Targeted_Stance::s_definition(&pliCommandCondition_Targeted_Stance_Metadata::s_instance,
                                                      &commandCondition_Targeted_StanceCheckKind, true,
                                                      &pliCommandCondition_Targeted_Stance::testActor);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliCommandCondition_Targeted_Stance, "stance",
                                  &s_commandCondition_Targeted_StanceCallbacks)

// --- editor properties
namespace
{
gcoPropertyDescriptor s_commandCondition_Targeted_StanceProperty0("TARGETEDSTANCE\\Stance", nullptr,
                                                                  gcoPropertyType::ENUM, false);
gcoPropertyDescriptor* const s_commandCondition_Targeted_StanceProperties[] = {
    &s_commandCondition_Targeted_StanceProperty0};
// The editor is given the current dictionary, the same numbering that readOldStance translates
// into, so the earlier tables play no part in editing.
[[maybe_unused]] const bool s_commandCondition_Targeted_StancePropertiesReady =
    (s_commandCondition_Targeted_StanceProperty0.value.init(
         &pliLibPropertyAccessor::getInt<&pliCommandCondition_Targeted_Stance::value>,
         &pliLibPropertyAccessor::setInt<&pliCommandCondition_Targeted_Stance::value>, 0, 0, 0,
         pliLibEActionStanceEnumDict),
     true);
gcoLibPropertyTable
    s_commandCondition_Targeted_StancePropertyTable("pliCommandCondition_Targeted_Stance",
                                                    &pliCommandCondition_Targeted_Stance_Metadata::s_instance,
                                                    s_commandCondition_Targeted_StanceProperties, 1);
} // namespace

bool pliCommandCondition_Targeted_Stance::testActor(const pliCommandCondition_Targeted& targeted,
                                                    const pliConditionContext& context, gcoGameObject* actor)
{
    (void)context;
    const auto& self = static_cast<const pliCommandCondition_Targeted_Stance&>(targeted);
    // The stance the controller holds, not the one a playing animation declares.
    pgmGCoActionController* controller = pgmGetActionController(gcoInstanceAs<gcoGameActor>(actor));
    // An actor without an action controller does not match. The comparison is plain equality, so a
    // stance such as ALL is no wildcard: it matches only a controller that stores that very
    // number.
    return controller && controller->getStoredStance() == self.value.m_value;
}
} // namespace ZendelGame
