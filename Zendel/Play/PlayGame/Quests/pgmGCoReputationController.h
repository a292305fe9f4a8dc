#pragma once
// pgmGCoReputationController: the reputations of the game (a float per group
// name, "Karma" among them) and the attitudes of characters towards the
// player (a float per attitude type and character). A component of the
// GameState actor, saved with it. Records are made on first use, kept in
// creation order and found by name through a map; nothing removes them.
//
// Karma is an ordinary reputation that also rates the player: every change
// of it moves the five karma quests (those the player has met) to SUCCESS
// where the value lies in their band and back to ACTIVE elsewhere, and its
// value picks the karma text the player-information screen shows.
//
// The first reputations and attitudes written during play take records
// made ahead, when the controller gets its owner and after a save is read
// (both while a level loads): each with room for its name (and an attitude
// record for every attitude type), with room in the lists for them. They
// wait outside the saved lists until play writes them.

#include "Common/CommonCore/zdHashEntryConst.h"
#include "Common/CommonCore/zdHashMap.h"
#include "Common/CommonCore/zdShortText.h"
#include "Common/CommonCore/zdString.h"
#include "Common/CommonCore/zdVector.h"
#include "Game/GameCore/gcoGameComponent.h"
#include "Play/PlayLibrary/Fights/pliLibEAttitudeType.h"

namespace ZendelGame
{
class pgmGCoReputationController : public gcoGameComponent
{
    GCO_DECLARE_CLASS()

public:
    // A named record whose map key points into its own name, which is never
    // assigned again once keyed.
    class NamedRecord : public CommonCore::zdHashEntryConst
    {
    public:
        NamedRecord() = default;
        NamedRecord(const NamedRecord&) = delete;
        NamedRecord& operator=(const NamedRecord&) = delete;
        const char* getName() const { return name.c_str(); }

        CommonCore::zdString name;
    };
    struct ReputationInfo : NamedRecord
    {
        float value = 0.0f;
    };
    // One attitude type's value towards the player.
    struct AttitudeEntry
    {
        float value = 0.0f;
        int32_t type = 0;
    };
    // A character's attitudes, one entry per type received, in the order
    // the types first appeared.
    struct AttitudeInfo : NamedRecord
    {
        CommonCore::zdVector<AttitudeEntry> entries;
    };

    // Allocation source and lines of the records, recorded during play or
    // loaded from a save.
    static constexpr const char* kSource = "PlayGame\\pgmGCoReputationController";
    static constexpr uint32_t kAddedReputationLine = 211;
    static constexpr uint32_t kLoadedReputationLine = 118;
    static constexpr uint32_t kAddedAttitudeLine = 264;
    static constexpr uint32_t kLoadedAttitudeLine = 131;
    static constexpr const char* kKarma = "Karma";

    using gcoGameComponent::gcoGameComponent;
    ~pgmGCoReputationController() override;
    static gcoGameObject* createWithArg(uintptr_t id);

    // Adds the value, creating the reputation (at 0) when absent; a change
    // of "Karma" (exact case) re-rates the karma quests. False for a null
    // name or a refused block.
    bool addReputation(const char* name, float value);
    // Adds the value to that attitude of the character, creating the entries
    // when absent. False for a null name or a refused block.
    bool addAttitude(const char* charName, int32_t type, float value);
    // The reputation's value; 0 for a null name or an unknown one.
    float getReputation(const char* name) const;
    // The karma text key for the present "Karma": the first band of the
    // karma table that holds it ("#GUI_KARMA_VGOOD" from 20 on,
    // "#GUI_KARMA_GOOD" from 10, "#GUI_KARMA_NEUTRAL" from -10, else
    // "#GUI_KARMA_BAD"); null for a value no band holds (NaN).
    const char* getKarmaText() const;

    // The dominant type of a character's attitudes: a walk over the entries
    // in order from the best value 0 with NEUTRAL, where an entry whose value
    // is at least the best so far takes its place. NEUTRAL for a null record.
    static int32_t getDominantAttitude(const AttitudeInfo* attitude);
    // The same for the character of that name (NEUTRAL when unknown).
    int32_t getDominantAttitude(const char* charName) const;
    // Whether type is the character's dominant attitude; for a null or
    // unknown name, whether type is NEUTRAL.
    bool isDominantAttitude(const char* charName, int32_t type) const;

    const ReputationInfo* findReputation(const char* name) const;
    const AttitudeInfo* findAttitude(const char* charName) const;
    const CommonCore::zdVector<ReputationInfo*>& getReputations() const { return m_reputations; }
    const CommonCore::zdVector<AttitudeInfo*>& getAttitudes() const { return m_attitudes; }

    // The component's page of the game state's debug drawing: the
    // reputations, then each character's attitudes, as screen texts.
    using gcoGameComponent::drawDebug;
    void drawDebug() const;
    // Writes every reputation with its value to the host's log.
    void dumpState() const;

    // Only the component parts are copied: reputations and attitudes stay.
    bool copyInto(gcoGameObject* target) const override;
    // Saved-game section "ReputationController" (version 1). Loading appends
    // the saved records; a damaged section (a count past the records
    // present, a missing field, an attitude type outside the table) is
    // refused whole: false, and the records as they were.
    bool serializeState(Zendel::zdiArchive& archive) override;

    // --- editor values: the reputation, character and attitude type the
    // editor's properties show.
    ReputationInfo* editorReputation = nullptr;
    AttitudeInfo* editorCharacter = nullptr;
    int32_t editorAttitudeType = 0;
    AttitudeEntry* findEditorEntry() const;
    ReputationInfo* findOrAddReputation(const char* name);
    AttitudeInfo* findOrAddAttitude(const char* charName);

    // --- records made ahead for play
    // The groups and characters a level's commands first rate.
    static constexpr int32_t kSpareReputations = 4;
    static constexpr int32_t kSpareAttitudes = 4;
    // Group and character names fit a short text: that much room in each.
    static constexpr uint32_t kNameRoom = CommonCore::kShortTextSize - 1;
    // One entry per attitude type.
    static constexpr int32_t kAttitudeTypes = pliLibEAttitudeType_AGGRESSIVE + 1;
    // Tops the spares up to those counts, with room for them in the lists
    // and room in every attitude record for every type; false when the host
    // refused a block.
    bool makePlayRoom();
    int32_t getSpareReputationCount() const { return m_spareReputations.getCount(); }
    int32_t getSpareAttitudeCount() const { return m_spareAttitudes.getCount(); }
    void onAttach() override;

private:
    void updateKarmaQuests(float karma) const;

    CommonCore::zdVector<ReputationInfo*> m_reputations;
    CommonCore::zdHashMap<ReputationInfo> m_reputationsByName;
    CommonCore::zdVector<AttitudeInfo*> m_attitudes;
    CommonCore::zdHashMap<AttitudeInfo> m_attitudesByName;
    CommonCore::zdVector<ReputationInfo*> m_spareReputations;
    CommonCore::zdVector<AttitudeInfo*> m_spareAttitudes;
};
} // namespace ZendelGame
