#pragma once

#include "tests/support/Pupil.h"

#include <gmock/gmock.h>

namespace pof::test {

/// An empty stage, for tests of the scene itself.
class BareStage : public testing::Test {
protected:
    Piece& square(const std::string& name, Point centre, double side = 100) {
        return stage.root().add(name, centre).fill(rectangle(Rect::centred(side, side)), 0x0000FF);
    }
    /// A callback that adds a word to `log`.
    Callback note(const std::string& word) {
        return [this, word] { log += log.empty() ? word : " " + word; };
    }
    void wait(Seconds duration, Seconds frame = Pupil::frameLength) {
        for (; duration > instant; duration -= frame)
            stage.advance(frame);
    }

    Stage stage{{400, 300}, typesetter()};
    Tweens& tweens = stage.tweens;
    Pointer& pointer = stage.pointer;
    std::string log;
};

} // namespace pof::test
