#pragma once
// pgmEffectLightningSystem ("EffectLightningSystem"): a lightning arc from a
// node of one actor of the effect's context to a node of another (the
// missable one hangs where the blow went when the attack missed), faded or
// grown in over its startup while the effect runs.

#include "Common/CommonCore/zdFileName.h"
#include "Interfaces/zdiSceneTypes.h"
#include "Play/PlayGame/Effects/pgmEffect.h"

namespace ZendelGame
{
struct pliEffectAttachNode;

class pgmEffectLightningSystem : public pgmEffect
{
    GCO_DECLARE_CLASS()

public:
    // The startup kinds (a definition's type 3 is read as INSTANT; without
    // a startup the kind is kNoStartup and no progress is sent).
    static constexpr int32_t kInstant = 0;
    static constexpr int32_t kAlphaBlend = 1;
    static constexpr int32_t kProgressive = 2;
    static constexpr int32_t kNoStartup = 3;

    // One end of the arc.
    struct AttachRecord
    {
        Zendel::zdiHandle point = 0;
        Zendel::zdiSceneNode node = 0;
        int32_t missableActor = 0;
        const pliEffectAttachNode* definition = nullptr;
    };

    pgmEffectLightningSystem() = default;
    static gcoGameObject* create();

    // The base, then the file, the startup and the two ends.
    bool bindDefinition(const pliEffect* definition) override;
    void onStart() override;
    void update(const gcoFrameData* frame) override;
    void onStop() override;
    // The owner's equipment reloaded its models: a running arc finishes.
    void onActorEvent(const gcoGameEvent* event) override;
    // "LIGHTNING_SYSTEM".
    void getDebugText(CommonCore::zdString& out) const override;

    Zendel::zdiHandle getLightning() const { return m_lightning; }
    const AttachRecord& getStart() const { return m_start; }
    const AttachRecord& getEnd() const { return m_end; }
    int32_t getStartupType() const { return m_startupType; }

private:
    void bindRecord(AttachRecord& record);
    void releaseRecord(AttachRecord& record);

    CommonCore::zdFileName m_file;
    AttachRecord m_start;
    AttachRecord m_end;
    int32_t m_startupType = kNoStartup;
    float m_startupDuration = -1.0f;
    float m_elapsed = 0.0f;
    Zendel::zdiHandle m_lightning = 0;
};
} // namespace ZendelGame
