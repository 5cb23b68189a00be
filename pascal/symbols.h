// The project-wide symbol table of the structured translator: what every
// module declares (variables, constants, records, enums, procedures,
// Declares), with VB types, so that the generator can place each name, tell
// calls from variables and know the ByRef parameters at every call.
#ifndef QUORLAN_PASCAL_SYMBOLS_H_
#define QUORLAN_PASCAL_SYMBOLS_H_

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "pascal/pascal_names.h"
#include "vb6/syntax_tree.h"

namespace quorlan::pascal {

/// A VB type as the generator needs it. `base` is kVariant for a Variant or
/// an unknown type; kUserDefined names a record (`name`), an enum is stored
/// as kLong with `name` set. Arrays have rank > 0; fixed arrays carry their
/// bounds, dynamic arrays none.
struct TypeInfo {
  vb6::VbType base = vb6::VbType::kVariant;
  bool dynamic = false;  // a() / ReDim'd array
  /// kObject naming a class module of the project (`name`): held as the
  /// class's interface, reference counted.
  bool is_class = false;
  /// Dim x As New Foo: the object is made when x is first used.
  bool auto_new = false;
  int fixed_length = 0;  // n of String * n
  int rank = 0;          // array dimensions; 0 for a scalar
  std::string name;      // record or enum name, as declared
  /// As frmX, New frmX: a form of the project used as a class. The type is
  /// then As Form (`name` "Form") and this names the form (VB_Name).
  std::string form;
  std::vector<std::pair<int64_t, int64_t>> bounds;  // fixed arrays

  bool IsArray() const { return rank > 0; }
  /// The type of one element of an array type (rank 0).
  TypeInfo Element() const;
  bool operator==(const TypeInfo&) const = default;
};

/// True for Byte, Integer and Long (and enums, which are Longs).
bool IsIntegral(vb6::VbType type);
/// True for the integral types, Single, Double, Currency and Decimal.
bool IsNumeric(vb6::VbType type);

/// What the walk for addresses (pointers.h) keeps between modules: the
/// procedures AddressOf names, and the public Longs and ByVal Long
/// parameters that a module gives addresses before their own module is
/// added (all lower case).
struct PointerFacts {
  std::set<std::string> address_taken;
  std::set<std::string> pending_names;
  std::set<std::pair<std::string, size_t>> pending_params;
  bool any_address = false;  // some module made an address
};

/// A kernel32 memory routine that a Declare names: its calls become Pascal's
/// Move or FillChar, which work on every target.
enum class MemoryRoutine : uint8_t { kNone, kMove, kZero, kFill };

struct ParamInfo {
  bool by_ref = true;  // VB's default
  bool optional = false;
  bool param_array = false;
  /// The procedure ReDims, Erases or assigns it whole, or passes it on to
  /// one that does (an array parameter).
  bool resized = false;
  /// The procedure may assign it (or pass it on ByRef); a ByRef parameter
  /// that is never assigned is passed by value in Pascal.
  bool assigned = true;
  std::string name;
  TypeInfo type;
  const vb6::Expression* default_value = nullptr;  // owned by the Symbol
};

enum class SymbolKind : uint8_t {
  kVariable,
  kConstant,
  kProcedure,  // Sub, Function, Property, Declare
  kRecord,
  kEnum,
  kEnumMember,
};

struct FieldInfo {
  std::string name;
  TypeInfo type;
  std::string pascal;  // PascalIdentifier(name)
};

/// A unique_ptr that copies what it points to: parts of a value that few
/// values have, kept out of line.
template <typename T>
class CopiedPtr {
 public:
  CopiedPtr() = default;
  CopiedPtr(const CopiedPtr& o)
      : p_(o.p_ ? std::make_unique<T>(*o.p_) : nullptr) {}
  CopiedPtr& operator=(const CopiedPtr& o) {
    if (this != &o) p_ = o.p_ ? std::make_unique<T>(*o.p_) : nullptr;
    return *this;
  }
  CopiedPtr(CopiedPtr&&) noexcept = default;
  CopiedPtr& operator=(CopiedPtr&&) noexcept = default;
  const T* get() const { return p_.get(); }
  /// The value, made (default-constructed) on first use.
  T& Make() {
    if (!p_) p_ = std::make_unique<T>();
    return *p_;
  }

