// A VB form description to Delphi form file objects and the form class.
#include "project/project_convert.h"

namespace quorlan {

bool ProjectConvert::ConvertFormLayout(std::string_view, const std::string&,
                                       size_t, std::string*) {
  return true;
}

std::string_view ProjectConvert::MapControlClass(std::string_view) {
  return {};
}

}  // namespace quorlan
