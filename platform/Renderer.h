#pragma once

#include "scene/DisplayList.h"

#include <QImage>
#include <QPainter>

#include <unordered_map>

namespace pof {

/// Paints a stage, and only where it changed. Texts, rich drawings and blurs are kept as images.
/// While it moves or grows, an item is painted the quick way; it is painted again once it holds still.
class Renderer {
public:
    explicit Renderer(const Stage& stage) : stage_(stage) {}

    /// Takes a new picture of the stage and returns the device pixels that must be painted again.
    QRect refresh(double pixelRatio = 1);
    /// Paints an area of the last picture. The painter's unit must be the device pixel.
    void paint(QPainter& painter, const QRect& area);
    /// Whether `refresh` would find nothing to do.
    bool settled() const;

    /// The whole stage, fully settled.
    QImage toImage();

private:
    struct Cached {
        std::shared_ptr<const void> source; ///< Held so that its address is not used again.
        QImage image;
        Affine transform; ///< From the item's units to the image's pixels.
        Color color;
        Affine lastTransform{0, 0, 0, 0};
        bool shown = true;
    };

    Cached& cacheOf(const DisplayItem& item);
    void paintItem(QPainter& painter, const DisplayItem& item);
    void paintBlurred(QPainter& painter, const DisplayItem& item);
    void paintThroughImage(QPainter& painter, const DisplayItem& item);
    static void rasterise(Cached& cached, const DisplayItem& item);

    const Stage& stage_;
    DisplayList list_;
    std::uint64_t revision_ = 0;
    double pixelRatio_ = 0;
    Rect unsettled_;
    std::unordered_map<const void*, Cached> cache_;
};

} // namespace pof
