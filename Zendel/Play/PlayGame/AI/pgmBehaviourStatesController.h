#pragma once
// pgmBehaviourStatesController: the short list of states a behaviour
// switches between (at most seven), with the one it is in now. Embedded in
// every behaviour; it starts holding the state NONE, none of them current,
// and each behaviour kind adds its own keys when it is made. The set that
// runs the behaviour steps it before the behaviour's own step, so the
// current state's times count the frames in which the behaviour ran.

#include "Common/CommonCore/zdVector.h"
#include "Game/GameCore/gcoGameObject.h"
#include "Play/PlayGame/AI/pgmBehaviourState.h"

namespace ZendelGame
{
struct gcoFrameData;

class pgmBehaviourStatesController : public gcoGameObject
{
    GCO_DECLARE_CLASS()

public:
    static constexpr int32_t kMaxStates = 7;

    pgmBehaviourStatesController();
    ~pgmBehaviourStatesController() override = default;
    static gcoGameObject* create();

    // The current state's times grow by the frame's time; nothing without
    // a current state.
    virtual void update(const gcoFrameData* frame);

    // The state of the key, appended {key, 0, 0} when new. Null once seven
    // states are held (even for a held key) and when the host refuses the
    // memory.
    pgmBehaviourState* addState(int32_t key);
    // A held key other than the current one becomes current and every
    // state's currentTime starts over; the current key or an unknown one
    // changes nothing.
    void selectState(int32_t key);

    // The current state's key; NONE without one.
    int32_t getCurrentKey() const;
    const pgmBehaviourState* getCurrentState() const { return m_states.at(m_current); }
    int32_t getStateCount() const { return m_states.getCount(); }
    // Null out of range.
    const pgmBehaviourState* getState(int32_t index) const { return m_states.at(index); }

private:
    CommonCore::zdVector<pgmBehaviourState> m_states;
    // An index (the vector moves its items as it grows); -1: none.
    int32_t m_current = -1;
};
} // namespace ZendelGame
