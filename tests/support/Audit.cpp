#include "tests/support/Audit.h"

#include "platform/ItemImage.h"
#include "platform/Painting.h"
#include "tests/support/Pupil.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>

namespace pof::test {
namespace {

/// A text may shrink to this share of its size before it counts as squeezed.
constexpr double mostShrinking = 0.7;

const TextField* shownText(const Piece& piece) {
    const auto* field = dynamic_cast<const TextField*>(&piece);
    return field && opacity(piece) > 0.3 && field->block() ? field : nullptr;
}

bool isShownControl(const Piece& piece) {
    return piece.armed() && opacity(piece) > 0.3;
}

/// What a text needs against its ground.
constexpr double leastContrast = 4.5;

/// Paints an item as the renderer does in a picture at rest, into an image whose pixel `origin` shows the
/// stage's top left corner.
void paintItem(QPainter& painter, const DisplayItem& item, QPoint origin = {}) {
    painter.setTransform(QTransform::fromTranslate(origin.x(), origin.y()));
    painter.setClipRect(toQt(item.clip).toAlignedRect());
    painter.setOpacity(item.alpha);
    if (item.drawing && item.drawing->blur > 0) {
        ItemImage image;
        FrameWork work{.exact = true};
        image.plan(item, work);
        for (int part = 0, count = image.parts(); part < count; ++part)
            image.makePart(part, count);
        image.copyFor(item).paint(painter, item);
    } else {
        paintDirectly(painter, item);
    }
}

/// The relative luminance of an sRGB colour, from a table of its channels.
double luminance(int red, int green, int blue) {
    static const std::array<double, 256> linear = [] {
        std::array<double, 256> table{};
        for (std::size_t channel = 0; channel < table.size(); ++channel) {
            const double value = static_cast<double>(channel) / 255;
            table[channel] = value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
        }
        return table;
    }();
    return 0.2126 * linear[red] + 0.7152 * linear[green] + 0.0722 * linear[blue];
}

std::string hex(QRgb rgb) {
    std::array<char, 8> digits{};
    std::snprintf(digits.data(), digits.size(), "%06X", rgb & 0xFFFFFF);
    return digits.data();
}

/// A text of the display list, and the pixels around it at three moments of the painting.
struct Measured {
    const DisplayItem* item;
    QRect area;
    QImage ground;   ///< Before the text.
    QImage painted;  ///< Just after it.
    QImage coverage; ///< The text alone, in its alpha.
};

/// Whether something painted after the text changed this pixel.
bool covered(QRgb painted, QRgb final) {
    constexpr int tolerance = 6;
    return std::abs(qRed(painted) - qRed(final)) > tolerance ||
           std::abs(qGreen(painted) - qGreen(final)) > tolerance ||
           std::abs(qBlue(painted) - qBlue(final)) > tolerance;
}

/// Whether two boxes share more than a fifth of the smaller one each way: a line's box is taller than its
/// letters.
bool overlap(const Rect& a, const Rect& b) {
    const Rect common = a.intersected(b);
    return common.w > 0.2 * std::min(a.w, b.w) && common.h > 0.2 * std::min(a.h, b.h);
}

/// A text drawn twice in one piece, a little apart, is its own shadow; one written again on the same spot,
/// as a mark over a label, leaves no trace as it fades.
bool isShadow(const TextField& a, const Rect& boxA, const TextField& b, const Rect& boxB) {
    const Point apart = boxA.centre() - boxB.centre();
    return a.text() == b.text() && (a.parent() == b.parent() || std::hypot(apart.x, apart.y) < 2);
}

void textsOverTexts(Piece& screen, std::vector<std::string>& faults) {
    std::vector<std::pair<const TextField*, Rect>> texts;
    forEachPiece(screen, [&](const Piece& piece) {
        if (const TextField* field = shownText(piece); field && !field->text().empty())
            texts.emplace_back(field, field->toStage().map(field->textBox()));
    });
    for (std::size_t i = 0; i < texts.size(); ++i)
        for (std::size_t j = i + 1; j < texts.size(); ++j)
            if (overlap(texts[i].second, texts[j].second) &&
                !isShadow(*texts[i].first, texts[i].second, *texts[j].first, texts[j].second))
                faults.push_back("over one another: " + texts[i].first->text() + " | " +
                                 texts[j].first->text());
}

} // namespace

std::vector<std::string> layoutFaults(const Stage& stage) {
    const Rect window = Rect{0, 0, stage.size.w, stage.size.h}.grown(1);
    std::vector<std::string> faults;
    forEachPiece(stage.root(), [&](const Piece& piece) {
        if (const TextField* field = shownText(piece)) {
            if (field->overflows() || field->block()->fontSize < mostShrinking * field->style().size)
                faults.push_back("too long for its field: " + field->text());
            if (const Rect box = field->toStage().map(field->textBox());
                !box.empty() && !window.contains(box))
                faults.push_back("off the window: " + field->text());
        }
        if (isShownControl(piece) && !window.contains(piece.stageBox()))
            faults.push_back("off the window: the control " + piece.name());
    });
    return faults;
}

std::vector<std::string> textsOverTexts(const Stage& stage) {
    std::vector<std::string> faults;
    for (const auto& screen : stage.root().children())
        textsOverTexts(*screen, faults);
    return faults;
}

std::vector<std::string> smallThings(const Stage& stage) {
    const double unit = stage.size.h / 768;
    std::vector<std::string> things;
    forEachPiece(stage.root(), [&](const Piece& piece) {
        const Affine map = piece.toStage();
        const TextField* field = shownText(piece);
        // Indices and digits on small objects are not running text.
        if (field && field->text().size() > 3)
            if (const double size = field->block()->fontSize * std::hypot(map.c, map.d) / unit; size < 17.5)
                things.push_back(std::to_string(std::lround(size)) + " px: " + field->text());
        if (const double side = std::min(piece.stageBox().w, piece.stageBox().h) / unit;
            isShownControl(piece) && side < 43.5)
            things.push_back(std::to_string(std::lround(side)) + " px: the control " + piece.name());
    });
    return things;
}

std::vector<std::string> poorContrasts(const Stage& stage) {
    constexpr double faintest = 0.3; // As for the layout: a fainter text is on its way in or out.
    constexpr int inked = 128;       // A pixel that a glyph covers by half or more.

    std::map<const TextBlock*, const TextField*> fields;
    forEachPiece(stage.root(), [&](const Piece& piece) {
        if (const auto* field = dynamic_cast<const TextField*>(&piece); field && field->block())
            fields[field->block().get()] = field;
    });

    // The stage is painted once, item by item, and the pixels around each text are kept as it goes.
    const DisplayList list = flatten(stage, 1);
    QImage canvas(static_cast<int>(stage.size.w), static_cast<int>(stage.size.h),
                  QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::white);
    std::vector<Measured> texts;
    {
        QPainter painter(&canvas);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        for (const DisplayItem& item : list) {
            const QRect area = toQt(item.bounds).toAlignedRect() & canvas.rect();
            const bool measured =
                item.text && item.alpha * item.textColor.alpha >= faintest && !area.isEmpty();
            if (measured)
                texts.push_back({&item, area, canvas.copy(area)});
            paintItem(painter, item);
            if (!measured)
                continue;
            texts.back().painted = canvas.copy(area);
            QImage& coverage = texts.back().coverage =
                QImage(area.size(), QImage::Format_ARGB32_Premultiplied);
            coverage.fill(0);
            QPainter alone(&coverage);
            DisplayItem solid = item;
            solid.alpha = 1;
            solid.tint = {};
            solid.textColor = 0x000000;
            paintItem(alone, solid, -area.topLeft());
            alone.end();
        }
    }

    // A copy of a text laid under it, a little aside, is its relief rather than something to read. The same
    // words in the next cell of a table only touch it.
    const auto relief = [&](const Measured& text) {
        constexpr double mostlyOver = 0.7;
        const auto field = fields.find(text.item->text.get());
        return field != fields.end() && std::ranges::any_of(texts, [&](const Measured& other) {
                   const auto above = fields.find(other.item->text.get());
                   const QRect shared = other.area & text.area;
                   return other.item > text.item && above != fields.end() &&
                          above->second->text() == field->second->text() &&
                          shared.width() * shared.height() >=
                              mostlyOver * text.area.width() * text.area.height();
               });
    };

    // The marks of a die fade as their faces turn away, so that the face on top is plainly the result: a text
    // seen so much askew is not there to be read.
    const auto askew = [](const Measured& text) {
        constexpr double squashed = 0.8;
        const Affine& map = text.item->transform;
        const auto [narrow, wide] = std::minmax({std::hypot(map.a, map.b), std::hypot(map.c, map.d)});
        return narrow < squashed * wide;
    };

    std::vector<std::string> faults;
    for (const Measured& text : texts) {
        if (relief(text) || askew(text))
            continue;
        const DisplayItem& item = *text.item;
        const Color color = item.tint.applied(item.textColor);
        const double alpha = item.alpha * item.textColor.alpha;
        double worst = 21;
        QRgb worstGround = 0;
        for (int y = 0; y < text.area.height(); ++y) {
            const auto* ground = reinterpret_cast<const QRgb*>(text.ground.constScanLine(y));
            const auto* painted = reinterpret_cast<const QRgb*>(text.painted.constScanLine(y));
            const auto* coverage = reinterpret_cast<const QRgb*>(text.coverage.constScanLine(y));
            const auto* final =
                reinterpret_cast<const QRgb*>(canvas.constScanLine(text.area.y() + y)) + text.area.x();
            for (int x = 0; x < text.area.width(); ++x) {
                if (qAlpha(coverage[x]) < inked || covered(painted[x], final[x]))
                    continue;
                const QRgb under = ground[x];
                const auto seen = [&](int channel, int other) {
                    return static_cast<int>(std::lround(other + (channel - other) * alpha));
                };
                const double lit =
                    luminance(seen(color.red(), qRed(under)), seen(color.green(), qGreen(under)),
                              seen(color.blue(), qBlue(under))) +
                    0.05;
                const double dark = luminance(qRed(under), qGreen(under), qBlue(under)) + 0.05;
                if (const double ratio = std::max(lit / dark, dark / lit); ratio < worst) {
                    worst = ratio;
                    worstGround = under;
                }
            }
        }
        if (worst >= leastContrast)
            continue;
        const auto field = fields.find(item.text.get());
        std::string words = field == fields.end() ? "?" : field->second->text();
        std::ranges::replace(words, '\n', ' ');
        std::array<char, 16> ratio{};
        std::snprintf(ratio.data(), ratio.size(), "%.2f", worst);
        faults.push_back("\"" + words + "\" in #" + hex(color.rgb) +
                         (alpha < 0.995 ? " at " + std::to_string(std::lround(100 * alpha)) + "%" : "") +
                         " on #" + hex(worstGround) + ": " + ratio.data() + " to 1");
    }
    return faults;
}

} // namespace pof::test
