#pragma once

#include "common/Ports.h"

#include <QThread>

namespace pof {

/// Plays the embedded sounds on a thread of its own, so that a slow or absent sound server delays nothing.
class QtAudio : public Audio {
public:
    QtAudio();
    ~QtAudio() override;

    Channel play(std::string_view name) override;
    void stop(Channel channel) override;

private:
    class Voices;

    QThread thread_;
    Voices* voices_; ///< Lives on the thread, which deletes it.
    Channel lastChannel_ = 0;
};

} // namespace pof
