#pragma once
// gciTrackPostProcessorSet: the post-processors of one cutscene player, in
// creation order, and which of them hears of which parameter. The
// interpolation tracks report every key pair they apply (dispatchTrack);
// the player runs the end-of-frame pass after its tracks and key contexts.
//
// A binding names the parameter as the editor does: the class (a game
// class, or an engine node type) and the parameter's path. The host numbers
// parameters per object, so a report is matched by the path its handle names
// and by the kind of the object that owns the parameter.
//
// Disabled (the cinematic manager's switch), the set routes nothing, runs no
// pass and finds nothing. It owns its post-processors.

#include "Common/CommonCore/zdVector.h"
#include "Game/GameCinematic/gciKey.h"

namespace ZendelGame
{
class gciGAcCutscenePlayer;
class gciTrack;
class gciTrackPostProcessor;
class gcoGameObjectDefinition;
struct gciKeyPair;

class gciTrackPostProcessorSet
{
public:
    gciTrackPostProcessorSet() = default;
    virtual ~gciTrackPostProcessorSet();
    gciTrackPostProcessorSet(const gciTrackPostProcessorSet&) = delete;
    gciTrackPostProcessorSet& operator=(const gciTrackPostProcessorSet&) = delete;

    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }
    // Takes the post-processor (false, and it is destroyed, when it cannot
    // be stored).
    bool add(gciTrackPostProcessor* processor);
    gciTrackPostProcessor* findByClass(const gcoGameObjectDefinition* processorClass) const;
    // The parameter `path` of game objects of the class `typeName` (game
    // parameters) or of engine objects of the node type (engine ones). Both
    // are texts of static storage (class names, literals): the set keeps
    // them by pointer, so that binding a cutscene's parameters costs no
    // block per name.
    bool bindParameter(gciTrackPostProcessor* processor, const char* typeName, const char* path);
    bool bindEngineParameter(gciTrackPostProcessor* processor, const char* typeName, const char* path);
    // The post-processor bound to the parameter of the player's handle.
    gciTrackPostProcessor* findByParameter(const gciGAcCutscenePlayer* player, int32_t handleIndex) const;
    void dispatchTrack(gciGAcCutscenePlayer* player, gciTrack* track, int32_t handleIndex, gciBoundObject bound,
                       const gciKeyPair& pair, const float* from, const float* to);
    void endFrame(gciGAcCutscenePlayer* player);
    void drawDebugText(gciGAcCutscenePlayer* player, float x, float* y);
    // Destroys every post-processor and binding.
    void clear();
    // Empties the set without destroying: keep takes over each
    // post-processor, in creation order. The lists keep their room.
    template <typename Keep> void releaseEach(Keep keep)
    {
        for (gciTrackPostProcessor* processor : m_processors)
            if (processor)
                keep(processor);
        m_processors.clear();
        m_bindings.clear();
    }
    // Exchanges the room of the lists with another set; false, and nothing
    // exchanged, unless both are empty.
    bool exchangeRoom(gciTrackPostProcessorSet& other);
    bool isEmpty() const { return m_processors.isEmpty() && m_bindings.isEmpty(); }
    bool hasRoom() const { return m_processors.getCapacity() > 0 || m_bindings.getCapacity() > 0; }
    // Makes room for that many post-processors and bindings.
    bool reserve(int32_t processors, int32_t bindings);

    int32_t getCount() const { return m_processors.getCount(); }
    gciTrackPostProcessor* get(int32_t index) const
    {
        return m_processors.isIndexValid(index) ? m_processors[index] : nullptr;
    }

private:
    struct Binding
    {
        gciTrackPostProcessor* processor = nullptr;
        const char* typeName = nullptr;
        const char* path = nullptr;
        bool engine = false;
    };
    bool bind(gciTrackPostProcessor* processor, const char* typeName, const char* path, bool engine);

    bool m_enabled = true;
    CommonCore::zdVector<gciTrackPostProcessor*> m_processors;
    CommonCore::zdVector<Binding> m_bindings;
};
} // namespace ZendelGame
