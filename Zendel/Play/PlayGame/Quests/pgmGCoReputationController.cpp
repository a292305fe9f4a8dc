/*
 * Keeps reputation values by name and, for each character name, values by attitude type, with the
 * strongest type as the character's attitude. Two lists own the records and two hash maps point
 * into them for lookup, so a record enters its list first and the maps are emptied before records
 * are freed. Adding takes a record from a stock of spares made when the component gets its owner
 * or has read a save, and creates one only when the stock is empty. A change of the karma value is
 * passed on to the quest log, where the karma quests follow its bands. Saving, a debug view and
 * the editor properties work on the same records.
 */
#include "Play/PlayGame/Quests/pgmGCoReputationController.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Common/CommonCore/zdEnumDictionary.h"
#include "Common/CommonCore/zdStringUtil.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Interfaces/zdiArchive.h"
#include "Interfaces/zdiDebugDrawService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Quests/pgmGCoQuestController.h"
#include "Play/PlayLibrary/Fights/pliLibEAttitudeType.h"
#include "Play/PlayLibrary/Quests/pliLibEQuestState.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmGCoReputationController::s_classDefinition;

// serializeState and the property table spell out the same text for themselves, so a change here
// does not reach them.
const char* pgmGCoReputationController::getRegisteredName() { return "ReputationController"; }

gcoGameObject* pgmGCoReputationController::createWithArg(uintptr_t id)
{
    return CommonCore::create<pgmGCoReputationController>("PlayGame\\pgmGCoReputationController.h", __LINE__,
                                                          static_cast<Zendel::zdiEngineId>(id));
}

// The flag exists for its initialiser, which registers the class during static initialisation. It
// must stay below s_classDefinition, because statics of one source file are initialised in the
// order they are defined.
[[maybe_unused]] static const bool s_gCoReputationControllerRegistered =
    pgmGCoReputationController::s_classDefinition.initWithArgFactory(
        &gcoGameComponent::s_classDefinition, sizeof(pgmGCoReputationController),
        &pgmGCoReputationController::getRegisteredName, &pgmGCoReputationController::createWithArg);

