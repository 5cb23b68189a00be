// The Pascal texts of runtime/, embedded into the program at build time
// with CR LF line ends.
#ifndef QUORLAN_RUNTIME_EMBEDDED_H_
#define QUORLAN_RUNTIME_EMBEDDED_H_

#include <string_view>

namespace quorlan {

/// string_functions_interface.inc: the declarations of the VB string
/// functions the line rules add to form units.
std::string_view StringFunctionsInterfaceFile();
/// string_functions_implementation.inc: their bodies.
std::string_view StringFunctionsImplementationFile();
/// VBRuntime.pas: the unit of VB's built-in functions and statements that
/// the structured translator's units use.
std::string_view VBRuntimeFile();
/// VBForms.pas: the unit that form units use (LCL/VCL), written beside
/// VBRuntime.pas when the project has forms.
std::string_view VBFormsFile();

}  // namespace quorlan

#endif  // QUORLAN_RUNTIME_EMBEDDED_H_
