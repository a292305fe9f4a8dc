/*
 * Keeps a list of keyed states, an index to the current one, and the seconds spent in each. A
 * behaviour adds its keys with addState, then moves the index with selectState; update adds the
 * frame's time to the state the index points at. A key has to be added before it is selected,
 * since selecting an unknown one changes nothing. The static tables show the same list as
 * read-only properties, through getters that read it by position.
 */
#include "Play/PlayGame/AI/pgmBehaviourStatesController.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameCore/gcoDescriptorPointers.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmBehaviourStatesController::s_classDefinition;

const char* pgmBehaviourStatesController::getRegisteredName() { return "pgmBehaviourStatesController"; }

gcoGameObject* pgmBehaviourStatesController::create()
{
    return CommonCore::create<pgmBehaviourStatesController>("PlayGame\\pgmBehaviourStatesController", __LINE__);
}

// Runs while the program's statics are set up; the variable is there for the call's side effect.
// It must stay below the definition of s_classDefinition, because statics in one source file are
// built in the order they are written.
[[maybe_unused]] static const bool s_behaviourStatesControllerRegistered =
    pgmBehaviourStatesController::s_classDefinition.initWithFactory(
        &gcoGameObject::s_classDefinition, sizeof(pgmBehaviourStatesController),
        &pgmBehaviourStatesController::getRegisteredName, &pgmBehaviourStatesController::create);

namespace
{
using States = pgmBehaviourStatesController;

bool behaviourStatesControllerGetCurrent(int32_t* out, gcoGameObject** object, int32_t)
{
    const States* states = gcoInstanceAs<States>(object);
    if (!states || !out)
        return false;
    *out = states->getCurrentKey();
    return true;
}
// Past the held states: NONE and 0.0.
template <int32_t Index> bool getKey(int32_t* out, gcoGameObject** object, int32_t)
{
    const States* states = gcoInstanceAs<States>(object);
    if (!states || !out)
        return false;
    // A place not filled yet is a successful read: with three states held, PossibleState5 gives
    // NONE and returns true. False means there was no controller or nowhere to write.
    const pgmBehaviourState* state = states->getState(Index);
    *out = state ? state->key : pgmBehaviourStateKey_NONE;
    return true;
}
template <int32_t Index, float pgmBehaviourState::*Time>
bool behaviourStatesControllerGetTime(float* out, gcoGameObject** object, int32_t)
{
    const States* states = gcoInstanceAs<States>(object);
    if (!states || !out)
        return false;
    const pgmBehaviourState* state = states->getState(Index);
    *out = state ? state->*Time : 0.0f;
    return true;
}

gcoPropertyDescriptor describeKey(const char* name, gcoPropertyGetter<int32_t> get)
{
    gcoPropertyDescriptor descriptor(name, nullptr, gcoPropertyType::ENUM, false);
    descriptor.value.init(get, gcoPropertySetter<int32_t>(nullptr), 0, 0, 0, pgmBehaviourStateKeyEnumDict);
    return descriptor;
}
gcoPropertyDescriptor describeTime(const char* name, gcoPropertyGetter<float> get)
{
    gcoPropertyDescriptor descriptor(name, nullptr, gcoPropertyType::FLOAT, false);
    descriptor.value.init(get, gcoPropertySetter<float>(nullptr), 0, 0, 0, nullptr);
    return descriptor;
}
template <int32_t Index> gcoPropertyDescriptor currentTime(const char* name)
{
    return describeTime(name, &behaviourStatesControllerGetTime<Index, &pgmBehaviourState::currentTime>);
}
template <int32_t Index> gcoPropertyDescriptor totalTime(const char* name)
{
    return describeTime(name, &behaviourStatesControllerGetTime<Index, &pgmBehaviourState::totalTime>);
}

// The rows go up to index 6 because kMaxStates is 7; a larger limit needs more rows here, or the
// extra states have no property.
gcoPropertyDescriptor s_behaviourStatesControllerDescriptors[] = {
    describeKey("STATECONTROLLER\\CurrentState", &behaviourStatesControllerGetCurrent),
    describeKey("STATECONTROLLER\\PossibleState0", &getKey<0>),
    describeKey("STATECONTROLLER\\PossibleState1", &getKey<1>),
    describeKey("STATECONTROLLER\\PossibleState2", &getKey<2>),
    describeKey("STATECONTROLLER\\PossibleState3", &getKey<3>),
    describeKey("STATECONTROLLER\\PossibleState4", &getKey<4>),
    describeKey("STATECONTROLLER\\PossibleState5", &getKey<5>),
    describeKey("STATECONTROLLER\\PossibleState6", &getKey<6>),
    currentTime<0>("STATECONTROLLER\\CurrentTime0"),
    currentTime<1>("STATECONTROLLER\\CurrentTime1"),
    currentTime<2>("STATECONTROLLER\\CurrentTime2"),
    currentTime<3>("STATECONTROLLER\\CurrentTime3"),
    currentTime<4>("STATECONTROLLER\\CurrentTime4"),
    currentTime<5>("STATECONTROLLER\\CurrentTime5"),
    currentTime<6>("STATECONTROLLER\\CurrentTime6"),
    totalTime<0>("STATECONTROLLER\\TotalTime0"),
    totalTime<1>("STATECONTROLLER\\TotalTime1"),
    totalTime<2>("STATECONTROLLER\\TotalTime2"),
    totalTime<3>("STATECONTROLLER\\TotalTime3"),
    totalTime<4>("STATECONTROLLER\\TotalTime4"),
    totalTime<5>("STATECONTROLLER\\TotalTime5"),
    totalTime<6>("STATECONTROLLER\\TotalTime6"),
};
constexpr uint32_t kBehaviourStatesControllerPropertyCount =
    sizeof(s_behaviourStatesControllerDescriptors) / sizeof(s_behaviourStatesControllerDescriptors[0]);
// Built after the array it points into and before the table that takes its items; keep the three
// in this order.
gcoDescriptorPointers<kBehaviourStatesControllerPropertyCount>
    s_behaviourStatesControllerDescriptorList(s_behaviourStatesControllerDescriptors);
gcoPropertyTable s_behaviourStatesControllerPropertyTable("pgmBehaviourStatesController",
                                                          &pgmBehaviourStatesController::s_classDefinition,
                                                          s_behaviourStatesControllerDescriptorList.items,
                                                          kBehaviourStatesControllerPropertyCount);
} // namespace