namespace
{
using GCoReputationControllerController = pgmGCoReputationController;

// The karma bands in the order they are tried: a value may lie in two
// bands (25 is both very good and good), and the text is the first one's.
struct KarmaBand
{
    const char* text;
    // Quest-library name of the quest that is set to SUCCESS while karma lies in the band and to
    // ACTIVE otherwise.
    const char* quest;
    float lower; // inclusive
    float upper; // exclusive
};
// The largest finite float, used as a limit for a side that is open.
constexpr float kOpen = 3.4028235e38f;
// getKarmaText stops at the first band that fits, so the order matters there; updateKarmaQuests
// visits all the bands, so at 25 both the VGOOD and the GOOD quest are in their band.
constexpr KarmaBand kKarmaBands[] = {
    {"#GUI_KARMA_VGOOD", "QP_KARMA_VGOOD", 20.0f, kOpen},      {"#GUI_KARMA_GOOD", "QP_KARMA_GOOD", 10.0f, kOpen},
    {"#GUI_KARMA_NEUTRAL", "QP_KARMA_NEUTRAL", -10.0f, 10.0f}, {"#GUI_KARMA_BAD", "QP_KARMA_BAD", -kOpen, -10.0f},
    {"#GUI_KARMA_VBAD", "QP_KARMA_VBAD", -kOpen, -20.0f},
};
// Half open, so that neighbouring bands do not share their limit: 10 is GOOD and no longer
// NEUTRAL, while -10 is still NEUTRAL. NaN fails both comparisons and lies in no band.
bool inBand(const KarmaBand& band, float value) { return band.lower <= value && value < band.upper; }

// The attitude types as saved, closed by a value no type has: a saved name
// the table lacks reads as that value and is refused.
constexpr int32_t kUnknownAttitude = -1;
// Used for writing as well as reading. Saves hold these names, so renaming one makes saves that
// contain the old name unreadable.
constexpr CommonCore::zdEnumDictionaryEntry kSavedAttitudeTypes[] = {
    {"NEUTRAL", pliLibEAttitudeType_NEUTRAL},
    {"FRIENDLY", pliLibEAttitudeType_FRIENDLY},
    {"CYNICAL", pliLibEAttitudeType_CYNICAL},
    {"AGGRESSIVE", pliLibEAttitudeType_AGGRESSIVE},
    {nullptr, kUnknownAttitude},
};
// Relies on NEUTRAL being the lowest and AGGRESSIVE the highest value, with no gap between them.
// It guards loading and also the index into the colour table of drawDebug.
bool isAttitudeType(int32_t type)
{
    return type >= pliLibEAttitudeType_NEUTRAL && type <= pliLibEAttitudeType_AGGRESSIVE;
}

// Creates a record that carries the name, or returns null with nothing left allocated. The line is
// only passed on to the allocation. The caller owns the result and still has to put it into a list
// and a map.
template <typename Record> Record* makeRecord(const char* name, uint32_t line)
{
    Record* record = CommonCore::create<Record>(GCoReputationControllerController::kSource, line);
    if (!record)
        return nullptr;
    record->name = name;
    // Tested before the key is set, so that no record goes out under a name that was not copied
    // whole.
    if (CommonCore::zdIsLostCopy(record->name, name))
    {
        CommonCore::destroy(record, GCoReputationControllerController::kSource, __LINE__);
        return nullptr;
    }
    // The key is taken from the record's own string and not from the caller's, which may be a
    // local, as in readReputations.
    record->setName(record->name.c_str());
    return record;
}

// A record of the spares (the last one) named so, else a new one; null when
// the host refuses. A spare whose name could not be written stays a spare.
template <typename Record> Record* takeRecord(CommonCore::zdVector<Record*>& spares, const char* name, uint32_t line)
{
    if (spares.isEmpty())
        return makeRecord<Record>(name, line);
    Record* record = spares.back();
    record->name = name;
    if (CommonCore::zdIsLostCopy(record->name, name))
        return nullptr;
    // Taken out only after the name was written, so a failed copy above leaves the stock as it
    // was. Used records are not put back into the stock, so a spare still has the values it was
    // created with.
    spares.popBack();
    record->setName(record->name.c_str());
    return record;
}

// Tops the spares up to count records with room for their names (and the
// extra room `ready` makes); false when the host refuses.
template <typename Record, typename Ready>
bool makeSpares(CommonCore::zdVector<Record*>& spares, int32_t count, uint32_t line, Ready ready)
{
    // Room for the whole stock comes first, so the pushBack in the loop needs no check of its own.
    // With a count of 8 and 5 spares present, three records are made.
    if (!spares.reserve(count))
        return false;
    while (spares.getCount() < count)
    {
        Record* record = CommonCore::create<Record>(GCoReputationControllerController::kSource, line);
        if (!record)
            return false;
        // Listed before its rooms are made: if one of them is refused, the record already has an
        // owner and is freed with the other spares.
        spares.pushBack(record);
        if (!record->name.reserve(GCoReputationControllerController::kNameRoom + 1) || !ready(*record))
            return false;
    }
    return true;
}

// Destroys the records and leaves the list empty. A map that still points to them must be cleared
// before.
template <typename Record> void freeRecords(CommonCore::zdVector<Record*>& records)
{
    for (Record* record : records)
        CommonCore::destroy(record, GCoReputationControllerController::kSource, __LINE__);
    records.clear();
}

// Appends the records and enters those with a new name into the map; a save
// may repeat a name, and the map then keeps the first. False, with nothing
// changed, when the vector cannot grow.
template <typename Record>
bool adopt(CommonCore::zdVector<Record*>& records, CommonCore::zdHashMap<Record>& byName,
           CommonCore::zdVector<Record*>& read)
{
    // The only step that can fail comes before any change; the pushes below then have their room.
    if (!records.reserve(records.getCount() + read.getCount()))
        return false;
    for (Record* record : read)
    {
        records.pushBack(record);
        // A record whose name is taken still joins the list, so it is drawn and saved again, but
        // lookups by name do not reach it.
        if (record->getName() && !byName.find(record->getName()))
            byName.insert(record);
    }
    // The records now belong to the other list; emptying this one keeps them from having two
    // owners.
    read.clear();
    return true;
}

// Reads the saved reputations into `out`; false when the section is damaged.
bool readReputations(Zendel::zdiArchive& archive,
                     CommonCore::zdVector<GCoReputationControllerController::ReputationInfo*>& out)
{
    uint32_t count = 0;
    // At most 65535 records are accepted, so a damaged count cannot start a loop of billions.
    if (!archive.serializeUInt("ReputationSize", count) || count > 0xFFFFu)
        return false;
    for (uint32_t i = 0; i < count; ++i)
    {
        // Each record has a version mark of its own, followed by its name and value. The order
        // must match the writing branch of serializeState. A stored version of 0 refuses the
        // section.
        gcoArchiveVersion version(archive, 1, "pgmReputationInfo");
        CommonCore::zdString name;
        float value = 0.0f;
        if (version.getStoredVersion() == 0 || !archive.serializeString("name", name) ||
            !archive.serializeFloat("ReputationValue", value))
            return false;
        auto* record = makeRecord<GCoReputationControllerController::ReputationInfo>(
            name.c_str(), GCoReputationControllerController::kLoadedReputationLine);
        if (!record)
            return false;
        record->value = value;
        // A record that did not get into the list has no owner yet and is destroyed here. Those
        // already in the list are left to the caller, which frees them on failure.
        if (!out.pushBack(record))
        {
            CommonCore::destroy(record, GCoReputationControllerController::kSource, __LINE__);
            return false;
        }
    }
    return true;
}

bool readAttitudes(Zendel::zdiArchive& archive,
                   CommonCore::zdVector<GCoReputationControllerController::AttitudeInfo*>& out)
{
    uint32_t count = 0;
    if (!archive.serializeUInt("AttitudeSize", count) || count > 0xFFFFu)
        return false;
    for (uint32_t i = 0; i < count; ++i)
    {
        gcoArchiveVersion version(archive, 1, "pgmAttitudeInfo");
        CommonCore::zdString name;
        if (version.getStoredVersion() == 0 || !archive.serializeString("name", name))
            return false;
        auto* record = makeRecord<GCoReputationControllerController::AttitudeInfo>(
            name.c_str(), GCoReputationControllerController::kLoadedAttitudeLine);
        if (!record)
            return false;
        // Listed before its entries are read, so that a failure among them leaves the record with
        // the caller's list and it is freed there.
        if (!out.pushBack(record))
        {
            CommonCore::destroy(record, GCoReputationControllerController::kSource, __LINE__);
            return false;
        }
        uint32_t entries = 0;
        // A record without its array keeps an empty one.
        if (!archive.serializeUInt("AttitudeArr", entries))
            continue;
        for (uint32_t e = 0; e < entries; ++e)
        {
            gcoArchiveVersion entryVersion(archive, 1, "pgmAttitudeInfoIt");
            // The type starts as the unknown value, so an entry whose type was not filled in is
            // refused by isAttitudeType.
            GCoReputationControllerController::AttitudeEntry entry{0.0f, kUnknownAttitude};
            // One bad entry refuses the whole section, not just its record, and so does an entry
            // count higher than the entries that can be read.
            if (entryVersion.getStoredVersion() == 0 ||
                !archive.serializeEnum("AttitudeType", entry.type, kSavedAttitudeTypes) ||
                !isAttitudeType(entry.type) || !archive.serializeFloat("AttitudeValue", entry.value) ||
                !record->entries.pushBack(entry))
                return false;
        }
    }
    return true;
}
} // namespace

