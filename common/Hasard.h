#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>

namespace pof {

/// The one source of chance. The same seed gives the same draws on every system.
class Hasard {
public:
    explicit Hasard(std::uint64_t graine);
    ~Hasard();

    /// Uniform in [0, 1).
    double uniforme();
    /// A whole number from `min` to `max`, all equally likely: the draw of a fair device.
    int entier(int min, int max);
    /// The multiple of `pas` nearest to a uniform point of [min, max), never `exclu`.
    /// Ends that are multiples of `pas` come half as often as the inner values.
    double zelbo(double min, double max, double pas, double exclu);
    /// +1 or -1, with even odds.
    int randomize();

    /// Shuffles a list so that every order is equally likely.
    template <class Liste>
    void melange(Liste& liste) {
        melange(liste.begin(), liste.end());
    }

private:
    /// Splits the range by the answers of `randomize`, then shuffles each side.
    template <class Iterateur>
    void melange(Iterateur debut, Iterateur fin) {
        if (fin - debut < 2)
            return;
        Iterateur milieu = debut;
        for (Iterateur element = debut; element != fin; ++element)
            if (randomize() < 0)
                std::iter_swap(element, milieu++);
        melange(debut, milieu);
        melange(milieu, fin);
    }

    struct Moteur;
    std::unique_ptr<Moteur> moteur;
};

} // namespace pof
