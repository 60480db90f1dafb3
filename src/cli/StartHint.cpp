#include "StartHint.h"

namespace quorravel::cli {

bool ShowsStartHint(std::size_t arguments, const ConsoleAtStartup& console) {
  // A shell it was typed into shares the console; a redirected input is a
  // script's, and an argument says what to do.
  return arguments == 0 && console.inputIsConsole && console.programs == 1;
}

const std::string& StartHintText() {
  static const std::string text =
      "quorravel-lookup 是命令行工具，请在“命令提示符”（cmd）或 PowerShell 中，\n"
      "进入本程序所在的文件夹后使用，例如：\n"
      "  quorravel-lookup.exe 中国\n"
      "  quorravel-lookup.exe --format=csv --bom --unique -f 课文.txt -o 生字表.csv\n"
      "详见同一文件夹中的“使用说明.txt”，或运行 quorravel-lookup.exe --help。\n"
      "在窗口中查字，请双击 quorravel.exe。\n"
      "\n"
      "quorravel-lookup is a command-line tool: run it from a Command Prompt (cmd)\n"
      "or PowerShell in this program's folder, for example:\n"
      "  quorravel-lookup.exe 中国\n"
      "See 使用说明.txt in the same folder, or run quorravel-lookup.exe --help.\n"
      "For the window, double-click quorravel.exe.\n"
      "\n"
      "按任意键关闭。Press any key to close.\n";
  return text;
}

}  // namespace quorravel::cli
