// Tests of the context's number checks, postal codes, jurisdiction codes,
// and the look-ups it forwards to the package data and the bar-code data.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "morvane/script/context.h"

namespace morvane {
namespace {

Decimal D(std::string_view text) { return Decimal::parse(text).value(); }

class ChecksTest : public ::testing::Test {
 protected:
  Document doc;
  ReturnServices services{.document = &doc};
  ExecutionContext ctx{services, ScriptBinding{}};
};

// Check digits worked by hand (every second digit doubled, digits of the
// doubles added): 046454286 sums to 50 and 123456782 to 40, both valid;
// 046454287 sums to 51 and 123456789 to 47.
TEST_F(ChecksTest, SocialInsuranceNumberIsNineDigitsWithAValidCheckDigit) {
  struct Case {
    const char* name;
    std::string_view text;
    bool expected;
  };
  const Case cases[] = {
      {"valid", "046454286", true},
      {"another valid", "123456782", true},
      {"wrong check digit", "046454287", false},
      {"wrong check digit again", "123456789", false},
      {"empty", "", false},
      {"eight digits", "04645428", false},
      {"ten digits", "0464542860", false},
      {"with blanks", "046 454 286", false},
      {"with a letter", "04645428a", false},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(ctx.ValidateSIN(row.text), row.expected);
  }
}

TEST_F(ChecksTest, BusinessNumberKindsJudgeTheNineDigitRoot) {
  struct Case {
    const char* name;
    std::string_view text;
    std::int32_t kind;
    bool expected;
  };
  const Case cases[] = {
      {"full business number", "123456782RC0001", 1, true},
      {"root alone", "123456782", 1, true},
      {"wrong check digit", "123456789RC0001", 1, false},
      {"what follows the root is the caller's", "123456782XX", 1, true},
      {"not registered", "NR", 1, false},
      {"empty", "", 1, false},
      {"kind 1 takes the text as entered", "123 456 782 RC0001", 1, false},
      {"kind 2 removes blanks", "123 456 782 RC0001", 2, true},
      {"kind 3 removes blanks", " 123456782 RC 0001", 3, true},
      {"kind 2 still checks the digit", "123 456 789 RC0001", 2, false},
      {"kind 3 of blanks only", "   ", 3, false},
      {"unknown kind passes nothing", "123456782RC0001", 4, false},
      {"kind 0", "123456782RC0001", 0, false},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(ctx.ValidateSIN(row.text, row.kind), row.expected);
  }
}

TEST_F(ChecksTest, PostalCodeIsLetterDigitLetterDigitLetterDigit) {
  struct Case {
    const char* name;
    std::string_view text;
    bool expected;
  };
  const Case cases[] = {
      {"with the blank", "K1A 0B1", true},
      {"without the blank", "K1A0B1", true},
      {"W and Z after the first letter", "K1W 0Z1", true},
      {"lower case", "k1a 0b1", false},
      {"D is never used", "K1D 0B1", false},
      {"F is never used", "K1A 0F1", false},
      {"I is never used", "I1A 0B1", false},
      {"O is never used", "K1O 0B1", false},
      {"Q is never used", "Q1A 0B1", false},
      {"U is never used", "K1A 0U1", false},
      {"W never first", "W1A 0B1", false},
      {"Z never first", "Z1A 0B1", false},
      {"digit where a letter goes", "11A 0B1", false},
      {"letter where a digit goes", "KAA 0B1", false},
      {"two blanks", "K1A  0B1", false},
      {"trailing blank", "K1A 0B1 ", false},
      {"hyphen", "K1A-0B1", false},
      {"ZIP code", "12345", false},
      {"empty", "", false},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(ctx.PostalCode(row.text), row.expected);
  }
}

TEST_F(ChecksTest, ProvinceNameGivesItsJurisdictionCode) {
  struct Case {
    const char* name;
    std::string_view text;
    const char* expected;
  };
  const Case cases[] = {
      {"English name", "Ontario", "5"},
      {"any case", "ONTARIO", "5"},
      {"two-letter code", "ON", "5"},
      {"French name with accent", "Québec", "13"},
      {"without accent", "Quebec", "13"},
      {"code of Quebec", "QC", "13"},
      {"long name", "Newfoundland and Labrador", "1"},
      {"French hyphenated name", "Terre-Neuve-et-Labrador", "1"},
      {"capital accented letter", "Nouvelle-Écosse", "2"},
      {"written without hyphen or accent", "Nouvelle Ecosse", "2"},
      {"island", "Prince Edward Island", "4"},
      {"island in French", "Île-du-Prince-Édouard", "4"},
      {"British Columbia in French", "Colombie-Britannique", "9"},
      {"territory", "Northwest Territories", "11"},
      {"territory in French", "Territoires du Nord-Ouest", "11"},
      {"Yukon", "Yukon", "10"},
      {"Nunavut", "Nunavut", "19"},
      {"several jurisdictions", "Multiple Jurisdiction", "12"},
      {"non-resident", "Non-Resident", "15"},
      {"surrounding blanks", "  Alberta ", "8"},
      {"empty", "", "0"},
      {"a place in a province", "Alberta Beach", "0"},
      {"federal", "Federal", "0"},
      {"a state", "New York", "0"},
      {"an abbreviation of no jurisdiction", "Ont", "0"},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    const Decimal code = ctx.ProvinceNo(row.text);
    EXPECT_FALSE(code.isBlank());
    EXPECT_EQ(code, D(row.expected));
  }
}

class RateTableStub : public PackageData {
 public:
  const FormCatalogueEntry* catalogueEntry(std::string_view) const override { return nullptr; }
  std::string pageIdForNumber(int) const override { return {}; }
  Decimal lookUp(const Decimal& key, double tableId) const override {
    return tableId == 8 && key == Decimal(10) ? Decimal::parse("0.30").value() : Decimal::zero();
  }
};

class BarcodeStub : public BarcodeSegments {
 public:
  std::string segment(int number, int kind) const override {
    return "segment " + std::to_string(number) + " of kind " + std::to_string(kind);
  }
};

TEST_F(ChecksTest, LookUpAndEFileAskTheirServicesAndAnswerEmptyWithout) {
  EXPECT_EQ(ctx.LookUp(D("10"), 8), D("0"));
  EXPECT_FALSE(ctx.LookUp(D("10"), 8).isBlank());
  EXPECT_EQ(ctx.EFile(D("1"), 2), "");

  const RateTableStub rates;
  const BarcodeStub barcode;
  services.packageData = &rates;
  services.barcode = &barcode;
  EXPECT_EQ(ctx.LookUp(D("10"), 8), D("0.30"));
  EXPECT_EQ(ctx.LookUp(D("10"), 8.7), D("0")) << "a table id that is not whole names no table";
  EXPECT_EQ(ctx.LookUp(D("10"), 5), D("0"));
  EXPECT_EQ(ctx.EFile(D("3"), 2), "segment 3 of kind 2");
}

}  // namespace
}  // namespace morvane
