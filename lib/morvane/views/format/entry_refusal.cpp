// Sentences that explain refused entries, in English and French.
#include "morvane/views/entry_refusal.h"

#include <string_view>

namespace morvane::views {
namespace {

struct Sentences {
  std::string_view english;
  std::string_view french;
};

// "%1" stands for the refusal's limit.
Sentences sentencesFor(RefusalReason reason) {
  switch (reason) {
    case RefusalReason::NotANumber:
      return {"Enter a number.", "Entrez un nombre."};
    case RefusalReason::NegativeNotAllowed:
      return {"A negative amount is not accepted here.", "Un montant négatif n'est pas accepté ici."};
    case RefusalReason::MustBeNegative:
      return {"Only a negative amount is accepted here.", "Seul un montant négatif est accepté ici."};
    case RefusalReason::AboveMaximum:
      return {"The amount cannot be greater than %1.", "Le montant ne peut pas dépasser %1."};
    case RefusalReason::BelowMinimum:
      return {"The amount cannot be less than %1.", "Le montant ne peut pas être inférieur à %1."};
    case RefusalReason::TooManyCharacters:
      return {"Enter at most %1 characters.", "Entrez au plus %1 caractères."};
    case RefusalReason::NotADate:
      return {"Enter a date as yyyy/mm/dd.", "Entrez une date au format aaaa/mm/jj."};
    case RefusalReason::DateBeforeMinimum:
      return {"The date cannot be earlier than %1.", "La date ne peut pas être antérieure au %1."};
    case RefusalReason::DateAfterMaximum:
      return {"The date cannot be later than %1.", "La date ne peut pas être postérieure au %1."};
    case RefusalReason::NotAYear:
      return {"Enter a year of four digits.", "Entrez une année de quatre chiffres."};
    case RefusalReason::NotAYearMonth:
      return {"Enter a year and a month as yyyy/mm.", "Entrez une année et un mois au format aaaa/mm."};
    case RefusalReason::NotADateTime:
      return {"Enter a date and a time as yyyy/mm/dd hh:mm.",
              "Entrez une date et une heure au format aaaa/mm/jj hh:mm."};
    case RefusalReason::WrongDigitCount:
      return {"Enter a code of exactly %1 digits.", "Entrez un code d'exactement %1 chiffres."};
    case RefusalReason::NotATelephoneNumber:
      return {"Enter a telephone number of 10 digits.", "Entrez un numéro de téléphone de 10 chiffres."};
    case RefusalReason::NotAnInternationalTelephoneNumber:
      return {"Enter a telephone number of 7 to 15 digits.",
              "Entrez un numéro de téléphone de 7 à 15 chiffres."};
    case RefusalReason::NotASocialInsuranceNumber:
      return {"Enter a social insurance number of 9 digits.",
              "Entrez un numéro d'assurance sociale de 9 chiffres."};
    case RefusalReason::NotABusinessNumber:
      return {"Enter a business number of 9 digits, or of 9 digits, 2 letters and 4 digits.",
              "Entrez un numéro d'entreprise de 9 chiffres, ou de 9 chiffres, 2 lettres et 4 chiffres."};
    case RefusalReason::NotAnAlbertaAccountNumber:
      return {"Enter an Alberta corporate account number of 9 or 10 digits.",
              "Entrez un numéro de compte de société de l'Alberta de 9 ou 10 chiffres."};
    case RefusalReason::NotACharityNumber:
      return {"Enter a registration number of 9 digits, the letters RR and 4 digits.",
              "Entrez un numéro d'enregistrement de 9 chiffres, les lettres RR et 4 chiffres."};
    case RefusalReason::NotAName:
      return {"A name may hold only letters, spaces, apostrophes, hyphens and periods.",
              "Un nom ne peut contenir que des lettres, des espaces, des apostrophes, des traits d'union et des points."};
    case RefusalReason::NotAlphaNumeric:
      return {"Only letters, digits, spaces and the signs . , ' - & / ( ) # are accepted.",
              "Seuls les lettres, les chiffres, les espaces et les signes . , ' - & / ( ) # sont acceptés."};
    case RefusalReason::NotAnEmailAddress:
      return {"Enter an e-mail address such as name@example.com.",
              "Entrez une adresse courriel comme nom@exemple.com."};
    case RefusalReason::NotAPostalCode:
      return {"Enter a Canadian postal code such as K1A 0B1.", "Entrez un code postal canadien comme K1A 0B1."};
    case RefusalReason::NotAWebAddress:
      return {"Enter a web address such as www.example.com.", "Entrez une adresse Web comme www.exemple.com."};
  }
  return {"The entry is not accepted.", "La saisie n'est pas acceptée."};
}

}  // namespace

std::string refusalMessage(const EntryRefusal& refusal, PageLanguage language) {
  const Sentences sentences = sentencesFor(refusal.reason);
  std::string text(language == PageLanguage::French ? sentences.french : sentences.english);
  if (const std::size_t at = text.find("%1"); at != std::string::npos) text.replace(at, 2, refusal.limit);
  return text;
}

}  // namespace morvane::views
