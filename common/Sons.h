#pragma once

#include "common/Ports.h"

#include <array>

namespace pof {

enum class Son {
    Intro,
    Sound01,
    Sound02,
    Bip,
    Warning,
    Juste,
    Faux,
    End,
    Loterie,
    DeSound,
    Poc,
    Card1,
    Card2,
    Lettres,
    Piece,
    JetonSound,
};

/// The names of the sound assets, in the order of `Son`.
inline constexpr std::array<std::string_view, 16> nomsDesSons{
    "Intro",   "Sound01", "Sound02", "Bip",   "Warning", "Juste",   "Faux",  "End",
    "Loterie", "DeSound", "Poc",     "Card1", "Card2",   "Lettres", "Piece", "JetonSound",
};

/// Plays sounds over each other and remembers the last one started.
class Sons {
public:
    explicit Sons(Audio& audio) : audio(audio) {}

    void playSound(Son son) { channel = demarre(son); }
    /// Plays a sound that `stopDernier` will not stop.
    void playSoundAPart(Son son) { demarre(son); }
    Audio::Channel dernier() const { return channel; }
    void stop(Audio::Channel son) { audio.stop(son); }
    void stopDernier() { stop(channel); }

private:
    Audio::Channel demarre(Son son) { return audio.play(nomsDesSons.at(static_cast<std::size_t>(son))); }

    Audio& audio;
    Audio::Channel channel = 0;
};

} // namespace pof
