// Times the app's heaviest moments at 1920x1080 against a reference frame, and measures its peak memory.

#include "platform/Renderer.h"
#include "tests/bench/Moments.h"

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <optional>

namespace pof::test {
namespace {

constexpr int width = 1920;
constexpr int height = 1080;
constexpr int runs = 3;
constexpr double mostAt95 = 6; // In reference frames.
constexpr double mostAtWorst = 15;
constexpr double mostMegabytes = 90;

class Stopwatch {
public:
    /// The milliseconds since the last call.
    double lap() {
        const auto now = std::chrono::steady_clock::now();
        return std::chrono::duration<double, std::milli>(now - std::exchange(last_, now)).count();
    }

private:
    std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
};

struct Figures {
    explicit Figures(std::vector<double> frames) {
        std::ranges::sort(frames);
        median = frames.at(frames.size() / 2);
        at95 = frames.at(frames.size() * 95 / 100);
        worst = frames.back();
    }

    void scale(double factor) {
        median *= factor;
        at95 *= factor;
        worst *= factor;
    }

    void keepBest(const Figures& other) {
        median = std::min(median, other.median);
        at95 = std::min(at95, other.at95);
        worst = std::min(worst, other.worst);
    }

    double median, at95, worst;
};

/// The app with a screen. A frame's time runs from the end of the last one, so it includes touches.
class Viewer : public Pupil {
public:
    Viewer() : Pupil({width, height}) {
        onFrame = [this] {
            const QRect damaged = renderer_.refresh();
            renderer_.paint(screen_, damaged);
            if (const double time = stopwatch_.lap(); !damaged.isEmpty())
                frames.push_back(time);
        };
        wait(0.1s);
    }

    std::vector<double> frames; ///< Those that painted something.

private:
    QImage screen_{width, height, QImage::Format_RGB32};
    Renderer renderer_{stage()};
    Stopwatch stopwatch_;
};

Figures timed(const Moment& moment) {
    Viewer viewer;
    moment.reach(viewer);
    viewer.frames.clear();
    moment.play(viewer);
    return Figures(viewer.frames);
}

/// A full-window gradient with a translucent veil over it.
double referenceFrame() {
    QImage screen(width, height, QImage::Format_RGB32);
    QLinearGradient gradient(0, 0, 0, height);
    gradient.setStops({{0, QColor(0xCDEBFA)}, {1, Qt::white}});
    std::vector<double> frames;
    for (Stopwatch stopwatch; frames.size() < 300; frames.push_back(stopwatch.lap())) {
        QPainter painter(&screen);
        painter.fillRect(screen.rect(), gradient);
        painter.fillRect(screen.rect(), QColor(0x6A, 0xCF, 0xF6, 128));
    }
    return Figures(frames).median;
}

double peakMegabytesAfterEveryExercise() {
    Viewer viewer;
    visitEveryExercise(viewer);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

int bench(std::string_view only) {
    const double megabytes = peakMegabytesAfterEveryExercise();
    bool met = megabytes <= mostMegabytes;
    std::printf("peak memory after all fifteen exercises: %.0f MB%s\n", megabytes, met ? "" : "  MISSED");

    // The machine's speed drifts from one minute to the next, so each run is set against a reference
    // frame timed just before it. The best of the runs are kept, in milliseconds and in references.
    struct Best {
        const Moment* moment;
        std::optional<Figures> times, ratios;
    };
    std::vector<Best> results;
    std::vector<double> references;
    const std::vector<Moment> all = moments();
    for (const Moment& moment : all) {
        if (std::string_view(moment.name).find(only) == std::string_view::npos)
            continue;
        Best& best = results.emplace_back(Best{&moment, {}, {}});
        for (int run = 0; run < runs; ++run) {
            const double reference = references.emplace_back(referenceFrame());
            const Figures times = timed(moment);
            Figures ratios = times;
            ratios.scale(1 / reference);
            if (run == 0) {
                best.times = times;
                best.ratios = ratios;
            } else {
                best.times->keepBest(times);
                best.ratios->keepBest(ratios);
            }
        }
    }
    std::ranges::sort(references);
    std::printf("reference frame: %.2f to %.2f ms, timed before each run\n%-26s%17s%17s%17s\n",
                references.front(), references.back(), "", "median", "95th percentile", "worst");
    for (const Best& best : results) {
        const bool fast = best.ratios->at95 <= mostAt95 && best.ratios->worst <= mostAtWorst;
        std::printf("%-26s", best.moment->name);
        for (const auto part : {&Figures::median, &Figures::at95, &Figures::worst})
            std::printf("%7.2f ms %5.1fx", *best.times.*part, *best.ratios.*part);
        std::puts(fast ? "" : "  MISSED");
        met = met && fast;
    }
    return met ? 0 : 1;
}

} // namespace
} // namespace pof::test

// An argument keeps only the moments whose name contains it.
int main(int argc, char* argv[]) {
    return pof::test::bench(argc > 1 ? argv[1] : "");
}
