#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The app's only ways to the outside. platform/ implements them.
namespace pof {

class Audio {
public:
    /// Names one playback. 0 names none.
    using Channel = unsigned;

    virtual ~Audio() = default;
    /// Starts a shipped sound over whatever is playing.
    virtual Channel play(std::string_view name) = 0;
    /// Does nothing if that playback is over.
    virtual void stop(Channel channel) = 0;
};

class Stores {
public:
    /// A member of any other kind, as the store writes it, which a flush writes back unchanged: a number, a
    /// list that holds more than whole numbers, and so on. A list also reads as one: -1 for each other item.
    struct Kept {
        std::string text;
        std::vector<int> numbers;
        bool operator==(const Kept&) const = default;
    };
    using Value = std::variant<bool, std::string, std::vector<int>, Kept>;
    using Content = std::map<std::string, Value>;

    virtual ~Stores() = default;
    /// Every member that can be read of a store, whatever its size; nothing if it is missing.
    virtual Content load(const std::string& name) = 0;
    /// Replaces a store whole, or leaves it as it was.
    virtual void flush(const std::string& name, const Content& content) = 0;
};

class QuestionFiles {
public:
    /// The trimmed texts of the children of one row, in order.
    using Row = std::vector<std::string>;

    virtual ~QuestionFiles() = default;
    /// The rows of a shipped XML file, or nothing if it cannot be read or parsed.
    virtual std::optional<std::vector<Row>> read(const std::string& path) = 0;
};

class System {
public:
    virtual ~System() = default;
    virtual std::string name() const = 0;
    /// Hands a link to the browser or the mail client, if there is one.
    virtual void openLink(const std::string& address) = 0;
    virtual void quit() = 0;
};

struct Ports {
    Audio& audio;
    Stores& stores;
    QuestionFiles& files;
    System& system;
};

} // namespace pof
