#include "host/StateDump.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <typeinfo>

#include "LayerBase.h"
#include "VandorSDK/SdkBackend.h"
#include "engine/backend/headless/NullAudio.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Scene.h"
#include "host/TableDump.h"
#include "tools/uiDataDump.h"

namespace {

// The class name of a game layer, as the dump reports it ("LayerMainUI").
std::string className(const engine::Node& node) {
    const char* mangled = typeid(node).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? demangled.get() : mangled;
}

void collectLayers(const engine::Node& node, nlohmann::json& out) {
    for (const engine::Node* child : node.getChildren()) {
        if (dynamic_cast<const LayerBase*>(child)) out.push_back(className(*child));
        collectLayers(*child, out);
    }
}

// "music/bgm.ogg" back from the full path the audio engine was handed.
std::string resourceName(const std::string& fullPath) {
    const engine::FileUtils& files = engine::FileUtils::getInstance();
    std::string root = files.getResourceRoot();
    if (!root.empty() && root.back() != '/') root += '/';
    std::string best = fullPath;
    for (std::string searchPath : files.getSearchPaths()) {
        if (!searchPath.empty() && searchPath.back() != '/') searchPath += '/';
        const std::string prefix = root + searchPath;
        if (fullPath.rfind(prefix, 0) == 0 && fullPath.size() - prefix.size() < best.size()) {
            best = fullPath.substr(prefix.size());
        }
    }
    return best;
}

nlohmann::json audioState() {
    auto* audio = dynamic_cast<engine::NullAudio*>(&engine::AudioEngine::getInstance());
    if (!audio) return nullptr;
    nlohmann::json effects = nlohmann::json::array();
    for (const std::string& path : audio->effectsPlayed) effects.push_back(resourceName(path));
    audio->effectsPlayed.clear();
    return {{"music", audio->music.empty() ? nlohmann::json() : nlohmann::json(resourceName(audio->music))},
            {"musicPaused", audio->musicPaused},
            {"musicVolume", audio->musicVolume},
            {"effects", effects}};
}

nlohmann::json sdkCalls() {
    auto* sdk = dynamic_cast<RecordingSdk*>(&SdkBackend::getInstance());
    return sdk ? nlohmann::json(sdk->calls) : nlohmann::json::array();
}

}  // namespace

std::string dumpState() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    nlohmann::json layers = nlohmann::json::array();
    if (scene) collectLayers(*scene, layers);
    nlohmann::json dump = {
        {"scene", layers.empty() ? nlohmann::json() : layers.front()},
        {"layers", layers},
        {"table", tableDump(scene)},
        {"data", uiDataDump::toJson()},
        {"sdk", sdkCalls()},
        {"audio", audioState()},
    };
    // Names typed by a player may hold broken UTF-8; replace rather than fail the dump.
    return dump.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
