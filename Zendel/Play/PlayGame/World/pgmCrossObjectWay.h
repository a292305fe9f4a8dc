#pragma once
// pgmCrossObjectWay ("CrossObjectWay", abstract): one way through a crossing
// object, in (index 0) or out (index 1): the markers placed on the object
// where the crossing character starts (START) and ends (END) and where its
// two companions go (COMPANION0, COMPANION1). The way belongs to its cross
// object (its owner) and is rebuilt from the object's definition; it is the
// object that scripts hand to the crossing skill.

#include "Common/CommonCore/zdVector.h"
#include "Game/GameCore/gcoGameObject.h"
#include "Play/PlayGame/World/pgmInteraction.h"

namespace ZendelGame
{
class gcoGameActor;
struct pliCrossObjectWay;

class pgmCrossObjectWay : public gcoGameObject
{
    GCO_DECLARE_CLASS()

public:
    // The index of a way that has no definition yet.
    static constexpr int32_t kNoIndex = 2;

    pgmCrossObjectWay() = default;
    pgmCrossObjectWay(const pgmCrossObjectWay&) = delete;
    pgmCrossObjectWay& operator=(const pgmCrossObjectWay&) = delete;
    ~pgmCrossObjectWay() override = default;

    // Takes the way definition (null: no marker), its index and its owner,
    // and builds one marker per definition marker, in order, owned by the
    // owner actor.
    void setDefinition(const pliCrossObjectWay* definition, int32_t index, gcoGameActor* owner);
    // The first marker of that type, or null.
    const pgmSInteractionMarker* findMarker(int32_t type) const;

    int32_t getIndex() const { return m_index; }
    const pliCrossObjectWay* getDefinition() const { return m_definition; }
    int32_t getMarkerCount() const { return m_markers.getCount(); }
    const pgmSInteractionMarker& getMarker(int32_t index) const { return m_markers[index]; }
    // The cross object the way belongs to (its owner), or null.
    gcoGameActor* getOwnerActor() const;

private:
    int32_t m_index = kNoIndex;
    const pliCrossObjectWay* m_definition = nullptr;
    CommonCore::zdVector<pgmSInteractionMarker> m_markers;
};
} // namespace ZendelGame
