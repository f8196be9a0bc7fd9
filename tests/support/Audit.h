#pragma once

#include "scene/Stage.h"

namespace pof::test {

/// What a class should not be shown, one sentence each: a text that is cut, squeezed or off the window,
/// or a control that can be seen but lies off the window.
std::vector<std::string> layoutFaults(const Stage& stage);

/// Texts that lie over one another on one screen; a dialog and the screen behind its veil are two.
/// Each piece paints at its own opacity, so what lies under another shows through it as they fade: a text
/// that is covered is not hidden.
std::vector<std::string> textsOverTexts(const Stage& stage);

/// What is small for a child in this window: texts under 18 pixels and controls under 44, at 768 high.
std::vector<std::string> smallThings(const Stage& stage);

/// Texts that read at less than 4.5 to 1 against what lies under them, where that colour or ground is ours:
/// the text's colour after tint and opacity, against the worst pixel under its glyphs that nothing covers.
std::vector<std::string> poorContrasts(const Stage& stage);

} // namespace pof::test
