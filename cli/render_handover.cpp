// render in wnl: the command line goes, unchanged, to wnl-render, which takes this
// process over, so that its output and exit status are wnl's.
//
// wnl-render lies beside wnl in the build tree, and in the installed tree under
// WNL_RENDER_FROM_BIN, relative to wnl's folder.
#include <string>

#include "cli/commands.h"
#include "cli/terminal.h"
#include "runtime/console/console.h"

namespace cli {

int RenderCommand(char** argv, const Argument&, const Argument&, const std::string&, bool) {
  const std::string folder = runtime::console::ProgramFolder();
  const std::string candidates[] = {folder + "/wnl-render", folder + "/" WNL_RENDER_FROM_BIN};
  for (const std::string& helper : candidates) {
    if (!runtime::console::IsRunnable(helper)) continue;
    const std::string reason = runtime::console::ReplaceProcess(helper, argv);
    Complain("render: cannot start " + helper + ": " + reason);
    return kNoAnswer;
  }
  Complain("render: its program wnl-render is missing (looked for " + candidates[0] + " and " +
           candidates[1] + ")");
  return kNoAnswer;
}

}  // namespace cli
