#pragma once
// Debug drawing of the host (editor overlays). Colours are 0-255 per channel.

#include "Interfaces/zdiSceneTypes.h"

namespace Zendel
{
class zdiDebugDrawService
{
public:
    // Axes gizmo of the given size at a transform (16 floats, row-major).
    virtual void drawGizmo(const float matrix[16], float size, int32_t layer) = 0;
    virtual void drawLine(const float from[3], const float to[3], uint8_t red, uint8_t green, uint8_t blue,
                          uint8_t alpha, int32_t layer) = 0;
    // Text on the screen at pixel (x, y); colour channels 0 to 1; printf-style format.
    virtual void drawScreenText(float x, float y, float red, float green, float blue, float alpha, const char* format,
                                ...) = 0;
    // An axis-aligned box of the given edge lengths centred on a point.
    virtual void drawBox(const float center[3], const float size[3], uint8_t red, uint8_t green, uint8_t blue,
                         uint8_t alpha, int32_t layer) = 0;
    virtual void drawSphere(const float center[3], float radius, uint8_t red, uint8_t green, uint8_t blue,
                            uint8_t alpha, int32_t layer) = 0;
    // An arrow from a point along a vector (its tip at from + vector), with
    // a head of the given size.
    virtual void drawArrow(const float from[3], const float vector[3], float headSize, uint8_t red, uint8_t green,
                           uint8_t blue, uint8_t alpha, int32_t layer) = 0;
    // A line between two points of a frame (16 floats, row-major): both
    // points are taken through the transform.
    virtual void drawLineInFrame(const float matrix[16], const float from[3], const float to[3], uint8_t red,
                                 uint8_t green, uint8_t blue, uint8_t alpha, int32_t layer) = 0;
    // A circle of the radius in the frame's XY plane around its origin.
    virtual void drawCircle(const float matrix[16], float radius, uint8_t red, uint8_t green, uint8_t blue,
                            uint8_t alpha, int32_t layer) = 0;
    // A box of the given edge lengths centred on a point of a frame (16
    // floats, row-major), following the frame's axes; filled or as its edges.
    virtual void drawBoxInFrame(const float matrix[16], const float center[3], const float size[3], uint8_t red,
                                uint8_t green, uint8_t blue, uint8_t alpha, int32_t layer, bool filled) = 0;
    // A text label at a point of the world.
    virtual void drawText(const float position[3], uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha,
                          int32_t layer, const char* text) = 0;
    // A unit cone in the frame, scaled on each local axis.
    virtual void drawCone(const float matrix[16], const float scale[3], uint8_t red, uint8_t green, uint8_t blue,
                          uint8_t alpha, int32_t layer) = 0;

    // An editor marker of a kind (the shape the editor picks for it) at a
    // point of the world.
    virtual void drawMarker(const float position[3], int32_t kind, uint8_t red, uint8_t green, uint8_t blue,
                            uint8_t alpha) = 0;

protected:
    ~zdiDebugDrawService() = default;
};
} // namespace Zendel
