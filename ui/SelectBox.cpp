/*
 * The box's frame number is the choice itself: clicking item 3 shows frame 3.
 */
#include "ui/SelectBox.h"

#include "common/Nombres.h"

namespace pof {

void initSelectBox(Piece& box, int nbItems) {
    box.setFrame(1);
    for (int item = 1; item <= nbItems; ++item)
        box[numerote("bt", item)].onClick([&box, item] { box.setFrame(item); });
}

} // namespace pof
