/*
 * Runs one dynamic resource through a cycle of waiting for idle, loading, showing and unloading.
 * advance makes at most one change of state per call, while drop and reset cut the cycle short and
 * lead back to the wait, because a new name is added only after the resource reports idle.
 */
#include "Play/PlayGUI/puiJournalPicture.h"

#include "Game/GameGUI/guiGuiService.h"

namespace ZendelGame
{
namespace
{
// Resource states (guiDynamicResource).
constexpr int32_t kResourceIdle = 0;
constexpr int32_t kResourceLoading = 1;
} // namespace

// A load under way is only marked here; advance unloads it once it has ended. The pending index is
// kept, so a newer request starts when the resource is idle again.
void puiJournalPicture::drop(Zendel::zdiGuiHandle image)
{
    switch (state)
    {
    case kLoading:
        state = kUnwanted;
        break;
    case kShown:
        if (Zendel::zdiGuiService* service = guiGuiService())
            service->clearImage(image);
        [[fallthrough]];
    case kLoaded:
        resource.unload(false);
        state = kWaitIdle;
        break;
    default:
        break;
    }
}

void puiJournalPicture::reset(Zendel::zdiGuiHandle image)
{
    if (Zendel::zdiGuiService* service = guiGuiService())
        service->clearImage(image);
    state = kWaitIdle;
    pendingIndex = -1;
    resource.unload(false);
}

void puiJournalPicture::advance(const char* file, bool keepPending, Zendel::zdiGuiHandle image)
{
    switch (state)
    {
    case kWaitIdle:
        resource.poll();
        if (resource.getState() == kResourceIdle)
            state = kIdle;
        break;
    case kIdle:
        if (pendingIndex < 0 || !file || !file[0])
            break;
        resource.addName(file);
        resource.load();
        state = kLoading;
        // Without keepPending the load uses up the index; otherwise it stays, and the same picture
        // loads again after a drop.
        if (!keepPending)
            pendingIndex = -1;
        break;
    case kLoading:
    {
        const bool loaded = resource.poll();
        if (resource.getState() == kResourceLoading)
            break;
        if (loaded && resource.getContext())
            state = kLoaded;
        else
        {
            // Refused: nothing to show, and the same picture is not asked
            // for again every frame.
            resource.unload(false);
            pendingIndex = -1;
            state = kWaitIdle;
        }
        break;
    }
    case kUnwanted:
        resource.poll();
        if (resource.getState() == kResourceLoading)
            break;
        // Reached whether the load succeeded or failed, as neither result is wanted.
        resource.unload(false);
        state = kWaitIdle;
        break;
    case kLoaded:
        if (Zendel::zdiGuiService* service = guiGuiService())
            service->setControlImage(image, resource.getContext());
        state = kShown;
        break;
    default:
        break;
    }
}
} // namespace ZendelGame
