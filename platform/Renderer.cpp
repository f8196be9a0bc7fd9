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

Renderer::Renderer(const Stage& stage, int bands)
    : stage_(stage), bands_(bands > 0 ? bands : QThreadPool::globalInstance()->maxThreadCount()) {}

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

void Renderer::paint(QImage& target, const QRect& area, QPoint origin) {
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

    // The images are brought up to date in order, as they share the frame's spare shapes.
    std::vector<ItemCopy> copies;
    copies.reserve(items.size());
    onOneThread([&] {
        for (const DisplayItem* item : items)
            copies.push_back(copyOf(*item, work));
    });
    paintInBands(target, area, origin, items, copies);
}

ItemCopy Renderer::copyOf(const DisplayItem& item, FrameWork& work) {
    if (!ItemImage::suits(item))
        return {};
    // Painted directly, it is still made exact once it holds still, since it is then no longer redrawn.
    if (!exact_ && redrawn_.contains(item.drawing.get())) {
        inexact_ = inexact_.united(item.bounds);
        return {};
    }
    ItemImage& image = imageOf(item);
    if (!item.text)
        image.update(item, work);
    ItemCopy copy = image.copyFor(item);
    if (!copy.exact)
        inexact_ = inexact_.united(item.bounds);
    return copy;
}

void Renderer::paintInBands(QImage& target, const QRect& area, QPoint origin,
                            const std::vector<const DisplayItem*>& items,
                            const std::vector<ItemCopy>& copies) const {
    // Below this, a band costs more to hand over than it saves.
    constexpr int fewestRows = 24;
    const QRect pixels = area.translated(origin) & target.rect();
    if (pixels.isEmpty())
        return;
    const int count = std::clamp(pixels.height() / fewestRows, 1, bands_);
    uchar* const bits = target.bits();

    QSemaphore done;
    for (int band = 0; band < count; ++band) {
        const int top = pixels.top() + pixels.height() * band / count;
        const int rows = pixels.top() + pixels.height() * (band + 1) / count - top;
        QThreadPool::globalInstance()->start([&, top, rows] {
            // Each band has a painter, on an image of its own over the same pixels. The image is whole, so
            // that every band paints in the same coordinates and only its clip tells it from the others.
            QImage view(bits, target.width(), target.height(), target.bytesPerLine(), target.format());
            QPainter painter(&view);
            painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
            const QTransform toView = QTransform::fromTranslate(origin.x(), origin.y());
            const QRect band = QRect(pixels.left(), top, pixels.width(), rows).translated(-origin);
            const Rect inBand{1.0 * band.x(), 1.0 * band.y(), 1.0 * band.width(), 1.0 * band.height()};
            for (std::size_t i = 0; i < items.size(); ++i) {
                if (!items[i]->bounds.intersects(inBand))
                    continue;
                painter.setTransform(toView);
                painter.setClipRect(band & toQt(items[i]->clip).toAlignedRect());
                painter.setOpacity(items[i]->alpha);
                copies[i].paint(painter, *items[i]);
            }
            painter.end();
            done.release();
        });
    }
    done.acquire(count);
}

ItemImage& Renderer::imageOf(const DisplayItem& item) {
    return images_[keyOf(item)];
}

QImage Renderer::picture(const Stage& stage, int bands) {
    QImage image(static_cast<int>(stage.size.w), static_cast<int>(stage.size.h),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(0);
    Renderer renderer(stage, bands);
    renderer.exact_ = true;
    renderer.refresh();
    renderer.paint(image, image.rect());
    return image;
}

} // namespace pof
