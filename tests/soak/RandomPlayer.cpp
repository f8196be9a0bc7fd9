#include "tests/soak/RandomPlayer.h"

#include <stdexcept>

namespace pof::test {
namespace {

/// Each member of the app may still hold the last pieces that it showed: about 2100 in all.
constexpr std::size_t mostLivePieces = 3000;

/// The buttons that lead toward the main menu, the one to prefer first.
constexpr std::array waysOut{
    "ConfirmQuit/btQuitter", "btOK", "btClose", "btBack", "btQuitter", "ClipExit/bt"};

bool isQuitButton(const Piece& control) {
    return control.parent()->name() == "ClipExit";
}

/// The labels to drag are named "e1", "e2"... in every exercise.
bool isLabel(const Piece& control) {
    return control.name().starts_with('e') && control.handler(Touch::Press);
}

void require(bool condition, const char* fault) {
    if (!condition)
        throw std::runtime_error(fault);
}

} // namespace

RandomPlayer::RandomPlayer(Pupil& pupil, std::uint64_t seed)
    : pupil_(pupil), stage_(pupil.stage()), window_{0, 0, stage_.size.w, stage_.size.h},
      homeControls_(liveControls().size()), random_(seed), renderer_(stage_),
      picture_(Renderer::picture(stage_)) {}

void RandomPlayer::play() {
    if (chance(0.02))
        tidyUp();
    const Point at = aim();
    const double gesture = random_.uniforme();
    stage_.pointer.press(at);
    if (gesture < 0.55) { // A tap.
        lift(at);
    } else if (gesture < 0.7) { // A double tap.
        lift(at);
        pupil_.wait(random_.entier(0, 12) * Pupil::frameLength);
        pupil_.tapAt(at);
    } else if (gesture < 0.8) { // A long press.
        pause();
        lift(at);
    } else if (gesture < 0.98) {
        drag(at);
    } else { // A touch that the system cancels, and that is never released.
        stage_.pointer.leave();
    }
    pause();
    if (chance(0.03))
        paint();
    checkNotStuck();
}

Point RandomPlayer::pointIn(const Rect& area) {
    return {area.x + random_.uniforme() * area.w, area.y + random_.uniforme() * area.h};
}

// The buttons that leave a page are mostly spared, or nothing would ever be played to its end.
Point RandomPlayer::aim() {
    std::vector<Piece*> controls = liveControls();
    if (chance(0.9))
        std::erase_if(controls, [](const Piece* control) {
            return isQuitButton(*control) || control->name() == "btSuite";
        });
    if (controls.empty() || chance(0.15))
        return pointIn(window_);
    return pointIn(controls.at(random_.entier(0, static_cast<int>(controls.size()) - 1))->stageBox());
}

void RandomPlayer::pause() {
    constexpr std::array longest{0.0s, 0.0s, 0.1s, 0.1s, 0.4s, 0.4s, 1.0s, 4.0s};
    pupil_.wait(random_.uniforme() * longest.at(random_.entier(0, longest.size() - 1)));
}

// A finger leaves the window when it lifts; a mouse stays, and may wander off.
void RandomPlayer::lift(Point at) {
    stage_.pointer.release(at);
    if (chance(0.5))
        stage_.pointer.leave();
    else if (chance(0.3))
        stage_.pointer.move(aim());
}

void RandomPlayer::drag(Point from) {
    Point at = from;
    for (int moves = random_.entier(1, 4); moves > 0; --moves) {
        at = chance(0.3) ? aim() : pointIn(window_.grown(40));
        stage_.pointer.move(at);
        pupil_.wait(random_.entier(0, 6) * Pupil::frameLength);
    }
    lift(at);
}

// Labels dropped at random would never fill all their slots, so now and then each is carried to a free place.
void RandomPlayer::tidyUp() {
    std::vector<PieceRef> controls;
    for (Piece* control : liveControls())
        if (isLabel(*control))
            controls.emplace_back(*control);
    random_.melange(controls);
    for (const PieceRef& control : controls) {
        if (!control.shown())
            continue;
        std::vector<Point> places = freePlacesBeside(control);
        if (places.empty())
            return;
        random_.melange(places);
        stage_.pointer.press(control->stageBox().centre());
        lift(places.front());
        pause();
    }
}

std::vector<Point> RandomPlayer::freePlacesBeside(const Piece& control) const {
    std::vector<Point> places;
    for (const auto& sibling : control.parent()->children()) {
        const Point centre = sibling->stageBox().centre();
        const Piece* occupant = stage_.pointer.pieceAt(centre);
        const bool numbered = sibling->name().find_first_of("123456789") != std::string::npos;
        if (numbered && sibling->visible() && !sibling->armed() && !(occupant && occupant->armed()))
            places.push_back(centre);
    }
    return places;
}

void RandomPlayer::paint() {
    const QRect damaged = renderer_.refresh();
    renderer_.paint(picture_, damaged);
}

std::vector<Piece*> RandomPlayer::liveControls() const {
    std::vector<Piece*> controls;
    forEachPiece(stage_.root(), [&](Piece& piece) {
        if (!piece.armed())
            return;
        const Piece* reached = stage_.pointer.pieceAt(piece.stageBox().centre());
        if (reached && reached->armed() && !reached->isLeaving())
            controls.push_back(&piece);
    });
    return controls;
}

void RandomPlayer::goHome() {
    constexpr int patience = 200;
    if (chance(0.5))
        waitForRest();
    for (int step = 0; !(pupil_.atHome() && stage_.tweens.count() == 0); ++step) {
        require(step < patience, "the main menu cannot be reached, or is not alone");
        if (!stepTowardHome() && stage_.idle())
            play();
        pause();
    }
    waitForRest();
    checkHome();
}

// Left alone, any screen stops working, once the wheel has slowed and the confetti have fallen.
void RandomPlayer::waitForRest() {
    for (int second = 0; second < 30 && !stage_.idle(); ++second)
        pupil_.wait(1s);
    require(stage_.idle(), "a tween, a timer or a tick runs for ever");
}

bool RandomPlayer::stepTowardHome() {
    for (const char* button : waysOut)
        if (pupil_.sees(button) && pupil_.canTouch(button)) {
            pupil_.touch(button);
            return true;
        }
    if (!stage_.pointer.awaitsTap())
        return false;
    pupil_.tapAt(pointIn(window_));
    return true;
}

void RandomPlayer::checkNotStuck() const {
    if (stage_.idle() && !stage_.pointer.awaitsTap())
        require(
            !std::ranges::all_of(liveControls(), [](const Piece* control) { return isQuitButton(*control); }),
            "nothing moves, and there is nothing to do but quit");
}

void RandomPlayer::checkHome() const {
    require(pupil_.atHome(), "something came over the main menu");

    require(!stage_.pointer.awaitsTap(), "the main menu waits for a tap anywhere");
    require(liveControls().size() == homeControls_, "the main menu does not have its own controls");
    require(stage_.livePieces() <= mostLivePieces, "pieces pile up");
}

} // namespace pof::test
