// The message a text draw shows on the plot when no font could be loaded.
#pragma once

#include <string>

#include "platform/graphics/graphics.h"

namespace zel::graphics {

// Draws "NO FONT FILE NAME" (or "NO FONT LOADED" without a name) at the top
// left of the screen, on a cleared band, in small built-in capitals, in the
// mode's last attribute.
void DrawMissingFontMessage(Framebuffer& fb, const std::string& fontName);

}  // namespace zel::graphics
