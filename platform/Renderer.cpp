#include "platform/Renderer.h"

#include "platform/Painting.h"
#include "scene/Stage.h"

#include <QSemaphore>
#include <QThreadPool>

#include <algorithm>
#include <utility>

namespace pof {
namespace {

const void* keyOf(const DisplayItem& item) {
    return item.text ? static_cast<const void*>(item.text.get()) : item.drawing.get();
}

/// QPainter shares every fill of some size among the threads of the global pool, unless it is already on
/// one of them. For many small fills the hand-overs cost more than the work: frames take 2.5 times as long.
void onOneThread(const Callback& painting) {
    QSemaphore done;
    QThreadPool::globalInstance()->start([&] {
        painting();
        done.release();
    });
    done.acquire();
}

} // namespace

QRect Renderer::refresh(double pixelRatio) {
    Rect area = std::exchange(inexact_, {});
    if (revision_ != stage_.revision() || pixelRatio_ != pixelRatio) {
        revision_ = stage_.revision();
        pixelRatio_ = pixelRatio;
        DisplayList list = flatten(stage_, pixelRatio);
        area = area.united(damage(list_, list));
        std::swap(list_, list);
        findRedrawings(list);
        forgetUnusedImages();
    } else {
        // What was drawn anew now holds still.
        redrawn_.clear();
    }
    return toQt(area).toAlignedRect();
}

void Renderer::forgetUnusedImages() {
    for (const DisplayItem& item : list_)
        if (const auto image = images_.find(keyOf(item)); image != images_.end())
            image->second.shown = true;
    std::erase_if(images_, [](const auto& entry) { return !entry.second.shown; });
    for (auto& [key, image] : images_)
        image.shown = false;
}

void Renderer::findRedrawings(const DisplayList& before) {
    std::unordered_set<const Drawing*> replacing;
    redrawn_.clear();
    for (std::size_t i = 0; i < std::min(before.size(), list_.size()); ++i) {
        const Drawing* was = before[i].drawing.get();
        const Drawing* is = list_[i].drawing.get();
        if (was && is && was != is && is->blur == 0) {
            replacing.insert(is);
            if (replacing_.contains(was))
                redrawn_.insert(is);
        }
    }
    replacing_ = std::move(replacing);
}

bool Renderer::settled(double pixelRatio) const {
    return revision_ == stage_.revision() && pixelRatio_ == pixelRatio && inexact_.empty();
}

void Renderer::paint(QPainter& painter, const QRect& area) {
    constexpr int spareShapes = 40;
    FrameWork work{stage_.clock.now(), spareShapes, exact_};

    const Rect wanted{1.0 * area.x(), 1.0 * area.y(), 1.0 * area.width(), 1.0 * area.height()};
    std::vector<const DisplayItem*> items;
    for (const DisplayItem& item : list_) {
        if (item.hides(wanted))
            items.clear();
        if (item.bounds.intersects(wanted))
            items.push_back(&item);
    }

    // Fonts belong to the main thread, so texts become images before the painting leaves it.
    for (const DisplayItem* item : items)
        if (item->text)
            imageOf(*item).update(*item, work);

    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    onOneThread([&, base = painter.transform()] {
        for (const DisplayItem* item : items) {
            painter.setTransform(base);
            painter.setClipRect(area & toQt(item->clip).toAlignedRect());
            painter.setOpacity(item->alpha);
            paintItem(painter, *item, work);
        }
    });
    painter.restore();
}

void Renderer::paintItem(QPainter& painter, const DisplayItem& item, FrameWork& work) {
    if (!ItemImage::suits(item))
        return paintDirectly(painter, item);
    // Painted directly, it is still made exact once it holds still, since it is then no longer redrawn.
    if (!exact_ && redrawn_.contains(item.drawing.get())) {
        paintDirectly(painter, item);
        inexact_ = inexact_.united(item.bounds);
        return;
    }
    ItemImage& image = imageOf(item);
    if (!item.text)
        image.update(item, work);
    if (!image.paint(painter, item))
        inexact_ = inexact_.united(item.bounds);
}

ItemImage& Renderer::imageOf(const DisplayItem& item) {
    return images_[keyOf(item)];
}

QImage Renderer::picture(const Stage& stage) {
    QImage image(static_cast<int>(stage.size.w), static_cast<int>(stage.size.h),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(0);
    Renderer renderer(stage);
    renderer.exact_ = true;
    renderer.refresh();
    QPainter painter(&image);
    renderer.paint(painter, image.rect());
    painter.end();
    return image;
}

} // namespace pof
