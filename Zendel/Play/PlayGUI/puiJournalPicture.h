#pragma once
// puiJournalPicture: the picture of a journal entry or diary page, loaded at
// run time into a dynamic resource and shown on an image control. At most
// one picture per record is held: a newer request cancels or unloads the
// previous picture first. Advanced once a frame by its tab.

#include "Game/GameGUI/guiDynamicResource.h"
#include "Interfaces/zdiGuiService.h"

namespace ZendelGame
{
class puiJournalPicture
{
public:
    enum : int32_t
    {
        kWaitIdle = 0,
        kIdle = 1,
        kLoading = 2,
        kUnwanted = 3,
        kLoaded = 4,
        kShown = 5,
    };

    // Characters of a picture's name its owner keeps room for.
    static constexpr uint32_t kNameRoom = 64;

    puiJournalPicture() = default;
    puiJournalPicture(const puiJournalPicture&) = delete;
    puiJournalPicture& operator=(const puiJournalPicture&) = delete;

    // Lets go of the picture: a load under way is no longer wanted, a loaded
    // one is unloaded, a shown one is taken off the image control first.
    void drop(Zendel::zdiGuiHandle image);
    // The tab closes: the image control is cleared, the resource unloaded
    // and nothing is pending.
    void reset(Zendel::zdiGuiHandle image);
    // One frame: `file` is the picture of the pending index (null or empty:
    // none to load), `image` the control a loaded picture goes to. A load
    // the host refuses is not tried again for the same index.
    void advance(const char* file, bool keepPending, Zendel::zdiGuiHandle image);

    int32_t state = kIdle;
    guiDynamicResource resource;
    int32_t shownSide = 0;
    int32_t pendingIndex = -1;
};
} // namespace ZendelGame
