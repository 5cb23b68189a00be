#include "forms/lazarus_project.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace quorlan::forms {
namespace {

std::string Xml(const std::string& s) {
  std::string out;
  for (char c : s) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&apos;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// A Pascal string literal for the `in '...'` of a uses clause.
std::string Quote(const std::string& s) {
  std::string out = "'";
  for (char c : s) {
    out += c;
    if (c == '\'') out += '\'';
  }
  return out + "'";
}

bool SameText(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

std::string ProgramFile(const GuiProgram& p) {
  return p.program_file.empty() ? p.program_name + ".dpr" : p.program_file;
}

}  // namespace

std::string WriteGuiProgram(const GuiProgram& p) {
  std::string out;
  out += "program " + p.program_name + ";\n\n";
  out += "{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}\n\n";
  out += "uses\n";
  // cthreads first, as the LCL's widget sets on Unix expect; cwstring makes
  // UnicodeString conversions follow the locale (UTF-8); Interfaces picks
  // the LCL widget set. Delphi has none of them.
  auto unit_text = [](const ProjectUnit& u) {
    std::string text = u.unit_name + " in " + Quote(u.file);
    if (!u.form_name.empty()) text += " {" + u.form_name + "}";
    return text;
  };
  bool any_early =
      std::any_of(p.units.begin(), p.units.end(),
                  [](const ProjectUnit& u) { return u.before_widget_set; });
  if (any_early) {
    out += "  {$IFDEF FPC}{$IFDEF UNIX}cthreads, cwstring,{$ENDIF}{$ENDIF}\n";
    for (const ProjectUnit& u : p.units) {
      if (u.before_widget_set) out += "  " + unit_text(u) + ",\n";
    }
    out += "  {$IFDEF FPC}Interfaces,{$ENDIF}\n";
  } else {
    out +=
        "  {$IFDEF FPC}{$IFDEF UNIX}cthreads, cwstring,{$ENDIF}"
        " Interfaces,{$ENDIF}\n";
  }
  out += "  Forms";
  for (const ProjectUnit& u : p.units) {
    if (!u.before_widget_set) out += ",\n  " + unit_text(u);
  }
  out += ";\n\n";
  out += "{$IFNDEF FPC}{$R *.res}{$ENDIF}\n\n";
  if (!p.main_procedure.empty()) {
    // Visible, not Showing: a form shown from Sub Main before the message
    // loop runs has not been painted yet. VB keeps running while a form is
    // loaded, shown or not; a form loaded and left hidden would keep the
    // program waiting with no window, and the library's own forms (hint
    // windows) are in Screen.Forms too, so only a visible one counts.
    out += "function AnyFormVisible: Boolean;\n";
    out += "var\n  I: Integer;\n";
    out += "begin\n";
    out += "  Result := False;\n";
    out += "  for I := 0 to Screen.FormCount - 1 do\n";
    out += "    if Screen.Forms[I].Visible then\n";
    out += "      Result := True;\n";
    out += "end;\n\n";
  }
  out += "begin\n";
  out += "  Application.Initialize;\n";
  for (const std::string& s : p.start_statements) out += "  " + s + ";\n";
  if (!p.main_procedure.empty()) {
    out += "  try\n";
    out += "    " + p.main_procedure + ";\n";
    out += "  except\n";
    out += "    Application.HandleException(nil);\n";
    out += "  end;\n";
    // The first form Sub Main made is the library's main form, which Run
    // would show: Sub Main has shown what it meant to, and loaded (or
    // unloaded) the rest.
    out += "  Application.ShowMainForm := False;\n";
    out += "  if AnyFormVisible then\n";
    out += "    Application.Run;\n";
    out += "end.\n";
    return out;
  }
  std::vector<std::string> forms = p.created_forms;
  if (forms.empty()) {
    for (const ProjectUnit& u : p.units) {
      if (!u.form_name.empty()) forms.push_back(u.form_name);
    }
  }
  for (const std::string& f : forms) {
    // A unit named like its form (frmMain.frm -> unit frmMain) hides the
    // form variable behind the unit's name: qualify it with the unit.
    std::string variable = f;
    for (const ProjectUnit& u : p.units) {
      if (u.form_name == f && SameText(u.unit_name, f)) {
        variable = u.unit_name + "." + f;
      }
    }
    out += "  Application.CreateForm(T" + f + ", " + variable + ");\n";
  }
  out += "  Application.Run;\n";
  out += "end.\n";
  return out;
}

std::string WriteLazarusProject(const GuiProgram& p) {
  std::string out;
  out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  out += "<CONFIG>\n";
  out += "  <ProjectOptions>\n";
  out += "    <Version Value=\"11\"/>\n";
  out += "    <General>\n";
  out += "      <MainUnit Value=\"0\"/>\n";
  out += "      <Title Value=\"" + Xml(p.program_name) + "\"/>\n";
  out += "      <ResourceType Value=\"res\"/>\n";
  out += "    </General>\n";
  out += "    <BuildModes Count=\"1\">\n";
  out += "      <Item1 Name=\"Default\" Default=\"True\"/>\n";
  out += "    </BuildModes>\n";
  out += "    <RequiredPackages Count=\"1\">\n";
  out += "      <Item1>\n";
  out += "        <PackageName Value=\"LCL\"/>\n";
  out += "      </Item1>\n";
  out += "    </RequiredPackages>\n";
  out += "    <Units Count=\"" + std::to_string(p.units.size() + 1) + "\">\n";
  out += "      <Unit0>\n";
  out += "        <Filename Value=\"" + Xml(ProgramFile(p)) + "\"/>\n";
  out += "        <IsPartOfProject Value=\"True\"/>\n";
  out += "      </Unit0>\n";
  for (size_t i = 0; i < p.units.size(); ++i) {
    const ProjectUnit& u = p.units[i];
    std::string tag = "Unit" + std::to_string(i + 1);
    out += "      <" + tag + ">\n";
    out += "        <Filename Value=\"" + Xml(u.file) + "\"/>\n";
    out += "        <IsPartOfProject Value=\"True\"/>\n";
    if (!u.form_name.empty()) {
      out += "        <ComponentName Value=\"" + Xml(u.form_name) + "\"/>\n";
      out += "        <HasResources Value=\"True\"/>\n";
      out += "        <ResourceBaseClass Value=\"Form\"/>\n";
    }
    out += "        <UnitName Value=\"" + Xml(u.unit_name) + "\"/>\n";
    out += "      </" + tag + ">\n";
  }
  out += "    </Units>\n";
  out += "  </ProjectOptions>\n";
  out += "  <CompilerOptions>\n";
  out += "    <Version Value=\"11\"/>\n";
  out += "    <Target>\n";
  out += "      <Filename Value=\"" +
         Xml(p.target_file.empty() ? p.program_name : p.target_file) + "\"/>\n";
  out += "    </Target>\n";
  out += "    <SearchPaths>\n";
  out += "      <UnitOutputDirectory Value=\"" +
         Xml(p.unit_output_folder.empty() ? "lib/$(TargetCPU)-$(TargetOS)"
                                          : p.unit_output_folder) +
         "\"/>\n";
  out += "    </SearchPaths>\n";
  out += "    <Parsing>\n";
  out += "      <SyntaxOptions>\n";
  out += "        <SyntaxMode Value=\"Delphi\"/>\n";
  out += "      </SyntaxOptions>\n";
  out += "    </Parsing>\n";
  out += "    <Linking>\n";
  out += "      <Options>\n";
  out += "        <Win32>\n";
  out += "          <GraphicApplication Value=\"True\"/>\n";
  out += "        </Win32>\n";
  out += "      </Options>\n";
  out += "    </Linking>\n";
  out += "  </CompilerOptions>\n";
  out += "</CONFIG>\n";
  return out;
}

std::string WriteLazarusPackage(const LazarusPackage& p) {
  // Each unit's folder is searched, so that the units find one another.
  std::vector<std::string> folders;
  for (const ProjectUnit& u : p.units) {
    size_t slash = u.file.rfind('/');
    std::string folder =
        slash == std::string::npos ? std::string() : u.file.substr(0, slash);
    if (!folder.empty() &&
        std::find(folders.begin(), folders.end(), folder) == folders.end()) {
      folders.push_back(folder);
    }
  }
  std::string paths;
  for (const std::string& f : folders) paths += (paths.empty() ? "" : ";") + f;
  std::string out;
  out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  out += "<CONFIG>\n";
  out += "  <Package Version=\"5\">\n";
  out += "    <Name Value=\"" + Xml(p.name) + "\"/>\n";
  out += std::string("    <Type Value=\"") +
         (p.register_unit.empty() ? "RunTimeOnly" : "RunAndDesignTime") +
         "\"/>\n";
  out += "    <CompilerOptions>\n";
  out += "      <Version Value=\"11\"/>\n";
  out += "      <SearchPaths>\n";
  if (!paths.empty())
    out += "        <OtherUnitFiles Value=\"" + Xml(paths) + "\"/>\n";
  out += "        <UnitOutputDirectory Value=\"" +
         Xml(p.unit_output_folder.empty() ? "lib/$(TargetCPU)-$(TargetOS)"
                                          : p.unit_output_folder) +
         "\"/>\n";
  out += "      </SearchPaths>\n";
  out += "      <Parsing>\n";
  out += "        <SyntaxOptions>\n";
  out += "          <SyntaxMode Value=\"Delphi\"/>\n";
  out += "        </SyntaxOptions>\n";
  out += "      </Parsing>\n";
  out += "    </CompilerOptions>\n";
  out += "    <Files Count=\"" + std::to_string(p.units.size()) + "\">\n";
  for (size_t i = 0; i < p.units.size(); ++i) {
    const ProjectUnit& u = p.units[i];
    std::string tag = "Item" + std::to_string(i + 1);
    out += "      <" + tag + ">\n";
    out += "        <Filename Value=\"" + Xml(u.file) + "\"/>\n";
    out += "        <UnitName Value=\"" + Xml(u.unit_name) + "\"/>\n";
    if (!p.register_unit.empty() && u.unit_name == p.register_unit)
      out += "        <HasRegisterProc Value=\"True\"/>\n";
    out += "      </" + tag + ">\n";
  }
  out += "    </Files>\n";
  if (p.needs_lcl) {
    out += "    <RequiredPkgs Count=\"1\">\n";
    out += "      <Item1>\n";
    out += "        <PackageName Value=\"LCL\"/>\n";
    out += "      </Item1>\n";
    out += "    </RequiredPkgs>\n";
  }
  out += "    <UsageOptions>\n";
  out += "      <UnitPath Value=\"$(PkgOutDir)\"/>\n";
  out += "    </UsageOptions>\n";
  out += "    <PublishOptions>\n";
  out += "      <Version Value=\"2\"/>\n";
  out += "    </PublishOptions>\n";
  out += "  </Package>\n";
  out += "</CONFIG>\n";
  return out;
}

}  // namespace quorlan::forms
