#pragma once

#include "scene/Typesetter.h"

#include <QFont>
#include <QGlyphRun>
#include <QList>

namespace pof {

/// Glyphs are shaped once, at one size, and scaled when they are painted.
struct QtTextBlock : TextBlock {
    static constexpr int shapingSize = 48;

    QList<QGlyphRun> runs;
};

/// Sets text in the embedded typeface. Needs a QGuiApplication.
class QtTypesetter : public Typesetter {
public:
    QtTypesetter();
    std::shared_ptr<const TextBlock> set(const std::string& text, const TextStyle& style,
                                         double width) override;

private:
    QFont regular_;
    QFont bold_;
};

} // namespace pof
