// A VB standard module (.bas) to a Delphi unit (.pas).
#include "driver/project_convert.h"
#include "lines/ccode.h"

namespace quorlan {

ModulePaths ModulePathsFor(std::string_view entry, std::string_view folder) {
  ModulePaths paths;
  std::string base(folder);
  base += '/';
  paths.source = base + ToHostPath(entry);
  // A relative entry (.\x.bas, ..\shared\x.bas) is read where it lies but
  // converted into the project folder under its file name.
  std::string_view name = entry;
  if (entry.find(".\\") != std::string_view::npos ||
      entry.find("./") != std::string_view::npos) {
    name = GetFileName(entry);
  }
  paths.unit_name = std::string(StripExtension(GetFileName(name)));
  paths.cfilename = base + ToHostPath(name);
  std::string_view stem =
      name.substr(0, name.size() >= 4 ? name.size() - 4 : 0);
  paths.output = base + ToHostPath(stem) + ".pas";
  return paths;
}

bool ProjectConvert::ConvertModule(const std::string& entry,
                                   const std::string& folder,
                                   std::string* error) {
  ModulePaths paths = ModulePathsFor(entry, folder);
  BeginEntry("module", paths.source);
  std::string text;
  if (!ReadSource(paths.source, &text, error)) return false;
  NoteLines(text);

  buffers_.AddUnitLine("unit " + paths.unit_name + ";");
  buffers_.AddUnitLine("interface");
  buffers_.AddUnitLine(kUnitUses);
  buffers_.AddUnitLine("type");

  CCode translator(feedback_, buffers_, &proc_table_);
  translator.Pass = std::move(text);
  translator.CFilename = Shown(paths.cfilename);
  translator.Run();
  NoteTranslation(translator.statements(), translator.untranslated(),
                  translator.Pass, 0);

  return SaveOutput(paths.output, buffers_.UnitText, error);
}

}  // namespace quorlan
