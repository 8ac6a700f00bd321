// Where text sits in its box, shared by the text widgets and the layout description.
#pragma once

#include <cstdint>

namespace engine {

enum class TextHAlign : uint8_t { Left, Center, Right };
enum class TextVAlign : uint8_t { Top, Center, Bottom };

}  // namespace engine
