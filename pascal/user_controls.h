// User controls: a .ctl becomes a unit holding class TFoo, a
// TVBUserControl (VBForms) that implements IFoo as a class module's class
// does, with its constituent controls loaded from its own form file; and
// its instances on forms, which are fields of that class.
#ifndef QUORLAN_PASCAL_USER_CONTROLS_H_
#define QUORLAN_PASCAL_USER_CONTROLS_H_

#include "forms/form_model.h"
#include "pascal/generator.h"
#include "pascal/symbols.h"
#include "vb6/syntax_tree.h"

namespace quorlan::pascal {

/// The unit of a user control and its form files (the constituent
/// controls). The description's diagnostics come with the .ctl's lines.
GeneratedUnit GenerateUserControlUnit(const vb6::Module& module,
                                      const SourceModule& source,
                                      forms::FormReadResult form,
                                      const SymbolTable& symbols,
                                      const GeneratorOptions& options);

/// Sets user_control_class on every control under `parent` that is an
/// instance of one of the project's user controls (`Begin Project.Foo`).
void MarkUserControlInstances(const SymbolTable& symbols,
                              forms::Control* parent);

}  // namespace quorlan::pascal

#endif  // QUORLAN_PASCAL_USER_CONTROLS_H_
