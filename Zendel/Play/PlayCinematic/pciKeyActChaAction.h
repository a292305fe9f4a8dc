#pragma once
// pciKeyActChaAction: what the keys that set a character's stance or play
// one of its actions share (not registered): whether the change happens at
// once without blending (SkipImmediate), the blending the action controller
// uses, and their handling: crossed, the change blends in (unless
// SkipImmediate); a rewind stops the character's actions up to priority 4;
// a jump stops every action of a character whose key was already reached
// and applies a key not reached yet at once.

#include "Game/GameCinematic/gciKeyAction.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"

namespace ZendelGame
{
class pgmGCoActionController;

class pciKeyActChaAction : public gciKeyAction
{
public:
    static const CommonCore::zdEnumDictionaryEntry kBlenderPresets[];

    explicit pciKeyActChaAction(bool skipImmediate) : SkipImmediate(skipImmediate) {}

    bool copyInto(gcoGameObject* target) const override;
    int32_t getActionKind() const override { return CONTENT_LENGTH; }
    void getDisplayColor(float color[4]) const override;
    bool trigger(gciGAcCutscenePlayer* player, gciBoundObject bound) override { return apply(player, bound, false); }
    bool onStop(gciGAcCutscenePlayer* player, gciBoundObject bound) override;
    bool onSkip(gciGAcCutscenePlayer* player, gciBoundObject bound, bool alreadyReached) override;

    // The action controller of the bound character, or null.
    static pgmGCoActionController* findActionController(gciBoundObject bound);

    bool SkipImmediate;
    int32_t BlenderPreset = 0;

protected:
    virtual bool apply(gciGAcCutscenePlayer* player, gciBoundObject bound, bool immediate) = 0;
    // Reads BlenderPreset as an enum (format `fromEnum` and later), as an
    // int in the versions from `fromInt`, absent before.
    void serializeBlenderPreset(Zendel::zdiArchive& archive, uint32_t stored, uint32_t fromInt, uint32_t fromEnum);
};

// The editor's view of the shared fields.
template <typename Key> struct pciChaActionProperties
{
    static bool getImmediate(bool* out, gcoGameObject** object, int32_t)
    {
        const Key* key = gcoInstanceAs<Key>(object);
        if (!key || !out)
            return false;
        *out = key->SkipImmediate;
        return true;
    }
    static bool setImmediate(gcoGameObject** object, const bool* value, int32_t)
    {
        Key* key = gcoInstanceAs<Key>(object);
        if (!key || !value)
            return false;
        key->SkipImmediate = *value;
        return true;
    }
    static bool getPreset(int32_t* out, gcoGameObject** object, int32_t)
    {
        const Key* key = gcoInstanceAs<Key>(object);
        if (!key || !out)
            return false;
        *out = key->BlenderPreset;
        return true;
    }
    static bool setPreset(gcoGameObject** object, const int32_t* value, int32_t)
    {
        Key* key = gcoInstanceAs<Key>(object);
        if (!key || !value)
            return false;
        key->BlenderPreset = *value;
        return true;
    }
    static gcoPropertyDescriptor immediate()
    {
        return gcoDescribeProperty("CUTSCENE\\ImmediatePlay", gcoPropertyType::BOOL, &getImmediate, &setImmediate);
    }
    static gcoPropertyDescriptor blenderPreset()
    {
        return gcoDescribeProperty("CUTSCENE\\BlenderPreset", gcoPropertyType::ENUM, &getPreset, &setPreset,
                                   pciKeyActChaAction::kBlenderPresets);
    }
};
} // namespace ZendelGame
