// The shared field formatters: how every field of every page shows its value
// and accepts keyed input. 141 formatters of 22 kinds.
#pragma once

namespace morvane {
struct Formatter;
}

namespace sabrenix {

/// The shared formatters, passed by page builders as an element's format.
/// Each operation makes its formatter on the first call and returns the same
/// object ever after; two operations never share an object, even with equal
/// values (NumericFormatter25 and NumericFormatter26 differ in alignment only).
/// Not for use from several threads at once before the first call.
struct TaxFormatsT22025 {
  static const morvane::Formatter* DefaultFormatter1();
  static const morvane::Formatter* DefaultFormatter2();
  static const morvane::Formatter* DefaultFormatter3();

  static const morvane::Formatter* DateYearFormatter1();
  static const morvane::Formatter* DateYearFormatter2();

  static const morvane::Formatter* TelephoneFormatter1();
  static const morvane::Formatter* TelephoneFormatter2();

  static const morvane::Formatter* DateFormatter1();
  static const morvane::Formatter* DateFormatter2();
  static const morvane::Formatter* DateFormatter3();
  static const morvane::Formatter* DateFormatter4();
  static const morvane::Formatter* DateFormatter5();
  static const morvane::Formatter* DateFormatter6();
  static const morvane::Formatter* DateFormatter7();

  static const morvane::Formatter* FederalBusinessNumberFormatter1();
  static const morvane::Formatter* FederalBusinessNumberFormatter2();

  static const morvane::Formatter* AlbertaBusinessNumberFormatter1();
  static const morvane::Formatter* AlbertaBusinessNumberFormatter2();

  static const morvane::Formatter* NameFormatter1();
  static const morvane::Formatter* NameFormatter2();

  static const morvane::Formatter* AlphaNumericFormatter1();

  static const morvane::Formatter* EmailFormatter1();

  static const morvane::Formatter* SINFormatter1();
  static const morvane::Formatter* SINFormatter2();
  static const morvane::Formatter* SINFormatter3();

  static const morvane::Formatter* CharityNumberFormatter1();

  static const morvane::Formatter* CanadianPostalCodeFormatter1();
  static const morvane::Formatter* CanadianPostalCodeFormatter2();

  static const morvane::Formatter* DateTimeFormatter1();

  static const morvane::Formatter* IntTelephoneFormatter1();
  static const morvane::Formatter* IntTelephoneFormatter2();

  static const morvane::Formatter* DateYearMonthFormatter1();

  static const morvane::Formatter* URLFormatter1();

  static const morvane::Formatter* TextFormatter1();
  static const morvane::Formatter* TextFormatter2();
  static const morvane::Formatter* TextFormatter3();
  static const morvane::Formatter* TextFormatter4();
  static const morvane::Formatter* TextFormatter5();
  static const morvane::Formatter* TextFormatter6();
  static const morvane::Formatter* TextFormatter7();
  static const morvane::Formatter* TextFormatter8();
  static const morvane::Formatter* TextFormatter9();
  static const morvane::Formatter* TextFormatter10();
  static const morvane::Formatter* TextFormatter11();
  static const morvane::Formatter* TextFormatter12();
  static const morvane::Formatter* TextFormatter13();
  static const morvane::Formatter* TextFormatter14();
  static const morvane::Formatter* TextFormatter15();
  static const morvane::Formatter* TextFormatter16();
  static const morvane::Formatter* TextFormatter17();
  static const morvane::Formatter* TextFormatter18();
  static const morvane::Formatter* TextFormatter19();
  static const morvane::Formatter* TextFormatter20();
  static const morvane::Formatter* TextFormatter21();
  static const morvane::Formatter* TextFormatter22();

  static const morvane::Formatter* NumericTextFormatter1();
  static const morvane::Formatter* NumericTextFormatter2();
  static const morvane::Formatter* NumericTextFormatter3();
  static const morvane::Formatter* NumericTextFormatter4();
  static const morvane::Formatter* NumericTextFormatter5();
  static const morvane::Formatter* NumericTextFormatter6();
  static const morvane::Formatter* NumericTextFormatter7();
  static const morvane::Formatter* NumericTextFormatter8();
  static const morvane::Formatter* NumericTextFormatter9();
  static const morvane::Formatter* NumericTextFormatter10();
  static const morvane::Formatter* NumericTextFormatter11();
  static const morvane::Formatter* NumericTextFormatter12();
  static const morvane::Formatter* NumericTextFormatter13();