pgmGCoReputationController::~pgmGCoReputationController()
{
    // The maps hold pointers to the records, so they go first. The spares are in no map.
    m_reputationsByName.clear();
    m_attitudesByName.clear();
    freeRecords(m_reputations);
    freeRecords(m_attitudes);
    freeRecords(m_spareReputations);
    freeRecords(m_spareAttitudes);
}

// Makes ahead what adding names during play would otherwise allocate: spare records with room for
// their names, and list room to take them in. Calling it again only tops up. Its callers ignore a
// false result, because takeRecord creates a record when no spare is left.
bool pgmGCoReputationController::makePlayRoom()
{
    auto noMore = [](ReputationInfo&) { return true; };
    // Room for an entry of each type, so that addAttitude need not grow the list when a character
    // gets a new type.
    auto everyType = [](AttitudeInfo& record) { return record.entries.reserve(kAttitudeTypes); };
    if (!makeSpares(m_spareReputations, kSpareReputations, kAddedReputationLine, noMore) ||
        !makeSpares(m_spareAttitudes, kSpareAttitudes, kAddedAttitudeLine, everyType) ||
        !m_reputations.reserve(m_reputations.getCount() + kSpareReputations) ||
        !m_attitudes.reserve(m_attitudes.getCount() + kSpareAttitudes))
        return false;
    // Records already held need the same room; those read from a save come with only what their
    // entries took.
    for (AttitudeInfo* record : m_attitudes)
    {
        if (!everyType(*record))
            return false;
    }
    return true;
}

