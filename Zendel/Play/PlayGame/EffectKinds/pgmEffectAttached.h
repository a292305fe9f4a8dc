#pragma once
// pgmEffectAttached: the base of the effects that hang an engine object on
// their subject while they run (a model, a light, particles, a sound). It
// holds the model description (file, attach node, reference node) and the
// engine object it made, places that object on the subject's scene node at
// the attach node with the definition's local transform at start, and
// detaches and destroys it at stop. Kinds make their object in
// getAttachNode; a kind that empties the description's attach node there is
// not placed (a sound follows its node by itself).

#include "Common/CommonCore/zdFileName.h"
#include "Common/CommonCore/zdString.h"
#include "Interfaces/zdiSceneTypes.h"
#include "Play/PlayGame/Effects/pgmEffect.h"

namespace ZendelGame
{
struct pgmEffectModelDescription
{
    CommonCore::zdFileName modelFile;
    CommonCore::zdString attachNode;
    CommonCore::zdString referenceNode;
};

class pgmEffectAttached : public pgmEffect
{
    GCO_DECLARE_CLASS()

public:
    pgmEffectAttached() = default;
    static gcoGameObject* create();

    // The base, then flag 1: a stop before the start ends it without hooks.
    bool bindDefinition(const pliEffect* definition) override;
    // The base, then the model description is filled.
    bool bindContainer(pgmEffectSet* parent, pgmEffectInstanceContext* context) override;
    void onStart() override;
    void onStop() override;
    // The owner's equipment reloaded its models (event {5, 27}): the object
    // hung on the old ones, so a running effect finishes. Other actor events
    // are not the base's business here: the effect ends with its container.
    void onActorEvent(const gcoGameEvent* event) override;

    // Makes the kind's engine object and answers it; the base makes none.
    virtual void getAttachNode(Zendel::zdiSceneNode* out);
    // File = filename with ".pgz", attach node = attachNode, no reference node.
    virtual void getModelDescription(pgmEffectModelDescription& out) const;
    // The engine node that carries the object: the subject's scene node.
    virtual void getAttachActor(Zendel::zdiSceneNode* out) const;

    const pgmEffectModelDescription& getDescription() const { return m_description; }
    Zendel::zdiSceneNode getObject() const { return m_object; }

protected:
    pgmEffectModelDescription m_description;
    Zendel::zdiSceneNode m_object = 0;
};
} // namespace ZendelGame
