// Decode requests handed to the page and their answers.
#include "engine/backend/web/WebImages.h"

#include <emscripten.h>

#include "engine/core/ArtDensity.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"

namespace engine::web {
namespace {

EM_JS(void, kl_load_image, (int id, const char* path),
      { EngineCanvas.loadImage(id, UTF8ToString(path)); });

}  // namespace

WebImages& WebImages::getInstance() {
    static WebImages images;
    return images;
}

std::pair<std::string, int> WebImages::fileFor(const std::string& name) const {
    const FileUtils& files = FileUtils::getInstance();
    // A resolved path has no twice-sized copy; a picture painted once has only its own file.
    std::string twice =
        name.starts_with('/') ? std::string() : files.fullPathForFilename(kTwiceSizedArt + name);
    if (density_ == 2 && !twice.empty()) return {std::move(twice), 2};
    std::string once = files.fullPathForFilename(name);
    // The page fetched one of the two sets: a window made smaller than it loaded at draws the
    // twice-sized copies smaller.
    if (once.empty() && !twice.empty()) return {std::move(twice), 2};
    return {std::move(once), 1};
}

WebImages::Entry& WebImages::entryFor(const std::string& name) {
    auto known = files_.find(name);
    if (known == files_.end()) known = files_.emplace(name, fileFor(name)).first;
    const auto& [path, density] = known->second;
    // A picture that is not there is remembered by its name.
    const std::string key = path.empty() ? "?" + name : path;
    auto found = entries_.find(key);
    if (found != entries_.end()) return found->second;
    const int id = static_cast<int>(byId_.size());
    auto& named = *entries_.emplace(key, Entry{id, density, State::Decoding}).first;
    byId_.push_back(&named);
    Entry& entry = named.second;
    if (path.empty()) {
        log("image not found: %s", name.c_str());
        entry.state = State::Failed;
    } else {
        ++decoding_;
        kl_load_image(id, path.c_str());
    }
    return entry;
}

std::optional<WebImages::Ready> WebImages::ready(const std::string& name) {
    const Entry& entry = entryFor(name);
    if (entry.state != State::Ready) return std::nullopt;
    return Ready{entry.id, entry.density};
}

void WebImages::request(const std::string& name) {
    entryFor(name);
}

void WebImages::setDensity(int density) {
    if (density == density_) return;
    density_ = density;
    files_.clear();
}

void WebImages::whenSettled(std::function<void()> done) {
    if (decoding_ == 0) {
        done();
        return;
    }
    settled_.push_back(std::move(done));
}

void WebImages::decoded(int id, bool ok) {
    if (id < 0 || static_cast<size_t>(id) >= byId_.size()) return;
    auto& [name, entry] = *byId_[static_cast<size_t>(id)];
    if (entry.state != State::Decoding) return;
    entry.state = ok ? State::Ready : State::Failed;
    if (!ok) log("image cannot be decoded: %s", name.c_str());
    --decoding_;
    if (onDecoded_) onDecoded_();
    if (decoding_ > 0) return;
    std::vector<std::function<void()>> waiting;
    waiting.swap(settled_);
    for (auto& done : waiting) done();
}

}  // namespace engine::web

extern "C" EMSCRIPTEN_KEEPALIVE void engineImageDecoded(int id, int ok) {
    engine::web::WebImages::getInstance().decoded(id, ok != 0);
}
