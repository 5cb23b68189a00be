// A VB form (.frm) to a Delphi unit (.pas) and form file (.dfm).
#include "project/project_convert.h"

namespace quorlan {

void ProjectConvert::ConvertForm(const std::string&, const std::string&,
                                 size_t) {}

void ProjectConvert::WriteFormUnitHead(std::string_view) {}

}  // namespace quorlan
