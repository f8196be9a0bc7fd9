/*
 * Runs the app in the test's own process, on an offscreen Qt platform. `Machine` holds the stores,
 * the files and the record of sounds and links, while `Run` holds one stage and its app, so a
 * restart replaces the second on top of the first. Gestures on a path find the piece, check that
 * it can be seen and touched, then send the pointer events. Those that let things come to rest end
 * in `settle`, which steps the clock through `wait` until no tween or timer remains.
 */
#include "tests/support/Pupil.h"

#include "app/EcranPrincipal.h"
#include "platform/JsonStores.h"
#include "platform/QtTypesetter.h"
#include "platform/Renderer.h"
#include "platform/XmlFiles.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <ranges>
#include <stdexcept>

namespace pof::test {
namespace {

constexpr double faintest = 0.05;

// Direct children come before deeper pieces, even deeper ones that lie in front. Children are
// stored from back to front, so the reversed walks meet the topmost first.
Piece* topmostNamed(const Piece& parent, std::string_view name) {
    for (const auto& child : parent.children() | std::views::reverse)
        if (child->name() == name)
            return child.get();
    for (const auto& child : parent.children() | std::views::reverse)
        if (Piece* found = topmostNamed(*child, name))
            return found;
    return nullptr;
}

[[noreturn]] void fail(std::string_view path, const std::string& reason) {
    throw std::runtime_error(std::string(path) + " " + reason);
}

} // namespace

Typesetter& typesetter() {
    // Qt keeps referring to `argc` and to the argument array, so these must live as long as the
    // application: hence static.
    static int argc = 3;
    static std::array<std::string, 3> words{"pile-ou-face", "-platform", "offscreen"};
    static std::array<char*, 4> argv{words[0].data(), words[1].data(), words[2].data(), nullptr};
    // Never destroyed: Qt does not support an application that goes after main has returned.
    [[maybe_unused]] static const auto* application = new QGuiApplication(argc, argv.data());
    static auto* shared = new QtTypesetter;
    return *shared;
}

double opacity(const Piece& piece) {
    double alpha = 1;
    for (const Piece* up = &piece; up; up = up->parent()) {
        const auto mask = up->maskBox();
        // A mask hides a piece only when it misses the piece's box altogether; a piece half masked
        // counts in full. An alpha of 0.5 inside a parent of 0.5 gives 0.25.
        alpha *= up->visible() && (!mask || mask->intersects(piece.stageBox())) ? up->alpha() : 0;
    }
    return alpha;
}

void forEachPiece(Piece& piece, const std::function<void(Piece&)>& visit) {
    visit(piece);
    for (const auto& child : piece.children())
        forEachPiece(*child, visit);
}

/// What outlives a run of the app.
struct Pupil::Machine : Audio, System {
    explicit Machine(Pupil& pupil) : pupil(pupil) {
        std::filesystem::copy(SOURCE_FOLDER "/data", folder / "data",
                              std::filesystem::copy_options::recursive);
    }

    Channel play(std::string_view name) override {
        pupil.sounds.emplace_back(name);
        channels.emplace_back(name);
        // Channels count from 1, in a list of their own: a test may clear `sounds`, and `stop`
        // must still find the name. Channel 1 is `channels[0]`, and 0 or less stops nothing.
        return static_cast<Channel>(channels.size());
    }
    void stop(Channel channel) override {
        if (channel > 0)
            pupil.stoppedSounds.push_back(channels.at(channel - 1));
    }
    std::string name() const override { return pupil.systemName; }
    void openLink(const std::string& address) override { pupil.links.push_back(address); }
    void quit() override { pupil.hasQuit = true; }

    Pupil& pupil;
    std::vector<std::string> channels;
    // Declared before the folder, the stores and the files, which are built from its path.
    QTemporaryDir temporary;
    std::filesystem::path folder = temporary.path().toStdString();
    JsonStores stores{temporary.filePath("stores")};
    XmlFiles files{temporary.path()};
};

struct Pupil::Run {
    Run(Machine& machine, Size window, std::uint64_t seed)
        : seed(seed), stage(window, typesetter()),
          app(stage, {machine, machine.stores, machine.files, machine}, seed) {}

