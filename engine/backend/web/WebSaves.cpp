// The calls into the page's IndexedDB write-back, and the page's word that it keeps nothing.
#include "engine/backend/web/WebSaves.h"

#include <emscripten.h>

#include <utility>

namespace engine::web {
namespace {

EM_JS(void, kl_persist_saves, (), { EngineSaves.persist(); });
EM_JS(int, kl_saves_kept, (), { return EngineSaves.kept() ? 1 : 0; });

std::function<void()>& notKept() {
    static std::function<void()> tell;
    return tell;
}

}  // namespace

void persistSaves() {
    kl_persist_saves();
}

void whenSavesAreNotKept(std::function<void()> tell) {
    notKept() = std::move(tell);
    if (!kl_saves_kept()) notKept()();
}

}  // namespace engine::web

// The page found that the browser keeps nothing (saves.js).
extern "C" EMSCRIPTEN_KEEPALIVE void engineSavesNotKept() {
    if (const std::function<void()>& tell = engine::web::notKept()) tell();
}
