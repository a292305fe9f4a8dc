#pragma once
// puiTutoStackable: one tutorial message of the info-message library as the
// tutorial manager queues and shows it. Showing it completes the quest it is
// tied to; hiding it before it was done gives the quest back. The two kinds
// (an info box of its own, a pop-up in another screen's scene) add how they
// show. The message is kept by id and looked up at each use, so a library
// reload can never leave a stackable pointing into the old library.

#include "Common/CommonCore/zdString.h"

namespace ZendelGame
{
class puiStateTutorialInfoBoxManager;
struct pliInfoMessage;

class puiTutoStackable
{
public:
    // Quest states the tutorial reads and writes.
    static constexpr uint32_t kQuestActive = 2;
    static constexpr uint32_t kQuestSuccess = 3;

    explicit puiTutoStackable(const pliInfoMessage* message);
    virtual ~puiTutoStackable() = default;
    puiTutoStackable(const puiTutoStackable&) = delete;
    puiTutoStackable& operator=(const puiTutoStackable&) = delete;

    // The object that shows the message, made and destroyed with the
    // manager's stackables; loadNow loads it at once (a library reload).
    virtual void createState(puiStateTutorialInfoBoxManager& manager, bool loadNow);
    virtual void destroyState(puiStateTutorialInfoBoxManager& manager);
    virtual void show();
    virtual void hide(bool done);
    virtual bool isInterruptible() const { return false; }
    // Another message waits behind this one.
    virtual void onNewMessageQueued();
    virtual bool isPopUp() const = 0;

    const char* getMessageId() const { return m_messageId.c_str() ? m_messageId.c_str() : ""; }
    // The library's message, or null once it is gone.
    const pliInfoMessage* getMessage() const;
    // The state of the quest the message is tied to; -1 without a quest or a
    // quest log.
    int32_t getQuestState() const;

private:
    void setQuestState(uint32_t state) const;

    CommonCore::zdString m_messageId;
};
} // namespace ZendelGame
