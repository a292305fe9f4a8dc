#pragma once
// The host's platform service: the signed-in user and what the platform shows
// about them.

#include "Common/CommonCore/zdTypes.h"
#include "Interfaces/zdiAsyncService.h"

namespace Zendel
{
class zdiPlayerInput;
// A platform user; 0 when nobody is signed in.
using zdiUserId = uint32_t;

// Told by the platform when what a screen shows of it may have changed (a
// user signed in or out, the platform's own overlay closed, ...).
class zdiPlatformListener
{
public:
    virtual void onPlatformChanged() = 0;

protected:
    ~zdiPlatformListener() = default;
};

// Told by the platform when the user's connection to its online service
// changes: event 0 connected, 1 disconnected. The answer is the listener's
// (1: it keeps listening).
using zdiConnectionCallback = int32_t (*)(void* object, int32_t event);

// A player of the platform's online service (leaderboard entries name them).
using zdiPlayerId = uint32_t;

// What the platform tells of a player.
struct zdiPlayerInfo
{
    char name[64] = {}; // the player's name, UTF-8
    zdiUserId user = 0; // the local user playing as that player; 0 for another
};

class zdiPlatformService
{
public:
    // The user currently playing.
    virtual zdiUserId getCurrentUser() = 0;
    // Sets the rich-presence text of the user (the host copies it).
    virtual void setPresence(zdiUserId user, const char* presence) = 0;
    // The settings bytes stored in the user's profile and their size; null
    // (size 0) when nothing is stored. Valid until the next store.
    virtual const void* getStoredSettings(zdiUserId user, uint32_t& size) = 0;
    // Stores the settings bytes in the user's profile (the host copies them).
    virtual void storeSettings(zdiUserId user, const void* bytes, uint32_t size) = 0;
    // Two platform preferences of the user's profile: A inverts the camera's
    // Y axis by default, B turns vibrations off by default.
    virtual bool getProfileFlagA(zdiUserId user) = 0;
    virtual bool getProfileFlagB(zdiUserId user) = 0;
    // The player input the platform follows (its user, its pad); null for none.
    virtual void setActivePlayerInput(zdiPlayerInput* input) = 0;
    // Whether the current user is signed in to the platform's online
    // service; the platform's own screens then handle the end of a game.
    virtual bool isUserSignedIn() = 0;
    // Starts the platform's choice of the user playing with a controller
    // (asynchronous; result 0 when a user was chosen, else refused or
    // cancelled). kNoAsyncHandle when the platform takes no task.
    virtual zdiAsyncHandle selectUser(int32_t controller) = 0;
    // Registers a listener until it is removed; the handle (0 when refused)
    // is what removeListener takes. The host keeps the pointer, not a copy.
    virtual int32_t addListener(zdiPlatformListener* listener) = 0;
    virtual void removeListener(int32_t handle) = 0;
    // Registers a connection listener for the object (one per object: a
    // second registration replaces the callback); false when refused.
    virtual bool addConnectionListener(void* object, zdiConnectionCallback callback) = 0;
    virtual void removeConnectionListener(void* object) = 0;

    // Keeps the game's profile block for the user (the host copies the
    // bytes; zdiSaveService::saveProfile writes it to the storage); it is
    // what getStoredSettings answers from then on.
    virtual void writeProfileData(zdiUserId user, const void* bytes, uint32_t size) = 0;
    // What the platform knows of a player; null for a player it does not know.
    virtual const zdiPlayerInfo* getPlayerInfo(zdiPlayerId player) = 0;
    // Shows the platform's card of the player to the user.
    virtual void showPlayerCard(zdiPlayerId player, zdiUserId user) = 0;

    // --- the desktop's own dialogs and timing
    // A system message box without owner window, the application's title
    // as its caption, the text and the buttons (kMessageBoxYesNoCancel);
    // blocks until the user answers and gives the button pressed.
    static constexpr int32_t kMessageBoxYesNoCancel = 3;
    static constexpr int32_t kAnswerCancel = 2;
    static constexpr int32_t kAnswerYes = 6;
    static constexpr int32_t kAnswerNo = 7;
    virtual int32_t showMessageBox(const char* text, int32_t buttons) = 0;
    // Blocks the calling thread for that many milliseconds.
    virtual void sleep(uint32_t milliseconds) = 0;

protected:
    ~zdiPlatformService() = default;
};
} // namespace Zendel
