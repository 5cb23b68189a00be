// What each member of a class module becomes: in the class's unit (TFoo),
// in the unit of the class interfaces (IFoo) and in a module that uses it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/structured_front_end.h"
#include "pascal/generator.h"

namespace quorlan::pascal {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

struct Translated {
  GeneratedUnit cls;         // Foo.pas
  GeneratedUnit interfaces;  // ProjectClasses.pas
  GeneratedUnit module;      // M.pas
};

// A project of class Foo (its code after the header) and module M with
// `module_body` in a Sub Main that declares x and y As Foo; `other` is
// added as class Other when given.
Translated TranslateProject(const std::string& class_code,
                            const std::string& module_body,
                            const std::string& other = "") {
  std::vector<SourceModule> sources = {
      {"M.bas",
       "Attribute VB_Name = \"M\"\nOption Explicit\nSub Main()\n"
       "Dim x As Foo, y As Foo\n" +
           module_body + "\nEnd Sub\n"},
      {"Foo.cls",
       "VERSION 1.0 CLASS\nBEGIN\n  MultiUse = -1\nEND\n"
       "Attribute VB_Name = \"Foo\"\nOption Explicit\n" +
           class_code + "\n",
       ModuleKind::kClass},
  };
  if (!other.empty())
    sources.push_back({"Other.cls",
                       "Attribute VB_Name = \"Other\"\n" + other + "\n",
                       ModuleKind::kClass});
  GeneratorOptions options;
  ProjectTranslator translator(options);
  for (const SourceModule& s : sources)
    AddParsed(&translator, ParseForSymbols(s, options), s);
  translator.SettleSymbols();
  Translated t;
  t.module = TranslateSource(translator, sources[0]);
  t.cls = TranslateSource(translator, sources[1]);
  t.interfaces = GenerateClassTypes(translator.symbols(), options);
  return t;
}

struct ClassRow {
  const char* name;
  const char* class_code;
  const char* module_body = "";
  std::vector<const char*> in_class = {};
  std::vector<const char*> in_interface = {};
  std::vector<const char*> in_module = {};
  std::vector<const char*> nowhere = {};  // in none of the three units
};

class ClassMemberTest : public ::testing::TestWithParam<ClassRow> {};

TEST_P(ClassMemberTest, BecomesTheMembersOfTheClassAndItsInterface) {
  const ClassRow& row = GetParam();
  Translated t = TranslateProject(row.class_code, row.module_body);
  for (const char* part : row.in_class)
    EXPECT_THAT(t.cls.pascal, HasSubstr(part)) << row.name;
  for (const char* part : row.in_interface)
    EXPECT_THAT(t.interfaces.pascal, HasSubstr(part)) << row.name;
  for (const char* part : row.in_module)
    EXPECT_THAT(t.module.pascal, HasSubstr(part)) << row.name;
  for (const char* part : row.nowhere) {
    EXPECT_THAT(t.cls.pascal, Not(HasSubstr(part))) << row.name;
    EXPECT_THAT(t.interfaces.pascal, Not(HasSubstr(part))) << row.name;
    EXPECT_THAT(t.module.pascal, Not(HasSubstr(part))) << row.name;
  }
  EXPECT_EQ(t.cls.untranslated, 0) << row.name << "\n" << t.cls.pascal;
  EXPECT_EQ(t.module.untranslated, 0) << row.name << "\n" << t.module.pascal;
}

const ClassRow kClassRows[] = {
    {.name = "a public variable is a field behind an interface property",
     .class_code = "Public Count As Long",
     .module_body = "Set x = New Foo\nx.Count = 5\nDebug.Print x.Count",
     .in_class = {"  private\n    Count: LongInt;",
                  "function TFoo.Get_Count: LongInt;\nbegin\n"
                  "  Result := Count;\nend;"},
     .in_interface = {"function Get_Count: LongInt;",
                      "procedure Let_Count(_Value: LongInt);",
                      "property Count: LongInt read Get_Count write "
                      "Let_Count;"},
     .in_module = {"x := TFoo.Create;", "x.Count := 5;",
                   "VBDebugPrint([x.Count], '');"}},
    {.name = "a public object variable is set through Set_",
     .class_code = "Public Child As Foo",
     .module_body = "Set x.Child = y\nSet x.Child = Nothing",
     .in_interface = {"property Child: IFoo read Get_Child write Set_Child;"},
     .in_module = {"x.Child := y;", "x.Child := nil;"}},
    {.name = "Property Get and Let with an index are an indexed property",
     .class_code =
         "Private m(3) As Variant\n"
         "Public Property Get Item(ByVal i As Integer) As Variant\n"
         "  Item = m(i)\nEnd Property\n"
         "Public Property Let Item(ByVal i As Integer, v As Variant)\n"
         "  m(i) = v\nEnd Property",
     .module_body = "x.Item(2) = \"a\"\nDebug.Print x.Item(2)",
     .in_class = {"function TFoo.Get_Item(i: SmallInt): Variant;",
                  "procedure TFoo.Let_Item(i: SmallInt; v: Variant);",
                  "  Result := m[i];"},
     .in_interface = {"property Item[i: SmallInt]: Variant read Get_Item "
                      "write Let_Item;"},
     .in_module = {"x.Let_Item(2, 'a');", "VBDebugPrint([x.Get_Item(2)]"}},
    {.name = "Property Set takes an object; a new one is held first",
     .class_code = "Private mP As Foo\n"
                   "Public Property Get Parent() As Foo\n"
                   "  Set Parent = mP\nEnd Property\n"
                   "Public Property Set Parent(ByVal v As Foo)\n"
                   "  Set mP = v\nEnd Property",
     .module_body = "Set x.Parent = New Foo\nSet y = x.Parent",
     .in_class = {"  _Self := VBHoldSelf;\n  Result := mP;",
                  // The method holds its own object while it runs.
                  "procedure TFoo.Set_Parent(v: IFoo);\nvar\n  _Self: "
                  "IInterface;\nbegin\n  _Self := VBHoldSelf;\n  mP := v;"},
     .in_interface = {"property Parent: IFoo read Get_Parent write "
                      "Set_Parent;"},
     .in_module = {"_t1 := TFoo.Create;\n  x.Parent := _t1;",
                   "  try\n    _t2 := x.Parent;\n    y := _t2;\n  finally\n"
                   "    _t2 := nil;\n  end;"}},
    {.name = "the member with id 0 is the default: x(i) is x.Item(i)",
     .class_code = "Private m(5) As Long\n"
                   "Public Property Get Item(ByVal i As Integer) As Long\n"
                   "Attribute Item.VB_UserMemId = 0\n"
                   "  Item = m(i)\nEnd Property\n"
                   "Public Property Let Item(ByVal i As Integer, ByVal v As "
                   "Long)\n  m(i) = v\nEnd Property",
     .module_body = "x(2) = 7\nDebug.Print x(2) + 1",
     .in_module = {"x.Let_Item(2, 7);", "VBDebugPrint([x.Get_Item(2) + 1]"}},
    {.name = "a read-only property has no write accessor",
     .class_code = "Public Property Get Size() As Integer\nSize = 3\n"
                   "End Property",
     .in_interface = {"property Size: SmallInt read Get_Size;"},
     .nowhere = {"Let_Size", "Set_Size"}},
    {.name = "methods keep ByRef as var and ByVal as a value",
     .class_code = "Public Function Sum(a As Long, ByVal b As Long) As Long\n"
                   "  Sum = a + b\nEnd Function",
     .module_body = "Dim n As Long\nn = x.Sum(n, 2)\nx.Sum 1, 2",
     .in_class = {"    function Sum(var a: LongInt; b: LongInt): LongInt;",
                  "function TFoo.Sum(var a: LongInt; b: LongInt): LongInt;"},
     .in_interface = {"function Sum(var a: LongInt; b: LongInt): LongInt;"},
     .in_module = {"n := x.Sum(n, 2);", " := 1;\n  x.Sum(_t"}},
    {.name = "private members stay out of the interface",
     .class_code = "Private mN As Long\nPrivate Sub Bump()\nmN = mN + 1\n"
                   "End Sub\nPublic Sub Go()\nBump\nEnd Sub",
     .in_class = {"  private\n    mN: LongInt;\n    procedure Bump;",
                  "  public\n", "    procedure Go;"},
     .in_interface = {"procedure Go;"},
     .nowhere = {"function Get_mN", "procedure Bump;\n  end"}},
    {.name = "Class_Initialize and Class_Terminate run in the constructor "
             "and destructor",
     .class_code = "Private Sub Class_Initialize()\nDebug.Print 1\nEnd Sub\n"
                   "Private Sub Class_Terminate()\nDebug.Print 2\nEnd Sub",
     .in_class = {"constructor TFoo.Create;\nbegin\n  inherited Create;\n"
                  "  Class_Initialize;\nend;",
                  "destructor TFoo.Destroy;\nbegin\n  Class_Terminate;\n"
                  "  inherited Destroy;\nend;",
                  "TFoo = class(TVBObject, IFoo)"},
     .nowhere = {"procedure Class_Initialize;\n  end"}},
    {.name = "members named as the Pascal object's own get an underscore",
     .class_code = "Public Sub Create()\nEnd Sub\nPublic Function Free() As "
                   "Long\nEnd Function",
     .module_body = "x.Create\nDebug.Print x.Free",
     .in_interface = {"procedure Create_;", "function Free_: LongInt;"},
     .in_module = {"x.Create_();", "x.Free_()"}},
    {.name = "Me is Self; its members are the object's own",
     .class_code = "Public Name As String\nPublic Function Both() As String\n"
                   "Both = Me.Name & Name\nEnd Function\n"
                   "Public Function Myself() As Foo\nSet Myself = Me\n"
                   "End Function",
     .in_class = {"Result := Self.Name + Name;", "Result := Self;"}},
    {.name = "events are handler lists; RaiseEvent calls every handler",
     .class_code = "Public Event Done(ByVal Code As Long, Cancel As Boolean)\n"
                   "Public Sub Go()\nDim c As Boolean\nRaiseEvent Done(3, c)\n"
                   "End Sub",
     .in_class = {"Raise_Done(3, c);", "FEvent_Done: TFooDoneEventList;",
                  "_Handlers := System.Copy(FEvent_Done);",
                  "_Handlers[_I](Code, Cancel);"},
     .in_interface = {"TFooDoneEvent = procedure(Code: LongInt; var Cancel: "
                      "Boolean) of object;",
                      "procedure Advise_Done(const Handler: TFooDoneEvent);",
                      "procedure Unadvise_Done(const Handler: "
                      "TFooDoneEvent);"}},
    {.name = "As New makes the object on first use, not for Set",
     .class_code = "Public N As Long",
     .module_body = "Dim z As New Foo\nz.N = 1\nSet z = Nothing\n"
                    "Debug.Print z Is Nothing",
     .in_class = {"class procedure TFoo.Auto(var Ref: IFoo);"},
     .in_module = {"TFoo.Auto(z);\n  z.N := 1;\n  z := nil;\n  TFoo.Auto(z);\n"
                   "  VBDebugPrint([z = nil]"}},
    {.name = "an array As New makes each element on its first use",
     .class_code = "Public N As Long",
     .module_body = "Dim z(1 To 2) As New Foo\nz(2).N = 1\nSet z(2) = Nothing",
     .in_module = {"TFoo.Auto(z[2]);\n  z[2].N := 1;\n  z[2] := nil;"}},
    {.name = "Is compares objects, TypeOf and TypeName look at the class",
     .class_code = "",
     .module_body = "Debug.Print x Is y, x Is Nothing, Nothing Is y\n"
                    "Debug.Print TypeOf x Is Foo, TypeName(x)",
     .in_module = {"VBIs(x, y)", "x = nil", "y = nil", "Supports(x, IFoo)",
                   "VBObjectTypeName(x)"}},
    {.name = "Collection is the runtime's; an object given to it as a "
             "Variant is held by a cleared Variant",
     .class_code = "",
     .module_body = "Dim c As New Collection\nc.Add x, \"k\"\n"
                    "Set y = c(\"k\")\nDebug.Print c.Count",
     .in_module = {"c: IVBCollection;", "TVBCollection.Auto(c);",
                   "VBSetVariantObject(_t1, x);\n    c.Add(_t1, 'k', "
                   "VBMissing, VBMissing);\n  finally\n"
                   "    _t1 := Unassigned;",
                   "_t2 := c.Item('k');\n    VBSetQueryVariant(y, _t2, IFoo);",
                   "VBDebugPrint([c.Count()]"}},
    {.name = "CreateObject of a class of the project is New",
     .class_code = "",
     .module_body = "Set x = CreateObject(\"Project1.Foo\")",
     .in_module = {"x := TFoo.Create;"}},
    {.name = "an object result used in place goes through a cleared variable",
     .class_code = "Public Function Twin() As Foo\nSet Twin = Me\nEnd "
                   "Function\nPublic N As Long",
     .module_body = "Debug.Print x.Twin.N\nDebug.Print x.Twin Is y",
     .in_module =
         {"  try\n    _t1 := x.Twin();\n    VBDebugPrint([_t1.N], '');\n"
          "  finally\n    _t1 := nil;\n  end;",
          "VBIs(_t2, y)"}},
    {.name = "a Set of a Variant from an object is one statement",
     .class_code = "",
     .module_body = "Dim v As Variant\nSet v = x\nSet y = v",
     .in_module = {"VBSetVariantObject(v, x);",
                   "VBSetQueryVariant(y, v, IFoo);"}},
    // The interfaces name the library's class: their unit uses the
    // library's units then, and only then (a console project has none).
    {.name = "a member of a control type brings the library's units",
     .class_code = "Public Sub Fill(ByVal c As ComboBox)\nEnd Sub",
     .in_interface = {"StdCtrls", "TComboBox"}},
    {.name = "members of VB's types need no library unit",
     .class_code = "Public Sub Fill(ByVal c As Long)\nEnd Sub",
     .nowhere = {"StdCtrls"}},
};

INSTANTIATE_TEST_SUITE_P(Members, ClassMemberTest,
                         ::testing::ValuesIn(kClassRows));

TEST(ClassGeneratorTest, ImplementsResolvesTheInterfaceToPrefixedMembers) {
  Translated t = TranslateProject(
      "Implements Other\n"
      "Private Function Other_Area() As Double\nOther_Area = 2\nEnd Function\n"
      "Private Property Get Other_Name() As String\nEnd Property\n"
      "Private Property Let Other_Name(ByVal v As String)\nEnd Property\n",
      "Dim o As Other\nSet o = x\nSet x = o\nSet o = New Foo\n"
      "Debug.Print o.Area",
      "Public Event Moved()\n"
      "Public Function Area() As Double\nEnd Function\n"
      "Public Name As String\n");
  EXPECT_THAT(t.cls.pascal, HasSubstr("TFoo = class(TVBObject, IFoo, IOther)"));
  for (const char* clause : {"function IOther.Area = Other_Area;",
                             "function IOther.Get_Name = Get_Other_Name;",
                             "procedure IOther.Let_Name = Let_Other_Name;"})
    EXPECT_THAT(t.cls.pascal, HasSubstr(clause));
  // VB's Implements leaves out the events: they do nothing here.
  EXPECT_THAT(t.cls.pascal,
              HasSubstr("procedure IOther.Advise_Moved = Other_Advise_Moved;"));
  // Another interface of the same object is asked for; a new object is
  // given the interface directly.
  EXPECT_THAT(t.module.pascal, HasSubstr("VBSetQuery(o, x, IOther);"));
  EXPECT_THAT(t.module.pascal, HasSubstr("VBSetQuery(x, o, IFoo);"));
  EXPECT_THAT(t.module.pascal, HasSubstr("o := TFoo.Create;"));
  EXPECT_THAT(t.interfaces.pascal, HasSubstr("IOther = interface"));
  EXPECT_EQ(t.cls.untranslated, 0) << t.cls.pascal;
}

TEST(ClassGeneratorTest, WithEventsHandlersFollowTheVariable) {
  Translated t = TranslateProject(
      "Private WithEvents mSource As Other\n"
      "Public Sub Watch(s As Other)\nSet mSource = s\nEnd Sub\n"
      "Private Sub mSource_Moved(ByVal Steps As Integer)\nEnd Sub\n",
      "", "Public Event Moved(ByVal Steps As Integer)\n");
  EXPECT_THAT(t.cls.pascal, HasSubstr("WithEvents_mSource(s);"));
  EXPECT_THAT(t.cls.pascal,
              HasSubstr("procedure TFoo.WithEvents_mSource(_Value: IOther);\n"
                        "begin\n  if mSource <> nil then\n  begin\n"
                        "    mSource.Unadvise_Moved(mSource_Moved);\n"
                        "  end;\n  mSource := _Value;\n"
                        "  if mSource <> nil then\n  begin\n"
                        "    mSource.Advise_Moved(mSource_Moved);\n"));
  // The handler's signature is the event type's.
  EXPECT_THAT(t.cls.pascal,
              HasSubstr("procedure mSource_Moved(Steps: SmallInt);"));
  // The handlers are removed when the watching object goes.
  EXPECT_THAT(t.cls.pascal, HasSubstr("  WithEvents_mSource(nil);\n"
                                      "  inherited Destroy;"));
}

TEST(ClassGeneratorTest, UnknownMembersAreReportedUntypedObjectsCalledByName) {
  Translated t = TranslateProject(
      "Public N As Long\nPublic Function Twice(ByVal k As Long, Optional "
      "ByVal m As Long = 2) As Long\nTwice = k * m\nEnd Function",
      "x.Missing 1\nDebug.Print x.Nope\nDim o As Object\no.Run 1, \"a\"\n"
      "o.N = 3\nDebug.Print o.Twice(4)");
  EXPECT_EQ(t.module.untranslated, 2);
  std::string all;
  for (const vb6::Diagnostic& d : t.module.diagnostics) all += d.text + "\n";
  EXPECT_THAT(all, HasSubstr("class Foo has no public member Missing"));
  EXPECT_THAT(all, HasSubstr("class Foo has no public member Nope"));
  // An Object may hold any class's object: it answers by name.
  EXPECT_THAT(t.module.pascal,
              HasSubstr("VBLate(o, 'Run', vbCallMethod, [SmallInt(1), 'a']);"));
  EXPECT_THAT(t.module.pascal,
              HasSubstr("VBLate(o, 'N', vbCallLet, [SmallInt(3)]);"));
  EXPECT_THAT(t.module.pascal,
              HasSubstr(":= VBLate(o, 'Twice', vbCallGet or vbCallMethod, "
                        "[SmallInt(4)]);"));
  // Each class's VBInvoke converts the arguments, the missing optional
  // one to its default.
  EXPECT_THAT(t.cls.pascal, HasSubstr("  if _Name = 'TWICE' then\n"));
  EXPECT_THAT(t.cls.pascal, HasSubstr("if VBIsMissing(VBArgOf(Args, 1)) then"));
  EXPECT_THAT(t.cls.pascal,
              HasSubstr("Result := inherited VBInvoke(Name, CallType, Args);"));
}

TEST(ClassGeneratorTest, LongChainsOfCallsAreTranslatedOnce) {
  // Each call of the chain is looked at once: trying the object first and
  // translating again would double the work at every link.
  std::string chain = "x";
  for (int i = 0; i < 60; ++i) chain += ".Nxt(1)";
  Translated t = TranslateProject(
      "Public N As Long\nPublic Function Nxt(ByVal i As Integer) As Foo\n"
      "Set Nxt = Me\nEnd Function",
      "Debug.Print " + chain + ".N\nSet y = " + chain);
  EXPECT_EQ(t.module.untranslated, 0) << t.module.pascal;
  EXPECT_THAT(t.module.pascal, HasSubstr("_t60 := _t59.Nxt(1);"));
}

TEST(ClassGeneratorTest, ClassesVbWouldRefuseAreReportedNotLooped) {
  // A default member without parameters that gives its own class: x(1)
  // must not index the result again without end.
  Translated t = TranslateProject(
      "Public Property Get Me2() As Foo\nAttribute Me2.VB_UserMemId = 0\n"
      "Set Me2 = Me\nEnd Property\n"
      "Public Property Let OnlyLet(ByVal i As Integer, ByVal v As Long)\n"
      "End Property\n"
      "Public Event E(ByVal a As Long)\n"
      "Implements Foo\nImplements Nowhere\n"
      "Private WithEvents w As Long\n"
      "Public Sub Go()\nRaiseEvent Missing(1)\nRaiseEvent E(1, 2)\n"
      "RaiseEvent E\nEnd Sub",
      "Debug.Print x(1)\nx(1) = 2\nDebug.Print x.OnlyLet(1)\n"
      "x.OnlyLet(1) = 5\nSet y = New Nowhere\nDebug.Print TypeOf x Is "
      "Nowhere");
  EXPECT_EQ(t.module.untranslated, 4) << t.module.pascal;
  EXPECT_THAT(t.module.pascal, HasSubstr("// untranslated: Debug.Print x(1)"));
  // A class of no library here: making one raises 429 at run time.
  EXPECT_THAT(t.module.pascal, HasSubstr("VBCreateObject('Nowhere')"));
  EXPECT_THAT(t.module.pascal, HasSubstr("x.Let_OnlyLet(1, 5);"));
  EXPECT_GE(t.cls.untranslated, 3) << t.cls.pascal;
  std::string all;
  for (const vb6::Diagnostic& d : t.cls.diagnostics) all += d.text + "\n";
  EXPECT_THAT(all, HasSubstr("Implements Nowhere: not a class of the project"));
  EXPECT_THAT(all, HasSubstr("RaiseEvent Missing: no such event"));
}

TEST(ClassGeneratorTest, ModuleObjectsAreReleasedAfterSubMain) {
  std::vector<SourceModule> sources = {
      {"M.bas",
       "Attribute VB_Name = \"M\"\nPublic g As Foo\nPrivate h(2) As Foo\n"
       "Private o As Object\nPrivate n As Long\nSub Main()\nEnd Sub\n"},
      {"Foo.cls", "Attribute VB_Name = \"Foo\"\n", ModuleKind::kClass},
  };
  std::vector<GeneratedUnit> units = TranslateModules(sources, {});
  EXPECT_THAT(units[0].pascal,
              HasSubstr("procedure _ReleaseObjects;\nbegin\n  g := nil;\n"
                        "  Finalize(h);\n  FillChar(h, SizeOf(h), 0);\n"
                        "  o := Unassigned;\nend;"));
  EXPECT_THAT(units[0].pascal,
              HasSubstr("initialization\n  VBAddEndRelease(_ReleaseObjects);"));
  // A module without objects registers nothing; every unit sees the
  // class interfaces.
  EXPECT_THAT(units[1].pascal, Not(HasSubstr("_ReleaseObjects")));
  EXPECT_THAT(units[0].pascal, HasSubstr("VBRuntime, ProjectClasses;"));
}

}  // namespace
}  // namespace quorlan::pascal
