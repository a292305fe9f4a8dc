#pragma once
// pmaSessionRequest: one change of what is played (a level to load, a game to
// start, load, save or end, and their follow-ups), waiting on a stack of the
// session manager until its handler has taken it through its steps.
//
// The issuer may hand a done flag: it reads false from the push until the
// request leaves its stack, then true, whether the request succeeded or not
// (the constructor clears it, the destructor sets it).

#include "Common/CommonCore/zdTypes.h"

namespace ZendelGame
{
class pmaSessionRequest
{
public:
    // The kinds, in the order of the manager's handlers.
    enum Kind : int32_t
    {
        kLoadLevel = 0,
        kLoadGame = 1,
        kSaveGame = 2,
        kNewGame = 3,
        kEndGame = 4,
        kSwitchLevel = 5,
        kSwitchGameSession = 6,
        kLoadLevelResources = 7,
        kSaveLoad = 8,
    };
    // Bit 0 of destroy's flags: free the storage after the destructor chain.
    static constexpr uint32_t kDestroyFree = 1;
    // Where requests are allocated and freed.
    static constexpr const char* kSourcePath = "PlayMain\\pmaSessionManager";

    explicit pmaSessionRequest(bool* done) : m_done(done)
    {
        if (m_done)
            *m_done = false;
    }
    pmaSessionRequest(const pmaSessionRequest&) = delete;
    pmaSessionRequest& operator=(const pmaSessionRequest&) = delete;

    // Runs the destructor chain (which sets the done flag) and, with
    // kDestroyFree, frees the storage. Answers the object's address.
    virtual pmaSessionRequest* destroy(uint32_t flags);
    virtual int32_t getKind() const = 0;

    // Hands the issuer's flag over after construction (it reads false from then on).
    void setDone(bool* done)
    {
        m_done = done;
        if (m_done)
            *m_done = false;
    }

    pmaSessionRequest* getNext() const { return m_next; }
    void setNext(pmaSessionRequest* next) { m_next = next; }
    // Whether the request stands in a block of a pmaSessionRequestBlocks,
    // which takes the block back when the request leaves its stack.
    bool isInKeptBlock() const { return m_inKeptBlock; }
    void setInKeptBlock() { m_inKeptBlock = true; }

protected:
    virtual ~pmaSessionRequest()
    {
        if (m_done)
            *m_done = true;
    }

private:
    pmaSessionRequest* m_next = nullptr;
    bool* m_done;
    bool m_inKeptBlock = false;
};
} // namespace ZendelGame
