#pragma once

#include "common/Ports.h"
#include "scene/Stage.h"

#include <filesystem>

namespace pof::test {

/// The whole app, played as a pupil plays it: by pointer, through real hit-testing, on a clock advanced
/// by hand. Texts, question files and stores are the real ones; sounds and links are only recorded.
///
/// Pieces are named by a path such as "Menu11/boxQuestions/bt02". Each step is the topmost piece of that
/// name anywhere inside the one before. What a pupil could not do throws, with the reason.
class Pupil {
public:
    static constexpr Seconds frameLength{1.0 / 60};

    /// Starts the app and waits for its main menu.
    explicit Pupil(Size window = {1024, 768}, std::uint64_t seed = 1);
    virtual ~Pupil();

    /// Closes the app and starts it again, on the same stores and files.
    void restart();
    void restart(Size window, std::uint64_t seed);

    Stage& stage() const;
    int screen() const;

    void wait(Seconds duration);
    /// Waits until no tween and no timer is left. What moves by ticks needs `wait`.
    void settle();
    /// Called after each frame.
    Callback onFrame;

    Piece* find(std::string_view path) const;
    Piece& piece(std::string_view path) const;
    const std::string& text(std::string_view path) const;
    /// Whether the piece is there and can be seen.
    bool sees(std::string_view path) const;
    /// Whether some text that can be seen contains these words.
    bool reads(std::string_view words) const;
    /// The names of the pieces that lie on the stage itself, from back to front.
    std::vector<std::string> onStage() const;
    /// Whether the main menu is there, and nothing else.
    bool atHome() const;

    Point centre(std::string_view path) const { return piece(path).stageBox().centre(); }
    /// Whether a touch on the middle of the piece reaches it, or a piece inside it.
    bool canTouch(std::string_view path) const;
    /// A finger's tap, after which no time passes.
    void tapAt(Point point);
    /// Taps a piece that can be seen and touched; no time passes.
    void touch(std::string_view path);
    /// The same, then `settle`.
    void tap(std::string_view path);
    /// Taps an empty corner of the window, then `settle`.
    void tapAnywhere();
    /// Presses a piece, carries it to a point in a few moves and lets go, then `settle`.
    void drag(std::string_view path, Point to);

    /// From the main menu to an exercise's menu.
    void open(int numExo);
    /// The same, then sets the menu's boxes and validates it.
    void start(int numExo, int nbQuestions = 5, int niveau = 1);
    void quitAndConfirm();

    /// Writes what the window shows to a PNG file.
    void savePicture(const std::filesystem::path& file) const;

    /// A temporary folder with the stores, and with a copy of `data/` that a test may damage.
    const std::filesystem::path& folder() const;
    QuestionFiles& files() const;

    std::vector<std::string> sounds;        ///< Every sound started, in order.
    std::vector<std::string> stoppedSounds; ///< Every sound stopped, in order.
    std::vector<std::string> links;
    std::string systemName = "Debian GNU/Linux 12";
    bool hasQuit = false;

private:
    struct Machine;
    struct Run;

    Point reachable(std::string_view path) const;

    std::unique_ptr<Machine> machine_;
    std::unique_ptr<Run> run_;
};

/// The opacity of a piece on screen; 0 if it is invisible or masked out.
double opacity(const Piece& piece);

/// Calls `visit` on a piece and on all inside it, from back to front.
void forEachPiece(Piece& piece, const std::function<void(Piece&)>& visit);

/// The one typesetter of the process, with the Qt application that it needs.
Typesetter& typesetter();

} // namespace pof::test
