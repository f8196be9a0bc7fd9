#pragma once

#include "platform/ItemImage.h"

#include <unordered_map>
#include <unordered_set>

namespace pof {

/// Paints a stage, and only where it changed.
class Renderer {
public:
    explicit Renderer(const Stage& stage) : stage_(stage) {}

    /// Takes a new picture of the stage and returns the device pixels that must be painted again.
    QRect refresh(double pixelRatio = 1);
    /// Paints an area of the last picture. The painter's unit must be the device pixel.
    void paint(QPainter& painter, const QRect& area);
    /// Whether `refresh` at this pixel ratio would find nothing to do. A window that has moved to a screen of
    /// another density is not settled, so that its picture is made again at the new one.
    bool settled(double pixelRatio = 1) const;

    /// The whole stage as it is now.
    static QImage picture(const Stage& stage);

private:
    ItemImage& imageOf(const DisplayItem& item);
    void forgetUnusedImages();
    void findRedrawings(const DisplayList& before);
    void paintItem(QPainter& painter, const DisplayItem& item, FrameWork& work);

    const Stage& stage_;
    DisplayList list_;
    std::uint64_t revision_ = 0;
    double pixelRatio_ = 0;
    bool exact_ = false;
    Rect inexact_; ///< What was painted the quick way, and must be painted again.
    std::unordered_map<const void*, ItemImage> images_;
    /// Drawings that took the place of others in the last change, and those that did so twice running:
    /// something drawn anew at each step, whose image would serve only once.
    std::unordered_set<const Drawing*> replacing_, redrawn_;
};

} // namespace pof
