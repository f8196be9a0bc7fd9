#include "devices/Dispositifs.h"

namespace pof {

Dispositifs::Dispositifs(const Plateau& plateau) : de(plateau), deuxDes(plateau) {}

} // namespace pof