 private:
  std::unique_ptr<T> p_;
};

/// What only records and class properties have, and the expressions a
/// symbol owns.
/// An array parameter of a procedure passed whole, by its plain name, as
/// argument `position` of the procedure `callee` (lower case).
struct ArrayPass {
  std::string callee;
  size_t position = 0;
  size_t param = 0;  // the passing procedure's parameter
};

struct SymbolParts {
  std::vector<FieldInfo> fields;
  std::vector<ArrayPass> array_passes;
  std::vector<ParamInfo> let_params, set_params;
  std::vector<std::shared_ptr<const vb6::Expression>> owned;
};

/// One module-level name. A big project has tens of thousands: the parts
/// few symbols have are held apart (SymbolParts), the flags are bytes.
struct Symbol {
  SymbolKind kind = SymbolKind::kVariable;
  bool is_public = false;
  // Procedures.
  vb6::ProcedureKind proc_kind = vb6::ProcedureKind::kSub;
  bool is_function = false;
  bool is_declare = false;
  /// A Declare of RtlMoveMemory (CopyMemory), RtlZeroMemory or
  /// RtlFillMemory.
  MemoryRoutine memory_routine = MemoryRoutine::kNone;
  // Members of class modules.
  /// Declared Public (or Friend) in a class: a member of its interface.
  bool member_public = false;
  bool with_events = false;  // Private WithEvents x As Foo
  /// Property procedures of a class (the symbol has the Get's signature
  /// when there is one): which exist; their Let's and Set's parameters
  /// are let_params() and set_params().
  bool has_get = false, has_let = false, has_set = false;
  std::string name;    // VB spelling of the first declaration
  std::string pascal;  // PascalIdentifier(name)
  /// VB_Name of the declaring module: a view of its ModuleSymbols' name,
  /// which lives as long as the table.
  std::string_view module;
  vb6::Position pos;
  /// Variables and constants: their type; functions: the return type;
  /// enum members: Long with the enum's name.
  TypeInfo type;
  std::vector<ParamInfo> params;
  // Constants: the value expression; enum members: the value.
  const vb6::Expression* value = nullptr;
  /// A Const without As or suffix: its type is its value's, settled once
  /// every module is added (SettleConstantTypes).
  bool typed_by_value = false;
  /// Written once in the class types unit, which every unit uses (see
  /// SymbolTable::SettleSharedDeclarations); the module's unit names it.
  bool shared = false;
  int64_t enum_value = 0;
  CopiedPtr<SymbolParts> parts;

