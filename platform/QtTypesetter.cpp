/*
 * Lays text out with QTextLayout at the fixed shaping size and stores the glyphs in a block, with
 * its measures scaled to the size asked for. Lines are first broken to the given width; wrapped
 * text that is not left-aligned is then broken again more evenly. Only after that are the lines
 * positioned and the glyph runs taken, since the runs carry the positions.
 */
#include "platform/QtTypesetter.h"

#include <QFontDatabase>
#include <QTextLayout>

#include <algorithm>

namespace pof {
namespace {

QFont embeddedFont(const QString& file, QFont::Weight weight) {
    // If the file does not load, the list of families is empty and value(0) yields an empty name
    // rather than failing.
    QFont font(QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(file)).value(0));
    font.setWeight(weight);
    font.setPixelSize(QtTextBlock::shapingSize);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

/// French puts a blank before high punctuation, % and €, and inside quotes; no line may break there.
QString withFrenchBreaks(const std::string& utf8) {
    QString text = QString::fromStdString(utf8);
    // Both neighbours are read, so a blank at either end of the text is left as it is.
    for (qsizetype i = 1; i + 1 < text.size(); ++i)
        if (text[i] == u' ' && (QStringView(u"!?:;%€»").contains(text[i + 1]) || text[i - 1] == u'«'))
            text[i] = QChar::Nbsp;
    return text.replace(u'\n', QChar::LineSeparator);
}

/// Returns the width of the widest line.
double breakLines(QTextLayout& layout, double width) {
    double widest = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout.endLayout();
    return widest;
}

/// Breaks into as many lines as before, but as short as can be, so that no word is left alone on the last.
double balanceLines(QTextLayout& layout, double widest) {
    const int lines = layout.lineCount();
    // Halves the range four times. From a widest line of 100 it starts between 50 and 101, tries
    // 75.5 first and ends within about 3.2 of the limit.
    double enough = widest + 1;
    double tooNarrow = widest / 2;
    for (int step = 0; step < 4; ++step) {
        const double middle = (enough + tooNarrow) / 2;
        breakLines(layout, middle);
        (layout.lineCount() == lines ? enough : tooNarrow) = middle;
    }
    // The last width tried may have been too narrow, so the lines are broken once more.
    return breakLines(layout, enough);
}

} // namespace

QtTypesetter::QtTypesetter()
    : regular_(embeddedFont(":/fonts/Andika-Regular.ttf", QFont::Normal)),
      bold_(embeddedFont(":/fonts/Andika-Bold.ttf", QFont::Bold)) {}

std::shared_ptr<const TextBlock> QtTypesetter::set(const std::string& text, const TextStyle& style,
                                                   double width) {
    constexpr double lineHeight = lineSpacing * QtTextBlock::shapingSize;
    constexpr double baseline =
        0.985 * QtTextBlock::shapingSize; // Centres capitals and digits on their line.
    const double scale = style.size / QtTextBlock::shapingSize;

    QTextOption option;
    option.setUseDesignMetrics(true);
    option.setWrapMode(QTextOption::WordWrap);
    QTextLayout layout(withFrenchBreaks(text), style.bold ? bold_ : regular_);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);

    // The layout works in shaping units: at size 24 the scale is 0.5, and a width of 200 becomes
    // 400.
    double widest = breakLines(layout, width / scale);
    // More lines than the separators ask for means that some line was wrapped.
    if (style.align != Align::Left && layout.lineCount() > 1 + layout.text().count(QChar::LineSeparator))
        widest = balanceLines(layout, widest);

    for (int i = 0; i < layout.lineCount(); ++i) {
        QTextLine line = layout.lineAt(i);
        // The value of the alignment counts halves of the spare width: with 100 to spare, 1
        // indents by 50 and 2 by 100.
        const double indent = (widest - line.naturalTextWidth()) * static_cast<int>(style.align) / 2;
        line.setPosition({indent, i * lineHeight + baseline - line.ascent()});
    }

    auto block = std::make_shared<QtTextBlock>();
    block->runs = layout.glyphRuns();
    block->lines = layout.lineCount();
    block->fontSize = style.size;
    block->size = Size{widest, layout.lineCount() * lineHeight} * scale;
    return block;
}

} // namespace pof
