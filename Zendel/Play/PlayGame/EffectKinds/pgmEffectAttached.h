#pragma once
// pgmEffectAttached: the base of the effects that hang an engine object on
// their subject while they run (a light, particles, a vibration, a sound).
// It holds the model description (file, attach node, reference node) and
// the engine object it made, hangs that object on its carrier (the
// subject's scene node, or the model of the item worn in the definition's
// equipment slot) at the attach node with the definition's local transform
// at start (where the blow missed, for a missed attack), and detaches and
// destroys it at stop. Kinds make their object in getAttachNode; a kind
// that empties the description's attach node there is not placed (a sound
// follows its node by itself).
//
// While the effect manager's decoration switch is off these effects are not
// bound, so nothing of them runs.

#include "Common/CommonCore/zdFileName.h"
#include "Common/CommonCore/zdString.h"
#include "Interfaces/zdiSceneTypes.h"
#include "Play/PlayGame/Effects/pgmEffect.h"

namespace Zendel
{
class zdiSceneService;
}

namespace ZendelGame
{
struct pliEffectAttachNode;

// What an attached effect hangs and where. An effect is made for every
// launch, so the description asks the host for nothing: the node names are
// the definition's own texts (or constants), which outlive the effect, and
// the model file, built from the definition's, is held in place (a name
// too long for that room goes to a host string).
struct pgmEffectModelDescription
{
    // Null when empty, as are the other texts here.
    const char* attachNode = nullptr;
    const char* referenceNode = nullptr;

    void clear();
    // A definition's model file in the engine's ".pgz" form; an empty name
    // leaves the file empty.
    void setPgzFile(const char* file);
    // The file as given, its first path component lower-cased (see
    // zdFileName::set).
    void setModelFile(const char* file);
    const char* getModelFile() const;
    bool hasModelFile() const { return getModelFile() != nullptr; }
    void setAttachNode(const char* node) { attachNode = node && node[0] ? node : nullptr; }
    void setReferenceNode(const char* node) { referenceNode = node && node[0] ? node : nullptr; }

private:
    // Copies the first n characters of file and then suffix into the room,
    // or into the host string when they do not fit there.
    void storeModelFile(const char* file, uint32_t n, const char* suffix);

    static constexpr uint32_t kModelFileRoom = 64;
    char m_modelFile[kModelFileRoom] = {};
    CommonCore::zdFileName m_longModelFile;
};

// The code of an attack result that missed: attached objects then hang
// where the blow went.
inline constexpr int32_t kAttachedMissCode = 26;

class pgmEffectAttached : public pgmEffect
{
    GCO_DECLARE_CLASS()

public:
    pgmEffectAttached() = default;
    static gcoGameObject* create();

    // The base, then flag 1: a stop before the start ends it without hooks.
    // False while the decoration switch is off.
    bool bindDefinition(const pliEffect* definition) override;
    // The base, then the model description is filled.
    bool bindContainer(pgmEffectSet* parent, pgmEffectInstanceContext* context) override;
    // The model file goes to the resource context `word` (a host context
    // handle); without one the effect activates only once the host has the
    // file loaded.
    void activateDefault(int32_t word) override;
    void onStart() override;
    void onStop() override;
    // The owner's equipment reloaded its models (event {5, 27}): the object
    // hung on the old ones, so a running effect finishes. Other actor events
    // are not the base's business here: the effect ends with its container.
    void onActorEvent(const gcoGameEvent* event) override;

    // Makes the kind's engine object and answers its handle; the base makes none.
    virtual void getAttachNode(Zendel::zdiHandle* out);
    // File = filename with ".pgz", attach node = attachNode, no reference node.
    virtual void getModelDescription(pgmEffectModelDescription& out) const;
    // The engine node that carries the object: the model of the item worn
    // in the definition's slot when it names one, else the subject's scene node.
    virtual void getAttachActor(Zendel::zdiSceneNode* out) const;

    const pgmEffectModelDescription& getDescription() const { return m_description; }
    Zendel::zdiHandle getObject() const { return m_object; }

    // Shared with the effects that hang objects without this base (graphic
    // models, lightning points).
    // The scene node of an engine object handle; 0 when unknown.
    static Zendel::zdiSceneNode nodeOf(Zendel::zdiHandle object);
    // Whether the context's attack result missed.
    static bool attackMissed(const pgmEffectInstanceContext* context);
    // Hangs the node on the carrier at the attack result's point.
    static void hangAtMissPoint(Zendel::zdiSceneService& scene, Zendel::zdiSceneNode node, Zendel::zdiSceneNode carrier,
                                const pgmEffectInstanceContext& context);
    // Takes the node off its carrier and destroys the object.
    static void removeObject(Zendel::zdiSceneService& scene, Zendel::zdiHandle object);
    // With a resource context, hands it the file; without, whether the host
    // has the file loaded. True for an empty file.
    static bool registerResource(const char* file, int32_t context);

protected:
    pgmEffectModelDescription m_description;
    Zendel::zdiHandle m_object = 0;
};
} // namespace ZendelGame
