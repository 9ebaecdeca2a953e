// Tests of the registration generator: which classes and functions it finds
// in header text, their selectors, which are page classes, and the tables and
// index it writes.
#include <gtest/gtest.h>

#include "class_scanner.h"
#include "registration_index.h"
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

TEST(GenRegistryScan, APageClassDeclaresTheBuilderOfItsPage) {
  struct Case {
    const char* name;
    ScannedClass scanned;
    std::string builder;  // "": not a page class
  };
  const Case cases[] = {
      {"builder named after the class", {"S1T22025", "S1T22025", {{"S1_S1Line101_Script", 1}, {"S1_Func", 1}}},
       "S1_Func"},
      {"page id with underscores", {"T2_6_2T22025", "f::T2_6_2T22025", {{"T2_6_2_Func", 1}}}, "T2_6_2_Func"},
      {"a table class", {"TaxFontsT22025", "TaxFontsT22025", {{"Font1", 0}}}, ""},
      {"the builder of another page", {"S1T22025", "S1T22025", {{"S2_Func", 1}}}, ""},
      {"a builder without its document", {"S1T22025", "S1T22025", {{"S1_Func", 0}}}, ""},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    const ScannedFunction* builder = pageBuilderOf(row.scanned, kSuffix);
    EXPECT_EQ(builder ? builder->name : "", row.builder);
  }
}

TEST(GenRegistrySource, PageClassesGiveTheirBuilderAndOtherClassesEveryFunction) {
  const std::vector<ScannedHeader> headers = {
      {"/src/DemoT22025.h",
       {{"DemoT22025", "demo::DemoT22025", {{"Demo_Func", 1}, {"Demo_Line120_Script", 1}}}}},
      {"/src/helpers.h", {}},
      {"/src/ConstantsT22025.h",
       {{"ConstantsT22025", "ConstantsT22025", {{"ScrConstIsLeapYear", 1}, {"pathForResource", 2}}}}},
  };
  const std::string source = tableSource("registerAll_top", headers, kSuffix);
  for (const char* expected : {
           "#include \"/src/DemoT22025.h\"\n",
           "#include \"/src/ConstantsT22025.h\"\n",
           "{\"DemoT22025\", \"Demo_Func:\", &demo::DemoT22025::Demo_Func},\n",
           "constexpr auto kOperation0 = &ConstantsT22025::ScrConstIsLeapYear;\n",
           "constexpr auto kOperation1 = &ConstantsT22025::pathForResource;\n",
           "{\"ConstantsT22025\", \"ScrConstIsLeapYear:\", {&typeid(kOperation0), &kOperation0}},\n",
           "{\"ConstantsT22025\", \"pathForResource::\", {&typeid(kOperation1), &kOperation1}},\n",
           "extern constexpr morvane::RegistrationTable registerAll_top{kBuilders, kOperations};\n",
       }) {
    EXPECT_NE(source.find(expected), std::string::npos) << expected;
  }
  // The page's scripts stay out, and so does a header that declares no class.
  EXPECT_EQ(source.find("Demo_Line120_Script"), std::string::npos);
  EXPECT_EQ(source.find("helpers.h"), std::string::npos);
}

TEST(GenRegistrySource, NoClassesGiveAnEmptyTable) {
  const std::string source = tableSource("registerNone_top", {{"/src/helpers.h", {}}}, kSuffix);
  EXPECT_NE(source.find("extern constexpr morvane::RegistrationTable registerNone_top{{}, {}};\n"),
            std::string::npos);
  EXPECT_EQ(source.find("#include \"/src/helpers.h\""), std::string::npos);
  EXPECT_THROW(tableSource("not a name", {}, kSuffix), std::runtime_error);
}

TEST(GenRegistrySource, TheIndexAddsEveryTableInALoop) {
  const std::string source = generators::registrationIndexSource("gen_registry", "registerAll", {"registerAll_t2", "registerAll_top"});
  for (const char* expected : {
           "extern const morvane::RegistrationTable registerAll_t2;\n",
           "extern const morvane::RegistrationTable registerAll_top;\n",
           "void registerAll(morvane::ClassRegistry& registry) {\n",
           "      &registerAll_t2,\n      &registerAll_top,\n",
           "for (const morvane::RegistrationTable* table : kTables) registry.addTable(*table);",
       }) {
    EXPECT_NE(source.find(expected), std::string::npos) << expected;
  }
  EXPECT_THROW(generators::registrationIndexSource("gen_registry", "registerAll", {}), std::runtime_error);
  EXPECT_THROW(generators::registrationIndexSource("gen_registry", "register-all", {"t"}), std::runtime_error);
  EXPECT_THROW(generators::registrationIndexSource("gen_registry", "registerAll", {"frame/pages"}), std::runtime_error);
}

}  // namespace
}  // namespace gen_registry
