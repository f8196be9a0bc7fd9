#pragma once

#include "platform/ItemImage.h"

#include <unordered_map>
#include <unordered_set>

namespace pof {

/// Paints a stage, and only where it changed. The screen is painted in bands, side by side on the threads of
/// Qt's global pool, and the picture is the same whatever their number.
class Renderer {
public:
    /// With no number of threads given, it uses all the pool's.
    explicit Renderer(const Stage& stage, int threads = 0);

    /// Takes a new picture of the stage and returns the device pixels that must be painted again.
    QRect refresh(double pixelRatio = 1);
    /// Paints an area of the last picture, in device pixels, into an image whose pixel `origin` shows
    /// the stage's top left corner.
    void paint(QImage& target, const QRect& area, QPoint origin = {});
    /// Whether `refresh` at this pixel ratio would find nothing to do. A window that has moved to a screen of
    /// another density is not settled, so that its picture is made again at the new one.
    bool settled(double pixelRatio = 1) const;

    /// The whole stage as it is now.
    static QImage picture(const Stage& stage, int threads = 0);

private:
    ItemImage& imageOf(const DisplayItem& item);
    void forgetUnusedImages();
    void findRedrawings(const DisplayList& before);
    /// The height of the bands that the screen is painted in.
    static constexpr int bandRows = 32;

    /// The image to copy the item from, or null if it is painted directly.
    ItemImage* plan(const DisplayItem& item, FrameWork& work);
    void paintInBands(QImage& target, const QRect& area, QPoint origin,
                      const std::vector<const DisplayItem*>& items,
                      const std::vector<ItemCopy>& copies) const;

    const Stage& stage_;
    int threads_;
    DisplayList list_;
    std::uint64_t revision_ = 0;
    Seconds changedAt_{};
    double pixelRatio_ = 0;
    bool exact_ = false;
    Rect inexact_; ///< What was painted the quick way, and must be painted again.
    std::unordered_map<const void*, ItemImage> images_;
    /// Drawings that took the place of others in the last change, and those that did so twice running:
    /// something drawn anew at each step, whose image would serve only once.
    std::unordered_set<const Drawing*> replacing_, redrawn_;
};

} // namespace pof
