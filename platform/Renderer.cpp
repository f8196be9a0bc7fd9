#include "platform/Renderer.h"

#include "platform/Painting.h"
#include "scene/Stage.h"

#include <QSemaphore>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <functional>
#include <utility>

namespace pof {
namespace {

const void* keyOf(const DisplayItem& item) {
    return item.text ? static_cast<const void*>(item.text.get()) : item.drawing.get();
}

/// Calls `job` with every number below `count`, on at most `threads` threads of Qt's global pool, while the
/// calling thread does `meanwhile`, and returns when all is done. On the pool, QPainter keeps each fill on
/// its own thread: from any other thread it shares every fill of some size among the pool's threads, and
/// for many small fills the hand-overs cost more than the work.
void inParallel(std::size_t count, int threads, const std::function<void(std::size_t)>& job,
                const Callback& meanwhile = {}) {
    std::atomic<std::size_t> next = 0;
    const int helpers = static_cast<int>(std::min<std::size_t>(count, threads));
    QSemaphore done;
    for (int helper = 0; helper < helpers; ++helper)
        QThreadPool::globalInstance()->start([&] {
            for (std::size_t n = next++; n < count; n = next++)
                job(n);
            done.release();
        });
    if (meanwhile)
        meanwhile();
    done.acquire(helpers);
}

} // namespace

Renderer::Renderer(const Stage& stage, int threads)
    : stage_(stage), threads_(threads > 0 ? threads : QThreadPool::globalInstance()->maxThreadCount()) {}

QRect Renderer::refresh(double pixelRatio) {
    const bool changed = revision_ != stage_.revision() || pixelRatio_ != pixelRatio;
    // What shows inexactly is on the move. It is painted again once it has held still long enough for its
    // images to be made exact, rather than again in the same way between two of its steps.
    if (!changed && stage_.clock.now() - changedAt_ <= ItemImage::stillness)
        return {};
    Rect area = std::exchange(inexact_, {});
    if (changed) {
        revision_ = stage_.revision();
        pixelRatio_ = pixelRatio;
        changedAt_ = stage_.clock.now();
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

    // In the frame's order, settle how each item is painted and which pixels must be made: it is quick.
    // Items that show the same content share its image, and are copied from it one after the other.
    std::vector<std::pair<ItemImage*, std::vector<std::size_t>>> images;
    std::unordered_map<ItemImage*, std::size_t> placeOf;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (ItemImage* image = plan(*items[i], work)) {
            const auto [place, fresh] = placeOf.try_emplace(image, images.size());
            if (fresh)
                images.emplace_back(image, std::vector<std::size_t>{});
            images[place->second].second.push_back(i);
        }

    // The pixels are made side by side, a text's on this thread, which fonts belong to.
    struct Part {
        ItemImage* image;
        int part, count;
    };
    std::vector<Part> parts, textParts;
    for (const auto& [image, shown] : images)
        for (int part = 0, count = image->parts(); part < count; ++part)
            (items[shown.front()]->text ? textParts : parts).push_back({image, part, count});
    inParallel(
        parts.size(), threads_,
        [&](std::size_t n) { parts[n].image->makePart(parts[n].part, parts[n].count); },
        [&] {
            for (const Part& part : textParts)
                part.image->makePart(part.part, part.count);
        });

    std::vector<ItemCopy> copies(items.size());
    inParallel(images.size(), threads_, [&](std::size_t n) {
        for (const std::size_t i : images[n].second)
            copies[i] = images[n].first->copyFor(*items[i]);
    });
    for (std::size_t i = 0; i < items.size(); ++i)
        if (!copies[i].exact)
            inexact_ = inexact_.united(items[i]->bounds);

    paintInBands(target, area, origin, items, copies);
}

ItemImage* Renderer::plan(const DisplayItem& item, FrameWork& work) {
    if (!ItemImage::suits(item))
        return nullptr;
    // Painted directly, it is still made exact once it holds still, since it is then no longer redrawn.
    if (!exact_ && redrawn_.contains(item.drawing.get())) {
        inexact_ = inexact_.united(item.bounds);
        return nullptr;
    }
    ItemImage& image = imageOf(item);
    image.plan(item, work);
    return &image;
}

void Renderer::paintInBands(QImage& target, const QRect& area, QPoint origin,
                            const std::vector<const DisplayItem*>& items,
                            const std::vector<ItemCopy>& copies) const {
    const QRect pixels = area.translated(origin) & target.rect();
    if (pixels.isEmpty())
        return;
    const int first = pixels.top() / bandRows;
    uchar* const bits = target.bits();

    inParallel(static_cast<std::size_t>(pixels.bottom() / bandRows - first + 1), threads_,
               [&](std::size_t n) {
                   // A band's painter has an image of the band's rows alone, which spares it the work of
                   // shapes beyond them, as a clip does not. The bands are those of a grid, so that a pixel
                   // is always painted in the same band whatever area is painted, and so in the same way.
                   const int top = (first + static_cast<int>(n)) * bandRows;
                   const int rows = std::min(bandRows, target.height() - top);
                   QImage band(bits + top * target.bytesPerLine(), target.width(), rows,
                               target.bytesPerLine(), target.format());
                   QPainter painter(&band);
                   painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
                   const QTransform toBand = QTransform::fromTranslate(origin.x(), origin.y() - top);
                   const QRect wanted = (pixels & QRect(0, top, target.width(), rows)).translated(-origin);
                   const Rect inBand{1.0 * wanted.x(), 1.0 * wanted.y(), 1.0 * wanted.width(),
                                     1.0 * wanted.height()};
                   for (std::size_t i = 0; i < items.size(); ++i) {
                       if (!items[i]->bounds.intersects(inBand))
                           continue;
                       painter.setTransform(toBand);
                       painter.setClipRect(wanted & toQt(items[i]->clip).toAlignedRect());
                       painter.setOpacity(items[i]->alpha);
                       copies[i].paint(painter, *items[i]);
                   }
               });
}

ItemImage& Renderer::imageOf(const DisplayItem& item) {
    return images_[keyOf(item)];
}

QImage Renderer::picture(const Stage& stage, int threads) {
    QImage image(static_cast<int>(stage.size.w), static_cast<int>(stage.size.h),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(0);
    Renderer renderer(stage, threads);
    renderer.exact_ = true;
    renderer.refresh();
    renderer.paint(image, image.rect());
    return image;
}

} // namespace pof