  /// A record's fields.
  const std::vector<FieldInfo>& fields() const;
  /// A class property's Let and Set parameters (the value last).
  const std::vector<ParamInfo>& let_params() const;
  const std::vector<ParamInfo>& set_params() const;
  /// Keeps a copy of `e` (a constant's value, a parameter's default) with
  /// the symbol, so that it outlives the syntax tree it came from; returns
  /// the copy, null for null.
  const vb6::Expression* Own(const vb6::Expression* e);
};

/// The symbols of one module, and the module options they depend on.
struct ModuleSymbols {
  std::string name;
  /// Its Pascal unit, when the project chose one (SetUnitName).
  std::string unit;
  int option_base = 0;
  vb6::CompareMode compare = vb6::CompareMode::kBinary;
  vb6::VbType default_types[26] = {};     // Def<Type> by first letter
  std::map<std::string, Symbol> symbols;  // by lower-case name
  // Class modules.
  bool is_class = false;
  /// Events (kProcedure symbols with the event's parameters), by lower-case
  /// name, and their names in declaration order.
  std::map<std::string, Symbol> events;
  std::vector<std::string> event_order;
  std::vector<std::string> implements;  // class names, as written
  /// The default member (VB_UserMemId = 0), lower case; "" when none.
  std::string default_member;
  /// The member For Each walks (VB_UserMemId = -4), lower case; "".
  std::string enum_member;
  /// VB's Collection: a class of the runtime (IVBCollection), no unit.
  bool builtin = false;
  /// A user control (.ctl): a class whose objects are controls.
  bool is_user_control = false;
  /// Member procedures and variables in declaration order (lower case).
  std::vector<std::string> member_order;
};

/// A control of a form as code sees it: one entry for a whole control
/// array (its members are Name_Index components, the Index in their Tag).
struct FormControlInfo {
  std::string name;          // VB name: Text1, Command1
  std::string vb_class;      // TextBox, CommandButton, Menu
  std::string pascal_class;  // TEdit, TButton, TMenuItem
  bool is_array = false;     // used as Command1(i)
  /// An instance of a user control of the project: vb_class names its
  /// class module, pascal_class is its Pascal class.
  bool user_control = false;
};

/// A form of the project: its VB_Name and its controls.
struct FormInfo {
  std::string name;
  std::string scale_mode = "twips";  // only twips and pixels are kept
  std::vector<FormControlInfo> controls;
  /// Lower-case name -> index in `controls`.
  std::unordered_map<std::string, size_t> by_lower;
  /// The control named `name` (any case); null when the form has none.
  const FormControlInfo* FindControl(std::string_view name) const;
};

/// What one procedure's body does to names, found from its tree alone (all
/// lower case): the names it may write (CollectWrites with built-ins
/// skipped), the names ReDim or Erase resize, and the ranks of its ReDims.
struct ProcedureFacts {
  std::set<std::string> writes;
  std::set<std::string> resized;
  /// Plain names given as arguments: (callee, position, the name), lower
  /// case (array_params.h).
  std::vector<std::tuple<std::string, size_t, std::string>> passes;
  std::map<std::string, int> ranks;
  /// ReDims of a record's field (ReDim m(1).Cells(9, 9)): the field's name
  /// (lower case) and the rank.
  std::map<std::string, int> field_ranks;
  /// The most indexes a plain name is given (IndexCountsOf).
  std::map<std::string, int> index_counts;
  /// It calls VarPtr, StrPtr or ObjPtr or takes an AddressOf; the
  /// procedures AddressOf names (pointers.h).
  bool makes_address = false;
  std::set<std::string> address_of;
  /// Its ReDims of one dimension: the array (lower case) and a copy of the
  /// lower bound as written (null when none is: the Option Base).
  std::vector<std::pair<std::string, std::shared_ptr<const vb6::Expression>>>
      single_redims;
  /// The same for ReDims of a record's field (ReDim r.Items(n), ReDim
  /// .Items(n) inside With): the field's name (lower case).
  std::vector<std::pair<std::string, std::shared_ptr<const vb6::Expression>>>
      field_redims;
  /// The names it makes objects of: New X, Dim x As New X (lower case).
  std::set<std::string> news;
};

/// Adds to `out` the names `body` makes objects of (New X, Dim x As New
/// X), lower case (form_instances.cc).
void CollectNewNames(const vb6::Block& body, std::set<std::string>* out);

/// The facts of each procedure of `module`, in order. Reads nothing but the
/// tree, so it may run on any thread.
std::vector<ProcedureFacts> ProcedureFactsOf(const vb6::Module& module);

/// The symbol table of a whole project. It owns everything it holds: the
/// syntax trees it was built from may be dropped, so that a project can be
/// read one module at a time.
class SymbolTable {
 public:
  SymbolTable() = default;
  SymbolTable(const SymbolTable&) = delete;
  SymbolTable& operator=(const SymbolTable&) = delete;
  SymbolTable(SymbolTable&&) = default;
  SymbolTable& operator=(SymbolTable&&) = default;