// NONE takes one of the seven places, which leaves six for the keys a behaviour kind adds.
// m_current stays -1, so no time is counted until a state is selected.
pgmBehaviourStatesController::pgmBehaviourStatesController() { addState(pgmBehaviourStateKey_NONE); }

void pgmBehaviourStatesController::update(const gcoFrameData* frame)
{
    pgmBehaviourState* current = m_states.at(m_current);
    if (!current)
        return;
    const float dt = frame ? frame->durations[0] : 0.0f;
    current->currentTime += dt;
    current->totalTime += dt;
}

pgmBehaviourState* pgmBehaviourStatesController::addState(int32_t key)
{
    if (m_states.getCount() >= kMaxStates)
        return nullptr;
    for (pgmBehaviourState& state : m_states)
        if (state.key == key)
            return &state;
    if (!m_states.pushBack(pgmBehaviourState(key)))
        return nullptr;
    // Points into the vector: a later addState may move the items, so the pointer is not to be
    // kept across one.
    return &m_states.back();
}

void pgmBehaviourStatesController::selectState(int32_t key)
{
    // A behaviour may select its state every frame: leaving here when it is already current is
    // what lets currentTime grow beyond one frame.
    if (const pgmBehaviourState* current = m_states.at(m_current); current && current->key == key)
        return;
    for (int32_t i = 0; i < m_states.getCount(); ++i)
    {
        if (m_states[i].key != key)
            continue;
        m_current = i;
        // totalTime is left alone. With FOLLOW_PATH current at 3 s of 10 s in all, selecting
        // ACTION leaves it at 0 s of 10 s, and a later return counts on from there.
        for (pgmBehaviourState& state : m_states)
            state.currentTime = 0.0f;
        return;
    }
}

int32_t pgmBehaviourStatesController::getCurrentKey() const
{
    // NONE is the answer both without a current state and when the NONE state itself is selected;
    // getCurrentState tells the two apart by its null.
    const pgmBehaviourState* current = m_states.at(m_current);
    return current ? current->key : pgmBehaviourStateKey_NONE;
}
} // namespace ZendelGame
