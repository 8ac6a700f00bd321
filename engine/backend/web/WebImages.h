// Pictures for the canvas by resource name: decoded by the browser from the packaged files (the
// twice-sized art where the page shows the design larger and has it, and wherever the page
// fetched only that set), asked for ahead when a scene is about to show them, or on their first
// draw. Main thread only.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine::web {

class WebImages {
  public:
    static WebImages& getInstance();

    struct Ready {
        int id;       // the canvas's id of the decoded picture
        int density;  // 2: from the twice-sized art, its pixels twice the design's
    };
    // The decoded picture; none while it is being decoded (asking starts that) or when it
    // cannot be.
    std::optional<Ready> ready(const std::string& name);
    void request(const std::string& name);
    // Pictures from then on come from the art of `density` (artDensityFor) where it has them.
    void setDensity(int density);
    // Whether any picture asked for is still being decoded.
    bool decoding() const { return decoding_ > 0; }

    // Runs once every picture asked for so far is decoded (at once when none is pending).
    void whenSettled(std::function<void()> done);
    // Called after each finished decode, so the host can draw what was missing.
    void setOnDecoded(std::function<void()> onDecoded) { onDecoded_ = std::move(onDecoded); }

    // From the page: decode `id` ended.
    void decoded(int id, bool ok);

  private:
    enum class State { Decoding, Ready, Failed };
    struct Entry {
        int id;
        int density;
        State state;
    };
    // The file `name` is decoded from at the density in force (or the other, when the page has
    // only that one), and that file's density.
    std::pair<std::string, int> fileFor(const std::string& name) const;
    Entry& entryFor(const std::string& name);

    int density_ = 1;
    // By the file decoded from: the two densities of a picture are two entries.
    std::unordered_map<std::string, Entry> entries_;
    // Each resource name's file at the density in force.
    std::unordered_map<std::string, std::pair<std::string, int>> files_;
    std::vector<std::pair<const std::string, Entry>*> byId_;
    int decoding_ = 0;
    std::vector<std::function<void()>> settled_;
    std::function<void()> onDecoded_;
};

}  // namespace engine::web