void pgmGCoReputationController::onAttach()
{
    gcoGameComponent::onAttach();
    // Without an owner nothing is made ahead.
    if (getOwner())
        makePlayRoom();
}

// Null for a null or unknown name. Unlike findOrAddReputation it adds nothing, so a mere question
// leaves no record behind.
const pgmGCoReputationController::ReputationInfo* pgmGCoReputationController::findReputation(const char* name) const
{
    return name ? m_reputationsByName.find(name) : nullptr;
}

const pgmGCoReputationController::AttitudeInfo* pgmGCoReputationController::findAttitude(const char* charName) const
{
    return charName ? m_attitudesByName.find(charName) : nullptr;
}

// Returns the record of that name, made on first use. Null for a null or empty name or when the
// host refuses memory. The list stores pointers, so a returned record stays in place while the
// list grows.
pgmGCoReputationController::ReputationInfo* pgmGCoReputationController::findOrAddReputation(const char* name)
{
    if (!name || !name[0])
        return nullptr;
    if (ReputationInfo* found = m_reputationsByName.find(name))
        return found;
    ReputationInfo* record = takeRecord(m_spareReputations, name, kAddedReputationLine);
    if (!record)
        return nullptr;
    if (!m_reputations.pushBack(record))
    {
        CommonCore::destroy(record, kSource, __LINE__);
        return nullptr;
    }
    // Last, so that a record which failed to join the list is never in the map. The name is known
    // to be free from the lookup above.
    m_reputationsByName.insert(record);
    return record;
}

// Works as findOrAddReputation does. A new character starts without entries, which
// getDominantAttitude reads as NEUTRAL.
pgmGCoReputationController::AttitudeInfo* pgmGCoReputationController::findOrAddAttitude(const char* charName)
{
    if (!charName || !charName[0])
        return nullptr;
    if (AttitudeInfo* found = m_attitudesByName.find(charName))
        return found;
    AttitudeInfo* record = takeRecord(m_spareAttitudes, charName, kAddedAttitudeLine);
    if (!record)
        return nullptr;
    if (!m_attitudes.pushBack(record))
    {
        CommonCore::destroy(record, kSource, __LINE__);
        return nullptr;
    }
    m_attitudesByName.insert(record);
    return record;
}

// The value is an amount to add, not the new total. False means that no record could be found or
// made. A change of karma from 8 by 5 gives 13, and the quest of the GOOD band is then set to
// SUCCESS and that of NEUTRAL back to ACTIVE, if the log holds them.
bool pgmGCoReputationController::addReputation(const char* name, float value)
{
    ReputationInfo* record = findOrAddReputation(name);
    if (!record)
        return false;
    record->value += value;
    if (CommonCore::zdStringUtil::isEqual(name, kKarma))
        updateKarmaQuests(record->value);
    return true;
}

// Sets the state of the karma quests in the log from the total, not from the change. Does nothing
// when the world has no game state or that has no quest log.
void pgmGCoReputationController::updateKarmaQuests(float karma) const
{
    pgmGAcGameState* gameState = pgmGAcGameState::findInWorld(getWorld());
    pgmGCoQuestController* log = gameState ? gameState->getQuestController() : nullptr;
    if (!log)
        return;
    for (const KarmaBand& band : kKarmaBands)
    {
        // Karma quests the player has not met stay out of the log.
        if (log->getQuestState(band.quest) == pliLibEQuestState_INACTIVE)
            continue;
        // Quests outside their band are set as well, so a SUCCESS is taken back once karma leaves
        // the band. The log either applies the request at once or keeps it pending.
        log->setQuestState(band.quest, inBand(band, karma) ? pliLibEQuestState_SUCCESS : pliLibEQuestState_ACTIVE,
                           true);
    }
}

