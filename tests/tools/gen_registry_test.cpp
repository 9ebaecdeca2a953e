// Tests of the registration generator: which classes and functions it finds
// in header text, their selectors, and the source it writes.
#include <gtest/gtest.h>

#include "class_scanner.h"
#include "registration_source.h"

namespace gen_registry {
namespace {

constexpr std::string_view kSuffix = "T22025";

struct ScanCase {
  const char* name;
  const char* header;
  std::vector<ScannedClass> expected;
};

TEST(GenRegistryScan, FindsSuffixedClassesAndTheirPublicStaticFunctions) {
  const ScanCase cases[] = {
      {"page class with builder, script and table operation",
       "struct S1T22025 {\n"
       "  static Page* S1_Func(Document& doc);\n"
       "  static void S1_S1Line101_Script(ExecutionContext& ctx);\n"
       "  static DependentsTable S1_References();\n"
       "};",
       {{"S1T22025", "S1T22025", {{"S1_Func", 1}, {"S1_S1Line101_Script", 1}, {"S1_References", 0}}}}},
      {"nested and compact namespaces qualify the class",
       "namespace forms { namespace t2::pages {\n"
       "struct S2T22025 { static void S2_X_Script(ExecutionContext&); };\n"
       "} }",
       {{"S2T22025", "forms::t2::pages::S2T22025", {{"S2_X_Script", 1}}}}},
      {"classes without the suffix, forward declarations and anonymous namespaces give nothing",
       "struct Helper { static void f(int); };\n"
       "struct S3T22025;\n"
       "namespace { struct HiddenT22025 { static void g(); }; }\n",
       {}},
      {"comments, strings and preprocessor lines are not read",
       "// struct FakeT22025 { static void a(); };\n"
       "/* struct OtherT22025 { static void b(); }; */\n"
       "#define MAKE struct MacroT22025 { static void c(); };\n"
       "const char* text = \"struct TextT22025 { static void d(); };\";\n",
       {}},
      {"members that are not public static functions are passed over",
       "class S4T22025 {\n"
       "  static void hidden(int);\n"
       " public:\n"
       "  void member(int);\n"
       "  static constexpr int kRate = 9;\n"
       "  static int counter{0};\n"
       "  static void (*hook)(int);\n"
       "  template <class T> static void generic(T);\n"
       "  static void removed(int) = delete;\n"
       "  struct Row { static void inner(int); };\n"
       "  static Page* S4_Func(Document& doc) { return build(doc, {1, 2}); }\n"
       "};",
       {{"S4T22025", "S4T22025", {{"S4_Func", 1}}}}},
      {"parameters are counted at the top level only",
       "struct S5T22025 {\n"
       "  static void a(void);\n"
       "  static void b(std::map<int, int> m, const Fn& f = Fn(1, 2), int c = 3);\n"
       "};",
       {{"S5T22025", "S5T22025", {{"a", 0}, {"b", 3}}}}},
      {"a class template is not registered",
       "template <class T> struct S6T22025 { static void f(T); };", {}},
      {"a header with no such class gives nothing", "", {}},
  };
  for (const ScanCase& row : cases) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(scanClasses(row.header, kSuffix), row.expected);
  }
}

TEST(GenRegistryScan, OverloadedStaticFunctionIsAnError) {
  EXPECT_THROW(scanClasses("struct S7T22025 { static void f(int); static void f(); };", kSuffix),
               ScanError);
}

TEST(GenRegistryScan, SelectorHasOneColonPerParameter) {
  EXPECT_EQ(selectorOf({"S1_Func", 1}), "S1_Func:");
  EXPECT_EQ(selectorOf({"S1_References", 0}), "S1_References");
  EXPECT_EQ(selectorOf({"Lookup", 3}), "Lookup:::");
}

TEST(GenRegistrySource, RegistersEveryFunctionUnderItsSelector) {
  const std::vector<ScannedClass> classes = {
      {"DemoT22025", "demo::DemoT22025", {{"Demo_Func", 1}, {"Demo_References", 0}}}};
  const std::string source = registrationSource("registerAll", {"/src/DemoT22025.h"}, classes);
  EXPECT_NE(source.find("#include \"/src/DemoT22025.h\""), std::string::npos);
  EXPECT_NE(source.find("void registerAll([[maybe_unused]] morvane::ClassRegistry& registry) {"),
            std::string::npos);
  EXPECT_NE(source.find("registry.add(\"DemoT22025\").addOperation(\"Demo_Func:\", "
                        "&demo::DemoT22025::Demo_Func);"),
            std::string::npos);
  EXPECT_NE(source.find("registry.add(\"DemoT22025\").addOperation(\"Demo_References\", "
                        "&demo::DemoT22025::Demo_References);"),
            std::string::npos);
}

TEST(GenRegistrySource, NoClassesGiveAnEmptyFunction) {
  const std::string source = registrationSource("registerNone", {}, {});
  EXPECT_NE(source.find("void registerNone([[maybe_unused]] morvane::ClassRegistry& registry) {\n}\n"),
            std::string::npos);
}

}  // namespace
}  // namespace gen_registry
