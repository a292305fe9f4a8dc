/*
 * Keeps one list per kind of record, each in call order; the order between different lists is not
 * kept. Some requests share a record type and are told apart by a flag, such as box and sphere or
 * circle and cone. Array arguments are read for their full 3 or 16 floats and copied, so they must
 * not be null. The getters give the live lists, which grow with later requests until clear empties
 * them.
 */
#pragma once
// The stand-in host's debug drawing: records every request in order.

#include "Interfaces/zdiDebugDrawService.h"
#include "hostScene.h"

#include <string>
#include <vector>

namespace ZendelHost
{
class DebugDrawService final : public Zendel::zdiDebugDrawService
{
public:
    struct Gizmo
    {
        Matrix matrix;
        float size;
        int32_t layer;
    };
    // Colours stay floats as the caller gave them, while the other coloured records hold 8-bit
    // parts.
    struct ScreenText
    {
        float x, y;
        float red, green, blue, alpha;
        std::string text; // the formatted text
    };
    struct Line
    {
        Vec3 from;
        Vec3 to;
        uint8_t red, green, blue, alpha;
        int32_t layer;
    };

    // Unlike a Line with its two ends, this keeps the start and the caller's vector as given; no
    // end point is worked out.
    struct Arrow
    {
        Vec3 from;
        Vec3 vector;
        float headSize;
        uint8_t red, green, blue, alpha;
        int32_t layer;
    };

    // A box (size is the edge lengths) or a sphere (size.x the radius).
    struct Shape
    {
        bool sphere;
        Vec3 center;
        Vec3 size;
        uint8_t red, green, blue, alpha;
        int32_t layer;
    };

    // A circle (size.x the radius) or a cone (size the scale) in a frame.
    struct FrameShape
    {
        bool cone;
        Matrix matrix;
        Vec3 size;
        uint8_t red, green, blue, alpha;
        int32_t layer;
    };

    // A box in a frame: its corners in the world follow the frame's axes.
    struct FrameBox
    {
        Matrix matrix;
        // In the frame's own space: drawBoxInFrame stores it without applying the matrix.
        Vec3 center;
        Vec3 size;
        uint8_t red, green, blue, alpha;
        int32_t layer;
        bool filled;
    };
    struct Text
    {
        Vec3 position;
        uint8_t red, green, blue, alpha;
        int32_t layer;
        std::string text;
    };

    // Has no layer, as drawMarker is given none; the kind is stored as it comes, without a range
    // check.
    struct Marker
    {
        Vec3 position;
        int32_t kind;
        uint8_t red, green, blue, alpha;
    };

    // A reference to the live vector, as with the getters below: the next request of the kind may
    // move the elements, so do not hold an iterator or an element's address across it.
    const std::vector<Marker>& markers() const { return m_markers; }
    const std::vector<FrameShape>& frameShapes() const { return m_frameShapes; }
    const std::vector<FrameBox>& frameBoxes() const { return m_frameBoxes; }
    const std::vector<Text>& texts() const { return m_texts; }
    const std::vector<Gizmo>& gizmos() const { return m_gizmos; }
    const std::vector<Shape>& shapes() const { return m_shapes; }
    const std::vector<Line>& lines() const { return m_lines; }
    const std::vector<Arrow>& arrows() const { return m_arrows; }
    const std::vector<ScreenText>& screenTexts() const { return m_screenTexts; }
    // A list added to the class must be added here too, or its records pile up across clears while
    // the others start afresh.
    void clear()
    {
        m_gizmos.clear();
        m_lines.clear();
        m_screenTexts.clear();
        m_shapes.clear();
        m_arrows.clear();
        m_frameShapes.clear();
        m_frameBoxes.clear();
        m_texts.clear();
        m_markers.clear();
    }

    void drawGizmo(const float matrix[16], float size, int32_t layer) override;
    void drawLine(const float from[3], const float to[3], uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha,
                  int32_t layer) override;
    // The arguments after the format must match it as for printf, so a std::string has to go in
    // through c_str(). A null format records an entry with empty text.
    void drawScreenText(float x, float y, float red, float green, float blue, float alpha, const char* format,
                        ...) override;
    void drawBox(const float center[3], const float size[3], uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha,
                 int32_t layer) override
    {
        m_shapes.push_back(
            {false, {center[0], center[1], center[2]}, {size[0], size[1], size[2]}, red, green, blue, alpha, layer});
    }
    void drawSphere(const float center[3], float radius, uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha,
                    int32_t layer) override
    {
        // The radius fills the three components: radius 2 gives (2, 2, 2), which is not an edge
        // length as it would be for a box.
        m_shapes.push_back(
            {true, {center[0], center[1], center[2]}, {radius, radius, radius}, red, green, blue, alpha, layer});
    }

    void drawArrow(const float from[3], const float vector[3], float headSize, uint8_t red, uint8_t green, uint8_t blue,
                   uint8_t alpha, int32_t layer) override
    {
        // The braces follow the order of the fields in Arrow, so moving a field there means
        // changing this line as well.
        m_arrows.push_back(
            {{from[0], from[1], from[2]}, {vector[0], vector[1], vector[2]}, headSize, red, green, blue, alpha, layer});
    }

    // Recorded in the lines with both ends in world space.
    void drawLineInFrame(const float matrix[16], const float from[3], const float to[3], uint8_t red, uint8_t green,
                         uint8_t blue, uint8_t alpha, int32_t layer) override;
    void drawCircle(const float matrix[16], float radius, uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha,
                    int32_t layer) override;
    void drawCone(const float matrix[16], const float scale[3], uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha,
                  int32_t layer) override;

    void drawBoxInFrame(const float matrix[16], const float center[3], const float size[3], uint8_t red, uint8_t green,
                        uint8_t blue, uint8_t alpha, int32_t layer, bool filled) override;
    void drawText(const float position[3], uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha, int32_t layer,
                  const char* text) override
    {
        // A std::string cannot be made from a null pointer, so null text is recorded as empty.
        m_texts.push_back({{position[0], position[1], position[2]}, red, green, blue, alpha, layer, text ? text : ""});
    }

    void drawMarker(const float position[3], int32_t kind, uint8_t red, uint8_t green, uint8_t blue,
                    uint8_t alpha) override
    {
        m_markers.push_back({{position[0], position[1], position[2]}, kind, red, green, blue, alpha});
    }

private:
    std::vector<Marker> m_markers;
    std::vector<FrameShape> m_frameShapes;
    std::vector<FrameBox> m_frameBoxes;
    std::vector<Text> m_texts;
    std::vector<Arrow> m_arrows;
    std::vector<Shape> m_shapes;
    std::vector<Gizmo> m_gizmos;
    std::vector<Line> m_lines;
    std::vector<ScreenText> m_screenTexts;
};
} // namespace ZendelHost
