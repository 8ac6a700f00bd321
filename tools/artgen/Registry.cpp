// Collects every painter of the generator into one name-indexed table.
#include "Registry.h"

namespace art {

Registry allImages() {
    Registry r;
    registerCards(r);
    registerTable(r);
    registerWidgets(r);
    registerIcons(r);
    registerEffects(r);
    registerAtlases(r);
    return r;
}

}  // namespace art