// An unknown name gives 0, the same as a record that stands at 0.
float pgmGCoReputationController::getReputation(const char* name) const
{
    const ReputationInfo* record = findReputation(name);
    return record ? record->value : 0.0f;
}

// Without a karma record the value is 0, which gives the NEUTRAL text.
const char* pgmGCoReputationController::getKarmaText() const
{
    const float karma = getReputation(kKarma);
    for (const KarmaBand& band : kKarmaBands)
    {
        if (inBand(band, karma))
            return band.text;
    }
    // Reached when the value lies in no band, as NaN does; callers must expect null.
    return nullptr;
}

// Adds the amount to the character's entry of that type or appends a new entry with it. Entries
// keep the order in which their types first came, which decides ties in getDominantAttitude. The
// type is stored as given, without a range check.
bool pgmGCoReputationController::addAttitude(const char* charName, int32_t type, float value)
{
    AttitudeInfo* attitude = findOrAddAttitude(charName);
    if (!attitude)
        return false;
    for (AttitudeEntry& entry : attitude->entries)
    {
        if (entry.type == type)
        {
            entry.value += value;
            return true;
        }
    }
    return attitude->entries.pushBack(AttitudeEntry{value, type});
}

// Picks the entry with the highest value that is not below 0. With FRIENDLY 5 followed by CYNICAL
// 5 the result is CYNICAL, as the later of equals wins; with FRIENDLY -3 alone it is NEUTRAL. A
// null record gives NEUTRAL too.
int32_t pgmGCoReputationController::getDominantAttitude(const AttitudeInfo* attitude)
{
    float best = 0.0f;
    int32_t dominant = pliLibEAttitudeType_NEUTRAL;
    for (int32_t i = 0; attitude && i < attitude->entries.getCount(); ++i)
    {
        // Starting from 0 with >= lets an entry of exactly 0 win, while negative ones cannot.
        if (attitude->entries[i].value >= best)
        {
            best = attitude->entries[i].value;
            dominant = attitude->entries[i].type;
        }
    }
    return dominant;
}

int32_t pgmGCoReputationController::getDominantAttitude(const char* charName) const
{
    return getDominantAttitude(findAttitude(charName));
}

// True for NEUTRAL when the character is unknown, because no record also counts as NEUTRAL.
bool pgmGCoReputationController::isDominantAttitude(const char* charName, int32_t type) const
{
    return getDominantAttitude(charName) == type;
}

// Searches anew on each call by the chosen type, because the entries lie in the list itself and a
// stored pointer would dangle once the list grows. Null without a chosen character or without an
// entry of that type.
pgmGCoReputationController::AttitudeEntry* pgmGCoReputationController::findEditorEntry() const
{
    for (int32_t i = 0; editorCharacter && i < editorCharacter->entries.getCount(); ++i)
    {
        if (editorCharacter->entries[i].type == editorAttitudeType)
            return &editorCharacter->entries[i];
    }
    return nullptr;
}

