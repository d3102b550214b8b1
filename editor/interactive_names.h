// zelfix names the code it shares with zelnu (interactive/, namespace
// zel::interactive) as its own: every zelfix header brings this one in, so
// zelfix's code calls the shared routines and types unqualified.
#pragma once

namespace zel::interactive {}

namespace zel::editor {

using namespace zel::interactive;

}  // namespace zel::editor
