// A VB form (.frm) to a Delphi unit (.pas) and form file (.dfm).
#include "driver/form_convert.h"

#include <algorithm>
#include <utility>

#include "driver/project_convert.h"
#include "forms/form_description.h"
#include "lines/ccode.h"
#include "runtime/string_functions.h"

namespace quorlan {

FormPaths FormPathsFor(std::string_view entry, std::string_view folder) {
  // Unlike a module, a form keeps its folder part, also for "..\" entries:
  // the unit is named after the entry and written beside its source.
  std::string_view base =
      entry.substr(0, entry.size() >= 4 ? entry.size() - 4 : 0);
  std::string prefix(folder);
  prefix += '/';
  FormPaths paths;
  paths.source = prefix + ToHostPath(entry);
  paths.unit_name = std::string(base);
  paths.cfilename = paths.source;
  paths.dfm = prefix + ToHostPath(base) + ".dfm";
  paths.pas = prefix + ToHostPath(base) + ".pas";
  return paths;
}

void ProjectConvert::ConvertForm(const std::string& entry,
                                 const std::string& folder, size_t FormIndex) {
  FormPaths paths = FormPathsFor(entry, folder);
  BeginEntry("form", paths.source);
  std::string error;
  auto report = [&] {
    ShowError("An error occured during Form " + Shown(ToHostPath(entry)) +
              "'s conversion.\r\n" + error);
    EndEntry();
  };

  std::string text;
  if (!ReadSource(paths.source, &text, &error)) {
    report();
    return;
  }
  NoteLines(text);
  // The code begins at the first "Attribute", wherever it stands.
  size_t code_start = text.find("Attribute");
  if (code_start == std::string::npos) {
    ShowError("Error in Form!");
    EndEntry();
    return;
  }
  size_t first_code_line = static_cast<size_t>(
      std::count(text.begin(), text.begin() + code_start, '\n'));

  WriteFormUnitHead(paths.unit_name);
  std::string_view description(text.data(), code_start);
  if (!ConvertFormLayout(description, paths.dfm, FormIndex, &error)) {
    report();
    return;
  }

  text.erase(0, code_start);
  CCode translator(feedback_, buffers_, &proc_table_);
  translator.Pass = std::move(text);
  translator.CFilename = Shown(paths.cfilename);
  feedback_.RecordInto(&report_, entry_, first_code_line);
  translator.Run();
  feedback_.RecordInto(&report_, entry_);
  NoteTranslation(translator.statements(), translator.untranslated(),
                  translator.Pass, first_code_line);

  if (!SaveOutput(paths.pas, buffers_.UnitText, &error)) {
    report();
    return;
  }
  EndEntry();
  feedback_.ShowStatus("");
}

void ProjectConvert::WriteFormUnitHead(std::string_view unit_name) {
  std::string first = "unit ";
  first.append(unit_name).append(";");
  buffers_.AddUnitLine(first);
  buffers_.AddUnitLine("interface");
  buffers_.AddUnitLine(kUnitUses);
  if (feedback_.StringFunctionsChecked()) {
    for (std::string_view line : StringFunctionDeclarations()) {
      buffers_.AddUnitLine(line);
    }
  }
  buffers_.AddUnitLine("type");
  buffers_.AddUnitLine("TForm1 = Class(TForm)");
}

bool ProjectConvert::ConvertFormLayout(std::string_view description,
                                       const std::string& dfm_path,
                                       size_t FormIndex, std::string* error) {
  if (!TranslateFormDescription(description, feedback_, buffers_, error)) {
    return false;
  }
  if (!SaveOutput(dfm_path, buffers_.FormText, error)) return false;

  buffers_.AddUnitLine("private");
  buffers_.AddUnitLine("{ Private declarations }");
  buffers_.AddUnitLine("public");
  buffers_.AddUnitLine("{ Public declarations }");
  buffers_.AddUnitLine("end;");
  buffers_.AddUnitLine("var");
  std::string index = std::to_string(FormIndex);
  buffers_.AddUnitLine("Form" + index + ":TForm" + index + ";");
  buffers_.AddUnitLine("implementation");
  if (feedback_.StringFunctionsChecked()) {
    buffers_.AddUnitLine(StringFunctionsText());
  }
  buffers_.AddUnitLine("{$R *.dfm}");
  return true;
}

}  // namespace quorlan
