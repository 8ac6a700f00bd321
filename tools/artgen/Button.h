// The one look of every labelled button and tab: a rounded, lit body with a centred label.
#pragma once

#include <string>

#include "Canvas.h"

namespace art {

enum class ButtonState { Normal, Pressed, Disabled };

// Paints a button filling w x h (a shadow margin is kept inside the image).
void paintButton(cairo_t* cr, int w, int h, Rgba base, Rgba text, const std::string& label,
                 ButtonState state);

}  // namespace art