  static const morvane::Formatter* PercentFormatter1();
  static const morvane::Formatter* PercentFormatter2();
  static const morvane::Formatter* PercentFormatter3();
  static const morvane::Formatter* PercentFormatter4();
  static const morvane::Formatter* PercentFormatter5();
  static const morvane::Formatter* PercentFormatter6();
  static const morvane::Formatter* PercentFormatter7();
  static const morvane::Formatter* PercentFormatter8();
  static const morvane::Formatter* PercentFormatter9();
  static const morvane::Formatter* PercentFormatter10();
  static const morvane::Formatter* PercentFormatter11();

  static const morvane::Formatter* PercentWithoutSignFormatter1();
  static const morvane::Formatter* PercentWithoutSignFormatter2();
  static const morvane::Formatter* PercentWithoutSignFormatter3();
  static const morvane::Formatter* PercentWithoutSignFormatter4();
  static const morvane::Formatter* PercentWithoutSignFormatter5();

  static const morvane::Formatter* NumericFormatter1();
  static const morvane::Formatter* NumericFormatter2();
  static const morvane::Formatter* NumericFormatter3();
  static const morvane::Formatter* NumericFormatter4();
  static const morvane::Formatter* NumericFormatter5();
  static const morvane::Formatter* NumericFormatter6();
  static const morvane::Formatter* NumericFormatter7();
  static const morvane::Formatter* NumericFormatter8();
  static const morvane::Formatter* NumericFormatter9();
  static const morvane::Formatter* NumericFormatter10();
  static const morvane::Formatter* NumericFormatter11();
  static const morvane::Formatter* NumericFormatter12();
  static const morvane::Formatter* NumericFormatter13();
  static const morvane::Formatter* NumericFormatter14();
  static const morvane::Formatter* NumericFormatter15();
  static const morvane::Formatter* NumericFormatter16();
  static const morvane::Formatter* NumericFormatter17();
  static const morvane::Formatter* NumericFormatter18();
  static const morvane::Formatter* NumericFormatter19();
  static const morvane::Formatter* NumericFormatter20();
  static const morvane::Formatter* NumericFormatter21();
  static const morvane::Formatter* NumericFormatter22();
  static const morvane::Formatter* NumericFormatter23();
  static const morvane::Formatter* NumericFormatter24();
  static const morvane::Formatter* NumericFormatter25();
  static const morvane::Formatter* NumericFormatter26();

  static const morvane::Formatter* CurrencyFormatter1();
  static const morvane::Formatter* CurrencyFormatter2();
  static const morvane::Formatter* CurrencyFormatter3();
  static const morvane::Formatter* CurrencyFormatter4();
  static const morvane::Formatter* CurrencyFormatter5();
  static const morvane::Formatter* CurrencyFormatter6();
  static const morvane::Formatter* CurrencyFormatter7();
  static const morvane::Formatter* CurrencyFormatter8();
  static const morvane::Formatter* CurrencyFormatter9();
  static const morvane::Formatter* CurrencyFormatter10();
  static const morvane::Formatter* CurrencyFormatter11();
  static const morvane::Formatter* CurrencyFormatter12();
  static const morvane::Formatter* CurrencyFormatter13();
  static const morvane::Formatter* CurrencyFormatter14();
  static const morvane::Formatter* CurrencyFormatter15();
  static const morvane::Formatter* CurrencyFormatter16();
  static const morvane::Formatter* CurrencyFormatter17();
  static const morvane::Formatter* CurrencyFormatter18();
  static const morvane::Formatter* CurrencyFormatter19();
  static const morvane::Formatter* CurrencyFormatter20();
  static const morvane::Formatter* CurrencyFormatter21();
  static const morvane::Formatter* CurrencyFormatter22();
  static const morvane::Formatter* CurrencyFormatter23();
  static const morvane::Formatter* CurrencyFormatter24();
  static const morvane::Formatter* CurrencyFormatter25();
  static const morvane::Formatter* CurrencyFormatter26();
  static const morvane::Formatter* CurrencyFormatter27();
  static const morvane::Formatter* CurrencyFormatter28();
  static const morvane::Formatter* CurrencyFormatter29();
  static const morvane::Formatter* CurrencyFormatter30();
  static const morvane::Formatter* CurrencyFormatter31();
};

}  // namespace sabrenix
