// The fixed messages shown beside identification fields that fail their
// check, in English and in French; the tab shows them in the interface
// language.
#pragma once

#include <QString>

namespace orvanta::identification_messages {

struct IdMessage {
  const char* english;
  const char* french;
};

// clang-format off
inline constexpr IdMessage idErrorCorpName{"Corporation name is either invalid or missing.",
                                           "Le nom de la société est invalide ou manquant."};
inline constexpr IdMessage idErrorAddress{"Address Line 1 is either invalid or missing.",
                                          "La ligne 1 de l'adresse est invalide ou manquante."};
inline constexpr IdMessage idErrorCity{"City name is either invalid or missing.",
                                       "Le nom de la ville est invalide ou manquant."};
inline constexpr IdMessage idErrorCorpType{"Corporation Type selected is either invalid or missing.",
                                           "Le type de société choisi est invalide ou manquant."};
inline constexpr IdMessage idErrorFedBusNo{"Federal Business number is either invalid or missing.",
                                           "Le numéro d'entreprise fédéral est invalide ou manquant."};
inline constexpr IdMessage idErrorFedBusNoExt{"Federal Business number Extension is either invalid or missing.",
                                              "Le suffixe du numéro d'entreprise fédéral est invalide ou manquant."};
inline constexpr IdMessage idErrorFiscalYear{"Fiscal year is either invalid or some date is missing.",
                                             "L'année d'imposition est invalide ou une date manque."};
inline constexpr IdMessage idErrorPostalCode{"Postal code either invalid or missing.",
                                             "Le code postal est invalide ou manquant."};
inline constexpr IdMessage idErrorProvOfAddress{"Selected Province of address is invalid or missing.",
                                                "La province de l'adresse choisie est invalide ou manquante."};
inline constexpr IdMessage idErrorProvOfRet{"Selected Province of return is invalid or missing.",
                                            "La province de la déclaration choisie est invalide ou manquante."};
inline constexpr IdMessage idErrorOntarioBusNo{"Ontario Corporation number(MGS) is missing.",
                                               "Le numéro de société de l'Ontario (MSG) manque."};
inline constexpr IdMessage idErrorAlbertaBusNo{"Alberta Corporation number is missing.",
                                               "Le numéro de société de l'Alberta manque."};
inline constexpr IdMessage idErrorQuebecBusNo{"Quebec Corporation number is missing.",
                                              "Le numéro de société du Québec manque."};
// clang-format on

/// The message in the interface language.
QString inInterfaceLanguage(const IdMessage& message);

}  // namespace orvanta::identification_messages
