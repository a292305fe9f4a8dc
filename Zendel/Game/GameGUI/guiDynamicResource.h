#pragma once
// guiDynamicResource: a set of named host resources (pictures a screen shows)
// loaded and released together in one host resource context, asynchronously.
// State: 0 idle, 1 loading, 2 unloading. `tag` is the owner's note of which
// set is loaded, reset to -1 whenever the resources are released.

#include "Common/CommonCore/zdString.h"
#include "Common/CommonCore/zdVector.h"

namespace ZendelGame
{
class guiDynamicResource
{
public:
    static constexpr const char* kContextName = "GUI Dyamic Resources";

    guiDynamicResource() = default;
    virtual ~guiDynamicResource();
    guiDynamicResource(const guiDynamicResource&) = delete;
    guiDynamicResource& operator=(const guiDynamicResource&) = delete;

    // Releases what is loaded (waiting for it), then records the name.
    void addName(const char* fileName);
    // Makes room for `names` names of `room` characters each, kept through
    // releases, so that an owner that reserves when its screen loads records
    // names in play without asking for blocks. False when the host refuses.
    bool reserve(int32_t names, uint32_t room);
    void load();
    // True when nothing is pending (or nothing was ever loaded); once a
    // request ends, true when it succeeded.
    bool poll();
    void unload(bool wait);

    int32_t getState() const { return m_state; }
    uint32_t getContext() const { return m_context; }
    int32_t getNameCount() const { return m_nameCount; }
    int32_t getTag() const { return m_tag; }
    void setTag(int32_t tag) { m_tag = tag; }

private:
    void released();

    int32_t m_state = 0;
    uint32_t m_context = 0;
    uint32_t m_request = 0;
    // The first m_nameCount names are recorded; those after them are kept
    // room.
    CommonCore::zdVector<CommonCore::zdString> m_names;
    int32_t m_nameCount = 0;
    int32_t m_tag = -1;
};
} // namespace ZendelGame
