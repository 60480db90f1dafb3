// The version text: what the window keeps in its hidden version box (and
// shows in its caption and status bar and sends to the site) and what
// quorravel-lookup --version prints. It names the table's edition, so it
// stays apart from the program's file version (1.0.0.0).
#pragma once

#include <string_view>

namespace quorravel {

inline constexpr std::string_view kVersionText = "1.0.20131129";

}  // namespace quorravel