    std::uint64_t seed;
    Stage stage;
    EcranPrincipal app;
};

Pupil::Pupil(Size window, std::uint64_t seed) {
    typesetter();
    machine_ = std::make_unique<Machine>(*this);
    restart(window, seed);
}

// Here rather than in the header, where `Machine` and `Run` are incomplete and `unique_ptr` could
// not delete them.
Pupil::~Pupil() = default;

void Pupil::restart() {
    // Size and seed are passed by value, so they outlast the run they are read from.
    restart(stage().size, run_->seed + 1);
}

void Pupil::restart(Size window, std::uint64_t seed) {
    // The old app must be gone before the new one opens the same stores; assigning alone would
    // build the second while the first still lived.
    run_.reset();
    run_ = std::make_unique<Run>(*machine_, window, seed);
    settle();
}

Stage& Pupil::stage() const {
    return run_->stage;
}

int Pupil::screen() const {
    return run_->app.ecran();
}

const std::filesystem::path& Pupil::folder() const {
    return machine_->folder;
}

QuestionFiles& Pupil::files() const {
    return machine_->files;
}

void Pupil::wait(Seconds duration) {
    for (; duration > instant; duration -= frameLength) {
        stage().advance(frameLength);
        if (onFrame)
            onFrame();
    }
}

void Pupil::settle() {
    // Thirty seconds on the stage's clock, not real time. A timer that keeps renewing itself
    // throws here instead of hanging the test.
    const Seconds deadline = stage().clock.now() + 30s;
    while (stage().tweens.count() + stage().clock.timerCount() > 0) {
        if (stage().clock.now() > deadline)
            fail("The screen", "never comes to rest");
        wait(frameLength);
    }
}

Piece* Pupil::find(std::string_view path) const {
    Piece* found = &stage().root();
    while (found && !path.empty()) {
        const std::string_view name = path.substr(0, path.find('/'));
        // Drops the name and its slash; the last name has no slash, so `min` keeps the count
        // within the path. An empty path gives the root.
        path.remove_prefix(std::min(path.size(), name.size() + 1));
        found = topmostNamed(*found, name);
    }
    return found;
}

Piece& Pupil::piece(std::string_view path) const {
    if (Piece* found = find(path))
        return *found;
    fail(path, "is not on stage");
}

const std::string& Pupil::text(std::string_view path) const {
    return dynamic_cast<TextField&>(piece(path)).text();
}

bool Pupil::sees(std::string_view path) const {
    const Piece* found = find(path);
    return found && opacity(*found) > faintest;
}

bool Pupil::reads(std::string_view words) const {
    bool found = false;
    forEachPiece(stage().root(), [&](const Piece& piece) {
        const auto* field = dynamic_cast<const TextField*>(&piece);
        found =
            found || (field && field->text().find(words) != std::string::npos && opacity(*field) > faintest);
    });
    return found;
}

std::vector<std::string> Pupil::onStage() const {
    std::vector<std::string> names;
    for (const auto& child : stage().root().children())
        names.push_back(child->name());
    return names;
}

bool Pupil::atHome() const {
    std::vector<std::string> names = onStage();
    std::erase(names, "confettis");
    return screen() == ecranAccueil &&
           names == std::vector<std::string>{"FondMenu", "Titre", "MenuP", "MenuB"};
}

bool Pupil::canTouch(std::string_view path) const {
    const Piece* target = find(path);
    // The test for null comes first, because `centre` throws for a missing piece.
    if (!target || !Rect{0, 0, stage().size.w, stage().size.h}.contains(centre(path)))
        return false;
    const Piece* reached = stage().pointer.pieceAt(centre(path));
    return reached && reached->isWithin(*target) && reached->armed();
}

Point Pupil::reachable(std::string_view path) const {
    if (opacity(piece(path)) <= faintest)
        fail(path, "cannot be seen");
    if (!canTouch(path)) {
        const Piece* reached = stage().pointer.pieceAt(centre(path));
        fail(path, "cannot be touched; the touch goes to " + (reached ? reached->name() : "nothing"));
    }
    return centre(path);
}

void Pupil::tapAt(Point point) {
    stage().pointer.press(point);
    stage().pointer.release(point);
    stage().pointer.leave();
}

void Pupil::touch(std::string_view path) {
    tapAt(reachable(path));
}

void Pupil::tap(std::string_view path) {
    touch(path);
    settle();
}

void Pupil::tapAnywhere() {
    tapAt({2, stage().size.h - 2});
    settle();
}

void Pupil::drag(std::string_view path, Point to) {
    constexpr int moves = 4;
    // Only the start is checked. Carried from x 100 to 180, the pointer moves to 120, 140, 160 and
    // 180, with a frame before each.
    const Point from = reachable(path);
    stage().pointer.press(from);
    for (int move = 1; move <= moves; ++move) {
        wait(frameLength);
        stage().pointer.move(from + (to - from) * (1.0 * move / moves));
    }
    stage().pointer.release(to);
    stage().pointer.leave();
    settle();
}

void Pupil::open(int numExo) {
    tap(numerote("MenuP/bt0", numExo / 10));
    tap(numerote("bt", numExo));
}

void Pupil::start(int numExo, int nbQuestions, int niveau) {
    open(numExo);
    // A menu opens with 5 questions and level 1 chosen, so only other values need a tap: 10
    // questions is box 2.
    if (nbQuestions != 5)
        tap(numerote("boxQuestions/bt0", nbQuestions / 5));
    if (niveau != 1)
        tap(numerote("boxNiveaux/bt0", niveau));
    tap("btValider");
}

void Pupil::quitAndConfirm() {
    touch("ClipExit/bt");
    // About 24 frames instead of `settle`; the button must be in reach by then, or the tap throws.
    wait(0.4s);
    tap("ConfirmQuit/btQuitter");
}

void Pupil::savePicture(const std::filesystem::path& file) const {
    // On Qt's scale, 0 compresses a PNG most and 100 not at all; the pixels are the same.
    constexpr int quickCompression = 80;
    if (!Renderer::picture(stage()).save(QString::fromStdString(file.string()), "PNG", quickCompression))
        fail(file.string(), "cannot be written");
}

} // namespace pof::test
