// Turns the bytes a terminal sends into PC keys. Pure: no terminal, no
// clock; the caller says whether the wait for more bytes has timed out.
//
// Understood: plain characters and control codes, UTF-8 characters that code
// page 437 has, Alt + key as ESC prefix, and the cursor, editing and function
// keys in the xterm (CSI and SS3, with ";m" modifiers), VT220 ("ESC[1~" ..),
// rxvt ("ESC[7~", "ESC[2^", "ESC Od") and Linux console / screen / tmux
// ("ESC[[A", "ESC[1~") encodings, and the application keypad.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/keys.h"

namespace zel::pc {

// kKey: `key` was decoded from the first `consumed` bytes.
// kSkip: the first `consumed` bytes form no key the PC has (an unknown
//        sequence, a character outside code page 437): drop them.
// kNeedMore: the bytes may be the start of a longer sequence; call again
//        with more bytes, or with timedOut once the wait for them has ended.
struct DecodedKey {
  enum Status { kKey, kSkip, kNeedMore } status = kNeedMore;
  Key key;
  std::size_t consumed = 0;
};

// Decodes the first key of `bytes`. With `timedOut`, an incomplete sequence
// is decided now: a lone ESC is the Esc key.
DecodedKey DecodeKey(std::string_view bytes, bool timedOut);

// How long the terminal backend waits for the rest of an escape sequence.
inline constexpr int kEscapeTimeoutMs = 40;

}  // namespace zel::pc