  /// Collects the module-level declarations and procedure headers of every
  /// module. Duplicate names keep the first declaration.
  static SymbolTable Build(const std::vector<const vb6::Module*>& modules);

  /// Adds one module (in project order). A module whose name is already
  /// there is ignored.
  void AddModule(const vb6::Module& module);

  /// AddModule with the procedures' facts already found
  /// (ProcedureFactsOf(module)); facts that do not match the module's
  /// procedures are found again.
  void AddModule(const vb6::Module& module,
                 const std::vector<ProcedureFacts>& facts);

  /// True when some ReDim in the project gives the one-dimensional array
  /// `name` (lower case) a lower bound other than 0.
  bool HasLowerBoundReDim(std::string_view name) const {
    return lower_redims_.count(std::string(name)) > 0;
  }

  /// The lower bound that every one-dimensional ReDim of a record field
  /// named `field` (lower case) gives it, when they all give the same
  /// constant one; nothing when none does, or they differ.
  std::optional<int64_t> FieldReDimLower(std::string_view field) const {
    auto it = field_lowers_.find(std::string(field));
    if (it == field_lowers_.end()) return std::nullopt;
    return it->second;
  }

  /// A module by VB name (any case), or null.
  const ModuleSymbols* FindModule(std::string_view name) const;

  /// Names the Pascal unit of module `module` (any case; nothing when the
  /// project has no such module). Set before units are translated.
  void SetUnitName(std::string_view module, std::string unit);
  /// A public constant or enum member of that name (letter case aside)
  /// that another module declares: its unit declares the name too, and
  /// cannot use a unit of the name.
  bool IsPublicConstantOfOtherModule(std::string_view name) const;
  /// The Pascal unit of module `module` (any case): the one set, else
  /// PascalIdentifier of the name.
  std::string UnitName(std::string_view module) const;

  /// `name` as seen from code in module `from`: that module's own names
  /// first, then the public names of the other modules (in project order).
  /// Null when the project does not declare it.
  const Symbol* Lookup(std::string_view from, std::string_view name) const;

  /// Lookup with the module already found and the name in lower case
  /// (the generator's fast path).
  const Symbol* LookupLower(const ModuleSymbols* from,
                            const std::string& lower_name) const;

  /// A name declared in the given module (public or not), or null.
  const Symbol* LookupIn(std::string_view module, std::string_view name) const;

  /// The record type `name` as seen from `from` (as Lookup), or null.
  /// Records are kept apart from the other names, since VB lets a variable
  /// take its type's name (`Public Effect() As Effect`).
  const Symbol* LookupRecord(std::string_view from,
                             std::string_view name) const {
    return LookupRecordLower(FindModule(from), Lower(name));
  }
  const Symbol* LookupRecordLower(const ModuleSymbols* from,
                                  const std::string& lower_name) const {
    return LookupLower(from, RecordKey(lower_name));
  }
  /// The record type declared in module `module` (any case), or null.
  const Symbol* LookupRecordIn(std::string_view module,
                               std::string_view name) const {
    return LookupIn(module, RecordKey(Lower(name)));
  }
  /// The key a record's lower-case name is kept under: no VB name starts
  /// with '#'.
  static std::string RecordKey(const std::string& lower_name) {
    return "#" + lower_name;
  }

  /// The type an As clause (or suffix, or the module's Def<Type> letters)
  /// gives a variable, field, parameter or function declared in `module`.
  /// Fixed array bounds are evaluated with the project's constants.
  TypeInfo Resolve(std::string_view module, const vb6::TypeRef& type,
                   vb6::TypeSuffix suffix, std::string_view name) const;

  /// The type of a declared variable or field: Resolve plus its array
  /// bounds (a bound without lower takes the module's Option Base).
  TypeInfo VariableType(std::string_view module,
                        const vb6::Variable& variable) const;

