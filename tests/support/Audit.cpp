#include "tests/support/Audit.h"

#include "tests/support/Pupil.h"

#include <algorithm>
#include <cmath>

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

} // namespace pof::test