void pgmGCoReputationController::drawDebug() const
{
    Zendel::zdiDebugDrawService* draw = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getDebugDrawService);
    if (!draw)
        return;
    constexpr float kByte = 1.0f / 255.0f;
    // Takes colours as 0 to 255 and scales them to the 0 to 1 passed to the draw service: 255
    // becomes 1.0 and 80 about 0.31.
    auto text = [&](float x, float y, int r, int g, int b, const char* format, auto... values)
    { draw->drawScreenText(x, y, float(r) * kByte, float(g) * kByte, float(b) * kByte, 1.0f, format, values...); };
    text(20.0f, 20.0f, 255, 255, 255, "DEBUG DRAW Reputation Controller");
    float y = 40.0f;
    if (!m_reputations.isEmpty())
    {
        text(20.0f, y, 200, 200, 255, "- Reputations");
        y += 20.0f;
        for (const ReputationInfo* record : m_reputations)
        {
            text(40.0f, y, 200, 200, 255, "%s = %.2f", record->getName() ? record->getName() : "",
                 double(record->value));
            y += 15.0f;
        }
    }
    // With two reputations the rows stand at 60 and 75, y is 90 after them and the next heading is
    // drawn at 110; with none it is drawn at 60.
    y += 20.0f;
    if (m_attitudes.isEmpty())
        return;
    text(20.0f, y, 200, 255, 200, "- Attitudes");
    y += 20.0f;
    struct Colour
    {
        int r, g, b;
    };
    // Indexed by the attitude type, so the order must follow the enum's values.
    constexpr Colour kTypeColours[] = {{200, 200, 200}, {80, 175, 80}, {175, 128, 55}, {175, 80, 80}};
    for (const AttitudeInfo* record : m_attitudes)
    {
        text(40.0f, y, 200, 255, 200, "- %s", record->getName() ? record->getName() : "");
        y += 15.0f;
        for (const AttitudeEntry& entry : record->entries)
        {
            // addAttitude and the editor store a type unchecked, so one outside the table has to
            // be caught before indexing and is drawn grey.
            const Colour colour = isAttitudeType(entry.type) ? kTypeColours[entry.type] : Colour{200, 200, 200};
            const char* type = CommonCore::findEnumNameByValue(pliLibEAttitudeTypeEnumDict, entry.type);
            text(60.0f, y, colour.r, colour.g, colour.b, "%s = %.2f", type ? type : "UNKNOWN", double(entry.value));
            y += 15.0f;
        }
        y += 5.0f;
    }
}

// The type of the target is tested first, so an object of another class is not touched. The
// records are not copied here.
bool pgmGCoReputationController::copyInto(gcoGameObject* target) const
{
    return gcoInstanceAs<pgmGCoReputationController>(target) && gcoGameComponent::copyInto(target);
}

bool pgmGCoReputationController::serializeState(Zendel::zdiArchive& archive)
{
    gcoArchiveVersion version(archive, 1, "ReputationController");
    if (archive.isReading())
    {
        // Everything is read aside first: a damaged section changes nothing.
        CommonCore::zdVector<ReputationInfo*> reputations;
        CommonCore::zdVector<AttitudeInfo*> attitudes;
        // The order counts: both sections are read as they were written, and room in the own lists
        // is made last. Once all this has succeeded, the two adopt calls below cannot fail, which
        // is why their results are not looked at.
        const bool whole = version.getStoredVersion() != 0 && readReputations(archive, reputations) &&
                           readAttitudes(archive, attitudes) &&
                           m_reputations.reserve(m_reputations.getCount() + reputations.getCount()) &&
                           m_attitudes.reserve(m_attitudes.getCount() + attitudes.getCount());
        if (!whole)
        {
            // Whatever was read before the failure still belongs to these local lists. The base
            // class's state is then not read either.
            freeRecords(reputations);
            freeRecords(attitudes);
            return false;
        }
        // The records read join those already held; none is removed, so pointers to existing
        // records, such as the editor's selection, stay valid.
        adopt(m_reputations, m_reputationsByName, reputations);
        adopt(m_attitudes, m_attitudesByName, attitudes);
        // The records read get their room for play as the others have it.
        makePlayRoom();
    }
    else
    {
        // The names, their order and the version marks here are the format that readReputations
        // and readAttitudes expect; change them together.
        uint32_t count = static_cast<uint32_t>(m_reputations.getCount());
        archive.serializeUInt("ReputationSize", count);
        for (ReputationInfo* record : m_reputations)
        {
            gcoArchiveVersion recordVersion(archive, 1, "pgmReputationInfo");
            archive.serializeString("name", record->name);
            archive.serializeFloat("ReputationValue", record->value);
        }
        count = static_cast<uint32_t>(m_attitudes.getCount());
        archive.serializeUInt("AttitudeSize", count);
        for (AttitudeInfo* record : m_attitudes)
        {
            gcoArchiveVersion recordVersion(archive, 1, "pgmAttitudeInfo");
            archive.serializeString("name", record->name);
            uint32_t entries = static_cast<uint32_t>(record->entries.getCount());
            archive.serializeUInt("AttitudeArr", entries);
            for (AttitudeEntry& entry : record->entries)
            {
                gcoArchiveVersion entryVersion(archive, 1, "pgmAttitudeInfoIt");
                archive.serializeEnum("AttitudeType", entry.type, kSavedAttitudeTypes);
                archive.serializeFloat("AttitudeValue", entry.value);
            }
        }
    }
    // The base class's part follows the records in both directions, so moving this call would
    // break reading of existing saves.
    return gcoGameLevelObject::serializeState(archive);
}
} // namespace ZendelGame

