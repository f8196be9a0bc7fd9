#include "devices/Dispositifs.h"

namespace pof {

Dispositifs::Dispositifs(const Plateau&) {}

} // namespace pof