  /// The type of a parameter (an array parameter is a dynamic array).
  TypeInfo ParameterType(std::string_view module,
                         const vb6::Parameter& parameter) const;

  /// The value of a constant integer expression (literals, constants, enum
  /// members, + - * \ Mod, parentheses) seen from `module`; nullopt when it
  /// is not constant.
  std::optional<int64_t> EvaluateInteger(std::string_view module,
                                         const vb6::Expression& expr) const;

  const std::deque<ModuleSymbols>& modules() const { return modules_; }

  /// Gives every Const without As or suffix the type of its value, module
  /// by module in project order and in declaration order within a module,
  /// so that a constant sees the types of those settled before it.
  /// `type_of` works the type out from the table as it stands; it is
  /// called once per such constant. Run after the last AddModule and
  /// before anything reads the table from several threads: afterwards the
  /// table is only read.
  void SettleConstantTypes(
      const std::function<TypeInfo(const ModuleSymbols&, const Symbol&)>&
          type_of);

  /// Gives the records and enums of modules added after the one that names
  /// them their kinds: until then As Corner was taken for a library
  /// object. Run once every module is added, before SettleConstantTypes
  /// (shared_declarations.cc).
  void ResolveLaterTypes();
  /// An array parameter passed on to one that is resized is resized too:
  /// VB passes arrays by reference, so the caller's array is the one the
  /// callee ReDims. And a record's dynamic array field takes the rank its
  /// ReDims give it. Run once every module is added (array_params.cc).
  void SettleResizedParams();
  /// Chooses the declarations that are written once, in the class types
  /// unit, so that no unit needs another in its interface: public records
  /// of standard modules with the records they need, public enums, and the
  /// public constants of standard modules whose value `pascal_constant`
  /// says Pascal takes in a const section. A name already taken there
  /// stays in its module. Run after SettleConstantTypes, before the units
  /// are written (shared_declarations.cc).
  void SettleSharedDeclarations(
      const std::function<bool(const ModuleSymbols&, const Symbol&)>&
          pascal_constant);
  /// The shared declarations in the order they are written: records
  /// (each after those it needs), enums, constants.
  const std::vector<const Symbol*>& shared() const { return shared_; }
  bool has_shared() const { return !shared_.empty(); }
  /// Records a form (its module is added with AddModule). A second form
  /// of the same name is ignored.
  void AddForm(FormInfo form);
  /// The form of that VB_Name (any case), or null.
  const FormInfo* FindForm(std::string_view name) const;
  /// As frmX for a form of the project: makes `t` As Form naming frmX in
  /// `t->form` and returns true; false for any other type
  /// (form_instances.cc).
  bool MarkFormType(TypeInfo* t) const;
  /// True when some code of the project makes the form `name` with New
  /// (New frmX, As New frmX): its unit keeps each instance's Me apart.
  bool FormMadeByNew(std::string_view name) const;
  /// Marks the added class module `name` a user control (user_controls.cc).
  void MarkUserControl(std::string_view name);
  /// The user control named `name` (any case), or null.
  const ModuleSymbols* FindUserControl(std::string_view name) const;
  /// Gives the controls of every form that are instances of the project's
  /// user controls their class: run once every module is added.
  void BindUserControlInstances();
  /// The class module named `name` (any case), or null when the project
  /// has no such class. Collection (or VBA.Collection) not declared by the
  /// project is the runtime's, named VBCollection.
  const ModuleSymbols* FindClass(std::string_view name) const;
  /// True when some module of the project is a class module.
  bool has_classes() const { return has_classes_; }
  bool HasForms() const { return !forms_.empty(); }
  /// Marks the Public variables and procedures of an added form module
  /// public, so that its unit declares them in its interface, without
  /// making them global names: other modules reach them as frmMain.Name.
  /// Marks its WithEvents variables too.
  void ExportFormMembers(const vb6::Module& module);
  /// True when some AddressOf in the project names the procedure
  /// `lower_name` (a callback: written stdcall, as VB's are).
  bool AddressTaken(const std::string& lower_name) const {
    return pointer_facts_.address_taken.count(lower_name) > 0;
  }
  /// False when no module makes an address (VarPtr, StrPtr, ObjPtr,
  /// AddressOf): nothing is pointer-sized then.
  bool AnyAddress() const { return pointer_facts_.any_address; }

