/*
 * Declares the Qt implementation of the program's port to the operating system.
 */
#pragma once

#include "common/Ports.h"

namespace pof {

class QtSystem : public System {
public:
    std::string name() const override;
    void openLink(const std::string& address) override;
    void quit() override;
};

} // namespace pof
