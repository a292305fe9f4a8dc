#pragma once
// The host's path service: the names of the path groups that the editor shows
// for paths and their points, and routes across the navigation of a level.
//
// Routes are asked with a query record and answered later (the game polls
// the status each update); a found route is a list of nodes, the corners
// between the start and the goal. A held route can be refreshed for a goal
// that moved: prepareRefresh says whether the held route can take it,
// startRefresh asks, pollRefresh answers.

#include "Common/CommonCore/zdTypes.h"
#include "Interfaces/zdiSceneTypes.h"

namespace Zendel
{
// One path group: its name and its value (a bit mask; -1 for all groups).
struct zdiPathGroupName
{
    const char* name;
    int32_t value;
};

// A route query, as the game lays it out (60 bytes, bytes not named are 0).
struct zdiPathQuery
{
    zdiEngineId object = 0;        // the walker's engine object
    uint32_t fixedMask = 0;        // collision groups that always block
    uint32_t requestMask = 0;      // the collision groups the request adds
    uint32_t passableMask = 0;     // what the walker may pass (its definition's)
    float start[4] = {0, 0, 0, 0}; // x, y, z, reserved
    float end[4] = {0, 0, 0, 0};
    float maxDistance = 0.0f; // the route may end this near the goal
    uint32_t reserved = 0;
    int32_t lastQueryFound = 1; // 0 when the walker's last query failed
};

// A node of a found route; read its position with getNodePosition.
class zdiPathNode;

using zdiPathHandle = uint32_t;

class zdiPathService
{
public:
    // Takes the table of path group names, closed by an entry whose name is
    // null. The host copies what it keeps.
    virtual void setGroupNames(const zdiPathGroupName* names) = 0;

    // Query statuses; any other value is still pending.
    static constexpr int32_t kQueryFailed = 5;
    static constexpr int32_t kQueryDone = 6;
    // pollRefresh answers: 0 still pending, kRefreshFailed, any other value refreshed.
    static constexpr int32_t kRefreshPending = 0;
    static constexpr int32_t kRefreshFailed = 2;

    // Starts a route query; its handle (0: refused).
    virtual zdiPathHandle startQuery(const zdiPathQuery& query) = 0;
    virtual int32_t getQueryStatus(zdiPathHandle handle) = 0;
    // The nodes of a found route (0 and null otherwise).
    virtual int32_t getNodeCount(zdiPathHandle handle) = 0;
    virtual const zdiPathNode* getNode(zdiPathHandle handle, int32_t index) = 0;
    // False (nothing written) for a null or unknown node.
    virtual bool getNodePosition(const zdiPathNode* node, float position[3]) = 0;
    // Forgets the query and its route (0 and unknown handles are ignored).
    virtual void releaseQuery(zdiPathHandle handle) = 0;
    // Whether the route held by handle (0: none) can be refreshed for the
    // query's goal; true fills in the query's details from the held route.
    virtual bool prepareRefresh(zdiPathHandle handle, zdiPathQuery* query) = 0;
    // Asks for the held route to end at the goal instead; `words` receive
    // what pollRefresh needs to find the answer.
    virtual void startRefresh(zdiEngineId object, zdiPathHandle handle, const float goal[3], uint32_t fixedMask,
                              uint32_t requestMask, float maxDistance, bool detail, uint32_t words[2]) = 0;
    virtual int32_t pollRefresh(const uint32_t words[2], bool wholeRoute) = 0;

    // --- path nodes: boxes of the navigation that routes pass through while
    // passable and go around while not (a door's opening)
    // Creates the node `name` for the object of the handle, a box from
    // minimum to maximum in the frame of the transform (16 floats,
    // row-major); its handle, 0 when the host makes none (an unknown object,
    // an empty name, a box without volume).
    virtual zdiPathHandle createPathNode(zdiHandle object, const char* name, const float transform[16],
                                         const float minimum[3], const float maximum[3]) = 0;
    // The name of a node the host made, or null.
    virtual const char* getPathNodeName(zdiPathHandle node) = 0;
    // Opens or closes the node `name` of the object of the handle; nothing
    // when it has none of that name.
    virtual void setPathNodePassable(zdiHandle object, const char* name, bool passable) = 0;
    // The editor's view of a box that bounds movement: a box of the given
    // edge lengths centred in the frame of the transform (16 floats,
    // row-major), shown with the navigation.
    virtual void drawNavigationBox(const float transform[16], const float size[3]) = 0;

protected:
    ~zdiPathService() = default;
};
} // namespace Zendel