 private:
  std::optional<int64_t> Evaluate(std::string_view module,
                                  const vb6::Expression& expr, int depth) const;
  void AddSymbol(ModuleSymbols* ms, Symbol symbol);
  /// Event Name(...) of a module: its Raise_Name symbol, in the order
  /// declared (the first of a name wins).
  void AddEvent(ModuleSymbols* ms, std::string_view module,
                const vb6::EventDecl& event) const;
  void ApplyRank(const std::string& name, int rank);
  Symbol* MutableLookupLower(ModuleSymbols* from, const std::string& lower_name);

  std::deque<ModuleSymbols> modules_;                     // project order
  std::unordered_map<std::string, size_t> module_index_;  // lower-case name
  std::unordered_map<std::string, Symbol*> public_;  // first public by name
  std::unordered_map<std::string, int> redim_ranks_;
  // ReDim x.Field(a, b): the ranks of record fields by their names.
  std::unordered_map<std::string, int> field_ranks_;
  std::set<std::string> lower_redims_;
  /// FieldReDimLower's answers: nothing where two ReDims differ.
  std::map<std::string, std::optional<int64_t>> field_lowers_;
  std::map<std::string, FormInfo> forms_;  // by lower-case name
  std::set<std::string> new_names_;        // every New X, lower case
  bool has_classes_ = false;
  std::vector<const Symbol*> shared_;
  /// Class modules: the member and event parts of AddModule.
  void AddClassMembers(const vb6::Module& module, ModuleSymbols* ms);
  /// A Private Type of a standard module that its public variables and
  /// Declares use (Public ReadMailData As RMailData) is written in the
  /// unit's interface and seen by the modules that reach those names.
  void ExportPrivateRecords(ModuleSymbols* ms);
  /// Marks the types of every symbol that name class `name` (added after
  /// the modules that use it).
  void MarkClassTypes(const std::string& name);
  PointerFacts pointer_facts_;
};

/// A deep copy of an expression (positions keep line and column, not the
/// file).
std::unique_ptr<vb6::Expression> CloneExpression(const vb6::Expression& e);

/// Adds to `out` the lower-case names a block may write: assignment and
/// Set targets (their root variable), For counters, ReDim, Erase, Input #,
/// Line Input #, Get #, Mid and LSet targets, and bare names passed as
/// arguments (a procedure may take them ByRef). With `skip_builtins` the
/// arguments of VB's built-in functions inside expressions do not count
/// (they never write them).
void CollectWrites(const vb6::Block& block, std::set<std::string>* out,
                   bool skip_builtins = false);

/// The lower-case name of the variable an expression starts from
/// (`a` of `a(1).b`), or "" when it starts otherwise.
std::string RootName(const vb6::Expression* e);

/// The number of dimensions each name (lower case) gets in the ReDims of
/// a block: `Dim a()` leaves it to them.
std::map<std::string, int> ReDimRanks(const vb6::Block& block);

/// The Pascal name of a member of a class module: PascalIdentifier, and an
/// underscore after names that the Pascal object already has (Create,
/// Free, ClassName, RefCount...).
std::string ClassMemberIdentifier(std::string_view name);

/// Type of a scalar VB base type with no name (Integer, String, ...).
TypeInfo ScalarType(vb6::VbType base);

}  // namespace quorlan::pascal

#endif  // QUORLAN_PASCAL_SYMBOLS_H_
