// Cuts one image or label into outlines for the batch.
#pragma once

#include <optional>

#include "engine/canvas/CanvasSystem.h"
#include "platform/render/canvas/CanvasBatch.h"
#include "platform/render/canvas/PictureCache.h"

namespace engine {
class Image;
class TextGraphic;
}  // namespace engine

namespace platform {

class GraphicPainter {
public:
    // `canvasToClip` leads from the space of the item's outermost canvas to clip space.
    GraphicPainter(const CanvasItem& item, const Mat4& canvasToClip, const Viewport& viewport, PictureCache& pictures,
                   CanvasBatch& batch);

    void Paint();
    // Whether the image would be drawn from a picture that the atlas does not hold yet.
    bool MissesPicture() const;

private:
    bool IsInView() const;
    Color Shown(const Color& colour) const;
    void Emit(Polygon outline, const Texture* page, const Color& colour);

    // How much the picture is stretched to fill the area, for a simple image; and how much its borders are scaled,
    // for a sliced one.
    Vec2 StretchOf(const Image& image, const SpriteShape& shape) const;
    Vec2 BorderScaleOf(const Image& image, const SpriteShape& shape) const;
    static bool IsSliced(const Image& image, const SpriteShape& shape);

    void PaintImage(const Image& image);
    void PaintSliced(const Image& image, const Sprite& sprite);
    void PaintHole(const Image& image);
    void EmitFilled(const Image& image, const Polygon& outline, const Texture* page);

    void PaintText(const TextGraphic& label);
    void PaintCharacters(const TextGraphic& label, float outline, float drop);

    const CanvasItem& m_Item;
    PictureCache& m_Pictures;
    CanvasBatch& m_Batch;
    Rect m_Area;
    Mat4 m_ToClip;
    Vec2 m_HalfViewport;
    float m_Density;  // pixels in one of the graphic's units
    bool m_IsOnScreenPlane;
    // What pops, swings or fades near its resting size is drawn from the pictures of that size.
    bool m_IsNearRest;
    float m_PictureDensity;
};

}  // namespace platform
