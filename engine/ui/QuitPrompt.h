// A window's or a page's answer to the game's quit request: a small box over the picture
// asking "Quit Klondike?". Enter or a click on the box quits, Esc, the back key or a click
// beside it stays. The host draws it over the scene and gives it every key and click while it
// is open. Its words are kept as the original messages and shown in the language in use, each
// shrunk to its line when a translation is long.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Renderer.h"
#include "engine/core/Types.h"

namespace engine {

class QuitPrompt {
  public:
    enum class Answer { Undecided, Quit, Stay };

    // The question, and the hint how to answer it with the keys and the pointer the host has,
    // as messages of the catalogs.
    QuitPrompt(std::string question, std::string hint)
        : question_(std::move(question)), hint_(std::move(hint)) {}

    struct Line {
        std::string text;  // in the language in use
        const char* font;
        float designSize;  // the size it is drawn at when it fits
        float fontSize;    // the size it is drawn at
        Rect area;         // in design space
        Color3B color;
    };
    // The question and the hint as the box shows them now.
    std::vector<Line> lines(Size design) const;

    void open() { open_ = true; }
    void close() { open_ = false; }
    bool isOpen() const { return open_; }

    // What a key release or a click (at a point of the design picture `design`; none in a
    // margin) answers.
    Answer onKey(int engineKeyCode) const;
    Answer onClick(std::optional<Vec2> designPoint, Size design) const;

    // The dimmed table and the box, in design space.
    void draw(Renderer& renderer, Size design) const;

  private:
    Rect box(Size design) const;

    std::string question_;
    std::string hint_;
    bool open_ = false;
};

}  // namespace engine
