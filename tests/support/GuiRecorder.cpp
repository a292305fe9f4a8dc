/*
 * Puts a recording top state in place of the current one, with a child state for each requested
 * id, and passes the messages they get to a single callback. The file-wide pointers hold the one
 * active recorder and the top it replaced, so each install should be paired with a removal that
 * puts the old top back.
 */
#include "support/GuiRecorder.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameGUI/guiStateTop.h"

namespace ZendelTest
{
using namespace ZendelGame;

namespace
{
GuiMessageCallback g_callback = nullptr;
gcoGameObject* g_previousTop = nullptr;
guiStateTop* g_recorderTop = nullptr;

class RecordingState : public guiState
{
public:
    explicit RecordingState(int32_t id) : guiState("RecordingState", id) {}
    void updateOpening(const gcoFrameData*) override {}
    void updateOpen(const gcoFrameData*) override {}
    void updateClosing(const gcoFrameData*) override {}
    // Open and closed states record alike, so a message is seen whatever state its receiver is in.
    void onMessage(const guiMessage& message) override { record(message); }
    void onMessageWhileClosed(const guiMessage& message) override { record(message); }

private:
    static void record(const guiMessage& message)
    {
        if (g_callback)
            g_callback(message);
    }
};

class RecordingTop : public guiStateTop
{
public:
    RecordingTop() : guiStateTop("RecordingTop", 1) {}
    void onMessage(const guiMessage& message) override
    {
        if (g_callback)
            g_callback(message);
    }
    void onMessageWhileClosed(const guiMessage& message) override
    {
        if (g_callback)
            g_callback(message);
    }
};
} // namespace

void installGuiRecorder(GuiMessageCallback callback, std::initializer_list<int32_t> ids)
{
    // An earlier recorder is removed first. Otherwise it would be saved below as the previous top
    // and brought back later.
    removeGuiRecorder();
    g_callback = callback;
    g_previousTop = guiStateTop::getInstanceUnguarded();
    g_recorderTop = CommonCore::create<RecordingTop>("Test\\GuiRecorder", 1);
    guiStateTop::setInstance(g_recorderTop);
    for (int32_t id : ids)
        g_recorderTop->addChild(CommonCore::create<RecordingState>("Test\\GuiRecorder", 2, id));
}

void removeGuiRecorder()
{
    // Without an active recorder the current top is left alone, as there is no saved one to
    // restore.
    if (!g_recorderTop)
        return;
    g_recorderTop->destroy(gcoGameObject::kDestroyFree);
    g_recorderTop = nullptr;
    guiStateTop::setInstance(g_previousTop);
    g_previousTop = nullptr;
    // The callback is cleared last, so a message sent while the recorder is being destroyed would
    // still reach it.
    g_callback = nullptr;
}
} // namespace ZendelTest
