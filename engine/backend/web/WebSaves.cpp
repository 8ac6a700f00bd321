// The one call into the page's IndexedDB write-back.
#include "engine/backend/web/WebSaves.h"

#include <emscripten.h>

namespace engine::web {
namespace {

EM_JS(void, kl_persist_saves, (), { EngineSaves.persist(); });

}  // namespace

void persistSaves() {
    kl_persist_saves();
}

}  // namespace engine::web