// --- editor properties -------------------------------------------------------------
namespace ZendelGame
{
namespace
{
// The property accessors below go through this and return false when it gives null.
GCoReputationControllerController* reputationsOf(gcoGameObject** object)
{
    return gcoInstanceAs<GCoReputationControllerController>(object);
}

bool getReputationName(const char** out, gcoGameObject** object, int32_t)
{
    GCoReputationControllerController* controller = reputationsOf(object);
    if (!controller || !out)
        return false;
    *out = controller->editorReputation ? controller->editorReputation->getName() : "";
    return true;
}
// Selects the record that the value property works on, making it with 0 if the name is new. A null
// or empty text clears the selection.
bool setReputationName(gcoGameObject** object, const char* const* value, int32_t)
{
    GCoReputationControllerController* controller = reputationsOf(object);
    if (!controller || !value)
        return false;
    if (!*value || !**value)
    {
        controller->editorReputation = nullptr;
        return true;
    }
    if (!controller->findReputation(*value))
        controller->addReputation(*value, 0.0f);
    // The cast only drops the const that findReputation adds; the record belongs to this
    // controller. If no record could be made, the selection becomes null.
    controller->editorReputation =
        const_cast<GCoReputationControllerController::ReputationInfo*>(controller->findReputation(*value));
    return true;
}
// Gives -1 when nothing is selected, which a real reputation may also have.
bool getReputationValue(float* out, gcoGameObject** object, int32_t)
{
    GCoReputationControllerController* controller = reputationsOf(object);
    if (!controller || !out)
        return false;
    *out = controller->editorReputation ? controller->editorReputation->value : -1.0f;
    return true;
}
bool setReputationValue(gcoGameObject** object, const float* value, int32_t)
{
    GCoReputationControllerController* controller = reputationsOf(object);
    if (!controller || !value)
        return false;
    // Set as it stands: the editor's value does not re-rate the karma quests.
    if (controller->editorReputation)
        controller->editorReputation->value = *value;
    return true;
}
bool getCharacterName(const char** out, gcoGameObject** object, int32_t)
{
    GCoReputationControllerController* controller = reputationsOf(object);
    if (!controller || !out)
        return false;
    *out = controller->editorCharacter ? controller->editorCharacter->getName() : "";
    return true;
}
// Typing an unknown name creates a character record, which stays in the list and is saved even if
// it never gets an entry.
bool gCoReputationControllerSetCharacterName(gcoGameObject** object, const char* const* value, int32_t)
{
    GCoReputationControllerController* controller = reputationsOf(object);
    if (!controller || !value)
        return false;
    controller->editorCharacter = *value && **value ? controller->findOrAddAttitude(*value) : nullptr;
    return true;
}
// Reads the type from the entry and not from the chosen value, so it gives 0 when the character
// has no entry of the chosen type.
bool getAttitudeType(int32_t* out, gcoGameObject** object, int32_t)
{
    GCoReputationControllerController* controller = reputationsOf(object);
    if (!controller || !out)
        return false;
    const GCoReputationControllerController::AttitudeEntry* entry = controller->findEditorEntry();
    *out = entry ? entry->type : 0;
    return true;
}
// The choice is stored even without a character and then applies to the next one selected. With a
// character lacking that type, an entry of 0 is added, so that setAttitudeValue has something to
// write to.
bool setAttitudeType(gcoGameObject** object, const int32_t* value, int32_t)
{
    GCoReputationControllerController* controller = reputationsOf(object);
    if (!controller || !value)
        return false;
    controller->editorAttitudeType = *value;
    if (controller->editorCharacter && !controller->findEditorEntry())
        controller->editorCharacter->entries.pushBack(GCoReputationControllerController::AttitudeEntry{0.0f, *value});
    return true;
}
bool getAttitudeValue(float* out, gcoGameObject** object, int32_t)
{
    GCoReputationControllerController* controller = reputationsOf(object);
    if (!controller || !out)
        return false;
    const GCoReputationControllerController::AttitudeEntry* entry = controller->findEditorEntry();
    *out = entry ? entry->value : -1.0f;
    return true;
}
// Writes to the entry of the chosen type. Without one the value is dropped and the result is still
// true.
bool setAttitudeValue(gcoGameObject** object, const float* value, int32_t)
{
    GCoReputationControllerController* controller = reputationsOf(object);
    if (!controller || !value)
        return false;
    if (GCoReputationControllerController::AttitudeEntry* entry = controller->findEditorEntry())
        entry->value = *value;
    return true;
}
// Computed from the entries on each call and not stored, so the property has no setter.
bool getMainAttitude(int32_t* out, gcoGameObject** object, int32_t)
{
    GCoReputationControllerController* controller = reputationsOf(object);
    if (!controller || !out)
        return false;
    *out = GCoReputationControllerController::getDominantAttitude(controller->editorCharacter);
    return true;
}

// Builds the descriptor in one expression, so that the properties below can be plain statics. The
// names are given for ENUM properties only.
template <typename Value>
gcoPropertyDescriptor reputationProperty(const char* name, int32_t type, gcoPropertyGetter<Value> getter,
                                         gcoPropertySetter<Value> setter,
                                         const CommonCore::zdEnumDictionaryEntry* names = nullptr)
{
    gcoPropertyDescriptor descriptor(name, nullptr, type, false);
    descriptor.value.init(getter, setter, 0, 0, 0, names);
    return descriptor;
}

gcoPropertyDescriptor s_reputationName = reputationProperty<const char*>(
    "REPUTATION\\ReputationObjectName", gcoPropertyType::TEXT, &getReputationName, &setReputationName);
gcoPropertyDescriptor s_reputationValue = reputationProperty<float>(
    "REPUTATION\\ReputationValue", gcoPropertyType::FLOAT, &getReputationValue, &setReputationValue);
gcoPropertyDescriptor s_characterName = reputationProperty<const char*>(
    "ATTITUDE\\AttitudeObjectName", gcoPropertyType::TEXT, &getCharacterName, &gCoReputationControllerSetCharacterName);
gcoPropertyDescriptor s_attitudeType = reputationProperty<int32_t>(
    "ATTITUDE\\AttitudeType", gcoPropertyType::ENUM, &getAttitudeType, &setAttitudeType, pliLibEAttitudeTypeEnumDict);
gcoPropertyDescriptor s_attitudeValue =
    reputationProperty<float>("ATTITUDE\\AttitudeValue", gcoPropertyType::FLOAT, &getAttitudeValue, &setAttitudeValue);
gcoPropertyDescriptor s_mainAttitude = reputationProperty<int32_t>(
    "ATTITUDE\\MainAttitude", gcoPropertyType::ENUM, &getMainAttitude, nullptr, pliLibEAttitudeTypeEnumDict);
// Must come after the descriptors and before the table that is built from it. A property added
// here also needs the count in the table raised.
gcoPropertyDescriptor* const s_reputationProperties[] = {&s_reputationName, &s_reputationValue, &s_characterName,
                                                         &s_attitudeType,   &s_attitudeValue,   &s_mainAttitude};
gcoPropertyTable s_reputationPropertyTable("ReputationController", &pgmGCoReputationController::s_classDefinition,
                                           s_reputationProperties, 6);
} // namespace
} // namespace ZendelGame

namespace ZendelGame
{
// Logs the reputations only, in list order; attitudes are shown by drawDebug.
void pgmGCoReputationController::dumpState() const
{
    CommonCore::logLine("ReputationController: %d reputations", m_reputations.getCount());
    for (const ReputationInfo* info : m_reputations)
        if (info)
            CommonCore::logLine("  %s %.2f", info->getName(), info->value);
}
} // namespace ZendelGame
